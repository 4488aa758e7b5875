/*
 * Decides what head slots accept and keeps glasses stacked in order. A pair accepted by a slot
 * inside a stack is sent down to the face slot, where PutOn takes off the worn pair, stacks it on
 * the new one and puts the new one on. CanItemTriggerArea and TriggerAction both rely on
 * WearsAnotherPair, so a face that holds a pair can still take a replacement.
 */
#include "items/areas/ActionAreaDecoration.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "items/areas/ActionAreaAnimalHandSlot.h"
#include "items/equipment/ItemGlasses.h"

namespace QV::Brel::Core {

void ActionAreaDecoration::Describe(engine::Type<ActionAreaDecoration>& type) {
    type.Base<ActionAreaSwap>();
}

void ActionAreaHat::Describe(engine::Type<ActionAreaHat>& type) {
    type.Base<ActionAreaDecoration>();
}

bool ActionAreaHat::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    if (IsBlockedFromHolding(item)) return false;
    return ActionAreaDecoration::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaHat::InitializeIgnoredAreaList() {
    _ignoreList = {AreaTypeOf<ActionAreaSwap>(), AreaTypeOf<ActionAreaGlasses>(), AreaTypeOf<ActionAreaHat>()};
}

void ActionAreaGlasses::Describe(engine::Type<ActionAreaGlasses>& type) {
    type.Base<ActionAreaDecoration>();
}

bool ActionAreaGlasses::TriggerAction(ItemDraggable* item, bool useTween,
                                      std::optional<engine::Vector2> desiredPosition) {
    auto* pair = dynamic_cast<ItemGlasses*>(item);
    // A null item or one that is not glasses fails the cast and takes the ordinary route, as does
    // a first pair on an empty face.
    if (pair && CanItemTriggerArea(*pair, false)) {
        ActionAreaGlasses& face = FaceSlot();
        if (&face != this || WearsAnotherPair(*pair)) return face.PutOn(*pair);
    }
    return ActionAreaDecoration::TriggerAction(item, useTween, desiredPosition);
}

// Goes from slot to slot through the pairs that own them. If the face wears A and A's stack slot
// holds B, a start at B's stack slot leads to A's, then to the face, where no owning pair is
// found.
ActionAreaGlasses& ActionAreaGlasses::FaceSlot() {
    ActionAreaGlasses* slot = this;
    // Stacks are a few pairs high; the bound only guards against a pair that somehow holds itself.
    for (int depth = 0; depth < 32; ++depth) {
        engine::Ref<ItemGlasses> owner = slot->GetEntity().GetComponentInParent<ItemGlasses>(true);
        if (!owner || owner->StackSlot() != slot) break;
        auto* below = dynamic_cast<ActionAreaGlasses*>(owner->ParentArea().Get());
        if (!below) break;
        slot = below;
    }
    return *slot;
}

bool ActionAreaGlasses::PutOn(ItemGlasses& pair) {
    if (pair.ParentArea()) pair.Detach();
    std::vector<engine::Ref<ItemGlasses>> worn;
    GetPossessedObjects<ItemGlasses>(worn);
    // Works on a list collected beforehand, because Detach changes what the area holds.
    // BreakingApart is raised around that call alone and is down again before the old pair is
    // stacked.
    for (const auto& old : worn) {
        if (!old || old.Get() == &pair) continue;
        old->BreakingApart = true;
        old->Detach();
        old->BreakingApart = false;
        pair.TryStackOther(*old);
    }
    return ForceTriggerAction(&pair, std::nullopt);
}

// A pair may pass in two ways: by the ordinary slot test, or, on a face that wears another, by
// ActionArea's test alone, past the overrides in between.
bool ActionAreaGlasses::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    auto* pair = dynamic_cast<ItemGlasses*>(&item);
    if (!pair) return false;
    if (ActionAreaDecoration::CanItemTriggerArea(item, ignoreActiveStatus)) return true;
    // Full as it is, a face that wears a pair takes a new one on under it.
    return WearsAnotherPair(*pair) && ActionArea::CanItemTriggerArea(item, ignoreActiveStatus);
}

bool ActionAreaGlasses::WearsAnotherPair(ItemGlasses& pair) {
    // A stack slot answers false even when it holds a pair, so the replacement happens at the
    // face.
    if (PossessedObjectsCount() == 0 || &FaceSlot() != this) return false;
    std::vector<engine::Ref<ItemGlasses>> worn;
    GetPossessedObjects<ItemGlasses>(worn);
    return std::any_of(worn.begin(), worn.end(), [&](const auto& old) { return old && old.Get() != &pair; });
}

void ActionAreaGlasses::OnItemPositioned(ItemDraggable& item) {
    ActionAreaDecoration::OnItemPositioned(item);
    // OnActionInterrupted turns wrapping back on under the same play check, so the two must change
    // together.
    if (engine::Application::IsPlaying()) item.SetCanWrap(false);
}

void ActionAreaGlasses::OnActionInterrupted(ItemDraggable& item) {
    ActionAreaDecoration::OnActionInterrupted(item);
    if (engine::Application::IsPlaying()) item.SetCanWrap(true);
}

void ActionAreaGlasses::InitializeIgnoredAreaList() {
    _ignoreList = {AreaTypeOf<ActionAreaSwap>(), AreaTypeOf<ActionAreaGlasses>()};
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaDecoration)
ENGINE_REGISTER(QV::Brel::Core::ActionAreaHat)
ENGINE_REGISTER(QV::Brel::Core::ActionAreaGlasses)
