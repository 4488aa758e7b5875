/*
 * Takes items into an area of the scene and puts them in place. TriggerAction and
 * ForceTriggerAction run the same path: test the item, pass it to the fallback area if refused,
 * release it from another holder, subscribe to its drag start, then position it. PositionItem
 * works out a world target, sorts the item for drawing, and either snaps it there or starts a
 * tween. Running tweens are kept in TweenCache under the item, so that picking it up, finishing or
 * destroying the area can end them. The area also answers for its own drawing order and passes on
 * save data.
 */
#include "items/areas/ActionArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Renderer.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/avatar/IPoseInfo.h"
#include "items/draggable/ItemDraggable.h"
#include "items/tags/ItemTagContainer.h"
#include "items/tween/ItemTweener.h"
#include "scene/geometry/BrelUtils.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/ObjectSorter.h"
#include "scene/rendering/SortingAlgo.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/saveable/ISaveDataExtContainer.h"

namespace QV::Brel::Core {

namespace {

// The item's own sorting answers; an item also reaches ISortingProxy through its drag proxy side, and an area
// must always hand over the same one.
ISortingProxy& SortingProxyOf(ItemDraggable& item) {
    return static_cast<SaveableObject&>(item);
}

// Goes from the renderer's layer to its id and then to the layer value, the scale that sorting
// proxies are given.
int LayerValueOf(const engine::Renderer& renderer) {
    return SortingAlgo::SortingLayerValueOfID(SortingAlgo::IDOfLayer(renderer.Layer()));
}

// Zero counts as positive, so a scale of 0 gives 1 and an axis is not left flat.
float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

// Sets a flag for the length of a scope, also when an exception passes through.
class FlagScope {
public:
    // The earlier value is remembered rather than assumed false, so an inner scope on the same
    // area does not clear the flag of an outer one.
    explicit FlagScope(ActionArea& area) : _area(area), _previous(area.ForceTrigger()) { _area.SetForceTrigger(true); }
    ~FlagScope() { _area.SetForceTrigger(_previous); }
    // A copy would restore the flag a second time when it is destroyed, so copying is ruled out.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    ActionArea& _area;
    bool _previous;
};

} // namespace

void ActionAreaAbsoluteSortingSettings::Describe(engine::Type<ActionAreaAbsoluteSortingSettings>& type) {
    type.Field("sortingLayerName", &ActionAreaAbsoluteSortingSettings::sortingLayerName)
        .Field("sortingLayerValue", &ActionAreaAbsoluteSortingSettings::sortingLayerValue)
        .Field("sortingOrder", &ActionAreaAbsoluteSortingSettings::sortingOrder);
}

void ActionAreaSortingRendererSettings::Describe(engine::Type<ActionAreaSortingRendererSettings>& type) {
    type.Field("sortingRenderer", &ActionAreaSortingRendererSettings::sortingRenderer)
        .Field("sortingOrderOffset", &ActionAreaSortingRendererSettings::sortingOrderOffset);
}

// The resolved proxy is not described here; ValidateExternalSortingProxy finds it again from the
// described object.
void ActionAreaExternalSortingProxySettings::Describe(engine::Type<ActionAreaExternalSortingProxySettings>& type) {
    type.Field("externalSortingProxyObject", &ActionAreaExternalSortingProxySettings::externalSortingProxyObject)
        .Field("sortingOrderOffset", &ActionAreaExternalSortingProxySettings::sortingOrderOffset);
}

void ActionArea::Describe(engine::Type<ActionArea>& type) {
    type.Field("TriggerAnimalPose", &ActionArea::TriggerAnimalPose)
        .Field("animalPose", &ActionArea::animalPose)
        .Field("sleepDirection", &ActionArea::sleepDirection)
        .Field("NeedPoseOffset", &ActionArea::NeedPoseOffset)
        .Field("SetPosImmediate", &ActionArea::SetPosImmediate)
        .Field("areaCollider", &ActionArea::areaCollider)
        .Field("itemRotationType", &ActionArea::itemRotationType)
        .Field("fallbackArea", &ActionArea::fallbackArea)
        .Field("UseLegacyColliderPosition", &ActionArea::UseLegacyColliderPosition)
        .Field("acceptedItemFilterType", &ActionArea::acceptedItemFilterType)
        .Field("acceptedItemSizes", &ActionArea::acceptedItemSizes)
        .Field("_acceptedIdentifiers", &ActionArea::_acceptedIdentifiers)
        .Field("_excludedIdentifiers", &ActionArea::_excludedIdentifiers)
        .Field("isItemTransitionSmooth", &ActionArea::isItemTransitionSmooth)
        .Field("_useDropTween", &ActionArea::_useDropTween)
        .Field("_markedForSaving", &ActionArea::_markedForSaving)
        .Field("ownSortingMode", &ActionArea::ownSortingMode)
        .Field("ownAbsoluteSortingSettings", &ActionArea::ownAbsoluteSortingSettings)
        .Field("ownSortingRendererSettings", &ActionArea::ownSortingRendererSettings)
        .Field("ownExternalSortingProxySettings", &ActionArea::ownExternalSortingProxySettings)
        .Field("itemsSortingMode", &ActionArea::itemsSortingMode)
        .Field("itemsSortingRendererSettings", &ActionArea::itemsSortingRendererSettings)
        .Field("itemsExternalSortingProxySettings", &ActionArea::itemsExternalSortingProxySettings)
        .Method("SetMarkedForSaving", &ActionArea::SetMarkedForSaving);
}

void ActionArea::Initialize(SaveableObject& owner, int index) {
    // Owner and index are in place before the rest of the set-up runs.
    SetOwner(engine::Ref<SaveableObject>(owner));
    SetIndex(index);
    Initialize();
}

void ActionArea::Initialize() {
    // An assigned collider is kept; otherwise the one on this entity is used. It may still be
    // empty afterwards, which the other methods test for.
    if (!areaCollider) areaCollider = GetComponent<engine::Collider2D>();
    // A negative layer means none is configured, and the entity keeps its own.
    if (int layer = LayerMaskConstants::Instance().AreaLayer; layer >= 0) GetEntity().SetLayer(layer);
    // Needed at run time too, since this call resolves the external sorting proxies from their
    // objects.
    OnValidate();
}

void ActionArea::OnValidate() {
    if (ownSortingMode == ActionAreaSortingMode::ExternalSortingProxy)
        ValidateExternalSortingProxy(ownExternalSortingProxySettings);
    if (itemsSortingMode == ActionAreaSortingMode::ExternalSortingProxy)
        ValidateExternalSortingProxy(itemsExternalSortingProxySettings);
    if (ownSortingMode == ActionAreaSortingMode::Absolute) {
        auto layers = SortingAlgo::SortingLayers();
        if (!layers.empty()) {
            int& value = ownAbsoluteSortingSettings.sortingLayerValue;
            // The value decides and the name follows it. With five layers, 9 becomes 4 and -1
            // becomes 0, and the name is then read from that entry.
            value = std::clamp(value, 0, static_cast<int>(layers.size()) - 1);
            ownAbsoluteSortingSettings.sortingLayerName = std::string(layers[value]);
        }
    }
    // A refused item is handed to the fallback, so an area naming itself would call itself without
    // end.
    if (fallbackArea.Get() == this) {
        GameLogger::LogError(ClassName, "The fallback area should never be itself " + Name(), this);
        fallbackArea.Reset();
    }
}

// Looks for the sorting interface through the assigned component. An object without it is logged
// and cleared, and an empty object clears the proxy, so that no earlier result stays in use.
void ActionArea::ValidateExternalSortingProxy(ActionAreaExternalSortingProxySettings& settings) {
    if (engine::Component* object = settings.externalSortingProxyObject.Get()) {
        settings.externalSortingProxy = object->GetComponent<QVCommon::IQVRaycastReceiverSortingProxy>();
        if (!settings.externalSortingProxy) {
            GameLogger::LogError(ClassName, "External sorting proxy has to implement IQVRaycastReceiverSortingProxy.",
                                 this);
            settings.externalSortingProxyObject.Reset();
        }
    } else {
        settings.externalSortingProxy.Reset();
    }
}

void ActionArea::OnItemHovering(ItemDraggable&) {}

void ActionArea::ToggleArea(ObjectState state, bool withChildren) {
    // Repeating the current state does nothing at all; withChildren is recorded only together with
    // a change of state.
    if (state == _currentState) return;
    _currentState = state;
    _stateAffectsChildren = withChildren;
    if (engine::Collider2D* collider = areaCollider.Get()) collider->SetEnabled(state == ObjectState::Active);
}

bool ActionArea::ForceTriggerAction(ItemDraggable* item, std::optional<engine::Vector2> desiredPosition) {
    // PositionItem reads this flag to recognise a forced placement, so it has to stay set until
    // the whole action is over.
    FlagScope scope(*this);
    return DoForceTriggerAction(item, desiredPosition);
}

bool ActionArea::DoForceTriggerAction(ItemDraggable* item, std::optional<engine::Vector2> desiredPosition) {
    if (!item) return false;
    // Forcing skips the test for an active area but not the size, identifier and item tests. The
    // fallback is entered through its own ForceTriggerAction, so its flag is set as well.
    if (!CanItemTriggerArea(*item, true)) {
        if (ActionArea* fallback = fallbackArea.Get()) return fallback->ForceTriggerAction(item, desiredPosition);
        return false;
    }
    LetGoOfOtherHolder(*item);
    OnActionTriggered(*item);
    PositionItem(*item, false, desiredPosition);
    return true;
}

// The ordinary way in, which needs the area to be active. False means that neither this area nor
// its fallback took the item, and this area has not moved it or subscribed to it.
bool ActionArea::TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> desiredPosition) {
    if (!item) return false;
    if (!CanItemTriggerArea(*item, false)) {
        if (ActionArea* fallback = fallbackArea.Get()) return fallback->TriggerAction(item, useTween, desiredPosition);
        return false;
    }
    // The other holder gives up its hold before this area subscribes and moves the item; otherwise
    // its tween could work against the new placement.
    LetGoOfOtherHolder(*item);
    OnActionTriggered(*item);
    PositionItem(*item, useTween, desiredPosition);
    return true;
}

