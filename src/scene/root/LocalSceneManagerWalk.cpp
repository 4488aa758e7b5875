/*
 * Loads and saves the state of a location by walking its tree: an object, its areas, the objects
 * in each area, and so on down. On load, NSSLoadLocalData passes an area visitor that fills an
 * area from the user database, and the same walk then descends into what was just placed there.
 * Orphans and pets follow once the tree stands. On save, NSSSaveLocalData walks with an object and
 * an area visitor that write the rows. Each runs in one transaction, and an area is known by its
 * holder's id and its index in the holder's area list, so that order has to match between save and
 * load.
 */
#include "scene/root/LocalSceneManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/storage/DatabaseError.h"
#include "items/areas/ActionArea.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggable.h"
#include "items/factory/ItemFactory.h"
#include "items/saving/ItemSaveData.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/BrelNSSConstants.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/SceneRootServices.h"
#include "scene/saveable/MySerializer.h"
#include "scene/saveable/ObjectGuid.h"
#include "scene/saveable/SaveData.h"

namespace QV::Brel::Core {

using Database::BrelNSS;
using Database::BrelNSSConstants;
using Database::Guid;
using Database::ObjectSaveData;
using Database::UserObjectSaveData;

namespace {

// Where a saved object goes: relative to its holder when the record has that, else the world point.
template <class Record>
engine::Vector3 WantedPosition(const SaveableObject& holder, const Record& record) {
    // A local point follows the holder: if the holder has moved since the save, the object lands
    // at the same spot on it.
    return record.LocalPosition ? holder.GetTransform().TransformPoint(record.LocalPosition->LocalPosition)
                                : record.Position.Position;
}

engine::Vector2 XY(engine::Vector3 point) {
    return {point.x, point.y};
}

bool IsBlank(const std::string& text) {
    // Empty text counts as blank. The unsigned char parameter matters, because isspace is
    // undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Rows are read whole before they are handled: handling one loads the areas of what it made, which read and write
// the same tables.
std::vector<UserObjectSaveData> ReadObjectsInArea(const Guid& holderID, int areaIndex) {
    return BrelNSS::UserDB()->ObjectsInArea(holderID, areaIndex);
}

} // namespace

// ---- traversal

std::vector<engine::Ref<ActionAreaAttach>>
LocalSceneManager::FIX_GetAreasForSavingAndLoading(SaveableObject& saveableObject) {
    // The one source of area order for both directions and for orphans. The position in this list
    // is the AreaIndex stored in rows, so a change of order would send saved objects to other
    // areas.
    return saveableObject.AllOwnedSaveableAreas();
}

// Visits an object before its areas, and an area before the objects in it. That order lets the
// load put children into an area and have the same walk reach them. A visitor that throws is
// logged and the walk goes on, so one bad object or area does not end it.
void LocalSceneManager::NSSTraverse(SaveableObject& obj, SaveableObject* parentObj, int parentAreaIndex,
                                    const ObjectVisit& onObject, const AreaVisit& onArea, int depth) {
    if (onObject) {
        try {
            onObject(obj, parentObj, parentAreaIndex, depth);
        } catch (const std::exception& error) {
            GameLogger::LogException(error, &obj);
        }
    }
    const std::vector<engine::Ref<ActionAreaAttach>> areas = FIX_GetAreasForSavingAndLoading(obj);
    for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
        ActionAreaAttach* area = areas[i].Get();
        // An empty slot is skipped but still uses up its index, so the areas behind it keep their
        // numbers.
        if (!area) continue;
        if (onArea) {
            try {
                onArea(obj, *area, i);
            } catch (const std::exception& error) {
                GameLogger::LogException(error, area);
            }
        }
        // The area hands out a copy, so what a visit adds or removes does not disturb this loop.
        const std::function<void(SaveableObject&)> visitChild = [&](SaveableObject& child) {
            // Skips the child together with the whole subtree below it.
            if (child.StopTraversal()) return;
            // Depth grows by 10 per level: the root has 0, an object in one of its areas 10, an
            // object held by that one 20. Saving stores this as DefaultPathLength for spawned
            // objects.
            NSSTraverse(child, &obj, i, onObject, onArea, depth + 10);
        };
        area->ForEachPossessedObject<SaveableObject>(visitChild, false);
    }
}

// ---- load

void LocalSceneManager::NSSLoadLocalData() {
    const int locationID = CurrentLocationID();
    // Set for the length of the walk, the orphans and the pets. Each way out below has to clear
    // it, or the scene would go on counting as loading.
    _nssIsLoading = true;
    Database::GorbUserDB* userDB = BrelNSS::UserDB();
    try {
        if (!userDB) throw std::runtime_error("the user database is not open");
        // Loading also writes to the tables, so it runs in a transaction that can be undone as a
        // whole.
        userDB->BeginTransaction();
        bool loaded = false;
        try {
            // There is no object visitor, since objects are restored by the area that holds them.
            // Errors inside an area are caught by the walk and so do not clear the way to a
            // rollback; the rest of the load is still committed.
            NSSTraverse(
                *this, nullptr, 0, nullptr,
                [this](SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex) {
                    NSSLoadArea(parentObj, area, areaIndex);
                },
                0);
            // Comes after the walk, because an orphan needs its holder to be in the scene already.
            NSSLoadOrphans(locationID);
            SceneRootServices& services = SceneRootServices::Current();
            if (services.HasPetManager && services.HasPetManager()) NSSLoadPets();
            loaded = true;
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, "Exception caught when loading local save data");
            GameLogger::LogException(error, this);
        }
        _nssIsLoading = false;
        // A load that broke off is rolled back, so its partial writes do not stay. The objects
        // already made remain in the scene.
        if (!loaded) {
            userDB->Rollback();
            return;
        }
        try {
            userDB->Commit();
        } catch (...) {
            // The transaction would stay open and swallow every later save.
            userDB->Rollback();
            throw;
        }
    } catch (const engine::DatabaseError& error) {
        _nssIsLoading = false;
        GameLogger::LogError(ClassName, "NSSLoadLocalData, SQLiteException caught");
        GameLogger::LogException(error, this);
    } catch (const std::exception& error) {
        _nssIsLoading = false;
        GameLogger::LogError(ClassName, "NSSLoadLocalData, exception caught");
        GameLogger::LogException(error, this);
    }
}

