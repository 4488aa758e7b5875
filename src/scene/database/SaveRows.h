#pragma once

#include "engine/reflect/Json.h"
#include "engine/storage/DbValue.h"
#include "scene/ids/AnimalType.h"
#include "scene/saveable/ContentAccessType.h"
#include "scene/saveable/Guid.h"
#include "scene/saveable/MySerializer.h"

#include <cstddef>
#include <optional>
#include <string>

namespace QV::Brel::Core::Database {

/// How a player-spawned object was set up when it was spawned.
enum class UserSpawnedObjectPreset : int { None = 0, BasicPreset = 1 };

/// The schema version of a database and the export stamp of the game data it came from.
struct DataVersion {
    DataVersion() = default;
    DataVersion(int dbVersion, int exportDataVersion) : DBVersion(dbVersion), ExportDataVersion(exportDataVersion) {}

    int DBVersion = 0;
    int ExportDataVersion = 0;
};

/// The ids of a saved object and of its holder; also the row of queries that return only ids.
struct ObjectIDSaveData {
    Guid ObjectID;
    Guid ParentObjectID;
};

/// Reads a save blob in the binary form that the save serializer currently uses.
template <class Record>
Record DecodeSaveBlob(const engine::Blob& bytes) {
    return MySerializer::Deserialize<Record>(bytes);
}

/// One saved scene object: where it is, what holds it, and its save record.
struct ObjectSaveData : ObjectIDSaveData {
    int ItemID = 0;
    int LocationID = 0;
    int DefaultLocationID = 0;
    int DefaultPathLength = 0;
    Core::ContentAccessType AccessType{};
    engine::Blob Data;
    int AreaIndex = 0;

    // Throws on bytes that do not decode.
    template <class Record>
    Record GetSaveData() const {
        return DecodeSaveBlob<Record>(Data);
    }
    template <class Record>
    void SetSaveData(const Record& record) {
        Data = MySerializer::Serialize(record);
    }
};

/// An object row joined with its player-spawn row, when it has one.
struct UserObjectSaveData : ObjectSaveData {
    std::string ResourcePath;
    bool Instantiated = false;
};

/// An object that the player spawned, and the template it came from.
struct UserSpawnedObject {
    Guid ObjectID;
    std::string ResourcePath;
    Database::UserSpawnedObjectPreset UserSpawnedObjectPreset = Database::UserSpawnedObjectPreset::None;
    bool Instantiated = false;
};

/// The saved state of one area of an object.
struct AreaSaveData {
    int ID = 0;
    Guid ObjectID;
    Guid AreaGuid;
    int AreaIndex = 0;
    // A null cell: the area has no record.
    std::optional<engine::Blob> Data;

    template <class Record>
    std::optional<Record> GetSaveData() const {
        if (!Data) return std::nullopt;
        return DecodeSaveBlob<Record>(*Data);
    }
    template <class Record>
    void SetSaveData(const Record& record) {
        Data = MySerializer::Serialize(record);
    }
};

/// Which object row a character type lives in.
struct CharacterData {
    Core::AnimalType AnimalType{};
    Guid ObjectID;
};

/// A character's object id, type and save record, from the object-character join.
struct CharacterObjectSaveData : ObjectIDSaveData {
    Core::AnimalType AnimalType{};
    engine::Blob Data;

    template <class Record>
    Record GetSaveData() const {
        return DecodeSaveBlob<Record>(Data);
    }
    template <class Record>
    void SetSaveData(const Record& record) {
        Data = MySerializer::Serialize(record);
    }
};

/// The kept look of a customisable character.
struct CustomCharacterData {
    Core::AnimalType AnimalType{};
    bool IsAnimal2 = true;
    engine::Blob Data;

    template <class Look>
    Look GetAnimal2CustomData() const {
        return DecodeSaveBlob<Look>(Data);
    }
    template <class Look>
    void SetAnimal2CustomizedData(const Look& look) {
        Data = MySerializer::Serialize(look);
    }
};

/// Rows are the same object when their object ids are; the holder does not count.
struct ObjectIDSaveDataComparer {
    bool operator()(const ObjectIDSaveData& a, const ObjectIDSaveData& b) const { return a.ObjectID == b.ObjectID; }
    bool operator()(const ObjectIDSaveData* a, const ObjectIDSaveData* b) const {
        if (!a || !b) return a == b;
        return (*this)(*a, *b);
    }
    std::size_t operator()(const ObjectIDSaveData& row) const { return std::hash<Guid>{}(row.ObjectID); }
};

} // namespace QV::Brel::Core::Database
