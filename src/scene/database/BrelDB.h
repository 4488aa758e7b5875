#pragma once

#include "scene/database/BrelDBBase.h"
#include "scene/database/SaveRows.h"
#include "scene/database/TableMapping.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QV::Brel::Core::Database {

/// The scene tables and their queries, shared by the user and the game database.
class BrelDB : public BrelDBBase {
public:
    // The statements keep their tabs: they are compared as written.
    static constexpr std::string_view CharacterSaveDataSelectSqlString =
        "select * from ObjectSaveData a\t inner join CharacterData b\t\t\t on a.ObjectID = b.ObjectID";
    static constexpr std::string_view ObjectsInAreaCmdString =
        "select a.*, b.ResourcePath, b.Instantiated from ObjectSaveData a\t left join UserSpawnedObject b\t\t\t on "
        "a.ObjectID = b.ObjectID\twhere ParentObjectID = ? and AreaIndex = ?";
    static constexpr std::string_view CommandDeleteAreaSaveDataString = "delete from AreaSaveData where ObjectID = ?";
    static constexpr std::string_view CommandDeleteCharacterDataString = "delete from CharacterData where ObjectID = ?";
    static constexpr std::string_view CommandAllObjectsInLocation =
        "select ObjectID from ObjectSaveData\twhere LocationID = ?";
    static constexpr std::string_view TableString = "[table]";
    static constexpr std::string_view CommandSubObjectIDsOf =
        "select ObjectID, ParentObjectID from [table]\twhere ParentObjectID = ?";
    static constexpr std::string_view CommandSubObjectsOf = "select * from [table]\twhere ParentObjectID = ?";
    static const std::string& FindCharacterString();

    void Validate() override;

    std::optional<DataVersion> GetDataVersion();
    std::vector<ObjectSaveData> AllObjects();
    std::vector<AreaSaveData> AllAreas();
    std::optional<ObjectSaveData> FirstOrDefaultObject(const Guid& objectID);
    std::optional<AreaSaveData> FirstOrDefaultArea(const Guid& objectID, int areaIndex);
    bool ObjectExists(const Guid& id);
    bool AreaExists(int id);
    bool CharacterExists(AnimalType animalType);
    std::vector<ObjectSaveData> AllItems(int itemID);
    std::vector<ObjectIDSaveData> AllObjectsInLocation(int locationID);
    /// The objects in one area of the object with the saved id `parentObjectID`.
    std::vector<UserObjectSaveData> ObjectsInArea(const Guid& parentObjectID, int areaIndex);
    std::optional<CharacterObjectSaveData> FindCharacter(AnimalType animalType);
    /// T is CharacterObjectSaveData or CharacterData; a character whose object row is missing is left out.
    template <class T>
    std::vector<T> AllCharacters();
    /// Each object with its areas, its character row and its player-spawn row.
    void DeleteObjectSaveData(std::span<const ObjectSaveData> rows);
    void DeleteObjectSaveData(std::span<const ObjectIDSaveData> rows);

    /// Rows added; a numbered key is left to the database and written back into `row`.
    template <class T>
    int Insert(T& row);
    template <class T>
    int Insert(const T& row) {
        T copy = row;
        return Insert(copy);
    }
    /// Rows written; a row with the same key is replaced.
    template <class T>
    int InsertOrReplace(const T& row);
    /// Rows changed: every other column of the row with the same key.
    template <class T>
    int Update(const T& row);
    template <class T>
    std::optional<T> Find(const engine::DbValue& key);
    template <class T>
    int Delete(const engine::DbValue& key);
    template <class T>
    void DeleteAll();

    /// Every object below the root, level after level; the flag is accepted and has no effect.
    template <class T, class Collection>
    void SubObjectIDsOf(const Guid& rootObjectID, Collection& collection, bool traverseToChildren);
    /// The children of the root, and their descendants when `traverseToChildren` is set.
    template <class T, class Collection>
    void SubObjectsOf(const Guid& rootObjectID, Collection& collection, bool traverseToChildren);

private:
    template <class T>
    static std::string WithTable(std::string_view sql);
    template <class T>
    static const Column<T>& KeyColumn();
    void DeleteObjectSaveData(const Guid& objectID);
};

template <class T>
std::vector<T> BrelDB::AllCharacters() {
    engine::Statement statement = Conn->Query(CharacterSaveDataSelectSqlString);
    return ReadRows<T>(statement);
}

