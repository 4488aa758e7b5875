#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "items/areas/ActionArea.h"
#include "scene/ids/MyListPool.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/ObjectSortable.h"
#include "scene/rendering/ObjectSortingByPositionAlgo.h"
#include "scene/saveable/Guid.h"
#include "scene/saveable/SaveableObject.h"

namespace engine {
class SortingGroup;
}

namespace QV::Brel::Core {

/// The action area that keeps what it receives. Its ordered list of possessed objects is a level of the saved scene
/// tree. It limits how many items it holds and how deep a stack may be, sorts what it holds by position, passes its
/// state on to what it holds, and tells its owner and the graphs about every attach, arrival, detach and hover.
class ActionAreaAttach : public ActionArea {
public:
    static void Describe(engine::Type<ActionAreaAttach>& type);

    static constexpr std::string_view ClassName = "ActionAreaAttach";

    using ItemEvent = engine::Event<ActionAreaAttach&, ItemDraggable&>;
    using ObjectEvent = engine::Event<SaveableObject&>;

    // Raised after the area's own bookkeeping, so listeners see the list already changed.
    ItemEvent OnItemWillTriggerAction;
    ItemEvent OnItemTriggerActionFailed;
    ItemEvent OnItemAttached;
    ItemEvent OnItemInPosition;
    ItemEvent OnItemDetached;
    ItemEvent OnItemIsHovering;
    ObjectEvent OnPossessedObjectAdded;
    ObjectEvent OnPossessedObjectRemoved;

    using ActionArea::Initialize;
    // The core's set-up, then the saveable objects placed directly under the area become its possessed objects and
    // are initialised in child order (the decorations among the children join its sorting).
    void Initialize() override;
    void OnItemHovering(ItemDraggable& item) override;
    // Also passes the state on to every held object when asked, even when the area's own state did not change.
    void ToggleArea(ObjectState state, bool withChildren) override;
    bool TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> desiredPosition) override;
    void OnActionTriggered(ItemDraggable& item) override;
    void OnActionInterrupted(ItemDraggable& item) override;
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    void OnItemPositioned(ItemDraggable& item) override;
    void SortInArea(ISortingProxy& sortingProxy, engine::Vector3 position) override;
    virtual bool IsAreaFull();

    int PossessedObjectsCount() const { return static_cast<int>(_possessedObjects.size()); }
    int MaxStackingDepth() const {
        return _overrideMaxStackingDepth != -1 ? _overrideMaxStackingDepth : _maxStackingDepth;
    }
    const std::vector<engine::Ref<SaveableObject>>& PossessedObjects() const { return _possessedObjects; }
    const std::vector<engine::Ref<ObjectSortable>>& PossessedSortableObjects() const {
        return _possessedSortableObjects;
    }

    // Queries over the possessed list, in order.
    engine::Ref<SaveableObject> GetPossessedObjectAt(int index) const { return _possessedObjects.at(index); }
    engine::Ref<SaveableObject> FirstOrDefaultPossessedObject() const;
    engine::Ref<SaveableObject> LastOrDefaultPossessedObject() const;
    std::vector<engine::Ref<SaveableObject>>&
    GetPossessedObjects(std::vector<engine::Ref<SaveableObject>>& result) const;
    std::vector<engine::Ref<SaveableObject>>&
    GetPossessedObjects(const engine::TypeInfo& type, std::vector<engine::Ref<SaveableObject>>& result) const;
    engine::Ref<SaveableObject> NSSGetPossessedObject(const Database::Guid& guid) const;

