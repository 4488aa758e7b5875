/*
 * Shows a pair of glasses by name, sizes it for the area it is attached to, and lets pairs sit on
 * each other. A pair's slot holds the pair above it, so a stack is a chain from the bottom up.
 * Attach and detach events switch the slot, rescale the picture and pass change notices down the
 * chain. Code that takes a pair out of a stack sets BreakingApart on it around Detach, which the
 * detach handler reads.
 */
#include "items/equipment/ItemGlasses.h"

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

using Avatar::AvatarGlassesDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;
using Avatar::AvatarVisualDefinitionType;

namespace {
bool Blank(const std::string& text) {
    // An empty string counts as blank too, since the search then finds nothing.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
} // namespace

void ItemGlasses::Describe(engine::Type<ItemGlasses>& type) {
    type.Base<ItemDraggable>()
        .Field("_glassesName", &ItemGlasses::_glassesName)
        .Field("_glassesRenderer", &ItemGlasses::_glassesRenderer)
        .Field("_glassesCollider", &ItemGlasses::_glassesCollider)
        .Field("_scalePivot", &ItemGlasses::_scalePivot)
        .Field("_stackSlot", &ItemGlasses::_stackSlot);
}

void ItemGlasses::Initialize() {
    ItemDraggable::Initialize();
    // Guards the event handlers below as well as the save handlers, so a repeated call adds none
    // of them twice.
    if (_saveHandlersInjected) return;
    _saveHandlersInjected = true;
    KeyValueSaveDataExtContainer::Inject(GetEntity(), this, &ItemGlasses::SaveDataExt_WillSave,
                                         &ItemGlasses::SaveDataExt_OnLoaded);
    // Templates carry no picture: a new item draws the one it names.
    UpdateVisual();
    if (!engine::Application::IsPlaying()) return;
    if (_stackSlot) {
        _stackSlot->OnItemAttached.Add(this, &ItemGlasses::HandleStackAttached);
        _stackSlot->OnItemDetached.Add(this, &ItemGlasses::HandleStackDetached);
    }
    OnItemAttachedToArea.Add(this, &ItemGlasses::HandleAttachedToArea);
    OnItemDetachedFromArea.Add(this, &ItemGlasses::HandleDetachedFromArea);
}

ActionAreaGlasses* ItemGlasses::StackSlot() const {
    return _stackSlot.Get();
}

void ItemGlasses::HandleAttachedToArea(ActionArea& area) {
    // Only a pair that is worn (or sits on a worn pair) takes another on top.
    if (_stackSlot)
        _stackSlot->ToggleArea(dynamic_cast<ActionAreaGlasses*>(&area) ? ObjectState::Active : ObjectState::InActive,
                               false);
    // While loading, on a forced trigger or without a scene manager, the size is set in one step
    // instead of animated.
    bool immediate = !LocalSceneManager::Instance() || LocalSceneManager::NSSIsLoading() || area.ForceTrigger();
    ScaleToProperSize(area, immediate);
}

void ItemGlasses::HandleDetachedFromArea(ActionArea& area) {
    if (!BreakingApart && _stackSlot) {
        // The pair above takes this pair's place, carrying its own stack along.
        std::vector<engine::Ref<ItemGlasses>> above;
        // Gathered into a list first, because Detach takes pairs out of the slot during the loop.
        _stackSlot->GetPossessedObjects<ItemGlasses>(above);
        for (const auto& pair : above) {
            if (!pair) continue;
            // With the flag set, the upper pair's own detach handler leaves its slot alone. In a
            // stack A, B, C, taking A away moves B to A's old area with C still on B.
            pair->BreakingApart = true;
            pair->Detach();
            pair->BreakingApart = false;
            area.TriggerAction(pair.Get(), true, std::nullopt);
        }
        _stackSlot->ToggleArea(ObjectState::InActive, false);
    }
    ResetScale(false);
}

void ItemGlasses::HandleStackAttached(ActionAreaAttach&, ItemDraggable& item) {
    // Listening to the pair above links the chain: in A, B, C, D, taking D off raises the event on
    // C, then B, then A.
    if (auto* pair = dynamic_cast<ItemGlasses*>(&item))
        pair->OnStackChanged.Add(this, &ItemGlasses::HandleStackChangedAbove);
    OnStackChanged.Raise(*this);
}

void ItemGlasses::HandleStackDetached(ActionAreaAttach&, ItemDraggable& item) {
    if (auto* pair = dynamic_cast<ItemGlasses*>(&item))
        pair->OnStackChanged.Remove(this, &ItemGlasses::HandleStackChangedAbove);
    OnStackChanged.Raise(*this);
}

void ItemGlasses::HandleStackChangedAbove(ItemGlasses&) {
    OnStackChanged.Raise(*this);
}

void ItemGlasses::TryStackOther(ItemGlasses& other) {
    if (!_stackSlot) return;
    std::vector<engine::Ref<ItemGlasses>> above;
    _stackSlot->GetPossessedObjects<ItemGlasses>(above);
    for (const auto& pair : above) {
        // `other` may already sit in this slot and must not be stacked on itself.
        if (!pair || pair.Get() == &other) continue;
        pair->BreakingApart = true;
        pair->Detach();
        pair->BreakingApart = false;
        // The recursion merges both stacks: if A carries B, and X carrying C is put on A, then C
        // moves onto B and B onto X, which gives A, X, B, C.
        other.TryStackOther(*pair);
    }
    // Comes last, when the old pairs have left the slot and `other` already carries them.
    _stackSlot->ForceTriggerAction(&other, std::nullopt);
}

void ItemGlasses::ScaleToProperSize(ActionArea& area, bool immediate) {
    if (dynamic_cast<ActionAreaGlasses*>(&area)) {
        ResetScale(immediate);
        return;
    }
    if (!_scalePivot || !_glassesRenderer) return;
    // A running tween would keep writing the scale over the new value.
    _scaleTween.Kill();
    _scaleTween = {};
    // Measured in the picture's own units, so a pair that is already small is not taken for a small pair.
    engine::Vector3 size = _glassesRenderer->WorldBounds().Size();
    // A mirrored pair has a negative scale, hence the absolute value. A box 1.5 wide at scale 0.5
    // measures 3.
    float scaleX = std::abs(_glassesRenderer->GetTransform().LossyScale().x);
    float largest = scaleX > 0.0f ? std::max(size.x, size.y) / scaleX : 0.0f;
    float small = AvatarVisualDatabase::Instance().SmallItemUnifiedSize();
    // Capped at 1, so a pair is shrunk but not enlarged: with a small size of 1, a largest side of
    // 4 gives 0.25 and one of 0.5 gives 1. A zero scale or an empty box also gives 1.
    float f = largest > 0.0f ? std::min(small / largest, 1.0f) : 1.0f;
    if (immediate) {
        _scalePivot->SetLocalScale({f, f, f});
        UpdateColliderAndHangingPivot();
        return;
    }
    // The collider is refitted once the tween has reached the final size, not on the way.
    _scaleTween = engine::Tween::Scale(*_scalePivot, engine::Vector3{f, f, f}, 0.1f).OnComplete([this] {
        UpdateColliderAndHangingPivot();
    });
}

void ItemGlasses::HandleDestroyed() {
    ItemDraggable::HandleDestroyed();
    // The tween's completion handler captures this pair, so it must not run after the pair is
    // gone.
    _scaleTween.Kill();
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
    // Without a sprite there is no picture to fit, so the collider keeps its shape.
    if (!_glassesRenderer || !_glassesRenderer->GetSprite() || !_glassesCollider) return;
    engine::Ref<engine::VectorSpriteRenderer> renderers[] = {_glassesRenderer};
    AvatarUtils::UpdateColliderNoRootAdjustment(GetTransform(), GetTransform(), *_glassesCollider, renderers);
}

void ItemGlasses::ResetScale(bool immediate) {
    if (!_scalePivot) return;
    _scaleTween.Kill();
    _scaleTween = {};
    if (immediate) {
        _scalePivot->SetLocalScale({1.0f, 1.0f, 1.0f});
        UpdateColliderAndHangingPivot();
        return;
    }
    _scaleTween = engine::Tween::Scale(*_scalePivot, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.1f).OnComplete([this] {
        UpdateColliderAndHangingPivot();
    });
}

engine::Bounds ItemGlasses::Bounds() const {
    // Without a renderer, callers still get a box with some extent, centred on the item.
    if (!_glassesRenderer) return engine::Bounds{GetTransform().Position(), engine::Vector3{0.5f, 0.5f, 0.5f}};
    return _glassesRenderer->WorldBounds();
}

void ItemGlasses::SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container) {
    container.AddOrUpdate(GlassesNameKey, _glassesName);
}

void ItemGlasses::SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container) {
    // A save without the key clears the name; the redraw then keeps the current picture and logs
    // nothing.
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