void LocalSceneManager::NSSLoadArea(SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex) {
    // The area's own state is applied before objects are put into it.
    NSSLoadAreaSaveData(parentObj, area, areaIndex);
    // Read whole before handling: making an object loads its own areas, which query and write the same tables.
    const std::vector<UserObjectSaveData> rows = ReadObjectsInArea(parentObj.NSSGetObjectID(), areaIndex);
    NSSLoadObjectsInArea(parentObj, area, areaIndex, rows);
}

void LocalSceneManager::NSSLoadAreaSaveData(SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex) {
    // An area not marked for saving has no state to restore, but its objects are still loaded by
    // the caller.
    if (!area.MarkedForSaving()) return;
    const Guid holderID = parentObj.NSSGetObjectID();
    std::optional<Database::AreaSaveData> row = BrelNSS::UserDB()->FirstOrDefaultArea(holderID, areaIndex);
    if (!row) {
        GameLogger::LogError(ClassName,
                             fmt::format("Area {}/{} marked saving but no AreaSaveData found in database",
                                         holderID.ToString(), areaIndex),
                             &area.GetEntity());
        return;
    }
    // A row without a record, or with one that does not decode, leaves the area as the scene made it.
    if (!row->Data) {
        GameLogger::LogError(ClassName, fmt::format("Area {}/{} has no save data", holderID.ToString(), areaIndex),
                             &area.GetEntity());
        return;
    }
    try {
        std::shared_ptr<SaveData> record = MySerializer::Deserialize<std::shared_ptr<SaveData>>(*row->Data, true);
        // A null record is passed on as a null extension rather than skipped.
        area.ApplySaveDataExt(record ? record->Extension : nullptr);
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName,
                             fmt::format("Area {}/{} save data cannot be read", holderID.ToString(), areaIndex),
                             &area.GetEntity());
        GameLogger::LogException(error, &area);
    }
}

