/*
 * Pushes the held item out of its slot when another is dropped there, and follows it until it
 * lands. TriggerAction calls RedirectCurrentItem, which chooses a route, starts a tween and
 * records it; when the tween completes, OnFellDown hands the item to its destination. Three maps
 * keyed by item hold the running move, the chosen destination and the sorting entry made ahead of
 * landing. A grab, a save or the slot's destruction can end a move early, and each of these paths
 * must clear the item's entries and its drag listener.
 */
#include "items/areas/ActionAreaSwap.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "items/tween/ItemTweener.h"
#include "scene/app/AppShellLinks.h"
#include "scene/ids/MyListPool.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

namespace {

// Moves a transform by `offset` over the tween, by the change of each step rather than to an end point, so that it
// adds to whatever else moves the transform at the same time.
engine::TweenHandle AdditiveMove(engine::Transform& transform, engine::Vector3 offset, float duration, bool world) {
    // Shared by both lambdas, which outlive this call.
    auto done = std::make_shared<float>(0.0f);
    engine::Ref<engine::Transform> moved(transform);
    return engine::Tween::To<float>([done] { return *done; },
                                    [done, moved, offset, world](float progress) {
                                        // Only the change since the last step is applied: progress
                                        // going from 0.25 to 0.4 with an offset y of 3 raises the
                                        // item by 0.45. The steps add up to the full offset when
                                        // progress reaches 1.
                                        const float step = progress - *done;
                                        *done = progress;
                                        engine::Transform* target = moved.Get();
                                        if (!target) return;
                                        const engine::Vector3 delta{offset.x * step, offset.y * step, offset.z * step};
                                        if (world)
                                            target->SetPosition(target->Position() + delta);
                                        else
                                            target->SetLocalPosition(target->LocalPosition() + delta);
                                    },
                                    1.0f, duration);
}

ISortingProxy& SortingProxyOf(ItemDraggable& item) {
    // The cast selects the sorting proxy that is reached through SaveableObject.
    return static_cast<SaveableObject&>(item);
}

} // namespace

void SwappingAreaSetting::Describe(engine::Type<SwappingAreaSetting>& type) {
    type.Field("swapArea", &SwappingAreaSetting::swapArea)
        .Field("targetPositionInArea", &SwappingAreaSetting::targetPositionInArea)
        .Field("useJump", &SwappingAreaSetting::useJump);
}

void ActionAreaSwap::Describe(engine::Type<ActionAreaSwap>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Field("swappingAreas", &ActionAreaSwap::swappingAreas)
        .Field("backupFallingPoint", &ActionAreaSwap::backupFallingPoint)
        .Field("fallingPointUseJump", &ActionAreaSwap::fallingPointUseJump)
        .Field("_disableSwapping", &ActionAreaSwap::_disableSwapping);
}

void ActionAreaSwap::Initialize() {
    ActionAreaAttachSlot::Initialize();
    InitializeIgnoredAreaList();
    _activeFallDownTweens.clear();
    _activeItemRedirections.clear();
    _sortedInTarget.clear();
    EnsureSaveSubscription();
}

void ActionAreaSwap::InitializeIgnoredAreaList() {
    // The hand, hat and glasses slots are swap slots too, so the first entry keeps pushed-out items off them.
    _ignoreList = {AreaTypeOf<ActionAreaSwap>(), AreaTypeOf<ActionAreaRejectSwapItem>()};
}

void ActionAreaSwap::EnsureSaveSubscription() {
    if (!engine::Application::IsPlaying()) return;
    // Removing before adding keeps a single subscription, however often this runs; Initialize and
    // each redirect call it.
    LocalSceneManager::StaticOnScenePreparingSaveRemove(this, &ActionAreaSwap::OnScenePrepareSaving);
    LocalSceneManager::StaticOnScenePreparingSaveAdd(this, &ActionAreaSwap::OnScenePrepareSaving);
}

bool ActionAreaSwap::IsSlotTaken() {
    // With swapping on and a backup point set, the slot reports itself free even while it holds an
    // item. Otherwise the plain slot rule applies.
    if (_disableSwapping || !backupFallingPoint) return ActionAreaAttachSlot::IsSlotTaken();
    return false;
}

