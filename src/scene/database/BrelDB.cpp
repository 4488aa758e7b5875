/*
 * Runs the lookups and deletes on saved objects, their areas, characters and player spawns, which
 * are tied together by ObjectID. Queries go through Conn, so the connection has to be open first;
 * the static Connect opens it and then calls Validate, which creates the tables the queries name.
 * Values are bound to the question marks, and the rows are read into structs before the method
 * returns.
 */
#include "scene/database/BrelDB.h"

namespace QV::Brel::Core::Database {

const std::string& BrelDB::FindCharacterString() {
    // Built on the first call and kept, so the returned reference stays valid. The leading tab
    // separates the added clause from the join's last column name.
    static const std::string text = std::string(CharacterSaveDataSelectSqlString) + "\twhere AnimalType = ?\tlimit 1";
    return text;
}

void BrelDB::Validate() {
    BrelDBBase::Validate();
    CreateTable<DataVersion>();
    CreateTable<ObjectSaveData>();
    CreateTable<AreaSaveData>();
    CreateTable<CharacterData>();
    CreateTable<UserSpawnedObject>();
}

// The query sets no order, so it relies on the table holding a single row.
std::optional<DataVersion> BrelDB::GetDataVersion() {
    engine::Statement statement = Conn->Query("select * from DataVersion limit 1");
    return ReadFirstRow<DataVersion>(statement);
}

std::vector<ObjectSaveData> BrelDB::AllObjects() {
    engine::Statement statement = Conn->Query("select * from ObjectSaveData");
    return ReadRows<ObjectSaveData>(statement);
}

std::vector<AreaSaveData> BrelDB::AllAreas() {
    engine::Statement statement = Conn->Query("select * from AreaSaveData");
    return ReadRows<AreaSaveData>(statement);
}

std::optional<ObjectSaveData> BrelDB::FirstOrDefaultObject(const Guid& objectID) {
    return Find<ObjectSaveData>(objectID.ToString());
}

std::optional<AreaSaveData> BrelDB::FirstOrDefaultArea(const Guid& objectID, int areaIndex) {
    engine::Statement statement = Conn->Query("select * from AreaSaveData where ObjectID = ? and AreaIndex = ? limit 1",
                                              {objectID.ToString(), areaIndex});
    return ReadFirstRow<AreaSaveData>(statement);
}

bool BrelDB::ObjectExists(const Guid& id) {
    // Only the presence of a row matters, so the query selects a constant and stops at the first
    // match.
    return Conn->Query("select 1 from ObjectSaveData where ObjectID = ? limit 1", {id.ToString()}).Step();
}

bool BrelDB::AreaExists(int id) {
    return Conn->Query("select 1 from AreaSaveData where ID = ? limit 1", {id}).Step();
}

bool BrelDB::CharacterExists(AnimalType animalType) {
    return Conn->Query("select 1 from CharacterData where AnimalType = ? limit 1", {static_cast<int>(animalType)})
        .Step();
}

std::vector<ObjectSaveData> BrelDB::AllItems(int itemID) {
    engine::Statement statement = Conn->Query("select * from ObjectSaveData where ItemID = ?", {itemID});
    return ReadRows<ObjectSaveData>(statement);
}

// The rows carry just the ids, which is enough to hand them to DeleteObjectSaveData.
std::vector<ObjectIDSaveData> BrelDB::AllObjectsInLocation(int locationID) {
    engine::Statement statement = Conn->Query(CommandAllObjectsInLocation, {locationID});
    return ReadRows<ObjectIDSaveData>(statement);
}

// The left join keeps objects that have no player-spawn row.
std::vector<UserObjectSaveData> BrelDB::ObjectsInArea(const Guid& parentObjectID, int areaIndex) {
    engine::Statement statement = Conn->Query(ObjectsInAreaCmdString, {parentObjectID.ToString(), areaIndex});
    return ReadRows<UserObjectSaveData>(statement);
}

// The inner join needs an object row too, so this can come back empty for an animal that
// CharacterExists reports as present.
std::optional<CharacterObjectSaveData> BrelDB::FindCharacter(AnimalType animalType) {
    engine::Statement statement = Conn->Query(FindCharacterString(), {static_cast<int>(animalType)});
    return ReadFirstRow<CharacterObjectSaveData>(statement);
}

void BrelDB::DeleteObjectSaveData(std::span<const ObjectSaveData> rows) {
    for (const ObjectSaveData& row : rows)
        DeleteObjectSaveData(row.ObjectID);
}

void BrelDB::DeleteObjectSaveData(std::span<const ObjectIDSaveData> rows) {
    for (const ObjectIDSaveData& row : rows)
        DeleteObjectSaveData(row.ObjectID);
}

// Objects whose parent is this one are not touched by these statements; SubObjectIDsOf can collect
// them for the same delete. No transaction is begun here, so the four deletes are undone together
// only inside one the caller has begun.
void BrelDB::DeleteObjectSaveData(const Guid& objectID) {
    const std::string id = objectID.ToString();
    Delete<ObjectSaveData>(id);
    // Matched on ObjectID and not on the table's key, since one object can have several areas.
    Conn->Execute(CommandDeleteAreaSaveDataString, {id});
    Conn->Execute(CommandDeleteCharacterDataString, {id});
    Delete<UserSpawnedObject>(id);
}

} // namespace QV::Brel::Core::Database
