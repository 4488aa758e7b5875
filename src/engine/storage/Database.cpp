/*
 * Wraps a SQLite connection and reuses prepared statements through a pool keyed by their exact SQL
 * text. Query and Execute both go through Prepare, which takes an idle statement from the pool or
 * compiles a new one. The pool is told about SQL that may change the schema, and library
 * exceptions caught here are rethrown as DatabaseError with the path and the SQL.
 */
#include "engine/storage/Database.h"

#include "engine/storage/SqliteDetail.h"

#include <cctype>

namespace engine {

// Looks at the first word of each piece between semicolons, whatever its case: "insert into t
// values (1); DROP table t" gives insert, then drop, and so true.
bool StatementPool::ChangesSchema(std::string_view sql) {
    static constexpr std::string_view Words[] = {"create", "alter", "drop", "pragma", "attach", "detach"};
    std::size_t start = 0;
    while (start < sql.size()) {
        const std::size_t first = sql.find_first_not_of(" \t\r\n;", start);
        if (first == std::string_view::npos) break;
        std::size_t end = first;
        while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end])))
            ++end;
        std::string word(sql.substr(first, end - first));
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (std::string_view each : Words)
            if (word == each) return true;
        start = sql.find(';', end);
        if (start == std::string_view::npos) break;
    }
    return false;
}

namespace {

int OpenFlags(DatabaseMode mode) {
    switch (mode) {
    case DatabaseMode::ReadOnly: return SQLite::OPEN_READONLY;
    case DatabaseMode::ReadWrite: return SQLite::OPEN_READWRITE;
    case DatabaseMode::ReadWriteCreate: return SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
    }
    // A value outside the named modes gets the least access.
    return SQLite::OPEN_READONLY;
}

} // namespace

Database::Database(std::string path, DatabaseMode mode) {
    try {
        // The path is copied, not moved, because the error messages below still need it.
        _impl = std::unique_ptr<Impl>(new Impl{path, SQLite::Database(path, OpenFlags(mode))});
    } catch (const std::exception& error) {
        throw DatabaseError(path, "", std::string("cannot open: ") + error.what());
    }
    if (mode != DatabaseMode::ReadOnly) {
        // Files are copied whole, so the journal must live only while a transaction does.
        Statement pragma = Prepare("PRAGMA journal_mode=DELETE");
        pragma.Step();
        if (pragma.Column(0).AsText() != "delete")
            throw DatabaseError(path, pragma.Sql(), "the rollback journal cannot be used");
    }
}

// Defaulted here and not in the header, where Impl is incomplete and unique_ptr could not destroy
// it.
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Statement Database::Prepare(std::string_view sql) {
    StatementPool& pool = *_impl->Pool;
    const bool changesSchema = StatementPool::ChangesSchema(sql);
    // This comes before the lookup, so the pool knows of the change before an idle statement is
    // picked.
    if (changesSchema) pool.SchemaChanged();
    // The list for a text stays in the map after its last statement is taken, hence the check for
    // empty.
    if (auto idle = pool.Idle.find(std::string(sql)); idle != pool.Idle.end() && !idle->second.empty()) {
        std::unique_ptr<Statement::Impl> kept = std::move(idle->second.back());
        idle->second.pop_back();
        // Kept goes down with each statement taken out, to stay in step with the lists.
        --pool.Kept;
        return Statement(std::move(kept));
    }
    try {
        return Statement(std::unique_ptr<Statement::Impl>(new Statement::Impl{
            _impl->Path, _impl->Connection.getHandle(), SQLite::Statement(_impl->Connection, std::string(sql)),
            _impl->Pool, pool.Schema, changesSchema}));
    } catch (const std::exception& error) {
        throw DatabaseError(_impl->Path, std::string(sql), error.what());
    }
}

Statement Database::Query(std::string_view sql, std::initializer_list<DbValue> values) {
    Statement statement = Prepare(sql);
    statement.Bind(values);
    return statement;
}

int Database::Execute(std::string_view sql, std::initializer_list<DbValue> values) {
    return Query(sql, values).Execute();
}

void Database::ExecuteScript(std::string_view sql) {
    const bool changesSchema = StatementPool::ChangesSchema(sql);
    if (changesSchema) _impl->Pool->SchemaChanged();
    try {
        _impl->Connection.exec(std::string(sql));
    } catch (const std::exception& error) {
        // A script can fail after some of its statements have already taken effect, so the pool is
        // told on this path too.
        if (changesSchema) _impl->Pool->SchemaChanged();
        throw DatabaseError(_impl->Path, std::string(sql), error.what());
    }
    if (changesSchema) _impl->Pool->SchemaChanged();
}

std::int64_t Database::LastInsertId() const {
    return _impl->Connection.getLastInsertRowid();
}

bool Database::InTransaction() const {
    // SQLite switches autocommit off while a transaction is open, so 0 means there is one.
    return sqlite3_get_autocommit(_impl->Connection.getHandle()) == 0;
}

const std::string& Database::Path() const {
    return _impl->Path;
}

std::string Database::JournalMode() {
    Statement pragma = Prepare("PRAGMA journal_mode");
    pragma.Step();
    return pragma.Column(0).AsText();
}

int Database::LibraryVersionNumber() {
    return sqlite3_libversion_number();
}

} // namespace engine
