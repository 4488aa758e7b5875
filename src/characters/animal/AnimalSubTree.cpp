// Loading and saving a character's own part of the saved tree, apart from the scene-wide save.

#include <fmt/format.h>

#include <unordered_set>

#include "characters/animal/Animal.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/GorbUserDB.h"
#include "scene/ids/LocationTypeHelper.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/saveable/MySerializer.h"
#include "scene/saveable/ObjectGuid.h"
#include "shell/loading/SceneLoader.h"

namespace QV::Brel::Core {

namespace {

using Database::ObjectIDSaveData;
// Rows by object id, as the database's queries append them.
struct IDRows {
    // The comparer serves as both hash and equality, so a row appended twice is kept once, and the
    // save can erase a row with a key that has only its ObjectID set.
    std::unordered_set<ObjectIDSaveData, Database::ObjectIDSaveDataComparer, Database::ObjectIDSaveDataComparer> Rows;
    void push_back(const ObjectIDSaveData& row) { Rows.insert(row); }
};

std::string TypeName(AnimalType type) {
    for (const auto& entry : Describe(AnimalType{}))
        if (entry.value == type) return entry.name;
    return std::to_string(static_cast<int>(type));
}

// Turns a closed database into an exception, so callers need no null check. The load and the save
// catch it; CC_LoadCustomizedData lets it pass to its own caller.
Database::GorbUserDB& UserDB() {
    Database::GorbUserDB* userDB = Database::BrelNSS::UserDB();
    if (!userDB) throw std::runtime_error("the user database is not open");
    return *userDB;
}

// Where the object's holding area stands among its holder's saveable areas, as rows count areas; 0 when nothing
// holds it.
int SaveableAreaIndexOf(SaveableObject& obj) {
    ActionAreaAttach* area = obj.ParentArea().Get();
    engine::Ref<SaveableObject> holder = obj.Parent();
    if (!area || !holder) return 0;
    const std::vector<engine::Ref<ActionAreaAttach>> areas =
        LocalSceneManager::FIX_GetAreasForSavingAndLoading(*holder);
    // With saveable areas [a, b, c], an object held in c gets 2. An area that is not in the list
    // gets 0, as the first one does.
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i].Get() == area) return static_cast<int>(i);
    return 0;
}

} // namespace

// True means a rig is in place, built now or there before; false means the record names no
// character or the load failed. The order matters: the rig is made from the record, the rest of
// the record is applied, and only then are the held objects loaded.
bool Animal::LoadInternal() {
    if (_avatar) return true;
    try {
        Database::GorbUserDB& userDB = UserDB();
        std::optional<Database::ObjectSaveData> row = userDB.FirstOrDefaultObject(NSSGetObjectID());
        if (!row) throw std::runtime_error("no row for the character " + NSSGetObjectID().ToString());
        const std::shared_ptr<SaveData> saveData = row->GetSaveData<std::shared_ptr<SaveData>>();
        if (!saveData) throw std::runtime_error("the character's row holds no record");
        PeekSaveDataAndInstantiateAvatar(*saveData);
        // A record that names no character makes none.
        if (!_avatar) return false;
        Initialize();
        if (LocalSceneManager* root = LocalSceneManager::Instance()) root->SetupDraggable(*this);

        engine::Transform& transform = Component::GetTransform();
        // The character stays where it stands: its place is read before the record is applied and
        // put back after, so whatever ApplySaveData does to the transform does not last.
        const engine::Vector3 position = transform.Position();
        const engine::Quaternion rotation = transform.Rotation();
        ItemDraggable::ApplySaveData(*saveData);
        transform.SetPosition(position);
        transform.SetRotation(rotation);

        // The held objects load in a transaction and a try of their own. An error there is logged
        // and rolled back, yet the character stays and the method goes on to the sorting below.
        userDB.BeginTransaction();
        try {
            JX::Shell::SceneLoader::SetIsLoading(true);
            LocalSceneManager* root = LocalSceneManager::Instance();
            if (root)
                LocalSceneManager::NSSTraverse(
                    *this, nullptr, 0, {},
                    [root](SaveableObject& obj, ActionAreaAttach& area, int areaIndex) {
                        root->NSSLoadArea(obj, area, areaIndex);
                    },
                    0);
            JX::Shell::SceneLoader::SetIsLoading(false);
            userDB.Commit();
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, "Exception caught on loading sub objects of Animal", this);
            GameLogger::LogException(error, this);
            JX::Shell::SceneLoader::SetIsLoading(false);
            userDB.Rollback();
        }

        if (ActionAreaAttach* parentArea = ParentArea().Get())
            parentArea->SortInArea(*this, {position.x, position.y, 0});
        for (const engine::Ref<ActionAreaAttach>& area : AllOwnedSaveableAreas())
            if (area) area->SortChildObjects();
        UpdateObjectStateAfterLoad();
        // Lifts the stop that UnloadWithoutWrite sets.
        SetStopTraversal(false);
        Database::BrelNSS::PostInitialize(*this);
        return true;
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, fmt::format("Load animal2 failed {}, unload it", TypeName(_animalType)), this);
        GameLogger::LogException(error, this);
        // What was half set up must not be written over the good row.
        UnloadWithoutWrite();
        return false;
    }
}

