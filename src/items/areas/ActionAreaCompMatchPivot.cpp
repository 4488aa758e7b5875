/*
 * Shifts an area's target point so that a chosen pivot of the item, rather than its origin, lands
 * there. Both components install a MatchPivotDelegate on the area beside them; when it is called,
 * they look up the item's pivot and add the offset from CalculateMatchingOffset. An item without a
 * pivot keeps the plain target. The area has one delegate, so installing a matcher replaces the
 * previous one.
 */
#include "items/areas/ActionAreaCompMatchPivot.h"

#include "items/areas/ActionArea.h"
#include "items/avatar/IPoseInfo.h"
#include "items/components/IMatchingPivotProvider.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

void ActionAreaCompMatchPivot::Describe(engine::Type<ActionAreaCompMatchPivot>& type) {
    type.Field("_actionArea", &ActionAreaCompMatchPivot::_actionArea);
}

void ActionAreaCompMatchPivot::Ensure() {
    _actionArea = GetComponent<ActionArea>();
    ActionArea* area = _actionArea.Get();
    if (!area) return;
    engine::Ref<ActionAreaCompMatchPivot> self(this);
    // The delegate belongs to the area and can outlive this component, so it holds a reference and
    // returns the target unchanged once the matcher is gone.
    area->MatchPivotDelegate = [self](engine::Vector3 targetPosition, ItemDraggable& item) {
        ActionAreaCompMatchPivot* matcher = self.Get();
        return matcher ? matcher->MatchPivot(targetPosition, item) : targetPosition;
    };
}

void ActionAreaCompMatchPivot::Initialize() {
    Ensure();
}

ActionAreaCompMatchPivot& ActionAreaCompMatchPivot::Inject(ActionArea& actionArea) {
    auto existing = actionArea.GetComponent<ActionAreaCompMatchPivot>();
    ActionAreaCompMatchPivot& matcher =
        existing ? *existing : actionArea.GetEntity().AddComponent<ActionAreaCompMatchPivot>();
    // Runs for an existing matcher too, since the delegate may have been replaced in the meantime.
    // Repeating it is harmless: it assigns an equivalent delegate again.
    matcher.Ensure();
    return matcher;
}

engine::Vector3 ActionAreaCompMatchPivot::MatchPivot(engine::Vector3 targetPosition, ItemDraggable& itemDraggable) {
    auto provider = itemDraggable.GetComponent<IMatchingPivotProvider>();
    if (!provider) return targetPosition;
    engine::Ref<engine::Transform> pivot = provider->GetMatchingPivot();
    const ActionArea* area = _actionArea.Get();
    if (!pivot || !area) return targetPosition;
    return targetPosition + CalculateMatchingOffset(area->GetTransform(), itemDraggable.GetTransform(), *pivot,
                                                    engine::Quaternion::Identity());
}

// The vector from pivot to origin is freed of the item's present rotation and scale, turned by
// `rotation`, then rebuilt on the area's axes and scale. Take an unrotated, unscaled item at (4,
// 5, 0) with its pivot at (4, 7, 0): the vector is (0, -2, 0). Under an unrotated area of scale
// 0.5 the offset is (0, -1, 0), so for a target of (10, 8, 0) the origin goes to (10, 7, 0).
engine::Vector3 ActionAreaCompMatchPivot::CalculateMatchingOffset(const engine::Transform& thisTransform,
                                                                  const engine::Transform& itemTransform,
                                                                  const engine::Transform& itemMatchPivot,
                                                                  engine::Quaternion rotation) {
    const engine::Vector3 toOrigin = itemTransform.Position() - itemMatchPivot.Position();
    const engine::Vector3 local = itemTransform.WorldToLocal().MultiplyVector(toOrigin);
    const engine::Vector3 turned = rotation * local;
    const engine::Vector3 scale = thisTransform.LossyScale();
    return thisTransform.Right() * (turned.x * scale.x) + thisTransform.Up() * (turned.y * scale.y) +
           thisTransform.Forward() * (turned.z * scale.z);
}

void ActionAreaCompMatchPosePivot::Describe(engine::Type<ActionAreaCompMatchPosePivot>&) {}

void ActionAreaCompMatchPosePivot::OnEnable() {
    auto area = GetComponent<ActionArea>();
    if (!area) return;
    engine::Ref<ActionAreaCompMatchPosePivot> self(this);
    area->MatchPivotDelegate = [self](engine::Vector3 targetPosition, ItemDraggable& item) {
        ActionAreaCompMatchPosePivot* matcher = self.Get();
        return matcher ? matcher->MatchPivot(targetPosition, item) : targetPosition;
    };
}

void ActionAreaCompMatchPosePivot::OnDisable() {
    // Clears the delegate outright; what the area held before OnEnable does not come back.
    if (auto area = GetComponent<ActionArea>()) area->MatchPivotDelegate = nullptr;
}

engine::Vector3 ActionAreaCompMatchPosePivot::MatchPivot(engine::Vector3 targetPosition, ItemDraggable& itemDraggable) {
    auto pose = itemDraggable.GetComponent<Avatar::IPoseInfo>();
    if (!pose) return targetPosition;
    // A character that is not loaded yet has no pivots: it lands by its origin.
    engine::Ref<engine::Transform> pivot = pose->GetSitingMatchPivot();
    if (!pivot) return targetPosition;
    return targetPosition + ActionAreaCompMatchPivot::CalculateMatchingOffset(
                                GetTransform(), itemDraggable.GetTransform(), *pivot, engine::Quaternion::Identity());
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaCompMatchPivot)
ENGINE_REGISTER(QV::Brel::Core::ActionAreaCompMatchPosePivot)
