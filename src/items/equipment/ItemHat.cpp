#include "items/equipment/ItemHat.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include "engine/core/Entity.h"
#include "framework/commands/ICommand.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

using Avatar::AvatarHatDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;
using Avatar::AvatarVisualDefinitionType;

void ItemHat::Describe(engine::Type<ItemHat>& type) {
    type.Base<ItemDraggable>()
        .Field("_hatName", &ItemHat::_hatName)
        .Field("_hatRenderer", &ItemHat::_hatRenderer)
        .Field("_hatCollider", &ItemHat::_hatCollider)
        .Field("_rootPivot", &ItemHat::_rootPivot)
        .Field("_scalePivot", &ItemHat::_scalePivot)
        .Field("_hangingPivot", &ItemHat::_hangingPivot);
}

void ItemHat::Initialize() {
    ItemDraggable::Initialize();
    // Initialisation runs again at each load: the handlers go on once.
    if (_saveHandlersInjected) return;
    _saveHandlersInjected = true;
    KeyValueSaveDataExtContainer::Inject(GetEntity(), this, &ItemHat::SaveDataExt_WillSave,
                                         &ItemHat::SaveDataExt_OnLoaded);
}

void ItemHat::SetHat(const std::string& hatName) {
    _hatName = hatName;
    UpdateVisual();
}

void ItemHat::UpdateVisual() {
    AvatarVisualDatabase& database = AvatarVisualDatabase::Instance();
    auto* hat = database.GetVisualDefinition<AvatarHatDefinition>(AvatarVisualDefinitionType::Hat, _hatName);
    if (!hat && database.TryGetFirstVisualDefinition<AvatarHatDefinition>(AvatarVisualDefinitionType::Hat, hat))
        _hatName = hat->Name();
    if (hat)
        AvatarUtils::SetGraphic(_hatRenderer, hat->Graphic);
    else
        GameLogger::LogError(ClassName, "Cannot setup hat visual", &GetEntity());
    UpdateColliderAndHangingPivot(false);
}

void ItemHat::UpdateColliderAndHangingPivot(bool inHatArea) {
    if (!_hatRenderer || !_hatRenderer->GetSprite() || !_hatCollider || !_rootPivot) return;
    engine::Ref<engine::VectorSpriteRenderer> renderers[] = {_hatRenderer};
    if (inHatArea) {
        AvatarUtils::UpdateColliderNoRootAdjustment(GetTransform(), *_rootPivot, *_hatCollider, renderers);
    } else {
        AvatarUtils::UpdateCollider(GetTransform(), *_rootPivot, *_hatCollider, renderers);
        float d = 0.25f * _hatCollider->Size().y;
        _hatCollider->SetOffset(_hatCollider->Offset() - engine::Vector2{0.0f, d});
        _rootPivot->SetLocalPosition(_rootPivot->LocalPosition() - engine::Vector3{0.0f, d, 0.0f});
    }
    if (_hangingPivot) {
        engine::Vector2 offset = _hatCollider->Offset();
        _hangingPivot->SetLocalPosition({offset.x, offset.y + 0.25f * _hatCollider->Size().y, 0.0f});
    }
}

void ItemHat::ResetScale() {
    if (!_scalePivot) return;
    if (_rootPivot) _rootPivot->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _scalePivot->SetLocalScale({1.0f, 1.0f, 1.0f});
    UpdateColliderAndHangingPivot(true);
}

engine::Bounds ItemHat::Bounds() const {
    if (!_hatRenderer) return engine::Bounds{GetTransform().Position(), engine::Vector3{0.5f, 0.5f, 0.5f}};
    return _hatRenderer->WorldBounds();
}

void ItemHat::SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container) {
    if (_hatName.empty()) {
        AvatarHatDefinition* first = nullptr;
        if (AvatarVisualDatabase::Instance().TryGetFirstVisualDefinition<AvatarHatDefinition>(
                AvatarVisualDefinitionType::Hat, first))
            _hatName = first->Name();
    }
    container.AddOrUpdate(HatNameKey, _hatName);
}

void ItemHat::SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container) {
    _hatName = container.GetValue<std::string>(HatNameKey, "");
    UpdateVisual();
}

std::string ItemHat::SaveDataExt_GetHatName(const std::shared_ptr<SaveDataExt>& saveDataExt) {
    std::string name;
    if (!KeyValueSaveDataExtContainer::TryGetValue(saveDataExt, HatNameKey, name)) return "";
    return name;
}

void ItemHat::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemHat)