// An item is held by one area at a time: one placed while another holds it is let go there first.
void ActionArea::LetGoOfOtherHolder(ItemDraggable& item) {
    ActionAreaAttach* holder = item.ParentArea().Get();
    // An item dropped again into the area that holds it is not interrupted.
    if (holder && holder != this) holder->InterruptAction(item);
}

void ActionArea::InterruptAction(ItemDraggable& item) {
    OnActionInterrupted(item);
}

void ActionArea::OnActionTriggered(ItemDraggable& item) {
    item.OnItemTriggeredArea(*this);
    // One subscription per area: picking the item up again lets it go from here.
    item.OnItemDragStart.Remove(this, &ActionArea::OnActionInterrupted);
    item.OnItemDragStart.Add(this, &ActionArea::OnActionInterrupted);
}

// Reached from the item's drag start and from InterruptAction. The tween is ended first, so it
// does not pull against whoever moves the item next.
void ActionArea::OnActionInterrupted(ItemDraggable& item) {
    TweenCache.KillAndRemoveByTarget(&item, false);
    item.OnItemDragStart.Remove(this, &ActionArea::OnActionInterrupted);
}

bool ActionArea::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    // A delegate replaces the whole built-in test, including the active state and CanAttachArea,
    // which is why it is also given ignoreActiveStatus.
    if (ItemDraggableFilterDelegate) return ItemDraggableFilterDelegate(item, ignoreActiveStatus);
    return IsItemAccepted(item, ignoreActiveStatus);
}