bool ActionAreaSwap::TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> desiredPosition) {
    if (item && !_disableSwapping) {
        // The test comes before the push, so that a refused item does not throw out the one
        // already held.
        if (!CanItemTriggerArea(*item, false)) return false;
        // Dropping the held item back on its own slot pushes nothing out.
        if (auto held = FirstOrDefaultPossessedObject().As<ItemDraggable>(); held && held.Get() != item)
            RedirectCurrentItem(*held);
    }
    return ActionAreaAttachSlot::TriggerAction(item, useTween, desiredPosition);
}

bool ActionAreaSwap::DoForceTriggerAction(ItemDraggable* item, std::optional<engine::Vector2> desiredPosition) {
    if (!item) return false;
    // A placement without a drop pushes nothing out: a slot holding another item is full for it.
    for (const auto& held : PossessedObjects()) {
        // The item itself does not count as an occupant, so placing it again in its own slot still
        // reaches the base class.
        if (held && held.Get() != static_cast<SaveableObject*>(item)) {
            if (ActionArea* fallback = FallbackArea().Get()) return fallback->ForceTriggerAction(item, desiredPosition);
            return false;
        }
    }
    return ActionAreaAttachSlot::DoForceTriggerAction(item, desiredPosition);
}

const SwappingAreaSetting* ActionAreaSwap::ChooseSwappingArea(ItemDraggable& item) {
    // List order is priority: the first area with room wins. Null means that the item has to fall.
    for (const SwappingAreaSetting& setting : swappingAreas) {
        ActionAreaAttach* area = setting.swapArea.Get();
        // Skipping this slot keeps the item from being sent back to where it is being pushed from.
        if (!area || area == this) continue;
        // A swap slot can report itself free while occupied, so its count is checked instead.
        // Otherwise one push could set off another in that slot.
        if (auto* swap = dynamic_cast<ActionAreaSwap*>(area)) {
            if (swap->PossessedObjectsCount() == 0) return &setting;
        } else if (area->CanItemTriggerArea(item, false)) {
            return &setting;
        }
    }
    return nullptr;
}

void ActionAreaSwap::RedirectCurrentItem(ItemDraggable& item) {
    OnActionInterrupted(item);
    const SwappingAreaSetting* setting = ChooseSwappingArea(item);

    // Removed first so that an item pushed out twice has one listener, not two.
    item.OnItemDragStart.Remove(this, &ActionAreaSwap::OnFallingItemGrabbed);
    item.OnItemDragStart.Add(this, &ActionAreaSwap::OnFallingItemGrabbed);

    // The item may still be on its way from an earlier push. Its entry is erased before the kill,
    // through a copy of the sequence, and Kill(false) stops the move without landing the item.
    if (auto previous = _activeFallDownTweens.find(&item); previous != _activeFallDownTweens.end()) {
        engine::Sequence stale = previous->second.tween;
        _activeFallDownTweens.erase(previous);
        stale.Kill(false);
    }
    engine::TweenHandle move = setting ? TweenSwap(item, *setting) : TweenFallDown(item);
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Join(move);
    sequence.Join(ItemTweener::ScaleDownItemDraggable(item));
    // The callback holds references that it checks first, because the slot or the item may have
    // gone by the time the move ends.
    engine::Ref<ActionAreaSwap> area(this);
    engine::Ref<ItemDraggable> moving(item);
    sequence.OnComplete([area, moving] {
        if (area && moving) area->OnFellDown(*moving);
    });
    _activeFallDownTweens[&item] = FallingMove{moving, sequence};
    // A save may come before this slot's scene had a root to listen to.
    EnsureSaveSubscription();
}