template <class T>
const Column<T>& BrelDB::KeyColumn() {
    for (const Column<T>& column : Table<T>::Columns())
        if (column.Flags.PrimaryKey) return column;
    throw std::logic_error(std::string(Table<T>::Name) + " has no primary key");
}

template <class T>
int BrelDB::Insert(T& row) {
    std::vector<std::string_view> names;
    std::vector<engine::DbValue> values;
    const Column<T>* numbered = nullptr;
    for (const Column<T>& column : Table<T>::Columns()) {
        if (column.Flags.AutoIncrement) {
            numbered = &column;
            continue;
        }
        names.push_back(column.Name);
        values.push_back(column.Get(row));
    }
    const std::string sql = fmt::format("insert into \"{}\"(\"{}\") values ({})", Table<T>::Name,
                                        fmt::join(names, "\", \""), Detail::Placeholders(names.size()));
    engine::Statement statement = Conn->Prepare(sql);
    statement.Bind(values);
    const int added = statement.Execute();
    if (numbered && added > 0) numbered->Set(row, engine::DbValue(static_cast<long long>(Conn->LastInsertId())));
    return added;
}

template <class T>
int BrelDB::InsertOrReplace(const T& row) {
    std::vector<std::string_view> names;
    std::vector<engine::DbValue> values;
    for (const Column<T>& column : Table<T>::Columns()) {
        names.push_back(column.Name);
        values.push_back(column.Get(row));
    }
    const std::string sql = fmt::format("insert or replace into \"{}\"(\"{}\") values ({})", Table<T>::Name,
                                        fmt::join(names, "\", \""), Detail::Placeholders(names.size()));
    engine::Statement statement = Conn->Prepare(sql);
    statement.Bind(values);
    return statement.Execute();
}

template <class T>
int BrelDB::Update(const T& row) {
    const Column<T>& key = KeyColumn<T>();
    std::vector<std::string> sets;
    std::vector<engine::DbValue> values;
    for (const Column<T>& column : Table<T>::Columns()) {
        if (&column == &key) continue;
        sets.push_back(fmt::format("\"{}\" = ?", column.Name));
        values.push_back(column.Get(row));
    }
    values.push_back(key.Get(row));
    const std::string sql =
        fmt::format("update \"{}\" set {} where \"{}\" = ?", Table<T>::Name, fmt::join(sets, ", "), key.Name);
    engine::Statement statement = Conn->Prepare(sql);
    statement.Bind(values);
    return statement.Execute();
}

template <class T>
std::optional<T> BrelDB::Find(const engine::DbValue& key) {
    const std::string sql =
        fmt::format("select * from \"{}\" where \"{}\" = ? limit 1", Table<T>::Name, KeyColumn<T>().Name);
    engine::Statement statement = Conn->Query(sql, {key});
    return ReadFirstRow<T>(statement);
}

template <class T>
int BrelDB::Delete(const engine::DbValue& key) {
    const std::string sql = fmt::format("delete from \"{}\" where \"{}\" = ?", Table<T>::Name, KeyColumn<T>().Name);
    return Conn->Execute(sql, {key});
}

template <class T>
void BrelDB::DeleteAll() {
    Conn->Execute(std::string("delete from ") + std::string(Table<T>::Name));
}

template <class T>
std::string BrelDB::WithTable(std::string_view sql) {
    std::string text(sql);
    text.replace(text.find(TableString), TableString.size(), Table<T>::Name);
    return text;
}

template <class T, class Collection>
void BrelDB::SubObjectIDsOf(const Guid& rootObjectID, Collection& collection, bool traverseToChildren) {
    std::vector<ObjectIDSaveData> children;
    {
        engine::Statement statement = Conn->Query(WithTable<T>(CommandSubObjectIDsOf), {rootObjectID.ToString()});
        children = ReadRows<ObjectIDSaveData>(statement);
    }
    for (const ObjectIDSaveData& child : children)
        collection.push_back(child);
    for (const ObjectIDSaveData& child : children)
        SubObjectIDsOf<T>(child.ObjectID, collection, traverseToChildren);
}

template <class T, class Collection>
void BrelDB::SubObjectsOf(const Guid& rootObjectID, Collection& collection, bool traverseToChildren) {
    std::vector<T> children;
    {
        engine::Statement statement = Conn->Query(WithTable<T>(CommandSubObjectsOf), {rootObjectID.ToString()});
        children = ReadRows<T>(statement);
    }
    for (const T& child : children)
        collection.push_back(child);
    if (!traverseToChildren) return;
    for (const T& child : children)
        SubObjectsOf<T>(child.ObjectID, collection, true);
}

} // namespace QV::Brel::Core::Database
