#pragma once

#include "engine/storage/Database.h"
#include "scene/database/TableMapping.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QV::Brel::Core::Database {

/// A connection to one of the game's databases: opening, the tables it needs, transactions, and where saves live.
class BrelDBBase {
public:
    static constexpr std::string_view ClassName = "BrelDBBase";
    static constexpr std::string_view DBExt = ".db";
    // Open flags as SQLite numbers them.
    static constexpr int ReadOnly = 1;
    static constexpr int ReadWrite = 2;
    static constexpr int Create = 4;

    virtual ~BrelDBBase() = default;

    /// Creates the tables of this database that are missing.
    virtual void Validate() {}
    virtual void GetConnectionParameters(std::string& path, int& openFlags) = 0;

    /// Opens the connection; `asReadonly` opens it read-only whatever the database asks for.
    void Connect(bool asReadonly);
    /// A new connected and validated T, or null after logging why.
    template <class T>
    static std::unique_ptr<T> Connect(bool asReadonly);
    void Close();
    bool IsConnected() const { return Conn != nullptr; }

    // Transactions nest: one begun inside another is a save point of it, which its own commit keeps for the outer
    // one to commit and its own rollback undoes alone.
    void BeginTransaction();
    void Commit();
    // A failure here is logged and goes no further: the caller is already handling one.
    void Rollback();

    /// The folder "Gorb" in the persistent data folder, created when missing.
    static std::string GetSaveFolderPath();
    static std::string GetSavePath(std::string_view name);
    /// The export stamp of now in local time.
    static int GetDataVersionFromTime();
    static int DataVersionFromTime(const std::tm& localTime);

    std::unique_ptr<engine::Database> Conn;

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

protected:
    template <class T>
    static const Column<T>& KeyColumn();
    template <class Row>
    void CreateTable() {
        for (const std::string& sql : CreateTableStatements<Row>())
            Conn->Execute(sql);
    }

private:
    // Transactions begun and not yet ended on this connection.
    int _depth = 0;
};

template <class T>
const Column<T>& BrelDBBase::KeyColumn() {
    for (const Column<T>& column : Table<T>::Columns())
        if (column.Flags.PrimaryKey) return column;
    throw std::logic_error(std::string(Table<T>::Name) + " has no primary key");
}

template <class T>
int BrelDBBase::Insert(T& row) {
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
int BrelDBBase::InsertOrReplace(const T& row) {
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
int BrelDBBase::Update(const T& row) {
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
std::optional<T> BrelDBBase::Find(const engine::DbValue& key) {
    const std::string sql =
        fmt::format("select * from \"{}\" where \"{}\" = ? limit 1", Table<T>::Name, KeyColumn<T>().Name);
    engine::Statement statement = Conn->Query(sql, {key});
    return ReadFirstRow<T>(statement);
}

template <class T>
int BrelDBBase::Delete(const engine::DbValue& key) {
    const std::string sql = fmt::format("delete from \"{}\" where \"{}\" = ?", Table<T>::Name, KeyColumn<T>().Name);
    return Conn->Execute(sql, {key});
}

template <class T>
void BrelDBBase::DeleteAll() {
    Conn->Execute(std::string("delete from ") + std::string(Table<T>::Name));
}

namespace Detail {
void LogConnectFailure(const std::exception& error);
}

template <class T>
std::unique_ptr<T> BrelDBBase::Connect(bool asReadonly) {
    try {
        auto database = std::make_unique<T>();
        database->BrelDBBase::Connect(asReadonly);
        database->Validate();
        return database;
    } catch (const std::exception& error) {
        Detail::LogConnectFailure(error);
        return nullptr;
    }
}

} // namespace QV::Brel::Core::Database
