#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Type.h"
#include "scene/kernel/ObjectInitializer.h"
#include "scene/rendering/ISortingProxy.h"
#include "scene/rendering/SortedRendererController.h"
#include "scene/saveable/CachedObjectGuid.h"
#include "scene/saveable/ContentAccessType.h"
#include "scene/saveable/Guid.h"
#include "scene/saveable/ObjectState.h"
#include "scene/saveable/SaveData.h"

namespace QV::Brel::Core {

namespace Database {
struct ObjectSaveData;
}
class ActionArea;
class ActionAreaAttach;
class ItemDraggable;

/// Base of every scene object whose state lives in the user database. It owns the object's action areas; the
/// attach areas among them hold further saveable objects, and that tree is what the scene save walks and stores.
class SaveableObject : public ObjectInitializer, public ISortingProxy {
public:
    static void Describe(engine::Type<SaveableObject>& type);

    static constexpr std::string_view ClassName = "SaveableObject";

    // Collects the areas on its own entity, gives every owned area its owner and index and initialises it (attach
    // areas bring up what is placed under them), binds the hooks while playing, then runs the initialiser.
    void Initialize() override;

    // Whether the save walk writes this object's row.
    virtual bool MarkedForSaving() const = 0;
    // Whether the walk leaves this object, and all it holds, alone when it finds it in an area.
    virtual bool StopTraversal() const { return false; }
    virtual void ToggleObject(ObjectState state, bool withChildren);
    virtual void ToggleOwnedAreas(ObjectState state, bool withChildren);

    // Sorting through the object's renderer controller; without one the answers are 0 and the set does nothing.
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    int GetSortingOrderHeightInLayer() override;
    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;

    // What happens in the object's own attach areas; bound at initialisation while the game plays.
    virtual void OnItemAttachedToOwnedArea(ActionAreaAttach& area, ItemDraggable& item);
    virtual void OnItemInPositionInOwnedArea(ActionAreaAttach& area, ItemDraggable& item);
    virtual void OnItemDetachedFromOwnedArea(ActionAreaAttach& area, ItemDraggable& item);
    virtual void OnItemHoveringInOwnedArea(ActionAreaAttach& area, ItemDraggable& item);

    // Records. Subclasses return richer records and read them back, calling these for the extension.
    virtual void ApplySaveData(const SaveData& data);
    // Never null.
    virtual std::shared_ptr<SaveData> GetSaveData();
    // The extension of the entity's container, or none without one.
    std::shared_ptr<SaveDataExt> GetSaveDataExt();
    void ApplySaveDataExt(const std::shared_ptr<SaveDataExt>& extension);

    // Identity. Reading the id of an object without an id component logs and throws; setting it logs and goes on.
    Database::Guid NSSGetObjectID() const;
    void NSSSetObjectID(const Database::Guid& guid);
    void NSSRemoveObjectIDFromManager();
    const Core::CachedObjectGuid& CachedObjectGuid() const;

    // Filled by the scene save system.
    void NSSSetUserSpawned() { _nssUserSpawned = true; }
    void NSSSetResourcePath(std::string path) { _nssResourcePath = std::move(path); }
    void NSSSetDefaultLocationID(int locationID) { _nssDefaultLocationID = locationID; }
    void NSSSetContentAccessType(Core::ContentAccessType accessType) { _contentAccessType = accessType; }
    // Takes the id, default location and access type of a saved row, in that order.
    void NSSApplyObjectSaveData(const Database::ObjectSaveData& row);
    bool NSSUserSpawned() const { return _nssUserSpawned; }
    int NSSDefaultLocationID() const { return _nssDefaultLocationID; }
    const std::string& NSSResourcePath() const { return _nssResourcePath; }
    Core::ContentAccessType ContentAccessType() const { return _contentAccessType; }
    ObjectState CurrentState() const { return _currentState; }

