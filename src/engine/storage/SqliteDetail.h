#pragma once

// Shared by the database sources only: the library's types never reach a public header.
#include "engine/storage/Database.h"
#include "engine/storage/DatabaseError.h"
#include "engine/storage/Statement.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace engine {

struct Database::Impl {
    std::string Path;
    SQLite::Database Connection;
};

struct Statement::Impl {
    std::string Path;
    sqlite3* Connection;
    SQLite::Statement Prepared;
};

} // namespace engine
