/*
 * Stashes a character's look in the key-value extension of its save record and brings it back
 * later. Both commands read the record, work on the entry under their key and hand the record back
 * through ApplySaveData, so they pair up only when their keys match.
 */
#include "characters/animal/commands/Animal2SaveDataCommand.h"

#include "characters/animal/Animal.h"
#include "characters/commands/AvatarLookCommands.h"
#include "characters/utils/AvatarUtils.h"
#include "scene/saveable/SaveData.h"

namespace QV::Brel::Core::Animal2::Commands {

void Animal2SaveDataCommand::Accept(Animal& animal) {
    std::shared_ptr<SaveData> saveData = animal.GetSaveData();
    // A missing extension and one of another kind both give null, which ends the command with
    // nothing changed.
    auto* ext = dynamic_cast<KeyValueSaveDataExt*>(saveData->Extension.get());
    if (!ext || ext->ContainsKey(AnimalSaveDataKey)) return;
    // The snapshot starts from the whole look, age included, and takes what the rig draws now.
    Avatar::AvatarCharacterData snapshot;
    snapshot.CopyFrom(animal.CustomizedData().Data);
    Avatar::Commands::AvatarUpdateData update(snapshot);
    animal.ExecuteCommand(update);
    ext->AddOrUpdate(AnimalSaveDataKey, snapshot);
    animal.ApplySaveData(*saveData);
}

void Animal2ResumeVisualCommand::Accept(Animal& animal) {
    std::shared_ptr<SaveData> saveData = animal.GetSaveData();
    Avatar::AvatarCharacterData snapshot;
    auto* ext = dynamic_cast<KeyValueSaveDataExt*>(saveData->Extension.get());
    if (!ext || !ext->TryGetValue(AnimalSaveDataKey, snapshot)) return;
    Avatar::AvatarUtils::SaveCharacterDataAndApplyToAnimal(animal.GetAnimalType(), snapshot,
                                                           Avatar::AvatarAccessoryPresetsData{});
    // Read anew, since the first record was taken before the look was restored. Removing the entry
    // lets a later snapshot be stored under the same key.
    std::shared_ptr<SaveData> restored = animal.GetSaveData();
    if (auto* restoredExt = dynamic_cast<KeyValueSaveDataExt*>(restored->Extension.get()))
        restoredExt->Remove(AnimalSaveDataKey);
    animal.ApplySaveData(*restored);
}

} // namespace QV::Brel::Core::Animal2::Commands
