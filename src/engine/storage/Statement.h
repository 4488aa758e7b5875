#pragma once

#include "engine/storage/DbValue.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Database;
struct StatementPool;

/// A prepared SQL statement of a Database, which must outlive it. Values go to the "?" placeholders in order and
/// are never spliced into the SQL text.
class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    /// Binds one value to each placeholder, first to last; throws DatabaseError when the counts differ.
    Statement& Bind(std::initializer_list<DbValue> values);
    Statement& Bind(std::span<const DbValue> values);
    /// The next result row: false once there are no more.
    bool Step();
    /// Runs to the end, for statements that change rather than read; returns the number of rows changed.
    int Execute();
    /// Makes the statement ready to run again with new values.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int index) const;
    /// A column of the current row by position from 0, or by name; throws DatabaseError for a column not there.
    DbValue Column(int index) const;
    DbValue Column(std::string_view name) const;

    const std::string& Sql() const;

private:
    friend class Database;
    friend struct StatementPool;
    struct Impl;
    explicit Statement(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
};

} // namespace engine