// Sorts rows by ItemID. Below 1 the row stands for an object without an item: one already in the
// area takes its saved state, and a spawned one is made from its resource path. From 1 up the row
// is an item, which is made here and then placed. A failing item is taken down again, and the next
// row goes on.
void LocalSceneManager::NSSLoadObjectsInArea(SaveableObject& parentObj, ActionAreaAttach& area, int /*areaIndex*/,
                                             std::span<const UserObjectSaveData> objectsInArea) {
    const std::string holderID = parentObj.NSSGetObjectID().ToString();
    for (const UserObjectSaveData& row : objectsInArea) {
        if (row.ItemID < 1) {
            if (engine::Ref<SaveableObject> placed = area.NSSGetPossessedObject(row.ObjectID)) {
                // An object whose record cannot be had from either database keeps the state the
                // scene gave it, and is still announced as loaded.
                if (placed->MarkedForSaving())
                    if (std::shared_ptr<SaveData> record = GetSaveDataOrResetFromGameDBIfError(row))
                        placed->ApplySaveData(*record);
                OnObjectLoaded.Raise(*placed);
                continue;
            }
            if (row.Instantiated) {
                if (row.ResourcePath.empty()) continue;
                LoadUserSpawnedStaticObject(parentObj, area, row);
                continue;
            }
            GameLogger::LogError(ClassName, fmt::format("Cannot find possessed object {}", row.ObjectID.ToString()),
                                 &area.GetEntity());
            continue;
        }

        std::shared_ptr<SaveData> record;
        ItemDraggable* item = NSSInstantiateItemDraggable(row, record);
        // The reason was dealt with inside NSSInstantiateItemDraggable, which also cleaned up
        // after itself.
        if (!item) continue;
        // Restores the mark that the next save goes by when it chooses between inserting and
        // updating the row.
        if (row.Instantiated) item->NSSSetUserSpawned();
        try {
            // Cannot fail on type, since an item is returned only along with an ItemSaveData
            // record.
            const auto& itemRecord = dynamic_cast<const ItemSaveData&>(*record);
            const engine::Vector2 position = XY(WantedPosition(parentObj, itemRecord));
            // The saved area comes first. If it refuses, the item may attach to something else at
            // the same point. If that fails too, the item is logged but stays in the scene and is
            // announced.
            if (!area.ForceTriggerAction(item, position)) {
                GameLogger::Log(ClassName,
                                fmt::format("Object {} {} cannot ForceTriggerAction on area {}, try attach to the "
                                            "same position",
                                            item->Name(), row.ObjectID.ToString(), area.Name()),
                                &area.GetEntity());
                if (!item->TryToAttach({}, std::optional<engine::Vector2>(position), false))
                    GameLogger::LogError(ClassName, fmt::format("Cannot TryToAttach {} {} when failed to attach to "
                                                                "area {}",
                                                                item->Name(), row.ObjectID.ToString(), area.Name()));
            }
            item->SortOwnedAreas();
            OnObjectLoaded.Raise(*item);
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, fmt::format("Exception caught on attaching item {} on area or {}/{} or "
                                                        "around it",
                                                        row.ItemID, holderID, area.Name()));
            GameLogger::LogException(error, item);
            DestroyLoadedObject(*item);
        }
    }
}