bool ActionArea::IsItemAccepted(ItemDraggable& item, bool ignoreActiveStatus) {
    if (!ignoreActiveStatus && _currentState != ObjectState::Active) return false;
    const int filters = static_cast<int>(acceptedItemFilterType);
    if (filters & static_cast<int>(AcceptedItemFilterType::Size)) {
        const int itemSize = static_cast<int>(item.Size());
        // Every size bit of the item must be in the accepted mask. With a mask of 6, an item of
        // size 4 passes because 4 & 6 is 4, while size 8 gives 0 and is refused.
        if ((itemSize & static_cast<int>(acceptedItemSizes)) != itemSize) return false;
    }
    if (IsFilteredByIdentifier()) {
        const engine::Entity& entity = item.GetEntity();
        // An empty accepted list lets every identifier through. The excluded list is tested
        // afterwards, so an item that matches both lists is refused.
        if (!_acceptedIdentifiers.empty() && !ItemTagContainer::ContainsAny(entity, _acceptedIdentifiers)) return false;
        if (ItemTagContainer::ContainsAny(entity, _excludedIdentifiers)) return false;
    }
    // The item has the last word, after the area's own filters have passed.
    return item.CanAttachArea(*this);
}

bool ActionArea::IsFilteredByIdentifier() const {
    if (!(static_cast<int>(acceptedItemFilterType) & static_cast<int>(AcceptedItemFilterType::Identifier)))
        return false;
    // Outside play the filter flag alone decides; during play two empty lists count as no
    // identifier filter.
    if (!engine::Application::IsPlaying()) return true;
    return !_acceptedIdentifiers.empty() || !_excludedIdentifiers.empty();
}

