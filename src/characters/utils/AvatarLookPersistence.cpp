// A character's look in its row, in the recoverable copy and on its rig.

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "characters/animal/Animal.h"
#include "characters/animal/commands/SetPose.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "characters/utils/AvatarUtils.h"
#include "characters/utils/CombinedData.h"
#include "engine/core/Entity.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/GorbRecoverableDB.h"
#include "scene/database/GorbUserDB.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "scene/saveable/ObjectGuid.h"

namespace QV::Brel::Core::Avatar {

namespace {

// Throws when no database is open, so callers can use the reference without a test.
Database::GorbUserDB& UserDB() {
    Database::GorbUserDB* userDB = Database::BrelNSS::UserDB();
    if (!userDB) throw std::runtime_error("the user database is not open");
    return *userDB;
}

// Returns a copy of the row: changes to it reach the database when the caller writes it back, and
// a copy read earlier does not show later saves.
Database::CharacterObjectSaveData CharacterRow(AnimalType animalType) {
    std::optional<Database::CharacterObjectSaveData> row = UserDB().FindCharacter(animalType);
    if (!row) throw std::runtime_error(fmt::format("no character row for type {}", static_cast<int>(animalType)));
    return *row;
}

std::shared_ptr<SaveData> RecordOf(const Database::CharacterObjectSaveData& row) {
    std::shared_ptr<SaveData> record = row.GetSaveData<std::shared_ptr<SaveData>>();
    if (!record) throw std::runtime_error("the character row holds no record");
    return record;
}

// The live character of a row: none when its object is not in the scene or is no character.
Animal* LiveAnimal(const Database::Guid& objectID, bool& objectExists) {
    // The two results together tell three cases apart: no object in the scene (null, false), an
    // object that is no character (null, true), and a character (pointer, true). DeleteCharacter
    // treats each differently.
    engine::Ref<Database::ObjectGuid> found = Database::ObjectGuidRegistry::Resolve(objectID);
    objectExists = static_cast<bool>(found);
    if (!found) return nullptr;
    return found->GetComponent<Animal>().Get();
}

// Every row below the object, over all levels, once each.
struct RowSet {
    // IDs keeps the order in which rows arrive and Seen filters repeats: X, Y, X gives X, Y. The
    // method is named push_back so that the database query can fill this like a vector.
    std::vector<Database::Guid> IDs;
    std::unordered_set<Database::Guid> Seen;
    void push_back(const Database::ObjectSaveData& row) {
        if (Seen.insert(row.ObjectID).second) IDs.push_back(row.ObjectID);
    }
};

} // namespace

CombinedData AvatarUtils::LoadCharacterData(AnimalType animalType) {
    Database::CharacterObjectSaveData row = CharacterRow(animalType);
    bool exists = false;
    if (Animal* animal = LiveAnimal(row.ObjectID, exists); animal && animal->IsLoaded()) {
        // A loaded character may hold changes that its row lacks, so it saves first and the row is
        // read again; the copy from before the save would be out of date.
        animal->SaveAnimalHierarchy();
        row = CharacterRow(animalType);
    }
    CombinedData combined;
    combined.CustomizedData = Animal::SaveDataExt_GetCustomizedData(RecordOf(row)->Extension);
    // The colours are filled in on the returned data alone; nothing is written back here.
    EnsureColors(combined.CustomizedData.Data);
    if (const AvatarCharacterConstantData* constant = LoadConstantData(animalType)) combined.ConstantData = *constant;
    return combined;
}

Animal* AvatarUtils::SaveCharacterDataAndApplyToAnimal(AnimalType animalType, const AvatarCharacterData& data,
                                                       const AvatarAccessoryPresetsData& presetsData) {
    Database::CharacterObjectSaveData row = CharacterRow(animalType);
    std::shared_ptr<SaveData> record = RecordOf(row);
    // The stored data is read first and then overwritten in part, so that fields not set here,
    // such as Usage and IsNew, keep their values.
    Animal2::Animal2CustomizedData customized = Animal::SaveDataExt_GetCustomizedData(record->Extension);
    customized.Data.CopyFrom(data);
    customized.PresetsData.CopyFrom(presetsData);
    customized.IsHidden = false;
    Animal::SaveDataExt_SetCustomizedData(record->Extension, customized);
    // The record goes back into the row before the row is written and synced, and both come before
    // the character in the scene is touched.
    row.SetSaveData(record);
    UserDB().UpdateCharacterData(std::span<const Database::CharacterObjectSaveData>(&row, 1));
    Database::GorbRecoverableDB::SyncCustomizedCharacter(row);

    bool exists = false;
    Animal* animal = LiveAnimal(row.ObjectID, exists);
    if (!animal) return nullptr;
    if (animal->IsLoaded()) {
        // A loaded character reloads its look now. One that is not loaded is handed the record
        // from its object row instead; if that row or its record is missing, the character is
        // still returned.
        animal->CC_LoadCustomizedData();
    } else if (std::optional<Database::ObjectSaveData> object = UserDB().FirstOrDefaultObject(row.ObjectID)) {
        if (std::shared_ptr<SaveData> saved = object->GetSaveData<std::shared_ptr<SaveData>>())
            animal->PeekSaveData(*saved);
    }
    return animal;
}

void AvatarUtils::DeleteCharacter(AnimalType animalType) {
    AvatarCharacterDefinition* definition = nullptr;
    // The definition supplies the default look, so without one nothing is reset. This case is
    // logged, while a missing character row throws further down.
    if (!AvatarVisualDatabase::Instance().TryGetCharacterDefinition(animalType, definition) || !definition) {
        const char* typeName = engine::EnumToName(animalType);
        GameLogger::LogError(
            ClassName, fmt::format("Cannot find definition for {}",
                                   typeName ? std::string(typeName) : std::to_string(static_cast<int>(animalType))));
        return;
    }
    Database::CharacterObjectSaveData row = CharacterRow(animalType);
    std::shared_ptr<SaveData> record = RecordOf(row);
    Animal2::Animal2CustomizedData customized = Animal::SaveDataExt_GetCustomizedData(record->Extension);
    customized.Data.CopyFrom(definition->Data);
    customized.PresetsData.Clear();
    customized.Usage = 0;
    customized.IsHidden = true;
    customized.IsNew = false;
    Animal::SaveDataExt_SetCustomizedData(record->Extension, customized);
    row.SetSaveData(record);
    UserDB().UpdateCharacterData(std::span<const Database::CharacterObjectSaveData>(&row, 1));

    bool exists = false;
    Animal* animal = LiveAnimal(row.ObjectID, exists);
    // The object is in the scene but is no character: the row has been reset by now, and the
    // objects below it are left alone.
    if (exists && !animal) return;
    if (animal && animal->IsLoaded()) {
        // Items come off before the look and pose change and are attached again afterwards.
        // Spawned items are not in this list, as they have left the scene.
        std::vector<ItemDraggable*> items = DetachOrDeleteItemsFrom(*animal);
        animal->CC_LoadCustomizedData();
        const SceneRootServices& services = SceneRootServices::Current();
        // The pose change sits between the event sent with false and the one sent with true. The
        // callback may be unset, so it is tested each time.
        if (services.SendEditModeEvent) services.SendEditModeEvent(*animal, false);
        animal->ExecuteCommand(Animal2::Commands::SetPose::GetStatic(AvatarPose::Normal));
        if (services.SendEditModeEvent) services.SendEditModeEvent(*animal, true);
        for (ItemDraggable* item : items)
            item->TryToAttach({}, {}, std::nullopt, true);
        return;
    }
    if (animal) animal->PeekSaveData(*record);
    RowSet below;
    UserDB().SubObjectsOf<Database::ObjectSaveData>(row.ObjectID, below, true);
    // A character absent from the scene has its own row orphaned too, while one that is present
    // but not loaded keeps its row. With a bag holding a hat below it, the first case orphans
    // three rows and the second two.
    if (!animal)
        below.push_back([&] {
            Database::ObjectSaveData self;
            self.ObjectID = row.ObjectID;
            return self;
        }());
    UserDB().UpdateOrphans(below.IDs);
}

std::vector<ItemDraggable*> AvatarUtils::DetachOrDeleteItemsFrom(Animal& animal) {
    std::vector<engine::Ref<ItemDraggable>> attached;
    animal.GetAttachedObjects(attached, false);
    // Items are taken off in the reverse of the order in which they were listed, and the returned
    // list has that reversed order too.
    std::reverse(attached.begin(), attached.end());
    std::vector<ItemDraggable*> detached;
    for (const engine::Ref<ItemDraggable>& item : attached) {
        // A reference that has become empty by its turn is skipped.
        if (!item) continue;
        if (item->NSSUserSpawned()) {
            // The ID is copied before the item is handed back, because the row still has to be
            // named after that.
            const Database::Guid id = item->NSSGetObjectID();
            LocalSceneManager::OrphanAndReturnListPieces(*item);
            UserDB().UpdateOrphan(id);
        } else {
            item->Detach();
            detached.push_back(item.Get());
        }
    }
    return detached;
}

} // namespace QV::Brel::Core::Avatar
