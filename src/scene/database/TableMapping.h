#pragma once

#include "engine/storage/DbValue.h"
#include "engine/storage/Statement.h"
#include "scene/database/SaveRows.h"
#include "scene/saveable/Guid.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace QV::Brel::Core::Database {

/// How a field is stored: "integer", "varchar(36)" for ids, "varchar(140)" for text, "blob" for bytes.
enum class ColumnKind { Integer, Id, Text, Bytes };

struct ColumnFlags {
    bool PrimaryKey = false;
    // Numbered by the database on insert; never written.
    bool AutoIncrement = false;
    bool Indexed = false;
    bool UniqueIndex = false;
    bool NotNull = false;
};

/// One column of a row type: its name, storage and the way to the field.
template <class Row>
struct Column {
    std::string_view Name;
    ColumnKind Kind;
    ColumnFlags Flags;
    std::function<engine::DbValue(const Row&)> Get;
    std::function<void(Row&, const engine::DbValue&)> Set;
};

namespace Detail {
// "?, ?, ?" for `count` values.
std::string Placeholders(std::size_t count);

// Throws when an id cell holds no id: a damaged row must not read as the empty id.
Guid IdFromCell(const engine::DbValue& value);

template <class M>
constexpr ColumnKind KindOf() {
    if constexpr (std::is_same_v<M, Guid>)
        return ColumnKind::Id;
    else if constexpr (std::is_same_v<M, std::string>)
        return ColumnKind::Text;
    else if constexpr (std::is_same_v<M, engine::Blob> || std::is_same_v<M, std::optional<engine::Blob>>)
        return ColumnKind::Bytes;
    else {
        static_assert(std::is_integral_v<M> || std::is_enum_v<M>, "no column type for this field");
        return ColumnKind::Integer;
    }
}

template <class M>
engine::DbValue ToCell(const M& value) {
    if constexpr (std::is_same_v<M, Guid>)
        return engine::DbValue(value.ToString());
    else if constexpr (std::is_same_v<M, std::optional<engine::Blob>>)
        return value ? engine::DbValue(*value) : engine::DbValue(nullptr);
    else if constexpr (std::is_enum_v<M>)
        return engine::DbValue(static_cast<long long>(value));
    else
        return engine::DbValue(value);
}

template <class M>
void FromCell(const engine::DbValue& cell, M& field) {
    if constexpr (std::is_same_v<M, Guid>)
        field = IdFromCell(cell);
    else if constexpr (std::is_same_v<M, std::string>)
        field = cell.AsText();
    else if constexpr (std::is_same_v<M, engine::Blob>)
        field = cell.AsBlob();
    else if constexpr (std::is_same_v<M, std::optional<engine::Blob>>) {
        if (cell.IsNull())
            field.reset();
        else
            field = cell.AsBlob();
    } else if constexpr (std::is_same_v<M, bool>)
        field = cell.AsInt64() != 0;
    else
        field = static_cast<M>(cell.AsInt64());
}
} // namespace Detail

template <class Row, class Owner, class M>
Column<Row> Field(std::string_view name, M Owner::*member, ColumnFlags flags = {}) {
    return {name, Detail::KindOf<M>(), flags, [member](const Row& row) { return Detail::ToCell(row.*member); },
            [member](Row& row, const engine::DbValue& cell) { Detail::FromCell(cell, row.*member); }};
}

/// The table of a row type: its name (the type's name) and its columns in order. Result rows that are no table
/// (joins) have a mapping too, for reading.
template <class Row>
struct Table;

#define SCENE_DATABASE_TABLE(RowType)                                                                                  \
    template <>                                                                                                        \
    struct Table<RowType> {                                                                                            \
        static constexpr std::string_view Name = #RowType;                                                             \
        static const std::vector<Column<RowType>>& Columns();                                                          \
    }

SCENE_DATABASE_TABLE(DataVersion);
SCENE_DATABASE_TABLE(ObjectIDSaveData);
SCENE_DATABASE_TABLE(ObjectSaveData);
SCENE_DATABASE_TABLE(UserObjectSaveData);
SCENE_DATABASE_TABLE(UserSpawnedObject);
SCENE_DATABASE_TABLE(AreaSaveData);
SCENE_DATABASE_TABLE(CharacterData);
SCENE_DATABASE_TABLE(CharacterObjectSaveData);
SCENE_DATABASE_TABLE(CustomCharacterData);

#undef SCENE_DATABASE_TABLE

/// Maps the columns of a query's rows onto a row type by name; a column the query does not return leaves its field
/// as it is. Where a join returns a name twice, the first one counts.
class ColumnIndex {
public:
    explicit ColumnIndex(const engine::Statement& statement);

    std::optional<int> Find(std::string_view name) const;

    template <class Row>
    Row Read(const engine::Statement& statement) const {
        Row row{};
        for (const Column<Row>& column : Table<Row>::Columns())
            if (auto index = Find(column.Name)) column.Set(row, statement.Column(*index));
        return row;
    }

private:
    std::unordered_map<std::string, int> _indexes;
};

/// Every row of a prepared and bound query, read at once: callers write to the database while they walk the rows.
template <class Row>
std::vector<Row> ReadRows(engine::Statement& statement) {
    std::vector<Row> rows;
    std::optional<ColumnIndex> columns;
    while (statement.Step()) {
        if (!columns) columns.emplace(statement);
        rows.push_back(columns->template Read<Row>(statement));
    }
    return rows;
}

template <class Row>
std::optional<Row> ReadFirstRow(engine::Statement& statement) {
    if (!statement.Step()) return std::nullopt;
    return ColumnIndex(statement).Read<Row>(statement);
}

/// "create table if not exists" with the table's columns, then its indexes.
template <class Row>
std::vector<std::string> CreateTableStatements();

std::string CreateTableSql(std::string_view table, std::span<const std::string> columnDefinitions);
std::string ColumnDefinition(std::string_view name, ColumnKind kind, const ColumnFlags& flags);
std::string CreateIndexSql(std::string_view table, std::string_view column, bool unique);

template <class Row>
std::vector<std::string> CreateTableStatements() {
    std::vector<std::string> definitions;
    std::vector<std::string> statements;
    for (const Column<Row>& column : Table<Row>::Columns())
        definitions.push_back(ColumnDefinition(column.Name, column.Kind, column.Flags));
    statements.push_back(CreateTableSql(Table<Row>::Name, definitions));
    for (const Column<Row>& column : Table<Row>::Columns())
        if (column.Flags.Indexed || column.Flags.UniqueIndex)
            statements.push_back(CreateIndexSql(Table<Row>::Name, column.Name, column.Flags.UniqueIndex));
    return statements;
}

} // namespace QV::Brel::Core::Database