engine::TweenHandle ActionAreaSwap::TweenSwap(ItemDraggable& item, const SwappingAreaSetting& setting) {
    ActionAreaAttach& area = *setting.swapArea;
    engine::Transform& itemTransform = item.GetTransform();
    // Parenting comes first because the offset below is measured in the area's local space: a
    // target at local x 2 and an item at local x 5 give an offset of -3.
    itemTransform.SetParent(&area.GetTransform(), true);
    _activeItemRedirections[&item] = Redirection{engine::Ref<ItemDraggable>(item), engine::Ref<ActionArea>(area)};

    const engine::Transform* targetPoint = setting.targetPositionInArea.Get();
    // Without a target point the item heads for the area's own position.
    const engine::Vector3 world = targetPoint ? targetPoint->Position() : area.GetTransform().Position();
    const engine::Vector3 target = area.GetTransform().InverseTransformPoint(world);
    const engine::Vector3 local = itemTransform.LocalPosition();
    engine::TweenHandle move = AdditiveMove(itemTransform, {target.x - local.x, target.y - local.y, target.z - local.z},
                                            SwapMoveDuration, false);
    if (!setting.useJump) return move;
    // Move and hop run side by side. Both are additive, so the hop's height is laid over the move
    // instead of fighting it.
    engine::Sequence withHop = engine::Tween::NewSequence();
    withHop.Join(move);
    withHop.Join(GetJumpTween(item));
    return withHop;
}

engine::TweenHandle ActionAreaSwap::GetJumpTween(ItemDraggable& item) {
    engine::Transform& itemTransform = item.GetTransform();
    engine::Sequence hop = engine::Tween::NewSequence();
    // Up 3 and down 3 at 0.2 seconds each: the hop takes 0.4 seconds, ends within the 0.5 second
    // move and leaves no net change in height.
    hop.Append(AdditiveMove(itemTransform, {0.0f, JumpHopHeight, 0.0f}, JumpHopDuration, true));
    hop.Append(AdditiveMove(itemTransform, {0.0f, -JumpHopHeight, 0.0f}, JumpHopDuration, true));
    return hop;
}

engine::TweenHandle ActionAreaSwap::TweenFallDown(ItemDraggable& item) {
    engine::Transform& itemTransform = item.GetTransform();
    engine::Vector3 end = itemTransform.Position();
    // Without a backup point the item falls nowhere: it lands where it is.
    if (const engine::Transform* point = backupFallingPoint.Get()) end.y = point->Position().y;

    // The landing area is looked up before the fall starts, at the end point and not at the item's
    // present place.
    ActionArea* target = item.GetTargetAreaAtPosition(end, _ignoreList);
    // Only an attach area is recorded as a destination. For any other target, or none, OnFellDown
    // finds no redirection and lets the item look for an area itself.
    if (auto* attach = dynamic_cast<ActionAreaAttach*>(target)) {
        _activeItemRedirections[&item] =
            Redirection{engine::Ref<ItemDraggable>(item), engine::Ref<ActionArea>(*attach)};
        // The item gets its place in the target's sorting while still in the air. The map
        // remembers this, so that DropSortingEntry can undo it if the item ends up elsewhere.
        attach->SortInArea(SortingProxyOf(item), end);
        _sortedInTarget[&item] = engine::Ref<ActionAreaAttach>(*attach);
    }
    itemTransform.SetParent(target ? &target->GetTransform() : nullptr, true);
    if (fallingPointUseJump) return engine::Tween::Jump(itemTransform, end, FallJumpPower, 1, FallDuration);
    return engine::Tween::Move(itemTransform, end, FallDuration);
}

void ActionAreaSwap::OnFallingItemGrabbed(ItemDraggable& item) {
    item.OnItemDragStart.Remove(this, &ActionAreaSwap::OnFallingItemGrabbed);
    if (auto move = _activeFallDownTweens.find(&item); move != _activeFallDownTweens.end()) {
        engine::Sequence tween = move->second.tween;
        // The entry goes before the kill, and the kill does not complete the move: a caught item
        // must not land.
        _activeFallDownTweens.erase(move);
        tween.Kill(false);
    }
    _activeItemRedirections.erase(&item);
    DropSortingEntry(item);
}

