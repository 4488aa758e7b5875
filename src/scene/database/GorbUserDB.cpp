/*
 * Reads and updates the player's database through SQL statements, some fixed in the header and
 * some assembled here on first use. Saves of existing areas and objects go through Update, which
 * leaves identical rows unwritten and then checks that the row is there. Objects the player made
 * have a row in UserSpawnedObject as well as one in ObjectSaveData; SpawnedObjectRows writes the
 * latter so that the table's row order follows the save's walk. That class keeps state across one
 * walk, so it needs a Write for each row in order and then one Finish.
 */
#include "scene/database/GorbUserDB.h"

#include "engine/storage/Database.h"
#include "scene/database/BrelNSSConstants.h"
#include "scene/kernel/GameLogger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace QV::Brel::Core::Database {

namespace {

// Joins the columns into the body of a set clause: {"LocationID", "Data"} gives "LocationID =
// ?,Data = ?". The placeholders have no numbers, so values must be bound in the order of the
// columns, with the keys of the where clause last.
std::string SetString(const std::vector<std::string>& columns) {
    std::vector<std::string> parts;
    for (const std::string& column : columns)
        parts.push_back(column + " = ?");
    return fmt::format("{}", fmt::join(parts, ","));
}

} // namespace

const std::vector<std::string>& GorbUserDB::UpdateAreaSaveDataCols() {
    static const std::vector<std::string> columns{"Data"};
    return columns;
}

const std::string& GorbUserDB::UpdateAreaSaveDataSetString() {
    static const std::string text = SetString(UpdateAreaSaveDataCols());
    return text;
}

const std::string& GorbUserDB::CommandUpdateAreaSaveData() {
    static const std::string text =
        "update AreaSaveData set " + UpdateAreaSaveDataSetString() + "\twhere ObjectID = ?    and AreaIndex = ?";
    return text;
}

// The columns that change as an object moves or its state changes. Its item, default location,
// path length and access type are not among them.
const std::vector<std::string>& GorbUserDB::UpdateObjectSaveDataCols() {
    static const std::vector<std::string> columns{"LocationID", "Data", "AreaIndex", "ParentObjectID"};
    return columns;
}

const std::string& GorbUserDB::UpdateObjectSaveDataSetString() {
    static const std::string text = SetString(UpdateObjectSaveDataCols());
    return text;
}

const std::string& GorbUserDB::CommandUpdateObjectSaveData() {
    static const std::string text =
        "update ObjectSaveData set " + UpdateObjectSaveDataSetString() + " where ObjectID = ?";
    return text;
}

// An orphan is recognised by the fixed id OrphanObjectID in ParentObjectID, the same id that
// UpdateOrphan writes. It is put into the text as a literal, which leaves the location as the one
// value to bind. Rows with ItemID 0 are left out.
const std::string& GorbUserDB::CommandAllObjectsInOrphansOfDefaultLocation() {
    static const std::string text =
        "select a.* from ObjectSaveData a\twhere DefaultLocationID = ?" +
        fmt::format("\t  and {0} = '{1}'", "ParentObjectID", BrelNSSConstants::OrphanObjectID.ToString()) +
        "\t  and ItemID != 0\torder by DefaultPathLength asc";
    return text;
}

void GorbUserDB::Validate() {
    BrelDB::Validate();
    CreateTable<GeneralDBSaveData>();
}

// Without Create, a missing file makes the connection fail instead of leaving the player with a
// new, empty database.
void GorbUserDB::GetConnectionParameters(std::string& path, int& openFlags) {
    path = DBPath();
    openFlags = ReadWrite;
}

std::unique_ptr<GorbUserDB> GorbUserDB::Connect() {
    return BrelDBBase::Connect<GorbUserDB>(false);
}

std::unique_ptr<GorbUserDB> GorbUserDB::ConnectAsReadonly() {
    return BrelDBBase::Connect<GorbUserDB>(true);
}

std::string GorbUserDB::DBPath() {
    return GetSavePath(std::string(DBName) + std::string(DBExt));
}

// The upsert in CommandWriteUserSpawnedObject sets this limit. SQLite numbers a version as major *
// 1000000 + minor * 1000 + patch, so 3.24.0 is 3024000 and passes, while 3.23.1 is 3023001 and
// does not.
bool GorbUserDB::IsSupported() {
    return engine::Database::LibraryVersionNumber() > 3023999;
}

std::optional<GeneralDBSaveData> GorbUserDB::GetGeneralDBSaveData(std::string_view dataType) {
    return Find<GeneralDBSaveData>(std::string(dataType));
}

void GorbUserDB::UpdateDataVersion(const DataVersion& dataVersion) {
    BrelDBBase::Update(dataVersion);
}

// The left join leaves the spawn side null for objects without a spawn row, and those are the ones
// returned. Just ObjectID is selected, so do not rely on the holder's id in these rows.
std::vector<ObjectIDSaveData> GorbUserDB::AllNonUserSpawnedObjects() {
    engine::Statement statement = Conn->Query(CommandAllNonUserSpawnedObjects);
    return ReadRows<ObjectIDSaveData>(statement);
}

void GorbUserDB::Update(const AreaSaveData& areaSaveData) {
    // An area without a record is stored as a null cell. The statement compares with "is not",
    // which treats null as an ordinary value, so a change to or from null is noticed as well.
    const engine::DbValue data = areaSaveData.Data ? engine::DbValue(*areaSaveData.Data) : engine::DbValue(nullptr);
    const std::string id = areaSaveData.ObjectID.ToString();
    // A row that holds the same already is not written again; whether the area is there once is counted apart.
    Conn->Execute(CommandUpdateChangedAreaSaveData, {data, id, areaSaveData.AreaIndex});
    engine::Statement counted = Conn->Query(CommandCountAreaSaveData, {id, areaSaveData.AreaIndex});
    // A count without grouping yields one row even when nothing matches, so the column can be read
    // straight after this step.
    counted.Step();
    if (counted.Column(0).AsInt64() != 1)
        GameLogger::LogError(ClassName, fmt::format("Update AreaSaveData failed {0}/{1}",
                                                    areaSaveData.ObjectID.ToString(), areaSaveData.AreaIndex));
}

