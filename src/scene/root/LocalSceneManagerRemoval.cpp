/*
 * Takes objects out of the running scene and refreshes animals after a change of look. There are
 * two ways out. Orphaning runs from StaticNotifyOrphanItem through the notifications to
 * DetachSaveableObjectFromScene, which updates the user database and leaves the entity alive but
 * inactive and without a parent. DestroyLoadedObject destroys the entity and touches no database
 * row, which suits a load that has to give up on an object. Avatar_NotifyChanged works through
 * ForEachAnimal, which turns animal types into live items by way of their saved rows.
 */
#include "scene/root/LocalSceneManager.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/database/BrelNSS.h"
#include "scene/ids/AnimalType.h"
#include "scene/ids/MyListPool.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/SceneRootServices.h"
#include "scene/saveable/MySerializer.h"
#include "scene/saveable/ObjectGuid.h"

namespace QV::Brel::Core {

using Database::BrelNSS;
using Database::Guid;

namespace {

std::string AnimalTypeName(AnimalType type) {
    for (const auto& entry : Describe(AnimalType{}))
        if (entry.value == type) return entry.name;
    // A value that Describe does not list still gets a readable log entry, as its number.
    return std::to_string(static_cast<int>(type));
}

bool IsCharacter(const SaveableObject& obj) {
    const SceneRootServices& services = SceneRootServices::Current();
    // With no hook installed nothing counts as a character, and ForEachAnimal then logs and skips
    // the animals it resolves.
    return services.IsCharacter && services.IsCharacter(obj);
}

} // namespace

// Orphans the items that GetAttachedObjects reports for this one. The parent area is told first,
// while the item still hangs on it. With returnImmediately the items stay in the scene after their
// notification; without it each one is also detached and its database row dealt with.
void LocalSceneManager::StaticNotifyOrphanItem(ItemDraggable& orphan, bool returnImmediately) {
    if (const engine::Ref<ActionAreaAttach>& area = orphan.ParentArea()) area->OnActionInterrupted(orphan);
    auto items = Utility::MyListPool::Alloc<engine::Ref<ItemDraggable>>();
    // The pooled list goes back to the pool on leaving the scope, also when a notification throws.
    struct Release {
        std::vector<engine::Ref<ItemDraggable>>& list;
        ~Release() { Utility::MyListPool::Release(list); }
    } release{items};
    orphan.GetAttachedObjects<ItemDraggable>(items, true);
    LocalSceneManager* root = Instance();
    for (const engine::Ref<ItemDraggable>& entry : items) {
        ItemDraggable* item = entry.Get();
        if (!item) continue;
        // Without a live manager there is no location to return to, so the item is only told that
        // it is an orphan.
        if (root)
            root->NotifyOrphanItemInternal(*item, returnImmediately);
        else
            item->NotifyItemSetToOrphan();
        if (!returnImmediately) DetachSaveableObjectFromScene(*item);
    }
}

void LocalSceneManager::OrphanAndReturnListPieces(ItemDraggable& orphan) {
    // Read before the orphaning cuts the items loose.
    std::vector<engine::Ref<ItemDraggable>> fromList;
    orphan.GetAttachedObjects<ItemDraggable>(fromList, true);
    // Only player-spawned pieces go back to the inventory. The others keep their row in the user
    // database, where the detaching marks them as orphans.
    std::erase_if(fromList, [](const engine::Ref<ItemDraggable>& item) { return !item || !item->NSSUserSpawned(); });
    StaticNotifyOrphanItem(orphan, false);
    for (const engine::Ref<ItemDraggable>& item : fromList)
        if (item) ReturnToInventory(*item);
}

// An item that was not spawned by the player may go straight back to its shipped place, but only
// if that lies in the current location. With a default location of 3, it is tried while location 3
// is current and not while 5 is. A successful return ends here, so the item is reported neither as
// removed nor as an orphan.
void LocalSceneManager::NotifyOrphanItemInternal(ItemDraggable& orphan, bool returnImmediately) {
    if (!orphan.NSSUserSpawned()) {
        if (returnImmediately && orphan.NSSDefaultLocationID() == CurrentLocationID() &&
            NSSReturnOrphanToParent(orphan))
            return;
        NotifyItemRemoved(orphan);
    }
    orphan.NotifyItemSetToOrphan();
}

void LocalSceneManager::DetachSaveableObjectFromScene(SaveableObject& saveableObject) {
    saveableObject.ToggleObject(ObjectState::InActiveAndHiding, true);
    // The id is taken before the object leaves the id manager, since the row is found by it.
    const Guid id = saveableObject.NSSGetObjectID();
    // A spawned object exists only through its rows, so they are deleted. Other objects keep
    // theirs, marked as orphan, and NSSLoadOrphans can bring them back.
    if (saveableObject.NSSUserSpawned())
        NSSRemoveUserSpawnedObject(id);
    else if (Database::GorbUserDB* userDB = BrelNSS::UserDB())
        userDB->UpdateOrphan(id);
    saveableObject.NSSRemoveObjectIDFromManager();
    engine::Entity& entity = saveableObject.GetEntity();
    entity.SetActive(false);
    entity.SetParent(nullptr, true);
}

// Removes the spawn row and then the save data row that NSSSaveLocalObject writes beside it.
// Failures are logged and not passed on, so a detach under way still finishes with the entity.
void LocalSceneManager::NSSRemoveUserSpawnedObject(const Guid& objectID) {
    try {
        Database::GorbUserDB* userDB = BrelNSS::UserDB();
        if (!userDB) throw std::runtime_error("the user database is not open");
        // Never saved: there is nothing to remove.
        if (userDB->RemoveUserSpawnedObject(objectID) != 1) return;
        if (userDB->RemoveObjectSaveData(objectID) != 1)
            GameLogger::LogError(ClassName, "Error while RemoveUserSpawnedObject: " +
                                                fmt::format("{} not in ObjectSaveData table", objectID.ToString()));
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught while RemoveUserSpawnedObject");
        GameLogger::LogException(error);
        GameLogger::LogError(ClassName, "Error while RemoveUserSpawnedObject: Exception");
    }
}

// Throws when the user database is not open, but a type that leads to no usable animal is skipped
// and the rest go on. An id with no live object is passed over without a log entry.
void LocalSceneManager::ForEachAnimal(std::span<const AnimalType> animalTypes,
                                      const std::function<void(ItemDraggable& animal)>& onAnimal) {
    Database::GorbUserDB* userDB = BrelNSS::UserDB();
    if (!userDB) throw std::runtime_error("the user database is not open");
    for (AnimalType type : animalTypes) {
        std::optional<Database::CharacterObjectSaveData> row = userDB->FindCharacter(type);
        if (!row) {
            GameLogger::LogError(ClassName, fmt::format("cannot find save data for {}", AnimalTypeName(type)));
            continue;
        }
        engine::Ref<Database::ObjectGuid> found = Database::ObjectGuidRegistry::Resolve(row->ObjectID);
        if (!found) continue;
        engine::Ref<ItemDraggable> animal = found->GetComponent<ItemDraggable>();
        if (!animal || !IsCharacter(*animal)) {
            GameLogger::LogError(ClassName,
                                 fmt::format("an animal object {} has no animal component", row->ObjectID.ToString()));
            continue;
        }
        if (onAnimal) onAnimal(*animal);
    }
}

// A loaded character gets its new look and is then seated again. For one that is not loaded, only
// its saved record is handed to PeekSaveData.
void LocalSceneManager::Avatar_NotifyChanged(std::span<const AnimalType> animalTypes) {
    const SceneRootServices& services = SceneRootServices::Current();
    ForEachAnimal(animalTypes, [&services](ItemDraggable& animal) {
        if (services.IsCharacterLoaded && services.IsCharacterLoaded(animal)) {
            if (services.ReloadCustomizedLook) services.ReloadCustomizedLook(animal);
            if (services.SendEditModeEvent) services.SendEditModeEvent(animal, false);
            // Taken before Detach, which cuts the tie to the area that the animal should return
            // to.
            const engine::Ref<ActionAreaAttach> area = animal.ParentArea();
            animal.Detach();
            const bool placed = area && area->ForceTriggerAction(&animal, std::nullopt);
            // If the old area refuses the animal, or it had none, it may attach elsewhere, with no
            // position asked for.
            if (!placed) animal.TryToAttach({}, std::optional<engine::Vector2>(), false);
            if (services.SendEditModeEvent) services.SendEditModeEvent(animal, true);
            return;
        }
        // The database needs no null check here, as ForEachAnimal throws before its first callback
        // when there is none.
        std::optional<Database::ObjectSaveData> row = BrelNSS::UserDB()->FirstOrDefaultObject(animal.NSSGetObjectID());
        if (!row) return;
        const std::shared_ptr<SaveData> record = MySerializer::Deserialize<std::shared_ptr<SaveData>>(row->Data, true);
        if (record && services.PeekSaveData) services.PeekSaveData(animal, *record);
    });
}

void LocalSceneManager::DestroyLoadedObject(SaveableObject& obj) {
    engine::Entity& entity = obj.GetEntity();
    auto within = [&entity](const engine::Object& target) {
        const auto* component = dynamic_cast<const engine::Component*>(&target);
        return component && component->GetEntity().IsChildOf(entity);
    };
    if (LocalSceneManager* root = _instance.Get()) {
        // Drops the items below this entity, and dead references along with them, so that the
        // active list does not keep objects about to be destroyed.
        std::erase_if(root->_activeItems, [&](const engine::Ref<ItemDraggable>& item) {
            return !item || item->GetEntity().IsChildOf(entity);
        });
        root->_onSceneInitialized.RemoveTargets(within);
    }
    // Destruction waits for the end of the frame; until then the walk and the raycasts of later rows must not find
    // the object.
    if (const engine::Ref<ActionAreaAttach>& area = obj.ParentArea()) area->RemovePossessedObject(obj);
    // An id that cannot be unregistered is logged and must not stop the destruction.
    try {
        obj.NSSRemoveObjectIDFromManager();
    } catch (const std::exception& error) {
        GameLogger::LogException(error, &obj);
    }
    entity.SetActive(false);
    engine::Runtime::Destroy(entity);
}

} // namespace QV::Brel::Core