bool ActionArea::CanItemTriggerHooverArea(ItemDraggable& item) {
    return CanItemTriggerArea(item, false);
}

// Parents the item here and finds its target in world space: the wanted point is clamped to the
// collider, then shifted by the pivot match and the pose offset. Because the shifts come after the
// clamp, the final place may lie outside the collider.
void ActionArea::PositionItem(ItemDraggable& item, bool useTween, std::optional<engine::Vector2> desiredPosition) {
    engine::Transform& itemTransform = item.GetTransform();
    // The parent is set first because the tween's target and the z, rotation and scale below are
    // all relative to it.
    itemTransform.SetParent(&GetTransform(), true);

    std::optional<engine::Vector2> wanted = desiredPosition;
    if (wanted && MatchPivotDelegate && ForceTrigger() && LocalSceneManager::NSSIsLoading()) {
        // A saved place is where the item's origin stood once its pivot was matched: take it back to the matched
        // point, or every reload would move the item by the match once more.
        engine::Vector3 matched = MatchPivotDelegate({wanted->x, wanted->y, 0.0f}, item);
        *wanted = *wanted - (engine::Vector2{matched.x, matched.y} - *wanted);
    }
    engine::Vector2 target = GetItemTargetPositionInArea(item, wanted);
    if (MatchPivotDelegate) {
        engine::Vector3 matched = MatchPivotDelegate({target.x, target.y, 0.0f}, item);
        target = {matched.x, matched.y};
    }
    target = target + GetAnimalTargetPositionOffset(item);
    // Sorting uses the target, not the present position, and comes before the tween so the item
    // travels in its new order.
    SortInArea(SortingProxyOf(item), {target.x, target.y, 0.0f});

    // The caller and the area must both want the tween. On this path OnItemPositioned is called by
    // the tween's callback instead of at the end of this method.
    if (useTween && _useDropTween) {
        StartPositionItemSequence(item, {target.x, target.y, 0.0f});
        return;
    }
    itemTransform.SetPosition({target.x, target.y, 0.0f});
    // World z 0 is not local z 0 when the area itself stands at another depth. With an unscaled,
    // unrotated area at z 3 the item would have local z -3, so the local value is flattened
    // separately.
    engine::Vector3 local = itemTransform.LocalPosition();
    itemTransform.SetLocalPosition({local.x, local.y, 0.0f});
    itemTransform.SetLocalEulerAngles(GetItemTargetLocalRotation(item));
    engine::Vector3 scale = itemTransform.LocalScale();
    // Each axis goes back to size 1 but keeps its direction, so a mirrored item stays mirrored:
    // -0.8 becomes -1 and 1.2 becomes 1.
    itemTransform.SetLocalScale({Sign(scale.x), Sign(scale.y), Sign(scale.z)});
    OnItemPositioned(item);
}

engine::Vector2 ActionArea::GetItemTargetPositionInArea(ItemDraggable& item,
                                                        std::optional<engine::Vector2> desiredPosition) {
    engine::Vector3 current = item.GetTransform().Position();
    // Without a wanted position the item stays as near as it can to where it is now.
    engine::Vector2 point = desiredPosition ? *desiredPosition : engine::Vector2{current.x, current.y};
    return GetClampPositionInArea(item, areaCollider.Get(), point);
}

