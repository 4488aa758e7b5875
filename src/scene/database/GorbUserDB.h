#pragma once

#include "scene/database/BrelDB.h"
#include "scene/database/GeneralDBSaveData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QV::Brel::Core::Database {

/// The player's own copy of the game database, opened read-write; the scene saves update it.
class GorbUserDB : public BrelDB {
public:
    static constexpr std::string_view ClassName = "GorbUserDB";
    static constexpr std::string_view DBName = "GorbUserDB";

    static constexpr std::string_view CommandAllNonUserSpawnedObjects =
        "select a.ObjectID from ObjectSaveData as a\tleft join UserSpawnedObject as b\t\ton a.ObjectID = "
        "b.ObjectID\twhere b.ObjectID is null";
    static const std::vector<std::string>& UpdateAreaSaveDataCols();
    static const std::string& UpdateAreaSaveDataSetString();
    static const std::string& CommandUpdateAreaSaveData();
    static const std::vector<std::string>& UpdateObjectSaveDataCols();
    static const std::string& UpdateObjectSaveDataSetString();
    static const std::string& CommandUpdateObjectSaveData();
    static constexpr std::string_view CommandUpdateOrphan =
        "update ObjectSaveData\tset LocationID = DefaultLocationID,\t\tParentObjectID = ?,\t\tAreaIndex = 0\twhere "
        "ObjectID = ?";
    static const std::string& CommandAllObjectsInOrphansOfDefaultLocation();
    static constexpr std::string_view CommandUpdateCharacterData =
        "update ObjectSaveData\tset Data = ?\twhere ObjectID = ?";
    // As the update above, but a row that already holds these values is left unwritten: a save walks every object,
    // and most have not changed since the last.
    static constexpr std::string_view CommandUpdateChangedObjectSaveData =
        "update ObjectSaveData set LocationID = ?1, Data = ?2, AreaIndex = ?3, ParentObjectID = ?4 where ObjectID = ?5 "
        "and (LocationID is not ?1 or Data is not ?2 or AreaIndex is not ?3 or ParentObjectID is not ?4)";
    static constexpr std::string_view CommandUpdateChangedAreaSaveData =
        "update AreaSaveData set Data = ?1 where ObjectID = ?2 and AreaIndex = ?3 and Data is not ?1";
    static constexpr std::string_view CommandCountAreaSaveData =
        "select count(*) from AreaSaveData where ObjectID = ? and AreaIndex = ?";
    static constexpr std::string_view CommandWriteUserSpawnedObject =
        "insert into UserSpawnedObject(ObjectID, ResourcePath, UserSpawnedObjectPreset, Instantiated) "
        "values (?1, ?2, ?3, ?4) on conflict(ObjectID) do update set ResourcePath = ?2, UserSpawnedObjectPreset = ?3, "
        "Instantiated = ?4 where ResourcePath is not ?2 or UserSpawnedObjectPreset is not ?3 or Instantiated is not ?4";

    void Validate() override;
    void GetConnectionParameters(std::string& path, int& openFlags) override;

    // The file must exist: the launch makes it as a copy of the game database.
    static std::unique_ptr<GorbUserDB> Connect();
    static std::unique_ptr<GorbUserDB> ConnectAsReadonly();
    static std::string DBPath();
    /// The statements need SQLite 3.24.0 or later.
    static bool IsSupported();

    using BrelDBBase::Update;

    std::optional<GeneralDBSaveData> GetGeneralDBSaveData(std::string_view dataType);
    /// The row with the same schema version takes the given stamp.
    void UpdateDataVersion(const DataVersion& dataVersion);
    std::vector<ObjectIDSaveData> AllNonUserSpawnedObjects();
    /// Writes the area's record; an area that is not there exactly once is logged and left alone.
    void Update(const AreaSaveData& areaSaveData);
    /// Writes where the object is and its record; false, logged, when the object has no row.
    bool Update(const ObjectSaveData& objectSaveData);
    /// The object's row of what the player made, added or changed; one that holds the same is left as it is.
    void Write(const UserSpawnedObject& row);
    int RemoveObjectSaveData(const Guid& objectID);
    int RemoveUserSpawnedObject(const Guid& objectID);
    /// Back to its default location, with no holder, in area 0.
    void UpdateOrphan(const Guid& objectID);
    void UpdateOrphans(std::span<const Guid> objectIDs);
    /// Items without a holder whose default location is this one, shallowest first.
    std::vector<ObjectSaveData> AllOrphanObjectsInDefaultLocation(int locationID);
    void UpdateCharacterData(std::span<const CharacterObjectSaveData> rows);

    [[deprecated("every row at once; nothing needs it")]] std::vector<UserSpawnedObject> GetAllUserSpawnedObjects();
    [[deprecated("every row at once; nothing needs it")]] std::vector<ObjectSaveData> GetAllUserObjectSaveData();
};

/// Writes the object rows of what the player made, in the order a save walks them. Such rows come back in the order
/// they were last written, and a save used to write every one again, which left them in its walk's order after every
/// other row. This leaves alone the rows at the start of the walk that hold the same already, while they stand in
/// that order at the end of the table; `Finish` writes them all again when the table would not end as before.
class SpawnedObjectRows {
public:
    explicit SpawnedObjectRows(GorbUserDB& db) : _db(db) {}
    void Write(const ObjectSaveData& row);
    // After the walk, inside its transaction.
    void Finish();

private:
    GorbUserDB& _db;
    std::vector<ObjectSaveData> _walked;
    std::optional<std::int64_t> _firstKept, _lastKept;
    std::size_t _kept = 0, _written = 0;
    bool _keeping = true;
};

} // namespace QV::Brel::Core::Database