// LoadInternal also answers true for a character already loaded, so a repeated call still
// reapplies the accessories.
void Animal::Load() {
    if (LoadInternal()) CC_ChangeAccessoriesAccordingToPresets();
}

void Animal::Unload() {
    if (!_avatar) return;
    // Saving walks the live objects, so it must come before the rig goes. An error in it is logged
    // there and does not stop the unload.
    SaveAnimalHierarchy();
    UnloadWithoutWrite();
}

// Also cleans up after a failed load, so the rig and the state machine are each checked: either
// may be absent.
void Animal::UnloadWithoutWrite() {
    if (_avatar) DestroyAvatar();
    if (_stateMachine) _stateMachine->SetEnabled(false);
    SetStopTraversal(true);
}

void Animal::CC_UnloadWithoutSave() {
    SetMarkedForSaving(false);
    Unload();
    SetMarkedForSaving(true);
}

// Writes the character and what it holds, then the rows of objects that changed holder, all in one
// transaction, so a failure on the way leaves the rows as they were.
void Animal::SaveAnimalHierarchy() {
    Database::GorbUserDB* userDB = nullptr;
    int locationID = 0;
    try {
        userDB = &UserDB();
        locationID = LocationTypeHelper::GetCurrentLocationID();
        // Until this succeeds there is nothing to roll back, so an error up to here just ends the
        // save.
        userDB->BeginTransaction();
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Unload animal failed", this);
        GameLogger::LogException(error, this);
        return;
    }
    try {
        // Starts as the rows the database has under this character. The walk strikes out each
        // object it still finds, so what remains has left. With rows A and B and a live tree of A
        // and C, B remains and C is new.
        IDRows objectsTakenFromAnimal;
        userDB->SubObjectIDsOf<Database::ObjectSaveData>(NSSGetObjectID(), objectsTakenFromAnimal, true);
        std::vector<Database::Guid> newObjectIDs;
        LocalSceneManager::NSSTraverse(
            *this, Parent().Get(), SaveableAreaIndexOf(*this),
            [&](SaveableObject& obj, SaveableObject* parentObj, int parentAreaIndex, int depth) {
                ObjectIDSaveData key;
                key.ObjectID = obj.NSSGetObjectID();
                const bool wasBelow = objectsTakenFromAnimal.Rows.erase(key) > 0;
                // Only a newcomer held directly by the character is listed; what came along inside
                // it is not.
                if (!wasBelow && &obj != this && parentObj == this) newObjectIDs.push_back(key.ObjectID);
                LocalSceneManager::NSSSaveLocalObject(obj, parentObj, parentAreaIndex, depth, locationID);
            },
            [](SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex) {
                LocalSceneManager::NSSSaveLocalArea(parentObj, area, areaIndex);
            },
            0);
        // Rows may still name a newcomer as the holder of things it has since lost. If C once held
        // E and E now lies elsewhere, E is found under C and written again with its present
        // holder.
        IDRows formerSubTrees;
        for (const Database::Guid& id : newObjectIDs)
            userDB->SubObjectIDsOf<Database::ObjectSaveData>(id, formerSubTrees, true);
        // Writes a live object, and what hangs from it, under its present holder. An id that
        // resolves to no live object is skipped and its row left alone.
        auto rewrite = [locationID](const ObjectIDSaveData& row) {
            engine::Ref<Database::ObjectGuid> found = Database::ObjectGuidRegistry::Resolve(row.ObjectID);
            if (!found) return;
            engine::Ref<SaveableObject> obj = found->GetComponent<SaveableObject>();
            if (!obj) return;
            LocalSceneManager::NSSTraverse(
                *obj, obj->Parent().Get(), SaveableAreaIndexOf(*obj),
                [locationID](SaveableObject& visited, SaveableObject* parentObj, int parentAreaIndex, int depth) {
                    LocalSceneManager::NSSSaveLocalObject(visited, parentObj, parentAreaIndex, depth, locationID);
                },
                {}, 0);
        };
        for (const ObjectIDSaveData& row : objectsTakenFromAnimal.Rows)
            rewrite(row);
        for (const ObjectIDSaveData& row : formerSubTrees.Rows)
            rewrite(row);
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught on saving sub objects of Animal", &GetEntity());
        GameLogger::LogException(error, this);
        userDB->Rollback();
        return;
    }
    try {
        userDB->Commit();
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Unload animal failed", this);
        GameLogger::LogException(error, this);
        // The one connection must not stay inside the transaction.
        userDB->Rollback();
    }
}