engine::Vector2 ActionArea::GetClampPositionInArea(ItemDraggable& item, engine::Collider2D* collider,
                                                   engine::Vector2 targetPosition) {
    // With no collider there is nothing to clamp to, so the point is returned unchanged after the
    // log.
    if (!collider) {
        GameLogger::LogError(ClassName, "areaCollider is null", &GetEntity());
        return targetPosition;
    }
    // A polygon or edge collider returns its closest point when the target misses it. When the
    // target overlaps, control falls to the bounds clamp at the end, which leaves a point within
    // the bounds alone.
    if (auto* polygon = dynamic_cast<engine::PolygonCollider2D*>(collider)) {
        if (!polygon->OverlapPoint(targetPosition))
            return BrelUtils::FindClosestToPolygonCollider2d(*polygon, targetPosition);
    } else if (auto* edge = dynamic_cast<engine::EdgeCollider2D*>(collider)) {
        if (!edge->OverlapPoint(targetPosition)) return BrelUtils::FindClosestToEdgeCollider2d(*edge, targetPosition);
    } else if (auto* box = dynamic_cast<engine::BoxCollider2D*>(collider)) {
        const engine::Transform& frame = box->GetTransform();
        engine::Vector3 center = frame.TransformPoint({box->Offset().x, box->Offset().y, 0.0f});
        engine::Vector3 lossy = frame.LossyScale();
        // A mirrored area has a negative scale; the absolute value keeps left below right, as
        // std::clamp requires. A scale of -2 and a size of 3 give a half width of 3.
        engine::Vector2 half{std::abs(lossy.x * box->Size().x) * 0.5f, std::abs(lossy.y * box->Size().y) * 0.5f};
        const float left = center.x - half.x, right = center.x + half.x;
        const float bottom = center.y - half.y, top = center.y + half.y;
        const engine::Vector2 closest{std::clamp(targetPosition.x, left, right),
                                      std::clamp(targetPosition.y, bottom, top)};
        const bool inside = closest.x == targetPosition.x && closest.y == targetPosition.y;
        // In legacy mode an outside target stops at the nearest edge, without the allowance for
        // the item's width made below.
        if (!inside && UseLegacyColliderPosition) return closest;
        // The item's current place decides, not the target's: kept so, as stored layouts depend on it.
        engine::Bounds itemBounds = item.GetPlaceColliderBounds();
        const float itemLeft = itemBounds.center.x - itemBounds.extents.x;
        const float itemRight = itemBounds.center.x + itemBounds.extents.x;
        if (itemLeft > left && itemRight < right) return closest;
        const float halfWidth = itemBounds.extents.x * frame.LocalScale().x;
        // The item is pushed inwards by half its width. With edges at 0 and 10, scale 1 and an
        // item of half width 1 now centred at -0.5, its left side is -1.5 and the result is x = 1,
        // whatever x was wanted. An item that overhangs both sides is handled by this first case.
        if (itemLeft < left) return {left + halfWidth, closest.y};
        if (itemRight > right) return {right - halfWidth, closest.y};
        // Reached when a side of the item lies exactly on the area's edge and neither side is
        // beyond it.
        return closest;
    }
    // Serves other collider types, and polygon or edge targets that already overlap.
    engine::Rect bounds = collider->Bounds();
    return {std::clamp(targetPosition.x, bounds.x, bounds.x + bounds.width),
            std::clamp(targetPosition.y, bounds.y, bounds.y + bounds.height)};
}

engine::Vector3 ActionArea::GetItemTargetLocalRotation(ItemDraggable& item) {
    return item.GetRotationByType(itemRotationType);
}

// Gives the shift that lines a posed item up with its matching pivot, or zero when the area sets
// no pose or the item lacks the pose information or pivot. The distance is a plain length in the
// item's local space, so the direction comes from the pose: a sitting pivot 0.5 away gives (0,
// -0.5), a standing sleeper (0, 0.5).
engine::Vector2 ActionArea::GetAnimalTargetPositionOffset(ItemDraggable& item) {
    if (!TriggerAnimalPose) return engine::Vector2::Zero();
    auto poseInfo = item.GetComponent<Avatar::IPoseInfo>();
    if (!poseInfo) return engine::Vector2::Zero();
    auto distanceTo = [&item](const engine::Transform& pivot) {
        return item.GetTransform().InverseTransformPoint(pivot.Position()).Magnitude();
    };
    switch (animalPose) {
    case Avatar::AvatarPose::Sleep:
        if (sleepDirection == Avatar::AvatarSleepDirection::Stand) {
            auto pivot = poseInfo->GetStandSleepingMatchPivot();
            if (pivot && NeedPoseOffset) return {0.0f, distanceTo(*pivot)};
        } else {
            auto pivot = poseInfo->GetLayDownSleepingMatchPivot();
            // The numeric value of sleepDirection is the factor here, so changing the numbers of
            // that enum would change where items lie.
            if (pivot) return {distanceTo(*pivot) * static_cast<float>(static_cast<int>(sleepDirection)), 0.0f};
        }
        return engine::Vector2::Zero();
    case Avatar::AvatarPose::Sit:
        if (auto pivot = poseInfo->GetSitingMatchPivot()) return {0.0f, -distanceTo(*pivot)};
        return engine::Vector2::Zero();
    default: return engine::Vector2::Zero();
    }
}

