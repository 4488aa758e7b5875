/*
 * Holds the column lists that tie each row struct to the names, storage kinds and flags of its
 * columns, and writes the SQL text for tables and indexes. The lists feed both directions:
 * CreateTableStatements turns them into SQL through ColumnDefinition, CreateTableSql and
 * CreateIndexSql, while ColumnIndex::Read walks them to fill a struct from a result row. Each list
 * is a function-local static, built on the first call and then shared by reference.
 */
#include "scene/database/TableMapping.h"

#include "engine/storage/DatabaseError.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

namespace QV::Brel::Core::Database {

namespace {
// A column with these flags gets "primary key" in its definition and also a separate unique index
// statement, because CreateTableStatements acts on UniqueIndex independently of PrimaryKey.
constexpr ColumnFlags Key{.PrimaryKey = true, .UniqueIndex = true, .NotNull = true};
} // namespace

// The first mark goes in without a separator, so a count of 3 gives "?, ?, ?" and 0 gives an empty
// string.
std::string Detail::Placeholders(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += i == 0 ? "?" : ", ?";
    return text;
}

// A null cell gives the default Guid without parsing. Text that does not parse throws through
// ColumnIndex::Read, so the whole read stops rather than one field being skipped.
Guid Detail::IdFromCell(const engine::DbValue& value) {
    if (value.IsNull()) return Guid{};
    const std::string text = value.AsText();
    if (auto id = Guid::Parse(text)) return *id;
    throw std::runtime_error(fmt::format("\"{}\" is no id", text));
}

const std::vector<Column<DataVersion>>& Table<DataVersion>::Columns() {
    using R = DataVersion;
    // List order is the column order of the created table; reading goes by name and does not
    // depend on it.
    static const std::vector<Column<R>> columns{
        Field<R>("DBVersion", &R::DBVersion, {.PrimaryKey = true, .NotNull = true}),
        Field<R>("ExportDataVersion", &R::ExportDataVersion),
    };
    return columns;
}

const std::vector<Column<ObjectIDSaveData>>& Table<ObjectIDSaveData>::Columns() {
    using R = ObjectIDSaveData;
    // Indexed without UniqueIndex leads to a plain index, here named
    // "ObjectIDSaveData_ParentObjectID".
    static const std::vector<Column<R>> columns{
        Field<R>("ObjectID", &R::ObjectID, Key),
        Field<R>("ParentObjectID", &R::ParentObjectID, {.Indexed = true}),
    };
    return columns;
}

const std::vector<Column<ObjectSaveData>>& Table<ObjectSaveData>::Columns() {
    using R = ObjectSaveData;
    static const std::vector<Column<R>> columns{
        Field<R>("ObjectID", &R::ObjectID, Key),
        Field<R>("ParentObjectID", &R::ParentObjectID, {.Indexed = true}),
        Field<R>("ItemID", &R::ItemID),
        Field<R>("LocationID", &R::LocationID),
        Field<R>("DefaultLocationID", &R::DefaultLocationID),
        Field<R>("DefaultPathLength", &R::DefaultPathLength),
        Field<R>("AccessType", &R::AccessType),
        Field<R>("Data", &R::Data, {.NotNull = true}),
        Field<R>("AreaIndex", &R::AreaIndex),
    };
    return columns;
}

const std::vector<Column<UserObjectSaveData>>& Table<UserObjectSaveData>::Columns() {
    using R = UserObjectSaveData;
    static const std::vector<Column<R>> columns = [] {
        std::vector<Column<R>> all;
        // The getters and setters of the base list take ObjectSaveData references, so they work
        // here only while UserObjectSaveData converts to that type. Flags are copied too, which
        // gives this table its own key and indexes, and a column added to the base list appears
        // here as well.
        for (const Column<ObjectSaveData>& base : Table<ObjectSaveData>::Columns())
            all.push_back({base.Name, base.Kind, base.Flags, base.Get, base.Set});
        all.push_back(Field<R>("ResourcePath", &R::ResourcePath));
        all.push_back(Field<R>("Instantiated", &R::Instantiated));
        return all;
    }();
    return columns;
}

const std::vector<Column<UserSpawnedObject>>& Table<UserSpawnedObject>::Columns() {
    using R = UserSpawnedObject;
    static const std::vector<Column<R>> columns{
        Field<R>("ObjectID", &R::ObjectID, Key),
        Field<R>("ResourcePath", &R::ResourcePath),
        Field<R>("UserSpawnedObjectPreset", &R::UserSpawnedObjectPreset),
        Field<R>("Instantiated", &R::Instantiated),
    };
    return columns;
}

const std::vector<Column<AreaSaveData>>& Table<AreaSaveData>::Columns() {
    using R = AreaSaveData;
    static const std::vector<Column<R>> columns{
        Field<R>("ID", &R::ID, {.PrimaryKey = true, .AutoIncrement = true, .UniqueIndex = true, .NotNull = true}),
        Field<R>("ObjectID", &R::ObjectID),
        Field<R>("AreaGuid", &R::AreaGuid),
        Field<R>("AreaIndex", &R::AreaIndex),
        Field<R>("Data", &R::Data),
    };
    return columns;
}

const std::vector<Column<CharacterData>>& Table<CharacterData>::Columns() {
    using R = CharacterData;
    static const std::vector<Column<R>> columns{
        Field<R>("AnimalType", &R::AnimalType, Key),
        Field<R>("ObjectID", &R::ObjectID),
    };
    return columns;
}

const std::vector<Column<CharacterObjectSaveData>>& Table<CharacterObjectSaveData>::Columns() {
    using R = CharacterObjectSaveData;
    static const std::vector<Column<R>> columns{
        Field<R>("ObjectID", &R::ObjectID),
        Field<R>("ParentObjectID", &R::ParentObjectID),
        Field<R>("AnimalType", &R::AnimalType),
        Field<R>("Data", &R::Data),
    };
    return columns;
}

const std::vector<Column<CustomCharacterData>>& Table<CustomCharacterData>::Columns() {
    using R = CustomCharacterData;
    static const std::vector<Column<R>> columns{
        Field<R>("AnimalType", &R::AnimalType, Key),
        Field<R>("IsAnimal2", &R::IsAnimal2),
        Field<R>("Data", &R::Data),
    };
    return columns;
}

ColumnIndex::ColumnIndex(const engine::Statement& statement) {
    // try_emplace ignores a name already present: for the columns ObjectID, Data, ObjectID the map
    // holds 0 and 1, and position 2 is dropped.
    for (int i = 0; i < statement.ColumnCount(); ++i)
        _indexes.try_emplace(statement.ColumnName(i), i);
}

std::optional<int> ColumnIndex::Find(std::string_view name) const {
    // The map is keyed by std::string without a transparent hash, so the view has to be copied for
    // the lookup.
    auto found = _indexes.find(std::string(name));
    if (found == _indexes.end()) return std::nullopt;
    return found->second;
}

std::string ColumnDefinition(std::string_view name, ColumnKind kind, const ColumnFlags& flags) {
    std::string_view type = "integer";
    switch (kind) {
    case ColumnKind::Integer: type = "integer"; break;
    case ColumnKind::Id: type = "varchar(36)"; break;
    case ColumnKind::Text: type = "varchar(140)"; break;
    case ColumnKind::Bytes: type = "blob"; break;
    }
    // The order of the parts matters: "autoincrement" has to follow "primary key" directly.
    // AreaSaveData's ID becomes "ID" integer primary key autoincrement not null. Index flags add
    // nothing here.
    std::string text = fmt::format("\"{}\" {}", name, type);
    if (flags.PrimaryKey) text += " primary key";
    if (flags.AutoIncrement) text += " autoincrement";
    if (flags.NotNull || flags.PrimaryKey) text += " not null";
    return text;
}

std::string CreateTableSql(std::string_view table, std::span<const std::string> columnDefinitions) {
    // With "if not exists", a table already in the database keeps its old columns when a list
    // above changes.
    return fmt::format("create table if not exists \"{}\"(\n{}\n)", table, fmt::join(columnDefinitions, ",\n"));
}

std::string CreateIndexSql(std::string_view table, std::string_view column, bool unique) {
    // The table name is part of the index name, so ObjectID can be indexed in several tables
    // without a clash.
    return fmt::format("create {}index if not exists \"{}_{}\" on \"{}\"(\"{}\")", unique ? "unique " : "", table,
                       column, table, column);
}

} // namespace QV::Brel::Core::Database