void Animal::DestroyAvatar() {
    std::vector<engine::Ref<ItemDraggable>> carried;
    GetAttachedObjects(carried, false);
    // The carried items are withdrawn from the manager and reported inactive while the avatar that
    // carries them still exists.
    for (const engine::Ref<ItemDraggable>& item : carried) {
        if (!item) continue;
        item->NSSRemoveObjectIDFromManager();
        LocalSceneManager::StaticNotifyItemDeactivated(*item);
    }
    Avatar::Avatar* avatar = _avatar.Get();
    ConfigureAvatar(nullptr);
    _avatar = nullptr;
    if (avatar) engine::Runtime::Destroy(avatar->GetEntity());
}

// Takes on the look now stored in the character's row. A rig of the same body type is configured
// again in place; another body type, or no rig, needs a full load. A missing row throws to the
// caller.
void Animal::CC_LoadCustomizedData() {
    std::optional<Database::CharacterObjectSaveData> row = UserDB().FindCharacter(_animalType);
    if (!row) throw std::runtime_error("no character row for " + TypeName(_animalType));
    const auto saveData = row->GetSaveData<std::shared_ptr<SaveData>>();
    _customizedData = SaveDataExt_GetCustomizedData(saveData ? saveData->Extension : nullptr);
    Avatar::AvatarVisualDatabase& database = Avatar::AvatarVisualDatabase::Instance();
    if (_avatar && database.GetBodyType(_customizedData.Data.Body) == _avatar->BodyType()) {
        _avatar->Configure(&_customizedData.Data);
    } else {
        SetMarkedForSaving(false);
        // LoadInternal returns at once while a rig exists, so the old one must be gone first.
        Unload();
        SetMarkedForSaving(true);
        if (!LoadInternal()) return;
    }
    CC_ChangeAccessoriesAccordingToPresets();
}

} // namespace QV::Brel::Core
