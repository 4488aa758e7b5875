/*
 * Forwards accept tests and drops to the linked area first and to the fallback area second. Both
 * drop paths work out one point in ForwardedPoint and give that same point to whichever area they
 * try, so the fallback gets the moved point too. The point is moved against this link's own
 * collider, not that of the area receiving the drop.
 */
#include "items/areas/ActionAreaLink.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

void ActionAreaLink::Describe(engine::Type<ActionAreaLink>& type) {
    type.Base<ActionArea>()
        .Field("RepositionMode", &ActionAreaLink::RepositionMode)
        .Field("RepositionAlignment", &ActionAreaLink::RepositionAlignment)
        .Field("_linkedArea", &ActionAreaLink::_linkedArea);
}

bool ActionAreaLink::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    // The base class test is not called, so the answer comes from the two other areas alone. A
    // refusal by the linked area is not final, as the fallback is still asked.
    if (ActionArea* linked = _linkedArea.Get(); linked && linked->CanItemTriggerArea(item, ignoreActiveStatus))
        return true;
    if (ActionArea* fallback = FallbackArea().Get()) return fallback->CanItemTriggerArea(item, ignoreActiveStatus);
    return false;
}

std::optional<engine::Vector2> ActionAreaLink::ForwardedPoint(ItemDraggable& item,
                                                              std::optional<engine::Vector2> desiredPosition) {
    // When the caller gives no point, the item's current position stands in for it, without its z.
    engine::Vector2 point = desiredPosition ? *desiredPosition : engine::Vector2{};
    if (!desiredPosition) {
        const engine::Vector3 at = item.GetTransform().Position();
        point = {at.x, at.y};
    }
    // In mode None the result is empty even if the caller gave a point, so the receiving area is
    // then told no position.
    return GetLinkTargetPosition(point, {RepositionMode, RepositionAlignment});
}

bool ActionAreaLink::TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> desiredPosition) {
    if (!item) return false;
    const std::optional<engine::Vector2> point = ForwardedPoint(*item, desiredPosition);
    // The fallback sees the drop only after the linked area has returned false or is not set.
    if (TriggerActionOnArea(_linkedArea.Get(), *item, useTween, point)) return true;
    if (ActionArea* fallback = FallbackArea().Get()) return fallback->TriggerAction(item, useTween, point);
    return false;
}

bool ActionAreaLink::DoForceTriggerAction(ItemDraggable* item, std::optional<engine::Vector2> desiredPosition) {
    if (!item) return false;
    const std::optional<engine::Vector2> point = ForwardedPoint(*item, desiredPosition);
    if (ActionArea* linked = _linkedArea.Get(); linked && linked->ForceTriggerAction(item, point)) return true;
    if (ActionArea* fallback = FallbackArea().Get()) return fallback->ForceTriggerAction(item, point);
    return false;
}

bool ActionAreaLink::TriggerActionOnArea(ActionArea* area, ItemDraggable& item, bool useTween,
                                         std::optional<engine::Vector2> desiredPosition) {
    return area && area->TriggerAction(&item, useTween, desiredPosition);
}

std::optional<engine::Vector2>
ActionAreaLink::GetLinkTargetPosition(engine::Vector2 itemDraggablePosition,
                                      ActionAreaLinkRepositionSettings repositionSettings) {
    switch (repositionSettings.repositionMode) {
    case ActionAreaLinkRepositionMode::None: return std::nullopt;
    case ActionAreaLinkRepositionMode::ToEdge:
        return GetDesiredPositionToEdge(itemDraggablePosition, repositionSettings.repositionAlignment);
    case ActionAreaLinkRepositionMode::ToInside: return GetDesiredPositionToInside(itemDraggablePosition);
    case ActionAreaLinkRepositionMode::ToInsideRandom: return GetDesiredPositionToInsideRandom(itemDraggablePosition);
    }
    // Reached only by a value outside the enum, since each named mode returns above.
    return std::nullopt;
}

engine::Vector2 ActionAreaLink::GetDesiredPositionToEdge(engine::Vector2 itemDraggablePosition,
                                                         ActionAreaLinkRepositionAlignment repositionAlignment) {
    const engine::Collider2D* collider = AreaCollider();
    if (!collider) {
        GameLogger::LogError(ClassName, "no area collider", &GetEntity());
        // Without a collider the point stays as it came, so the drop is still forwarded.
        return itemDraggablePosition;
    }
    // The edge replaces one coordinate and keeps the other, even where that lies beyond the
    // collider. With bounds x 0, y 2, width 4 and height 3, an item at (10, 4) goes to (10, 2) for
    // Bottom, (10, 5) for Top and (4, 4) for Right.
    const engine::Rect bounds = collider->Bounds();
    switch (repositionAlignment) {
    case ActionAreaLinkRepositionAlignment::Bottom: return {itemDraggablePosition.x, bounds.y};
    case ActionAreaLinkRepositionAlignment::Top: return {itemDraggablePosition.x, bounds.y + bounds.height};
    case ActionAreaLinkRepositionAlignment::Left: return {bounds.x, itemDraggablePosition.y};
    case ActionAreaLinkRepositionAlignment::Right: return {bounds.x + bounds.width, itemDraggablePosition.y};
    }
    return itemDraggablePosition;
}

engine::Vector2 ActionAreaLink::GetDesiredPositionToInside(engine::Vector2 itemDraggablePosition) {
    const engine::Collider2D* collider = AreaCollider();
    if (!collider) {
        GameLogger::LogError(ClassName, "no area collider", &GetEntity());
        return itemDraggablePosition;
    }
    // Asks the collider itself, where the edge and random modes work from its bounds.
    return collider->ClosestPoint(itemDraggablePosition);
}

engine::Vector2 ActionAreaLink::GetDesiredPositionToInsideRandom(engine::Vector2 itemDraggablePosition) {
    const engine::Collider2D* collider = AreaCollider();
    if (!collider) {
        GameLogger::LogError(ClassName, "no area collider", &GetEntity());
        return itemDraggablePosition;
    }
    const engine::Rect bounds = collider->Bounds();
    // Each axis is drawn on its own: bounds with x 1 and width 4 give an x between 1 and 5. The
    // incoming position plays no part once there is a collider.
    return {engine::Random::Range(bounds.x, bounds.x + bounds.width),
            engine::Random::Range(bounds.y, bounds.y + bounds.height)};
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaLink)