void ActionAreaSwap::OnFellDown(ItemDraggable& item) {
    bool landed = false;
    if (auto redirection = _activeItemRedirections.find(&item); redirection != _activeItemRedirections.end()) {
        // The destination may have gone during the move, and no drop is made on it while a scene
        // is loading. Both cases end in the search below.
        ActionArea* destination = redirection->second.area.Get();
        if (destination && !AppShellLinks::Current().SceneIsLoading())
            landed = destination->TriggerAction(&item, true, std::nullopt);
    }
    if (landed) {
        // The area now has the item, so only the record is dropped and the sorting entry stays.
        _sortedInTarget.erase(&item);
    } else {
        // The early sorting entry is taken back before the item looks for another area, still
        // passing over the ignored types.
        DropSortingEntry(item);
        item.TryToAttach(_ignoreList, std::nullopt, true);
    }
    // Ends the scaling that was joined to the move, whichever way the item landed.
    item.GetTransform().SetLocalScale(engine::Vector3::One());
    item.OnItemDragStart.Remove(this, &ActionAreaSwap::OnFallingItemGrabbed);
    _activeFallDownTweens.erase(&item);
    _activeItemRedirections.erase(&item);
}

void ActionAreaSwap::DropSortingEntry(ItemDraggable& item) {
    auto entry = _sortedInTarget.find(&item);
    if (entry == _sortedInTarget.end()) return;
    // If the area has gone there is nothing to take back, but the record is still erased.
    if (ActionAreaAttach* area = entry->second.Get()) area->RemoveFromAreaSorting(item);
    _sortedInTarget.erase(entry);
}

bool ActionAreaSwap::IsItemFalling(const ItemDraggable& item) const {
    return _activeFallDownTweens.contains(&item);
}

void ActionAreaSwap::OnScenePrepareSaving() {
    HandleCurrentFallingItems();
}

void ActionAreaSwap::HandleCurrentFallingItems() {
    // Landing takes each move out of the map.
    auto moves = Utility::MyListPool::Alloc<FallingMove>();
    // The copies keep this loop valid while OnFellDown erases entries from the map.
    for (const auto& [key, move] : _activeFallDownTweens)
        moves.push_back(move);
    for (const FallingMove& move : moves) {
        // Completing the tween normally runs OnFellDown, which erases the entry, so the check
        // below then finds nothing and the item does not land twice.
        move.tween.Kill(true);
        // A move that something else killed no longer completes: land its item here, so none is left in mid-air.
        if (ItemDraggable* item = move.item.Get(); item && IsItemFalling(*item)) OnFellDown(*item);
    }
    // Entries whose item has gone.
    std::erase_if(_activeFallDownTweens, [](const auto& entry) { return !entry.second.item; });
    Utility::MyListPool::Release(moves);
}

void ActionAreaSwap::ForgetItem(ItemDraggable& item) {
    // Leaves _activeFallDownTweens alone: the caller must already have taken the move out and
    // stopped it.
    item.OnItemDragStart.Remove(this, &ActionAreaSwap::OnFallingItemGrabbed);
    _activeItemRedirections.erase(&item);
    DropSortingEntry(item);
}

void ActionAreaSwap::OnDestroy() {
    LocalSceneManager::StaticOnScenePreparingSaveRemove(this, &ActionAreaSwap::OnScenePrepareSaving);
    // The moves are taken into a local first, so the member map is already empty while the tweens
    // are killed.
    auto moves = std::move(_activeFallDownTweens);
    _activeFallDownTweens.clear();
    for (auto& [key, move] : moves) {
        // Stops the move without landing the item, since the slot is going away.
        move.tween.Kill(false);
        if (ItemDraggable* item = move.item.Get()) ForgetItem(*item);
    }
    _activeItemRedirections.clear();
    _sortedInTarget.clear();
    ActionAreaAttachSlot::OnDestroy();
}

// Adds no fields to the attach area. Its type is what counts, as the ignore list names it.
void ActionAreaRejectSwapItem::Describe(engine::Type<ActionAreaRejectSwapItem>& type) {
    type.Base<ActionAreaAttach>();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SwappingAreaSetting)
ENGINE_REGISTER(QV::Brel::Core::ActionAreaSwap)
ENGINE_REGISTER(QV::Brel::Core::ActionAreaRejectSwapItem)