void LocalSceneManager::LoadUserSpawnedStaticObject(SaveableObject& parentObj, ActionAreaAttach& area,
                                                    const UserObjectSaveData& row) {
    // Declared outside the try so that the handler can tell whether there is an object to take
    // down.
    SaveableObjectStatic* made = nullptr;
    try {
        // The record is read before the object is made, so a missing one leaves nothing behind.
        // The cast gives null both for no record and for one of another type.
        std::shared_ptr<SaveData> record = GetSaveDataOrResetFromGameDBIfError(row);
        const auto* spawnedRecord = dynamic_cast<const UserSpawnedStaticObjectSaveData*>(record.get());
        // Without its record nothing says where the object goes: it costs this object, and the rows go on.
        if (!spawnedRecord)
            throw std::runtime_error("no save data of a player-spawned object for " + row.ObjectID.ToString());
        const engine::Vector3 position = WantedPosition(parentObj, *spawnedRecord);
        made = &ItemFactory::InstantiateStaticObject<SaveableObjectStatic>(row.ResourcePath, position);
        made->Initialize();
        made->NSSSetUserSpawned();
        made->NSSApplyObjectSaveData(row);
        made->ApplySaveData(*spawnedRecord);
        // The object joins the area only after its state is applied, and listeners hear of it
        // last, when it is complete.
        area.AddPossessedObject(*made);
        OnObjectLoaded.Raise(*made);
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName,
                             fmt::format("Exception caught on instantiating a static object {} on area or {}/{} or "
                                         "around it",
                                         row.ResourcePath, parentObj.NSSGetObjectID().ToString(), area.Name()),
                             &area.GetEntity());
        GameLogger::LogException(error, &area);
        // Half made, it would hang in the scene with no row of its own.
        if (made) DestroyLoadedObject(*made);
    }
}

// Makes an item and restores its state, but leaves placing it to the caller. A returned item
// always comes with a non-null ItemSaveData in itemSaveData; on null the record is empty and an
// item already made has been destroyed.
ItemDraggable* LocalSceneManager::NSSInstantiateItemDraggable(const UserObjectSaveData& objectSaveData,
                                                              std::shared_ptr<SaveData>& itemSaveData) {
    itemSaveData.reset();
    ItemDraggable* item = nullptr;
    // A resource path wins over the item id. With ItemID 12 and a filled path, the path is used;
    // with a path of spaces, item 12 is made.
    if (!IsBlank(objectSaveData.ResourcePath))
        item = ItemFactory::InstantiateItemDraggable(objectSaveData.ResourcePath, engine::Vector3{});
    else
        item = ItemFactory::InstantiateItem<ItemDraggable>(objectSaveData.ItemID);
    if (!item) return nullptr;
    item->NSSApplyObjectSaveData(objectSaveData);
    std::shared_ptr<SaveData> record = GetSaveDataOrResetFromGameDBIfError(objectSaveData);
    if (!dynamic_cast<ItemSaveData*>(record.get())) {
        // Nothing says where the item goes or what it holds: it costs this item, and the rows go on.
        GameLogger::LogError(ClassName,
                             fmt::format("No save data for item {} {}, it is left out", item->Name(),
                                         objectSaveData.ObjectID.ToString()),
                             item);
        DestroyLoadedObject(*item);
        return nullptr;
    }
    SceneRootServices& services = SceneRootServices::Current();
    // The avatar has to be built from the record before Initialize and ApplySaveData run on the
    // item.
    if (services.CustomCharacterItemID && objectSaveData.ItemID == services.CustomCharacterItemID() &&
        services.PeekSaveDataAndInstantiateAvatar)
        services.PeekSaveDataAndInstantiateAvatar(*item, *record);
    try {
        item->Initialize();
        item->ToggleObject(ObjectState::Active, true);
        item->ApplySaveData(*record);
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName,
                             fmt::format("Exception caught when initialize ItemDraggable {} {}", item->Name(),
                                         objectSaveData.ObjectID.ToString()),
                             item);
        GameLogger::LogException(error, item);
        DestroyLoadedObject(*item);
        return nullptr;
    }
    // Handed over only now, so that the failure paths above leave the caller's record empty.
    itemSaveData = std::move(record);
    return item;
}