void ActionArea::StartPositionItemSequence(ItemDraggable& item, engine::Vector3 targetPosition) {
    // One tween per item: a second request is logged and dropped, and the running one carries on.
    if (TweenCache.IsPlayingTween(&item)) {
        GameLogger::LogError(
            ClassName, "Item " + item.Name() + " is trying to start position tween, while it's already in tweening!",
            this);
        return;
    }
    engine::Transform& itemTransform = item.GetTransform();
    engine::Vector3 local = targetPosition;
    // The tween moves the item in its parent's space, so the world target is converted; without a
    // parent it is used as it stands.
    if (engine::Transform* parent = itemTransform.Parent()) local = parent->InverseTransformPoint(targetPosition);
    local.z = 0.0f;
    engine::Vector3 current = itemTransform.LocalPosition();
    const float dx = local.x - current.x, dy = local.y - current.y;
    // Squared lengths are compared, so 1e-10 stands for a distance of 0.00001. Closer than that
    // there is no way to travel, and the placing animation plays instead of a move.
    engine::TweenHandle main = dx * dx + dy * dy < 1e-10f ? DoPlaceSequence(item) : DoMoveSequence(item, local);

    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Join(main);
    // The turn takes as long as the main tween, so both end together.
    sequence.Join(engine::Tween::RotateLocal(itemTransform, item.GetRotationByType(itemRotationType), main.Duration()));
    sequence.SetTarget(item);
    // The item is the key by which the tween is found again when it is picked up or has arrived.
    TweenCache.AddWithTarget(&item, sequence);
}

engine::TweenHandle ActionArea::DoPlaceSequence(ItemDraggable& item) {
    // The callback runs later, when the area or the item may be gone. It therefore holds Refs and
    // tests both, where a captured this could dangle.
    engine::Ref<ActionArea> area(this);
    engine::Ref<ItemDraggable> held(item);
    return ItemTweener::PlaceItemDraggable(item, [area, held](ItemDraggable&) {
        if (area && held) area->OnItemPositioned(*held);
    });
}

engine::TweenHandle ActionArea::DoMoveSequence(ItemDraggable& item, engine::Vector3 localTargetPosition) {
    engine::Ref<ActionArea> area(this);
    engine::Ref<ItemDraggable> held(item);
    return ItemTweener::MoveItemDraggable(
        item, {localTargetPosition.x, localTargetPosition.y}, isItemTransitionSmooth || item.IsTransitionSmooth(),
        [area, held](ItemDraggable&) {
            if (area && held) area->OnItemPositioned(*held);
        },
        std::nullopt, false);
}

void ActionArea::OnItemPositioned(ItemDraggable& item) {
    // Both ways of placing end here. After a tween this clears its entry, so a later drop is not
    // refused as still moving; after a snap it ends an earlier tween that could move the item away
    // again.
    TweenCache.KillAndRemoveByTarget(&item, false);
}

void ActionArea::TryKillItemDraggableSequence(ItemDraggable& item) {
    TweenCache.KillAndRemoveByTarget(&item, false);
}

