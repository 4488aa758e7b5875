#include "items/equipment/ItemGlasses.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include "engine/core/Entity.h"
#include "framework/commands/ICommand.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

using Avatar::AvatarGlassesDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;
using Avatar::AvatarVisualDefinitionType;

namespace {
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
} // namespace

void ItemGlasses::Describe(engine::Type<ItemGlasses>& type) {
    type.Base<ItemDraggable>()
        .Field("_glassesName", &ItemGlasses::_glassesName)
        .Field("_glassesRenderer", &ItemGlasses::_glassesRenderer)
        .Field("_glassesCollider", &ItemGlasses::_glassesCollider)
        .Field("_scalePivot", &ItemGlasses::_scalePivot);
}

void ItemGlasses::Initialize() {
    ItemDraggable::Initialize();
    if (_saveHandlersInjected) return;
    _saveHandlersInjected = true;
    KeyValueSaveDataExtContainer::Inject(GetEntity(), this, &ItemGlasses::SaveDataExt_WillSave,
                                         &ItemGlasses::SaveDataExt_OnLoaded);
}

void ItemGlasses::SetGlasses(const std::string& glassesName) {
    _glassesName = glassesName;
    UpdateVisual();
}

void ItemGlasses::UpdateVisual() {
    auto* glasses = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarGlassesDefinition>(
        AvatarVisualDefinitionType::Glasses, _glassesName);
    if (glasses)
        AvatarUtils::SetGraphic(_glassesRenderer, glasses->Graphic);
    else if (!Blank(_glassesName))
        GameLogger::LogError(ClassName, "Cannot setup glasses visual " + _glassesName, &GetEntity());
    UpdateColliderAndHangingPivot();
}

void ItemGlasses::UpdateColliderAndHangingPivot() {
    if (!_glassesRenderer || !_glassesRenderer->GetSprite() || !_glassesCollider) return;
    engine::Ref<engine::VectorSpriteRenderer> renderers[] = {_glassesRenderer};
    AvatarUtils::UpdateColliderNoRootAdjustment(GetTransform(), GetTransform(), *_glassesCollider, renderers);
}

void ItemGlasses::ResetScale() {
    if (!_scalePivot) return;
    _scalePivot->SetLocalScale({1.0f, 1.0f, 1.0f});
    UpdateColliderAndHangingPivot();
}

engine::Bounds ItemGlasses::Bounds() const {
    if (!_glassesRenderer) return engine::Bounds{GetTransform().Position(), engine::Vector3{0.5f, 0.5f, 0.5f}};
    return _glassesRenderer->WorldBounds();
}

void ItemGlasses::SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container) {
    container.AddOrUpdate(GlassesNameKey, _glassesName);
}

void ItemGlasses::SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container) {
    _glassesName = container.GetValue<std::string>(GlassesNameKey, "");
    UpdateVisual();
}

std::string ItemGlasses::SaveDataExt_GetGlassesName(const std::shared_ptr<SaveDataExt>& saveDataExt) {
    std::string name;
    if (!KeyValueSaveDataExtContainer::TryGetValue(saveDataExt, GlassesNameKey, name)) return "";
    return name;
}

void ItemGlasses::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemGlasses)