    // Over the possessed objects of type T (or derived), in order.
    template <class T>
    std::vector<engine::Ref<T>>& GetPossessedObjects(std::vector<engine::Ref<T>>& result) const {
        for (const auto& held : _possessedObjects)
            if (auto typed = held.template As<T>()) result.push_back(typed);
        return result;
    }
    template <class T>
    engine::Ref<T> FirstOrDefaultPossessedObject() const {
        return FirstOrDefaultPossessedObject<T>([](T&) { return true; });
    }
    template <class T>
    engine::Ref<T> FirstOrDefaultPossessedObject(const std::function<bool(T&)>& predicate) const {
        for (const auto& held : _possessedObjects)
            if (auto typed = held.template As<T>(); typed && predicate(*typed)) return typed;
        return {};
    }
    template <class T>
    engine::Ref<T> LastOrDefaultPossessedObject() const {
        for (auto it = _possessedObjects.rbegin(); it != _possessedObjects.rend(); ++it)
            if (auto typed = it->template As<T>()) return typed;
        return {};
    }
    template <class T>
    bool AllPossessedObject(const std::function<bool(T&)>& predicate) const {
        for (const auto& held : _possessedObjects)
            if (auto typed = held.template As<T>(); typed && !predicate(*typed)) return false;
        return true;
    }
    template <class T>
    bool AnyPossessedObject(const std::function<bool(T&)>& predicate) const {
        return static_cast<bool>(FirstOrDefaultPossessedObject<T>(predicate));
    }
    // Runs the action on a copy of the list, so the action may change the area's list. An exception ends the walk
    // and is logged.
    template <class T>
    void ForEachPossessedObject(const std::function<void(T&)>& actionOnObject, bool inversed = false) const {
        auto copy = Utility::MyListPool::Alloc<engine::Ref<T>>();
        GetPossessedObjects<T>(copy);
        if (inversed) std::reverse(copy.begin(), copy.end());
        for (const auto& held : copy) {
            if (!held) continue;
            try {
                actionOnObject(*held);
            } catch (const std::exception& error) {
                LogActionFailure(dynamic_cast<const engine::Object*>(held.Get()), error);
                break;
            }
        }
        Utility::MyListPool::Release(copy);
    }
    // Takes the first possessed T (an item) out of the area; none when there is none.
    template <class T>
    engine::Ref<T> TryInterruptActionOnFirstPossessed() {
        engine::Ref<T> first = FirstOrDefaultPossessedObject<T>();
        if (first) InterruptActionOn(*first);
        return first;
    }
    template <class T>
    std::vector<engine::Ref<T>>& TryInterruptActionOnAllPossessed(std::vector<engine::Ref<T>>& items) {
        while (engine::Ref<T> item = TryInterruptActionOnFirstPossessed<T>())
            items.push_back(item);
        return items;
    }

    // The possessed list.
    void AddPossessedObject(SaveableObject& obj);
    void RemovePossessedObject(SaveableObject& obj);
    void ClearPossessedObjects();
    void ClearPossessedSortableObjects() { _possessedSortableObjects.clear(); }
    void AddObjectSortable(ObjectSortable& objectSortable);
    void InitializeAreaObjects(engine::Transform& parent);

    // Sorting of what the area holds.
    void SortChildObjects();
    void ForceUpdateAreaSorting();
    void UpdateAreaSorting();
    // Drops an object from the by-position order without it having been held, such as one sorted here while it fell
    // towards the area and then went elsewhere.
    void RemoveFromAreaSorting(SaveableObject& obj);
    // The group that draws the area's contents as one unit, found or added when the area sorts inside by position
    // on a borrowed layer; none otherwise.
    engine::Ref<engine::SortingGroup> AreaSortingGroup();

    // An item arriving in an area with depth limit n lets at most stacks of depth n - 1 onto itself; -1 lifts it.
    static void OverrideChildAreaStackingDepth(ItemDraggable& item, int maxDepth);

protected:
    bool IsItemDepthAccepted(ItemDraggable& item);
    bool IsColliderSizeAcceptable(ItemDraggable& item);

    std::vector<engine::Ref<SaveableObject>> _possessedObjects;
    std::vector<engine::Ref<ObjectSortable>> _possessedSortableObjects;
    int _maxItems = -1;
    int _maxStackingDepth = -1;
    int _overrideMaxStackingDepth = -1;
    bool _sortAbsoluteInside = true;
    bool _reversedSortAbsolute = false;
    Rendering::ObjectSortingByPositionAlgo _objectSortingByPositionAlgo{
        Rendering::ObjectSortingByPositionAlgo::SortType::ByAxisY};
    engine::Ref<engine::SortingGroup> _areaSortingGroup;

private:
    void LogActionFailure(const engine::Object* context, const std::exception& error) const;
    // Interrupts the action on a held object that is an item.
    void InterruptActionOn(SaveableObject& obj);
};

/// Moving everything an attach area holds elsewhere.
struct ActionAreaAttachExtensions {
    // Drops every held item on `other`; those it refuses are dropped back here. Returns how many were taken out.
    static int InterruptActionAndAttachTo(ActionAreaAttach& thisArea, ActionArea& other, bool useTween);
    // Takes every held item out and lets each find an area at the position.
    static void InterruptActionAndTryAttachTo(ActionAreaAttach& thisArea, engine::Vector2 position, bool useTween,
                                              const std::vector<engine::Ref<ActionArea>>* ignoredAreas);
};

} // namespace QV::Brel::Core
