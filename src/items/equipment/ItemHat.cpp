/*
 * Draws a hat from a stored name and keeps its size, collider and pivots in step with where the
 * item is put. Setting or loading a name leads to UpdateVisual, which picks the graphic and refits
 * the collider. Attaching to an area or leaving it leads to ScaleToProperSize or ResetScale; these
 * share one tween handle, so a new change of size stops the one still running. Both refit through
 * UpdateColliderAndHangingPivot.
 */
#include "items/equipment/ItemHat.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "framework/commands/ICommand.h"
#include "items/areas/ActionAreaDecoration.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"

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
    // Templates carry no picture: a new item draws the one it names.
    UpdateVisual();
    // Outside play the hat is still drawn and its save handlers are in place, but it does not
    // react to areas.
    if (!engine::Application::IsPlaying()) return;
    OnItemAttachedToArea.Add(this, &ItemHat::HandleAttachedToArea);
    OnItemDetachedFromArea.Add(this, &ItemHat::HandleDetachedFromArea);
}

void ItemHat::HandleAttachedToArea(ActionArea& area) {
    // The instance test comes first, so without a scene manager the loading state is not asked
    // for. In the immediate case the final size is set in this call and no tween is left running.
    bool immediate = !LocalSceneManager::Instance() || LocalSceneManager::NSSIsLoading() || area.ForceTrigger();
    ScaleToProperSize(area, immediate);
}

void ItemHat::HandleDetachedFromArea(ActionArea&) {
    ResetScale(false);
}

void ItemHat::ScaleToProperSize(ActionArea& area, bool immediate) {
    // This test stands before the pivot checks because ResetScale makes its own.
    if (dynamic_cast<ActionAreaHat*>(&area)) {
        ResetScale(immediate);
        return;
    }
    if (!_scalePivot || !_hatRenderer) return;
    // A tween still running would go on writing the same pivot's scale against the new one.
    _scaleTween.Kill();
    // Measured in the picture's own units, whatever the pivot's present scale and whether the hat is mirrored.
    engine::Vector3 size = _hatRenderer->WorldBounds().Size();
    // Dividing by the absolute world scale undoes the present scaling, and a mirrored hat with a
    // negative x still gives a positive length. With bounds of 3 by 2 at scale 0.5, largest is 3 /
    // 0.5 = 6; if the small size is 1.5, f becomes 0.25. A zero scale gives largest 0 and so f =
    // 1, which avoids a division by zero.
    float scaleX = std::abs(_hatRenderer->GetTransform().LossyScale().x);
    float largest = scaleX > 0.0f ? std::max(size.x, size.y) / scaleX : 0.0f;
    float small = AvatarVisualDatabase::Instance().SmallItemUnifiedSize();
    float f = largest > 0.0f ? std::min(small / largest, 1.0f) : 1.0f;
    if (immediate) {
        _scalePivot->SetLocalScale({f, f, f});
        UpdateColliderAndHangingPivot(false);
        return;
    }
    // The collider is refitted on the tween's updates, so that it follows the picture while it
    // shrinks or grows.
    _scaleTween = engine::Tween::Scale(*_scalePivot, engine::Vector3{f, f, f}, 0.1f).OnUpdate([this] {
        UpdateColliderAndHangingPivot(false);
    });
}

void ItemHat::HandleDestroyed() {
    ItemDraggable::HandleDestroyed();
    // The update callback holds a bare pointer to this item, so the tween must not outlive it.
    _scaleTween.Kill();
}

void ItemHat::SetHat(const std::string& hatName) {
    _hatName = hatName;
    UpdateVisual();
}

void ItemHat::UpdateVisual() {
    AvatarVisualDatabase& database = AvatarVisualDatabase::Instance();
    auto* hat = database.GetVisualDefinition<AvatarHatDefinition>(AvatarVisualDefinitionType::Hat, _hatName);
    // The lookup of the first hat runs only when the named one is missing, and fills `hat` itself.
    // The name is overwritten too, so a later save stores the hat that is really shown. With no
    // hat at all the name stays and the error is logged.
    if (!hat && database.TryGetFirstVisualDefinition<AvatarHatDefinition>(AvatarVisualDefinitionType::Hat, hat))
        _hatName = hat->Name();
    if (hat)
        AvatarUtils::SetGraphic(_hatRenderer, hat->Graphic);
    else
        GameLogger::LogError(ClassName, "Cannot setup hat visual", &GetEntity());
    UpdateColliderAndHangingPivot(false);
}

void ItemHat::UpdateColliderAndHangingPivot(bool inHatArea) {
    // Without a sprite there is nothing to fit to, so collider and pivots keep their last values.
    if (!_hatRenderer || !_hatRenderer->GetSprite() || !_hatCollider || !_rootPivot) return;
    engine::Ref<engine::VectorSpriteRenderer> renderers[] = {_hatRenderer};
    if (inHatArea) {
        AvatarUtils::UpdateColliderNoRootAdjustment(GetTransform(), *_rootPivot, *_hatCollider, renderers);
    } else {
        AvatarUtils::UpdateCollider(GetTransform(), *_rootPivot, *_hatCollider, renderers);
        // Outside a hat slot the collider and the root pivot both go down by a quarter of the
        // collider's height: a height of 2 moves each by 0.5.
        float d = 0.25f * _hatCollider->Size().y;
        _hatCollider->SetOffset(_hatCollider->Offset() - engine::Vector2{0.0f, d});
        _rootPivot->SetLocalPosition(_rootPivot->LocalPosition() - engine::Vector3{0.0f, d, 0.0f});
    }
    if (_hangingPivot) {
        engine::Vector2 offset = _hatCollider->Offset();
        // A quarter of the height above the collider's centre, halfway to its top edge. It is read
        // after the shift above, so it moves with the collider.
        _hangingPivot->SetLocalPosition({offset.x, offset.y + 0.25f * _hatCollider->Size().y, 0.0f});
    }
}

void ItemHat::ResetScale(bool immediate) {
    if (!_scalePivot) return;
    _scaleTween.Kill();
    if (immediate) {
        // The root goes back to zero to undo the downward shift made outside a hat slot, and
        // before the refit, which works with that pivot.
        if (_rootPivot) _rootPivot->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _scalePivot->SetLocalScale({1.0f, 1.0f, 1.0f});
        UpdateColliderAndHangingPivot(true);
        return;
    }
    engine::Sequence sequence = engine::Tween::NewSequence();
    // Joined tweens run side by side, so the shift and the scale both finish after 0.1.
    if (_rootPivot) sequence.Join(engine::Tween::MoveLocal(*_rootPivot, engine::Vector3{0.0f, 0.0f, 0.0f}, 0.1f));
    sequence.Join(engine::Tween::Scale(*_scalePivot, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.1f));
    sequence.SetTarget(*this);
    sequence.OnUpdate([this] { UpdateColliderAndHangingPivot(true); });
    // Kept in the same handle as the shrinking tween, so either method can stop the other's
    // animation.
    _scaleTween = sequence;
}

engine::Bounds ItemHat::Bounds() const {
    if (!_hatRenderer) return engine::Bounds{GetTransform().Position(), engine::Vector3{0.5f, 0.5f, 0.5f}};
    return _hatRenderer->WorldBounds();
}

void ItemHat::SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container) {
    // A hat that never got a name is saved under the first hat's name; if the database has none,
    // the empty name is written.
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
    // The picture must follow the loaded name; one that is no longer listed is replaced here by
    // the first hat.
    UpdateVisual();
}

// Reads the name straight from save data, without needing a hat in the scene.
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
