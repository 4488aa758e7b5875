#pragma once

// Shared by the database sources only: the library's types never reach a public header.
#include "engine/storage/Database.h"
#include "engine/storage/DatabaseError.h"
#include "engine/storage/Statement.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Statements of one connection that ran and were reset, kept by their SQL for the next caller of the same: preparing
/// costs more than running most of the statements the game writes with. A statement prepared before the tables
/// changed would go on naming their old columns, so a change of the tables lets every kept one go.
struct StatementPool {
    // Enough for every statement the game runs over and over; past that they are finalised as before.
    static constexpr std::size_t MaxKept = 256;
    std::unordered_map<std::string, std::vector<std::unique_ptr<Statement::Impl>>> Idle;
    std::size_t Kept = 0;
    // Counts the changes of the tables: a statement prepared before the last one is not kept.
    std::uint64_t Schema = 0;

    // True when SQL text can change the tables or the connection: any of its statements creates, alters or drops
    // something, or is a pragma, an attach or a detach.
    static bool ChangesSchema(std::string_view sql);
    void SchemaChanged() {
        Idle.clear();
        Kept = 0;
        ++Schema;
    }
};

struct Database::Impl {
    std::string Path;
    SQLite::Database Connection;
    // After the connection, so that its statements are finalised before it closes.
    std::shared_ptr<StatementPool> Pool = std::make_shared<StatementPool>();
};

struct Statement::Impl {
    std::string Path;
    sqlite3* Connection;
    SQLite::Statement Prepared;
    // Where the statement goes back when its holder is done with it; gone with the database.
    std::weak_ptr<StatementPool> Pool;
    std::uint64_t Schema = 0;
    bool ChangesSchema = false;
};

} // namespace engine
