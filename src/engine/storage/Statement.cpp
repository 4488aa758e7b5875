/*
 * Runs one prepared SQL statement: Bind fills the placeholders, Step or Execute drives it, Column
 * reads the current row as DbValue. Exceptions thrown by the library while binding, stepping or
 * reading columns come out as DatabaseError with the path and the SQL. On destruction the prepared
 * statement is not simply finalised but offered to the connection's StatementPool, so another run
 * of the same SQL after the first must begin with Reset.
 */
#include "engine/storage/Statement.h"

#include "engine/storage/SqliteDetail.h"

#include <fmt/format.h>

namespace engine {

Statement::Statement(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;
// A moved-from Statement has no _impl and nothing to give back. On each early return below, _impl
// is still owned here and is finalised as the object dies.
Statement::~Statement() {
    if (!_impl) return;
    std::shared_ptr<StatementPool> pool = _impl->Pool.lock();
    if (!pool) return;
    if (_impl->ChangesSchema) {
        // Whatever was prepared while it ran may name the tables as they were.
        pool->SchemaChanged();
        return;
    }
    // Example: a statement prepared at Schema 3 and released after a table change raised the pool
    // to 4 is finalised, not kept.
    if (pool->Schema != _impl->Schema || pool->Kept >= StatementPool::MaxKept) return;
    // A reset statement holds no lock and no half-read rows; its values go too, so none leaks into the next use.
    _impl->Prepared.tryReset();
    // A destructor must not let an exception out, as that would end the process; a statement that
    // cannot be cleared is dropped instead.
    try {
        _impl->Prepared.clearBindings();
    } catch (const std::exception&) {
        return;
    }
    ++pool->Kept;
    std::string sql = _impl->Prepared.getQuery();
    // Several idle statements may share one SQL text, since two holders can use the same query at
    // once; hence a list for each key.
    pool->Idle[std::move(sql)].push_back(std::move(_impl));
}

const std::string& Statement::Sql() const {
    return _impl->Prepared.getQuery();
}

Statement& Statement::Bind(std::initializer_list<DbValue> values) {
    return Bind(std::span<const DbValue>(values.begin(), values.size()));
}

// SQLite refuses new values while a statement is part way through or finished, so a second run
// needs Reset before this call.
Statement& Statement::Bind(std::span<const DbValue> values) {
    auto& prepared = _impl->Prepared;
    // A placeholder left unbound would silently read as null.
    if (static_cast<int>(values.size()) != prepared.getBindParameterCount())
        throw DatabaseError(
            _impl->Path, Sql(),
            fmt::format("{} values for {} placeholders", values.size(), prepared.getBindParameterCount()));
    try {
        // SQLite numbers placeholders from 1, while columns count from 0.
        int index = 1;
        for (const DbValue& value : values) {
            switch (value.Type()) {
            case DbType::Null: prepared.bind(index); break;
            case DbType::Integer: prepared.bind(index, static_cast<int64_t>(value.AsInt64())); break;
            case DbType::Real: prepared.bind(index, value.AsDouble()); break;
            case DbType::Text: prepared.bind(index, value.AsText()); break;
            case DbType::Blob: {
                const Blob bytes = value.AsBlob();
                // This overload has SQLite copy the bytes, which matters because the local blob is
                // gone at the end of the case.
                prepared.bind(index, bytes.data(), static_cast<int>(bytes.size()));
                break;
            }
            }
            ++index;
        }
    } catch (const std::exception& error) {
        throw DatabaseError(_impl->Path, Sql(), error.what());
    }
    return *this;
}

bool Statement::Step() {
    try {
        return _impl->Prepared.executeStep();
    } catch (const std::exception& error) {
        throw DatabaseError(_impl->Path, Sql(), error.what());
    }
}

int Statement::Execute() {
    try {
        while (_impl->Prepared.executeStep()) {
        }
        // SQLite reports the count of the connection's latest completed INSERT, UPDATE or DELETE,
        // so the number means nothing after another kind of statement.
        return sqlite3_changes(_impl->Connection);
    } catch (const std::exception& error) {
        throw DatabaseError(_impl->Path, Sql(), error.what());
    }
}

void Statement::Reset() {
    // A reset alone would keep the old values bound; clearing them sets every placeholder back to
    // null.
    _impl->Prepared.reset();
    _impl->Prepared.clearBindings();
}

int Statement::ColumnCount() const {
    return _impl->Prepared.getColumnCount();
}

std::string Statement::ColumnName(int index) const {
    try {
        return _impl->Prepared.getColumnName(index);
    } catch (const std::exception& error) {
        throw DatabaseError(_impl->Path, Sql(), error.what());
    }
}

namespace {

DbValue ToValue(const SQLite::Column& column) {
    switch (column.getType()) {
    case SQLITE_INTEGER: return DbValue(static_cast<long long>(column.getInt64()));
    case SQLITE_FLOAT: return DbValue(column.getDouble());
    // The explicit length keeps text that contains a zero byte whole.
    case SQLITE_TEXT: return DbValue(std::string(column.getText(), static_cast<std::size_t>(column.getBytes())));
    case SQLITE_BLOB: {
        // SQLite gives a null pointer for an empty blob; with a length of 0 the range is then
        // empty, and so is the Blob.
        const auto* bytes = static_cast<const std::uint8_t*>(column.getBlob());
        return DbValue(Blob(bytes, bytes + column.getBytes()));
    }
    default: return DbValue();
    }
}

} // namespace

DbValue Statement::Column(int index) const {
    try {
        return ToValue(_impl->Prepared.getColumn(index));
    } catch (const std::exception& error) {
        throw DatabaseError(_impl->Path, Sql(), fmt::format("column {}: {}", index, error.what()));
    }
}

DbValue Statement::Column(std::string_view name) const {
    try {
        return ToValue(_impl->Prepared.getColumn(std::string(name).c_str()));
    } catch (const std::exception& error) {
        throw DatabaseError(_impl->Path, Sql(), fmt::format("column {}: {}", name, error.what()));
    }
}

} // namespace engine
