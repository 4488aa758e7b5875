/*
 * Keeps the ordered list of objects an area holds in step with the items that arrive and leave,
 * and gives them a drawing order. Initialize rebuilds the list from the entity's children;
 * afterwards OnActionTriggered and OnActionInterrupted add and remove items, and OnItemPositioned
 * applies the depth limit and state once an item has arrived. Objects are held through Refs that
 * can go empty, so the walks test each entry, and those that call out to held objects run over a
 * copy. Sorting inside the area goes through SortInArea, which feeds a by-position order or hands
 * over to ObjectSorter, depending on the mode.
 */
#include "items/areas/ActionAreaAttach.h"

#include <algorithm>

#include "engine/physics/Colliders2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/rendering/ObjectSorter.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

namespace {

ISortingProxy& SortingProxyOf(SaveableObject& object) {
    return object;
}

// The by-position order matches entries by pointer, and an item reaches ISortingProxy by more than one way: the
// order always tracks an object through its saveable side.
ISortingProxy* TrackingKey(ISortingProxy& proxy) {
    if (auto* object = dynamic_cast<SaveableObject*>(&proxy)) return &SortingProxyOf(*object);
    // Proxies that are not saveable, such as the decorations sorted by SortChildObjects, are
    // tracked by their own address.
    return &proxy;
}

engine::Vector3 PositionOf(const engine::Component& component) {
    return component.GetTransform().Position();
}

} // namespace

void ActionAreaAttach::Describe(engine::Type<ActionAreaAttach>& type) {
    type.Base<ActionArea>()
        .Field("_maxItems", &ActionAreaAttach::_maxItems)
        .Field("_maxStackingDepth", &ActionAreaAttach::_maxStackingDepth)
        .Field("_sortAbsoluteInside", &ActionAreaAttach::_sortAbsoluteInside)
        .Field("_reversedSortAbsolute", &ActionAreaAttach::_reversedSortAbsolute);
}

void ActionAreaAttach::Initialize() {
    ActionArea::Initialize();
    InitializeAreaObjects(GetTransform());
}

void ActionAreaAttach::InitializeAreaObjects(engine::Transform& parent) {
    // Starting from empty lists lets set-up run repeatedly without stale or doubled entries.
    // Objects held before are told they were removed, then those still among the children are
    // added again.
    ClearPossessedObjects();
    ClearPossessedSortableObjects();
    _objectSortingByPositionAlgo.Reset();
    engine::Entity& entity = parent.GetEntity();
    for (int i = 0; i < entity.ChildCount(); ++i) {
        engine::Entity& child = entity.Child(i);
        // A child with both components counts as saveable only, so it is never listed twice.
        if (auto saveable = child.GetComponent<SaveableObject>()) {
            // The child joins the list before its own set-up runs. If that set-up throws, the
            // error is logged, the child stays in the list and its siblings are still initialised.
            AddPossessedObject(*saveable);
            try {
                saveable->Initialize();
            } catch (const std::exception& error) {
                GameLogger::LogError(ClassName, "Exception caught!", &child);
                GameLogger::LogException(error, &child);
            }
        } else if (auto sortable = child.GetComponent<ObjectSortable>()) {
            AddObjectSortable(*sortable);
            sortable->Initialize();
        }
    }
}

void ActionAreaAttach::OnItemHovering(ItemDraggable& item) {
    OnItemIsHovering.Raise(*this, item);
}

void ActionAreaAttach::ToggleArea(ObjectState state, bool withChildren) {
    ActionArea::ToggleArea(state, withChildren);
    if (!withChildren) return;
    // Toggling an object may change the list, so the loop walks a copy.
    for (const auto& held : std::vector(_possessedObjects))
        if (SaveableObject* live = held.Get()) live->ToggleObject(state, true);
}

// The first event is raised before the base decides, so it says nothing about success. A refusal
// is reported only for a real item; a null item raises neither event.
bool ActionAreaAttach::TriggerAction(ItemDraggable* item, bool useTween,
                                     std::optional<engine::Vector2> desiredPosition) {
    if (item) OnItemWillTriggerAction.Raise(*this, *item);
    const bool taken = ActionArea::TriggerAction(item, useTween, desiredPosition);
    if (!taken && item) OnItemTriggerActionFailed.Raise(*this, *item);
    return taken;
}

void ActionAreaAttach::OnActionTriggered(ItemDraggable& item) {
    ActionArea::OnActionTriggered(item);
    // The list is updated before the item and the listeners are told, so both can already find the
    // item among the possessed objects.
    AddPossessedObject(item);
    item.OnAttachedToArea(*this);
    OnItemAttached.Raise(*this, item);
}

