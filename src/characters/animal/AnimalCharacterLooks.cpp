/*
 * Moves a customised look in and out of a character row as serialized bytes. Each call decodes the
 * row, lets Animal's static helpers reach the look inside the record's extension, and hands back
 * fresh bytes, so the blob passed in is left unchanged.
 */
#include "characters/animal/AnimalCharacterLooks.h"

#include <stdexcept>

#include "characters/animal/Animal.h"
#include "scene/saveable/MySerializer.h"

namespace QV::Brel::Core {

namespace {

// Throws on bytes that yield a null record, so callers can dereference the result without a test.
std::shared_ptr<SaveData> Decode(const engine::Blob& saveData) {
    auto record = MySerializer::Deserialize<std::shared_ptr<SaveData>>(saveData);
    if (!record) throw std::runtime_error("a character row holds no record");
    return record;
}

} // namespace

engine::Blob AnimalCharacterLooks::WithCustomizedData(const engine::Blob& saveData,
                                                      const engine::Blob& customizedData) {
    std::shared_ptr<SaveData> record = Decode(saveData);
    // The look is stored in the extension, so a record without one gets an empty one first.
    if (!record->Extension) record->Extension = std::make_shared<KeyValueSaveDataExt>();
    Animal::SaveDataExt_SetCustomizedData(record->Extension,
                                          MySerializer::Deserialize<Animal2::Animal2CustomizedData>(customizedData));
    return MySerializer::Serialize(record);
}

engine::Blob AnimalCharacterLooks::CustomizedDataOf(const engine::Blob& saveData) {
    return MySerializer::Serialize(Animal::SaveDataExt_GetCustomizedData(Decode(saveData)->Extension));
}

// The decoded record is dropped; only the exception matters.
void AnimalCharacterLooks::CheckSaveData(const engine::Blob& saveData) {
    Decode(saveData);
}

} // namespace QV::Brel::Core