// Tries the row's own data and, if that does not decode, the data shipped for the same id. Nothing
// is written back, so the user row stays as it is until the next save. The result can be null,
// either because both failed or because the data decoded to null, so callers have to check it.
std::shared_ptr<SaveData> LocalSceneManager::GetSaveDataOrResetFromGameDBIfError(const ObjectSaveData& row) {
    try {
        return MySerializer::Deserialize<std::shared_ptr<SaveData>>(row.Data, true);
    } catch (const std::exception& error) {
        GameLogger::LogException(error);
        GameLogger::LogWarning(
            ClassName, fmt::format("Save data for {} not compatible, reset from GameDB", row.ObjectID.ToString()));
    }
    try {
        Database::GorbGameDB* gameDB = BrelNSS::GameDB();
        if (!gameDB) throw std::runtime_error("the game database is not open");
        std::optional<ObjectSaveData> shipped = gameDB->FirstOrDefaultObject(row.ObjectID);
        // An id that the game database does not know, such as that of an object the player
        // spawned, ends up as null here.
        if (!shipped) throw std::runtime_error("the game database has no row " + row.ObjectID.ToString());
        return MySerializer::Deserialize<std::shared_ptr<SaveData>>(shipped->Data, true);
    } catch (const std::exception& error) {
        GameLogger::LogException(error);
        GameLogger::LogWarning(ClassName,
                               fmt::format("Save data for {} not compatible in GameDB", row.ObjectID.ToString()));
    }
    return nullptr;
}

void LocalSceneManager::NSSLoadOrphans(int locationID) {
    const std::vector<ObjectSaveData> orphans = BrelNSS::UserDB()->AllOrphanObjectsInDefaultLocation(locationID);
    for (const ObjectSaveData& row : orphans) {
        UserObjectSaveData joined;
        // Only the base part is filled, as these rows carry no spawn data. ResourcePath keeps its
        // default, so the item is chosen by ItemID.
        static_cast<ObjectSaveData&>(joined) = row;
        std::shared_ptr<SaveData> record;
        ItemDraggable* item = NSSInstantiateItemDraggable(joined, record);
        if (!item) continue;
        // An orphan without a place is removed from the scene again, while its row stays in the
        // database for a later load.
        if (NSSReturnOrphanToParent(*item))
            OnObjectLoaded.Raise(*item);
        else
            DestroyLoadedObject(*item);
    }
}