void ActionAreaAttach::OnActionInterrupted(ItemDraggable& item) {
    ActionArea::OnActionInterrupted(item);
    RemovePossessedObject(item);
    // Lifts the depth limit this area put on the item's own areas, which then fall back to their
    // own _maxStackingDepth.
    OverrideChildAreaStackingDepth(item, -1);
    item.OnDetachedFromArea(*this);
    OnItemDetached.Raise(*this, item);
}

bool ActionAreaAttach::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    if (IsAreaFull() || !IsItemDepthAccepted(item) || !IsColliderSizeAcceptable(item)) return false;
    return ActionArea::CanItemTriggerArea(item, ignoreActiveStatus);
}

bool ActionAreaAttach::IsAreaFull() {
    // -1 means no limit. With _maxItems at 3, a third item is accepted and a fourth refused; 0
    // accepts nothing.
    return _maxItems != -1 && PossessedObjectsCount() >= _maxItems;
}

bool ActionAreaAttach::IsItemDepthAccepted(ItemDraggable& item) {
    const int limit = MaxStackingDepth();
    // The limit is inclusive: at 2, a stack of depth 2 fits and one of depth 3 does not.
    return limit == -1 || item.GetStackingDepth() <= limit;
}

bool ActionAreaAttach::IsColliderSizeAcceptable(ItemDraggable& item) {
    auto* box = dynamic_cast<engine::BoxCollider2D*>(AreaCollider());
    if (!box || UseLegacyColliderPosition) return true;
    // Extents are half sizes, so they are doubled before comparing. An item with extents.x of 0.5
    // is 1.0 wide and fits a box 1.2 wide, but not one exactly 1.0 wide. Height is not checked,
    // and areas without a box collider accept any width.
    return item.GetPlaceColliderBounds().extents.x * 2.0f < box->Size().x;
}

void ActionAreaAttach::OnItemPositioned(ItemDraggable& item) {
    ActionArea::OnItemPositioned(item);
    // The effective limit is passed on, including one inherited from below, so it shrinks with
    // each level. A limit of 3 here gives the item's areas 2, and an item that later arrives in
    // one of those gets 1 for its own.
    OverrideChildAreaStackingDepth(item, MaxStackingDepth());
    if (StateAffectsChildren()) item.ToggleObject(CurrentState(), true);
    item.OnPositioned(*this);
    OnItemInPosition.Raise(*this, item);
}

void ActionAreaAttach::OverrideChildAreaStackingDepth(ItemDraggable& item, int maxDepth) {
    for (const auto& area : item.AllOwnedSaveableAreas())
        area->_overrideMaxStackingDepth = maxDepth == -1 ? -1 : maxDepth - 1;
}

void ActionAreaAttach::AddPossessedObject(SaveableObject& obj) {
    engine::Ref<SaveableObject> entry(obj);
    // Adding an object that is already held changes nothing and raises nothing, so set-up and a
    // later attach cannot list it twice.
    if (std::find(_possessedObjects.begin(), _possessedObjects.end(), entry) != _possessedObjects.end()) return;
    _possessedObjects.push_back(entry);
    obj.OnAddedToAreaPossessedObjects(*this);
    OnPossessedObjectAdded.Raise(obj);
}

void ActionAreaAttach::RemovePossessedObject(SaveableObject& obj) {
    // The entry goes before the callbacks, so listeners see the shortened list. The callback and
    // the event run even when the object was not in the list.
    std::erase(_possessedObjects, engine::Ref<SaveableObject>(obj));
    obj.OnRemovedFromAreaPossessedObjects(*this);
    OnPossessedObjectRemoved.Raise(obj);
    // Only areas that sort inside by position put objects in this order, so only they have an
    // entry to remove.
    if (_sortAbsoluteInside) _objectSortingByPositionAlgo.Remove(&SortingProxyOf(obj));
}

void ActionAreaAttach::RemoveFromAreaSorting(SaveableObject& obj) {
    _objectSortingByPositionAlgo.Remove(&SortingProxyOf(obj));
}

void ActionAreaAttach::ClearPossessedObjects() {
    // Here the list stays full while the callbacks run and is emptied at the end, unlike in
    // RemovePossessedObject. Anything a listener adds meanwhile is cleared as well. Items get no
    // OnDetachedFromArea, since no action is interrupted.
    for (const auto& held : std::vector(_possessedObjects)) {
        if (SaveableObject* live = held.Get()) {
            live->OnRemovedFromAreaPossessedObjects(*this);
            OnPossessedObjectRemoved.Raise(*live);
        }
    }
    _possessedObjects.clear();
}

void ActionAreaAttach::AddObjectSortable(ObjectSortable& objectSortable) {
    engine::Ref<ObjectSortable> entry(objectSortable);
    if (std::find(_possessedSortableObjects.begin(), _possessedSortableObjects.end(), entry) ==
        _possessedSortableObjects.end())
        _possessedSortableObjects.push_back(entry);
}

