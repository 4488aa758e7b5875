#pragma once

#include <string_view>

namespace QV::Brel::Core::Database {

/// The database classes' log lines, tagged with the class that writes them.
struct DatabaseLog {
    static void Warning(std::string_view tag, std::string_view text);
    static void Error(std::string_view tag, std::string_view text);
};

} // namespace QV::Brel::Core::Database