    // Place in the saved tree. The parent area's index counts all owned areas of its owner; saved rows count only
    // the owner's saveable areas.
    const engine::Ref<ActionAreaAttach>& ParentArea() const { return _parentArea; }
    void SetParentArea(engine::Ref<ActionAreaAttach> area) { _parentArea = std::move(area); }
    engine::Ref<SaveableObject> Parent() const;
    int ParentAreaIndex() const;
    void OnAddedToAreaPossessedObjects(ActionAreaAttach& area);
    void OnRemovedFromAreaPossessedObjects(ActionAreaAttach& area);

    // Owned areas in list order; "saveable" ones are the attach areas, the only ones that hold objects.
    std::vector<engine::Ref<ActionArea>> AllOwnedAreas() const;
    template <class T>
    std::vector<engine::Ref<T>> AllOwnedAreas() const {
        std::vector<engine::Ref<T>> areas;
        for (const auto& area : ownedAreas)
            if (auto typed = area.template As<T>()) areas.push_back(typed);
        return areas;
    }
    std::vector<engine::Ref<ActionAreaAttach>> AllOwnedSaveableAreas() const;
    template <class T>
    std::vector<engine::Ref<T>> AllOwnedSaveableAreas() const {
        return AllOwnedAreas<T>();
    }
    bool AnySaveableAreaMatch(const std::function<bool(ActionAreaAttach&)>& predicate) const;
    bool AllSaveableAreasMatch(const std::function<bool(ActionAreaAttach&)>& predicate) const;
    void ForEachSaveableArea(const std::function<void(ActionAreaAttach&)>& action) const;
    // Asks each saveable area to re-sort what it holds, down the tree.
    void SortOwnedAreas();

    // Depth first through the saveable areas: every object of type T reachable there, this object first when
    // asked and of type T. Objects of another type are not entered.
    template <class T>
    std::vector<engine::Ref<T>>& GetAttachedObjects(std::vector<engine::Ref<T>>& resultObjects, bool includeThisItem) {
        if (includeThisItem)
            if (T* self = dynamic_cast<T*>(this)) resultObjects.emplace_back(self);
        WalkAttached([&](SaveableObject& held) {
            T* typed = dynamic_cast<T*>(&held);
            if (!typed) return false;
            resultObjects.emplace_back(typed);
            return true;
        });
        return resultObjects;
    }
    // The same walk keeping only objects that satisfy the predicate; with stopAtFirstHit a kept object's own
    // sub-tree is not searched, while its siblings and later areas still are.
    template <class T>
    std::vector<engine::Ref<T>>& GetAttachedObjects(std::vector<engine::Ref<T>>& resultObjects,
                                                    const std::function<bool(T&)>& predicate, bool stopAtFirstHit,
                                                    bool includeThisItem) {
        if (includeThisItem) {
            if (T* self = dynamic_cast<T*>(this); self && predicate(*self)) {
                resultObjects.emplace_back(self);
                if (stopAtFirstHit) return resultObjects;
            }
        }
        WalkAttached([&](SaveableObject& held) {
            T* typed = dynamic_cast<T*>(&held);
            if (!typed) return false;
            if (!predicate(*typed)) return true;
            resultObjects.emplace_back(typed);
            return !stopAtFirstHit;
        });
        return resultObjects;
    }

    bool IsInstanceOfType(const engine::TypeInfo& type) const { return type.IsInstance(*this); }

    // Editor-set: the object's areas in a fixed order, completed at initialisation with those on its entity.
    std::vector<engine::Ref<ActionArea>> ownedAreas;
    engine::Ref<Core::SortedRendererController> SortedRendererController;

protected:
    // Calls `visit` for each object held in the saveable areas, in order, on a copy of each area's list; descends
    // into an object when `visit` answers true.
    void WalkAttached(const std::function<bool(SaveableObject&)>& visit);

private:
    void BindOwnedAreaHooks(ActionAreaAttach& area);

    engine::Ref<ActionAreaAttach> _parentArea;
    Core::ContentAccessType _contentAccessType = Core::ContentAccessType::Free;
    ObjectState _currentState = ObjectState::Active;
    mutable std::optional<Core::CachedObjectGuid> _cachedObjectGuid;
    int _nssDefaultLocationID = 0;
    bool _nssUserSpawned = false;
    std::string _nssResourcePath;
};

} // namespace QV::Brel::Core