// Entries whose object is gone are skipped, so this need not be the entry at index 0. An empty Ref
// means nothing live is held.
engine::Ref<SaveableObject> ActionAreaAttach::FirstOrDefaultPossessedObject() const {
    for (const auto& held : _possessedObjects)
        if (held) return held;
    return {};
}

engine::Ref<SaveableObject> ActionAreaAttach::LastOrDefaultPossessedObject() const {
    for (auto it = _possessedObjects.rbegin(); it != _possessedObjects.rend(); ++it)
        if (*it) return *it;
    return {};
}

std::vector<engine::Ref<SaveableObject>>&
ActionAreaAttach::GetPossessedObjects(std::vector<engine::Ref<SaveableObject>>& result) const {
    // Results are appended; whatever the caller's list already contains is kept.
    for (const auto& held : _possessedObjects)
        if (held) result.push_back(held);
    return result;
}

std::vector<engine::Ref<SaveableObject>>&
ActionAreaAttach::GetPossessedObjects(const engine::TypeInfo& type,
                                      std::vector<engine::Ref<SaveableObject>>& result) const {
    for (const auto& held : _possessedObjects)
        if (held && type.IsInstance(*held)) result.push_back(held);
    return result;
}

engine::Ref<SaveableObject> ActionAreaAttach::NSSGetPossessedObject(const Database::Guid& guid) const {
    for (const auto& held : _possessedObjects)
        if (held && held->NSSGetObjectID() == guid) return held;
    return {};
}

void ActionAreaAttach::SortInArea(ISortingProxy& sortingProxy, engine::Vector3 position) {
    if (!_sortAbsoluteInside) {
        ActionArea::SortInArea(sortingProxy, position);
        return;
    }
    // Flipping y reverses the order among the contents: objects at 2 and -1 are sorted as if at -2
    // and 1. The flipped position is used in all the modes below.
    if (_reversedSortAbsolute) position.y = -position.y;
    const engine::Vector2 point{position.x, position.y};
    switch (itemsSortingMode) {
    case ActionAreaSortingMode::ExternalSortingProxy: {
        auto* proxy = itemsExternalSortingProxySettings.externalSortingProxy.Get();
        if (!proxy) {
            GameLogger::LogError(ClassName, Name() + " || WRONG !!", this);
            return;
        }
        const int layer = proxy->GetSortingLayerValue();
        // The contents start at the proxy's order plus the offset, so order 10 with offset 5 gives
        // a base of 15.
        const int base = proxy->GetOrderInLayer() + itemsExternalSortingProxySettings.sortingOrderOffset;
        // The object's position is recorded first, then layer and order are applied to the tracked
        // set, because one moved object can change the places of others.
        _objectSortingByPositionAlgo.AddOrUpdate(GetTransform(), TrackingKey(sortingProxy), point);
        _objectSortingByPositionAlgo.UpdateSortingLayers(layer, base, &GetEntity());
        if (auto group = AreaSortingGroup()) {
            // The proxy gives a layer value, while the group needs the layer itself, so it is
            // looked up by way of its ID. If no ID matches, the group keeps its layer and only its
            // order changes.
            if (auto id = SortingAlgo::SortingLayerIDOfValue(layer)) group->SetLayer(SortingAlgo::LayerOfID(*id));
            group->SetOrder(base);
        }
        return;
    }
    case ActionAreaSortingMode::SortingRenderer: {
        auto* renderer = itemsSortingRendererSettings.sortingRenderer.Get();
        if (!renderer) {
            GameLogger::LogError(ClassName, Name() + " || WRONG !!", this);
            return;
        }
        // Goes the other way from the proxy case: the renderer gives a layer, and the by-position
        // order works with layer values.
        const int layer = SortingAlgo::SortingLayerValueOfID(SortingAlgo::IDOfLayer(renderer->Layer()));
        const int base = renderer->Order() + itemsSortingRendererSettings.sortingOrderOffset;
        _objectSortingByPositionAlgo.AddOrUpdate(GetTransform(), TrackingKey(sortingProxy), point);
        _objectSortingByPositionAlgo.UpdateSortingLayers(layer, base, &GetEntity());
        if (auto group = AreaSortingGroup()) {
            group->SetLayer(renderer->Layer());
            group->SetOrder(base);
        }
        return;
    }
    // Absolute mode keeps no order in this area; ObjectSorter places the proxy from its position
    // alone.
    case ActionAreaSortingMode::Absolute: ObjectSorter::SortInArea(sortingProxy, point); return;
    }
}