bool GorbUserDB::Update(const ObjectSaveData& objectSaveData) {
    const std::string id = objectSaveData.ObjectID.ToString();
    // The values follow the statement's numbered parameters: ?1 to ?4 serve both the assignment
    // and the comparison, and ?5 is the object's id.
    const int changed = Conn->Execute(CommandUpdateChangedObjectSaveData,
                                      {objectSaveData.LocationID, objectSaveData.Data, objectSaveData.AreaIndex,
                                       objectSaveData.ParentObjectID.ToString(), id});
    // The key is the object's id: one row at most, and none changed when it already held the same.
    if (changed == 1 || ObjectExists(objectSaveData.ObjectID)) return true;
    GameLogger::LogError(ClassName,
                         fmt::format("Update ObjectSaveData failed {0}", objectSaveData.ObjectID.ToString()));
    return false;
}

void GorbUserDB::Write(const UserSpawnedObject& row) {
    // The columns in the table's order, as the statement names them, in the forms every other write stores.
    std::vector<engine::DbValue> values;
    // The statement fixes four parameters in this order, so a column added to or moved in the
    // table description needs the same change there.
    for (const Column<UserSpawnedObject>& column : Table<UserSpawnedObject>::Columns())
        values.push_back(column.Get(row));
    engine::Statement statement = Conn->Prepare(CommandWriteUserSpawnedObject);
    statement.Bind(values);
    statement.Execute();
}

// A row is kept while every row before it was kept, its stored columns are equal and its rowid is
// above the last kept one. The first row that fails ends this for the rest of the walk: later rows
// are written even when unchanged, because they have to stand after it.
void SpawnedObjectRows::Write(const ObjectSaveData& row) {
    // Every row is remembered, kept or not, since Finish may have to write them all again.
    _walked.push_back(row);
    if (_keeping) {
        engine::Statement stored =
            _db.Conn->Query("select rowid, * from ObjectSaveData where ObjectID = ?", {row.ObjectID.ToString()});
        if (stored.Step()) {
            const std::int64_t rowid = stored.Column(0).AsInt64();
            bool same = !_lastKept || rowid > *_lastKept;
            // Columns are looked up by name because the query puts rowid in front of them.
            for (const Column<ObjectSaveData>& column : Table<ObjectSaveData>::Columns())
                same = same && stored.Column(column.Name) == column.Get(row);
            if (same) {
                if (!_firstKept) _firstKept = rowid;
                _lastKept = rowid;
                ++_kept;
                return;
            }
        }
        _keeping = false;
    }
    _db.InsertOrReplace(row);
    ++_written;
}

// Suppose A and B hold rowids 4 and 5 and both are kept. If the table ends there, the count from 4
// on is 2, equal to 2 kept + 0 written. If a row outside the walk has rowid 6, the count is 3, so
// A and B are written again and land after it. With nothing kept, Write has already written the
// whole walk in order.
void SpawnedObjectRows::Finish() {
    if (!_firstKept) return;
    // From the first row kept on, the table must hold just the kept rows and those written after them.
    engine::Statement after = _db.Conn->Query("select count(*) from ObjectSaveData where rowid >= ?", {*_firstKept});
    after.Step();
    if (after.Column(0).AsInt64() == static_cast<std::int64_t>(_kept + _written)) return;
    for (const ObjectSaveData& row : _walked)
        _db.InsertOrReplace(row);
}

int GorbUserDB::RemoveObjectSaveData(const Guid& objectID) {
    return Delete<ObjectSaveData>(objectID.ToString());
}

// Touches the spawn row alone. An object row that outlives it is from then on listed by
// AllNonUserSpawnedObjects.
int GorbUserDB::RemoveUserSpawnedObject(const Guid& objectID) {
    return Delete<UserSpawnedObject>(objectID.ToString());
}

void GorbUserDB::UpdateOrphan(const Guid& objectID) {
    Conn->Execute(CommandUpdateOrphan, {BrelNSSConstants::OrphanObjectID.ToString(), objectID.ToString()});
}

// Runs one statement per id; a caller that needs all or none must hold a transaction around the
// call.
void GorbUserDB::UpdateOrphans(std::span<const Guid> objectIDs) {
    for (const Guid& id : objectIDs)
        UpdateOrphan(id);
}

std::vector<ObjectSaveData> GorbUserDB::AllOrphanObjectsInDefaultLocation(int locationID) {
    engine::Statement statement = Conn->Query(CommandAllObjectsInOrphansOfDefaultLocation(), {locationID});
    return ReadRows<ObjectSaveData>(statement);
}

// Replaces the save record and nothing else. An id without a row changes nothing and is not
// reported.
void GorbUserDB::UpdateCharacterData(std::span<const CharacterObjectSaveData> rows) {
    for (const CharacterObjectSaveData& row : rows)
        Conn->Execute(CommandUpdateCharacterData, {row.Data, row.ObjectID.ToString()});
}

std::vector<UserSpawnedObject> GorbUserDB::GetAllUserSpawnedObjects() {
    engine::Statement statement = Conn->Query("select * from UserSpawnedObject");
    return ReadRows<UserSpawnedObject>(statement);
}

std::vector<ObjectSaveData> GorbUserDB::GetAllUserObjectSaveData() {
    return AllObjects();
}

} // namespace QV::Brel::Core::Database
