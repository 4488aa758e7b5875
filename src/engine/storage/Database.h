#pragma once

#include "engine/storage/DbValue.h"
#include "engine/storage/Statement.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// How a database file is opened.
enum class DatabaseMode { ReadOnly, ReadWrite, ReadWriteCreate };

/// A SQLite database file. Writable files keep a rollback journal, never a write-ahead log, so that copying the one
/// file copies the whole database. Failures throw DatabaseError naming the file and the statement.
class Database {
public:
    Database(std::string path, DatabaseMode mode);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    Statement Prepare(std::string_view sql);
    /// Prepares and binds, for a query whose rows the caller steps through.
    Statement Query(std::string_view sql, std::initializer_list<DbValue> values = {});
    /// Runs one statement with its values; returns the number of rows changed.
    int Execute(std::string_view sql, std::initializer_list<DbValue> values = {});
    /// Runs several statements separated by ';', without values: schema scripts.
    void ExecuteScript(std::string_view sql);

    std::int64_t LastInsertId() const;
    /// True while a transaction is open: the library ends one by itself after some failures, a full disk among them.
    bool InTransaction() const;
    const std::string& Path() const;
    /// "delete" for writable files.
    std::string JournalMode();
    /// The linked SQLite library's version as one number: 3024000 for 3.24.0.
    static int LibraryVersionNumber();

private:
    friend class Statement;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