engine::Ref<engine::SortingGroup> ActionAreaAttach::AreaSortingGroup() {
    // The group is looked up on first need, added to the entity if absent, and then kept for later
    // calls.
    if (_sortAbsoluteInside && itemsSortingMode != ActionAreaSortingMode::Absolute && !_areaSortingGroup) {
        _areaSortingGroup = GetComponent<engine::SortingGroup>();
        if (!_areaSortingGroup)
            _areaSortingGroup = engine::Ref<engine::SortingGroup>(GetEntity().AddComponent<engine::SortingGroup>());
    }
    return _areaSortingGroup;
}

void ActionAreaAttach::SortChildObjects() {
    for (const auto& sortable : std::vector(_possessedSortableObjects))
        if (ObjectSortable* live = sortable.Get()) SortInArea(*live, PositionOf(*live));
    for (const auto& held : std::vector(_possessedObjects)) {
        if (SaveableObject* live = held.Get()) {
            SortInArea(SortingProxyOf(*live), PositionOf(*live));
            // Each object's own areas are sorted after the object has been placed, since they may
            // take their base order from it.
            live->SortOwnedAreas();
        }
    }
}

// Refreshes held items only. Decorations, other saveable objects and the areas the items own are
// left to SortChildObjects.
void ActionAreaAttach::ForceUpdateAreaSorting() {
    for (const auto& held : std::vector(_possessedObjects))
        if (auto item = held.As<ItemDraggable>()) SortInArea(SortingProxyOf(*item), PositionOf(*item));
}

void ActionAreaAttach::UpdateAreaSorting() {
    // The other modes borrow layer and order from a proxy or renderer that may have changed since,
    // so the items are sorted again. Absolute mode borrows nothing.
    if (itemsSortingMode != ActionAreaSortingMode::Absolute) ForceUpdateAreaSorting();
}

void ActionAreaAttach::LogActionFailure(const engine::Object* context, const std::exception& error) const {
    // The log points at an entity where it can: the component's own entity, or this area's when
    // there is no context.
    const engine::Object* where = context ? context : &GetEntity();
    if (auto* component = dynamic_cast<const engine::Component*>(context)) where = &component->GetEntity();
    GameLogger::LogError(ClassName, "Caught exception on actionOnObject!", where);
    GameLogger::LogException(error, where);
}

void ActionAreaAttach::InterruptActionOn(SaveableObject& obj) {
    // An object that is not an item stays held. TryInterruptActionOnAllPossessed loops until no
    // object of its type is left, so it must be used with item types or it would not end.
    if (auto* item = dynamic_cast<ItemDraggable*>(&obj)) InterruptAction(*item);
}

int ActionAreaAttachExtensions::InterruptActionAndAttachTo(ActionAreaAttach& thisArea, ActionArea& other,
                                                           bool useTween) {
    auto items = Utility::MyListPool::Alloc<engine::Ref<ItemDraggable>>();
    // Everything is taken out before anything is offered, so the other area receives the items in
    // their held order.
    thisArea.TryInterruptActionOnAllPossessed<ItemDraggable>(items);
    auto refused = Utility::MyListPool::Alloc<engine::Ref<ItemDraggable>>();
    for (const auto& item : items)
        if (item && !other.TriggerAction(item.Get(), useTween, std::nullopt)) refused.push_back(item);
    // Refused items come back only after all have been offered, and so end up behind anything
    // still held here.
    for (const auto& item : refused)
        if (item) thisArea.TriggerAction(item.Get(), useTween, std::nullopt);
    // Counts what was taken out, refused items included: with five held and two refused, the
    // result is 5. It is read before the list returns to the pool.
    const int count = static_cast<int>(items.size());
    Utility::MyListPool::Release(refused);
    Utility::MyListPool::Release(items);
    return count;
}

void ActionAreaAttachExtensions::InterruptActionAndTryAttachTo(
    ActionAreaAttach& thisArea, engine::Vector2 position, bool useTween,
    const std::vector<engine::Ref<ActionArea>>* ignoredAreas) {
    auto items = Utility::MyListPool::Alloc<engine::Ref<ItemDraggable>>();
    thisArea.TryInterruptActionOnAllPossessed<ItemDraggable>(items);
    std::vector<ActionArea*> ignored;
    // A null list means no area is ignored, and empty entries are skipped. This area is not added
    // by itself, so a caller that wants the items kept out of it must list it.
    if (ignoredAreas)
        for (const auto& area : *ignoredAreas)
            if (area) ignored.push_back(area.Get());
    // The outcome of each attempt is not checked, and unlike InterruptActionAndAttachTo nothing is
    // put back here.
    for (const auto& item : items)
        if (item) item->TryToAttach({}, ignored, position, useTween);
    Utility::MyListPool::Release(items);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaAttach)