// Gives the item its layer and order from the chosen source. A renderer of order 12 with an offset
// of 3 puts the item at 15. If the source is missing, the error is logged and the item's sorting
// is left as it was.
void ActionArea::SortInArea(ISortingProxy& sortingProxy, engine::Vector3 position) {
    switch (itemsSortingMode) {
    case ActionAreaSortingMode::ExternalSortingProxy:
        if (auto* proxy = itemsExternalSortingProxySettings.externalSortingProxy.Get())
            sortingProxy.SetSortingLayerValueAndOrder(proxy->GetSortingLayerValue(),
                                                      proxy->GetOrderInLayer() +
                                                          itemsExternalSortingProxySettings.sortingOrderOffset);
        else
            GameLogger::LogError(ClassName, Name() + " || WRONG !!", this);
        break;
    case ActionAreaSortingMode::SortingRenderer:
        if (auto* renderer = itemsSortingRendererSettings.sortingRenderer.Get())
            sortingProxy.SetSortingLayerValueAndOrder(
                LayerValueOf(*renderer), renderer->Order() + itemsSortingRendererSettings.sortingOrderOffset);
        else
            GameLogger::LogError(ClassName, Name() + " || WRONG !!", this);
        break;
    // For items, Absolute means sorting by position through ObjectSorter; the area's fixed values
    // are for the area itself.
    case ActionAreaSortingMode::Absolute: ObjectSorter::SortInArea(sortingProxy, {position.x, position.y}); break;
    }
}

int ActionArea::GetSortingLayerValue() {
    switch (ownSortingMode) {
    case ActionAreaSortingMode::Absolute: return ownAbsoluteSortingSettings.sortingLayerValue;
    case ActionAreaSortingMode::SortingRenderer:
        if (auto* renderer = ownSortingRendererSettings.sortingRenderer.Get()) return LayerValueOf(*renderer);
        GameLogger::LogError(ClassName, "Null OwnSortingRendererSetting", &GetEntity());
        return 0;
    case ActionAreaSortingMode::ExternalSortingProxy:
        // Resolved on demand, so the layer can be asked for before Initialize has run.
        if (!ownExternalSortingProxySettings.externalSortingProxy)
            ValidateExternalSortingProxy(ownExternalSortingProxySettings);
        if (auto* proxy = ownExternalSortingProxySettings.externalSortingProxy.Get())
            return proxy->GetSortingLayerValue();
        return 0;
    }
    // Reached only if the mode holds a value that none of the cases covers.
    return 0;
}

// A missing renderer or proxy gives 0 without the offset, and nothing is logged here.
int ActionArea::GetOrderInLayer() {
    switch (ownSortingMode) {
    case ActionAreaSortingMode::Absolute: return ownAbsoluteSortingSettings.sortingOrder;
    case ActionAreaSortingMode::SortingRenderer:
        if (auto* renderer = ownSortingRendererSettings.sortingRenderer.Get())
            return renderer->Order() + ownSortingRendererSettings.sortingOrderOffset;
        return 0;
    case ActionAreaSortingMode::ExternalSortingProxy:
        if (auto* proxy = ownExternalSortingProxySettings.externalSortingProxy.Get())
            return proxy->GetOrderInLayer() + ownExternalSortingProxySettings.sortingOrderOffset;
        return 0;
    }
    return 0;
}

std::shared_ptr<SaveData> ActionArea::GetSaveData() {
    auto data = std::make_shared<SaveData>();
    data->Extension = GetSaveDataExt();
    return data;
}

void ActionArea::ApplySaveData(const SaveData& saveData) {
    ApplySaveDataExt(saveData.Extension);
}

std::shared_ptr<SaveDataExt> ActionArea::GetSaveDataExt() {
    auto container = GetComponent<ISaveDataExtContainer>();
    // Without a container on the entity the extension is null, and GetSaveData still returns a
    // record around it.
    return container ? container->GetSaveDataExt() : nullptr;
}

void ActionArea::ApplySaveDataExt(const std::shared_ptr<SaveDataExt>& saveDataExt) {
    // A saved extension is ignored when the entity has no container to take it.
    if (auto container = GetComponent<ISaveDataExtContainer>()) container->ApplySaveDataExt(saveDataExt);
}

engine::Collider2D* ActionArea::AreaCollider() const {
    return areaCollider.Get();
}

bool ActionArea::IsInstanceOfType(const engine::TypeInfo& type) const {
    return type.IsInstance(*this);
}

std::vector<std::string> ActionArea::TagNameList() {
    return ItemTagContainer::StringTable();
}

void ActionArea::OnDestroy() {
    // Tweens started here are ended with the area, so they do not go on moving items after it is
    // gone.
    TweenCache.KillAll(false);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaAbsoluteSortingSettings)
ENGINE_REGISTER(QV::Brel::Core::ActionAreaSortingRendererSettings)
ENGINE_REGISTER(QV::Brel::Core::ActionAreaExternalSortingProxySettings)
ENGINE_REGISTER(QV::Brel::Core::ActionArea)