// Puts an orphan back where the shipped layout has it, or with the nearest ancestor there that is
// in the scene. Returns false when it found no place; the caller then decides what happens to the
// item. Used on load and when an item is orphaned during play.
bool LocalSceneManager::NSSReturnOrphanToParent(ItemDraggable& orphan) {
    Database::GorbGameDB* gameDB = BrelNSS::GameDB();
    std::optional<ObjectSaveData> row = gameDB ? gameDB->FirstOrDefaultObject(orphan.NSSGetObjectID()) : std::nullopt;
    if (!row) {
        GameLogger::LogError(ClassName, "Returning an object which not exists in GameDB", &orphan);
        return false;
    }
    std::shared_ptr<SaveData> record = MySerializer::Deserialize<std::shared_ptr<SaveData>>(row->Data, true);
    auto* itemRecord = dynamic_cast<ItemSaveData*>(record.get());
    if (!itemRecord) throw std::runtime_error("the game database's record of an orphan is no item record");
    SceneRootServices& services = SceneRootServices::Current();
    const bool isCharacter = services.IsCharacter && services.IsCharacter(orphan);
    // Other items fall back to their shipped state, over whatever was applied before. A character
    // keeps the state it has.
    if (!isCharacter) orphan.ApplySaveData(*itemRecord);

    // Climb the shipped layout until a holder that is in the scene now.
    SaveableObject* holder = nullptr;
    ObjectSaveData climb = *row;
    int areaIndex = climb.AreaIndex;
    // Suppose an item was shipped in area 0 of a bowl, and the bowl in area 2 of a table. If the
    // bowl is not in the scene, the first round moves on to the bowl's row, and the second finds
    // the table with areaIndex 2. The item then goes to area 2 of the table.
    while (true) {
        areaIndex = climb.AreaIndex;
        bool resolved = false;
        if (engine::Ref<Database::ObjectGuid> found = Database::ObjectGuidRegistry::Resolve(climb.ParentObjectID)) {
            engine::Ref<SaveableObject> saveable = found->GetComponent<SaveableObject>();
            if (!saveable) {
                // A character that is not loaded cannot hold anything yet, so it is passed over
                // and the climb goes on to its own holder.
                resolved = true;
            } else if (!(services.IsCharacter && services.IsCharacter(*saveable)) ||
                       (services.IsCharacterLoaded && services.IsCharacterLoaded(*saveable))) {
                holder = saveable.Get();
                break;
            }
        }
        // Going up needs the holder's own shipped row. Without one the layout has ended, and no
        // holder was found.
        std::optional<ObjectSaveData> up = gameDB->FirstOrDefaultObject(climb.ParentObjectID);
        if (!up) return false;
        climb = *up;
        // A live object that is no saveable object ends the climb with no holder.
        if (resolved) break;
    }

    if (holder) {
        // The world point from the shipped record is used even if the holder is a more distant
        // ancestor.
        const engine::Vector2 position{itemRecord->Position.Position.x, itemRecord->Position.Position.y};
        const std::vector<engine::Ref<ActionAreaAttach>> areas = FIX_GetAreasForSavingAndLoading(*holder);
        // An index past the holder's areas is a refusal of that area, not the end of the orphans.
        ActionAreaAttach* area =
            areaIndex >= 0 && areaIndex < static_cast<int>(areas.size()) ? areas[areaIndex].Get() : nullptr;
        // The shipped area is asked first, and attaching near the same point is the second choice.
        if (area && area->ForceTriggerAction(&orphan, position)) return true;
        if (orphan.TryToAttach({}, std::optional<engine::Vector2>(position), true)) return true;
    }
    GameLogger::LogError(ClassName, "Orphan " + orphan.Name() + " has no place to go", &orphan);
    return false;
}

// Pets come from the service hooks and not from rows read here. A missing PetCount hook means no
// pets.
void LocalSceneManager::NSSLoadPets() {
    SceneRootServices& services = SceneRootServices::Current();
    const int count = services.PetCount ? services.PetCount() : 0;
    for (int i = 0; i < count; ++i) {
        // Kept outside the try because the handler needs it for the name and for the cleanup. It
        // is still null if the making itself threw.
        ItemDraggable* pet = nullptr;
        try {
            // Made inside the guard: a template that cannot make its pet costs that pet only.
            pet = services.InstantiatePet ? services.InstantiatePet(i) : nullptr;
            if (!pet) continue;
            if (services.RandomPetPosition) pet->GetTransform().SetPosition(services.RandomPetPosition(i, count));
            // Marked as spawned, since a pet has no place in the shipped layout.
            pet->NSSSetUserSpawned();
            pet->Initialize();
            pet->ToggleObject(ObjectState::Active, true);
            pet->TryToAttach({}, std::optional<engine::Vector2>(), false);
        } catch (const std::exception& error) {
            // A pet that failed in the making was already taken down by the factory.
            const std::string name = pet ? pet->Name() : (services.PetName ? services.PetName(i) : std::to_string(i));
            GameLogger::LogError(ClassName, "Exception caught when initialize " + name + " ", pet);
            GameLogger::LogException(error, pet);
            if (pet) DestroyLoadedObject(*pet);
        }
    }
}

// ---- save

