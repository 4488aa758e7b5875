/*
 * Begins a transaction on construction and ends it with COMMIT, or with ROLLBACK on destruction if
 * no commit succeeded.
 */
#include "engine/storage/Transaction.h"

#include "engine/core/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/DatabaseError.h"

#include <fmt/format.h>

namespace engine {

Transaction::Transaction(Database& database) : _database(database) {
    _database.ExecuteScript("BEGIN");
}

Transaction::~Transaction() {
    if (!_open) return;
    try {
        _database.ExecuteScript("ROLLBACK");
    } catch (const std::exception& error) {
        // A failed statement may already have rolled the transaction back.
        Log::Write(LogLevel::Warning, error.what());
    }
}

void Transaction::Commit() {
    if (!_open) throw DatabaseError(_database.Path(), "COMMIT", "the transaction is already over");
    _database.ExecuteScript("COMMIT");
    // Cleared only once COMMIT has succeeded: if it throws, the destructor still tries to roll
    // back.
    _open = false;
}

} // namespace engine
