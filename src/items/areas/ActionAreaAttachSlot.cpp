/*
 * Keeps an item on one fixed point. Initialize installs a delegate that answers with the attach
 * point's position, whatever target it is given. StartPositionItemSequence turns a world target
 * into a local move, pairs it with a rotation and registers both in TweenCache under the item;
 * when the move reports back, OnItemPositioned finishes the placement. The slot counts as full
 * from the first possessed object.
 */
#include "items/areas/ActionAreaAttachSlot.h"

#include "engine/render/SortingGroup.h"
#include "items/areas/ActionAreaSounds.h"
#include "items/avatar/IPoseInfo.h"
#include "items/draggable/ItemDraggable.h"
#include "items/tween/ItemTweener.h"

namespace QV::Brel::Core {

namespace {

// Characters are the items that carry pose pivots.
bool IsCharacter(ItemDraggable& item) {
    return static_cast<bool>(item.GetComponent<Avatar::IPoseInfo>());
}

} // namespace

void ActionAreaAttachSlot::Describe(engine::Type<ActionAreaAttachSlot>& type) {
    type.Base<ActionAreaAttach>()
        .Field("SlotAttachPoint", &ActionAreaAttachSlot::SlotAttachPoint)
        .Field("AllowWrappedItem", &ActionAreaAttachSlot::AllowWrappedItem)
        .Field("_overrideItemRotation", &ActionAreaAttachSlot::_overrideItemRotation);
}

void ActionAreaAttachSlot::Initialize() {
    ActionAreaAttach::Initialize();
    if (!GetComponent<engine::SortingGroup>()) _sortAbsoluteInside = false;
    if (!SlotAttachPoint) SlotAttachPoint = engine::Ref<engine::Transform>(GetTransform());
    // Whatever the drop point, the item's origin goes on the attach point.
    MatchPivotDelegate = [this](engine::Vector3, ItemDraggable&) { return AttachPoint().Position(); };
}

engine::Transform& ActionAreaAttachSlot::AttachPoint() {
    if (engine::Transform* point = SlotAttachPoint.Get()) return *point;
    return GetTransform();
}

bool ActionAreaAttachSlot::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    if (item.IsWrapped() && !AllowWrappedItem) return false;
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

// With the override on, the attach point's local angles replace the item's own: a point turned 15
// degrees about z yields 15, whatever itemRotationType says.
engine::Vector3 ActionAreaAttachSlot::GetItemTargetLocalRotation(ItemDraggable& item) {
    if (_overrideItemRotation) return AttachPoint().LocalEulerAngles();
    return item.GetRotationByType(itemRotationType);
}

void ActionAreaAttachSlot::StartPositionItemSequence(ItemDraggable& item, engine::Vector3 targetPosition) {
    engine::Transform& itemTransform = item.GetTransform();
    engine::Vector3 local = targetPosition;
    // The move works in the parent's space and drops depth. With an unrotated, unscaled parent at
    // (2, 1, 0), a target of (5, 3, 4) becomes (3, 2, 4), and the item moves to (3, 2).
    if (engine::Transform* parent = itemTransform.Parent()) local = parent->InverseTransformPoint(targetPosition);
    local.z = 0.0f;

    const bool moveSmoothly = isItemTransitionSmooth || (IsCharacter(item) && animalPose == Avatar::AvatarPose::Sit);
    // The area or the item may be gone when the move reports back, so the callback holds
    // references and tests both.
    engine::Ref<ActionAreaAttachSlot> area(this);
    engine::Ref<ItemDraggable> held(item);
    engine::TweenHandle move = ItemTweener::MoveItemDraggable(
        item, {local.x, local.y}, moveSmoothly,
        [area, held](ItemDraggable&) {
            if (area && held) area->OnItemPositioned(*held);
        },
        std::nullopt, true);
    // With SetPosImmediate the turn still takes 0.1; otherwise it lasts as long as the move, so
    // both end together.
    const float turnTime = SetPosImmediate ? 0.1f : move.Duration();

    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Join(move);
    sequence.Join(engine::Tween::RotateLocal(itemTransform, GetItemTargetLocalRotation(item), turnTime));
    sequence.SetTarget(item);
    TweenCache.AddWithTarget(&item, sequence);
}

void ActionAreaAttachSlot::OnItemPositioned(ItemDraggable& item) {
    ActionAreaAttach::OnItemPositioned(item);
    if (!ForceTrigger() && IsCharacter(item) && animalPose == Avatar::AvatarPose::Sit)
        ActionAreaSounds::PlayAnimalSitInChair(GetTransform());
}

bool ActionAreaAttachSlot::IsAreaFull() {
    // Asks through the virtual, so a subclass that redefines taken also redefines full.
    return IsSlotTaken();
}

bool ActionAreaAttachSlot::IsSlotTaken() {
    return PossessedObjectsCount() > 0;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaAttachSlot)