bool LocalSceneManager::NSSSaveLocalData() {
    Database::GorbUserDB* userDB = BrelNSS::UserDB();
    // Without a database there is nothing to roll back; the record's own save reports it.
    if (!userDB || !userDB->IsConnected()) return true;
    bool begun = false;
    bool saved = false;
    try {
        userDB->BeginTransaction();
        begun = true;
        const int locationID = CurrentLocationID();
        Database::SpawnedObjectRows spawnedRows(*userDB);
        NSSTraverse(
            *this, nullptr, 0,
            [locationID, &spawnedRows](SaveableObject& obj, SaveableObject* parentObj, int parentAreaIndex, int depth) {
                NSSSaveLocalObject(obj, parentObj, parentAreaIndex, depth, locationID, &spawnedRows);
            },
            [](SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex) {
                NSSSaveLocalArea(parentObj, area, areaIndex);
            },
            0);
        // Has to come before Commit, so that what it still writes belongs to the same transaction.
        spawnedRows.Finish();
        userDB->Commit();
        saved = true;
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught when save local data");
        GameLogger::LogException(error, this);
        // A failed begin leaves nothing to roll back; a failed commit leaves the transaction open.
        if (begun) userDB->Rollback();
    }
    // Runs after a failed save as well, once the commit or rollback is behind it.
    BrelNSS::SyncToRecoverDB();
    return saved;
}

// Writes one object's row and keeps its errors to itself, so the walk goes on to the object's
// areas. A null spawnedRows is allowed, and spawned rows are then written directly.
void LocalSceneManager::NSSSaveLocalObject(SaveableObject& obj, SaveableObject* parentObj, int parentAreaIndex,
                                           int depth, int locationID, Database::SpawnedObjectRows* spawnedRows) {
    try {
        if (!obj.MarkedForSaving()) return;
        ObjectSaveData row;
        row.ObjectID = obj.NSSGetObjectID();
        row.LocationID = locationID;
        row.AreaIndex = parentAreaIndex;
        // The root of the walk has no parent and is stored under the orphan id.
        row.ParentObjectID = parentObj ? parentObj->NSSGetObjectID() : BrelNSSConstants::OrphanObjectID;
        std::shared_ptr<SaveData> record = obj.GetSaveData();
        row.Data = MySerializer::Serialize(record, true);
        Database::GorbUserDB* userDB = BrelNSS::UserDB();
        // A spawned object may have no row yet, so it is inserted or replaced with the fields that
        // shipped rows already have. Other objects are only updated, and a missing row is logged
        // as an error.
        if (obj.NSSUserSpawned()) {
            row.AccessType = obj.ContentAccessType();
            row.DefaultLocationID = obj.NSSDefaultLocationID();
            row.DefaultPathLength = depth;
            // The load tells items from static objects by this field, so it is set for items only.
            if (auto* item = dynamic_cast<ItemDraggable*>(&obj)) row.ItemID = item->ItemId();
            if (spawnedRows)
                spawnedRows->Write(row);
            else
                userDB->InsertOrReplace(row);
            // The second row holds what is needed to make the object again. Instantiated is the
            // flag by which the load recognises it as spawned.
            Database::UserSpawnedObject spawned;
            spawned.ObjectID = row.ObjectID;
            spawned.ResourcePath = obj.NSSResourcePath();
            spawned.UserSpawnedObjectPreset = Database::UserSpawnedObjectPreset::None;
            spawned.Instantiated = true;
            userDB->Write(spawned);
            return;
        }
        if (!userDB->Update(row))
            GameLogger::LogError(
                ClassName, fmt::format("Update save data failed {} {}", obj.Name(), row.ObjectID.ToString()), &obj);
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught while SaveLocalObject", &obj);
        GameLogger::LogException(error, &obj);
    }
}

void LocalSceneManager::NSSSaveLocalArea(SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex) {
    // Mirrors the check in NSSLoadAreaSaveData, so the same areas are written and read.
    if (!area.MarkedForSaving()) return;
    Database::AreaSaveData row;
    row.ObjectID = parentObj.NSSGetObjectID();
    row.AreaIndex = areaIndex;
    std::shared_ptr<SaveData> record = area.GetSaveData();
    row.Data = MySerializer::Serialize(record, true);
    // Only updates, so the area's row has to exist already. A throw from here is caught by the
    // walk and logged against the area.
    BrelNSS::UserDB()->Update(row);
}

} // namespace QV::Brel::Core
