/*
 * Builds the message, leaving out an empty statement; the base is initialised before the members,
 * so the strings are moved only after being read.
 */
#include "engine/storage/DatabaseError.h"

#include <fmt/format.h>

namespace engine {

DatabaseError::DatabaseError(std::string file, std::string statement, const std::string& reason)
    : StorageError(statement.empty() ? fmt::format("{}: {}", file, reason)
                                     : fmt::format("{}: {}: {}", file, statement, reason)),
      _file(std::move(file)), _statement(std::move(statement)) {}

} // namespace engine
