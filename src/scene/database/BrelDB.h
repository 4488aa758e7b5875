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

    /// Every object below the root, level after level; the flag is accepted and has no effect.
    template <class T, class Collection>
    void SubObjectIDsOf(const Guid& rootObjectID, Collection& collection, bool traverseToChildren);
    /// The children of the root, and their descendants when `traverseToChildren` is set.
    template <class T, class Collection>
    void SubObjectsOf(const Guid& rootObjectID, Collection& collection, bool traverseToChildren);

private:
    template <class T>
    static std::string WithTable(std::string_view sql);
    void DeleteObjectSaveData(const Guid& objectID);
};

template <class T>
std::vector<T> BrelDB::AllCharacters() {
    engine::Statement statement = Conn->Query(CharacterSaveDataSelectSqlString);
    return ReadRows<T>(statement);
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
