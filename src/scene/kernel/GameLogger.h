#pragma once

#include <exception>
#include <string_view>

namespace engine {
class Object;
}

namespace QV::Brel::Core {

/// The scene layer's tagged logger: every line names the class that wrote it.
class GameLogger {
public:
    static constexpr std::string_view Color = "<color=teal>";
    static constexpr std::string_view ClassName = "Brel";

    static void Log(std::string_view messenger, std::string_view message, const engine::Object* context = nullptr);
    static void UserLog(std::string_view messenger, std::string_view message);
    static void LogWarning(std::string_view messenger, std::string_view message,
                           const engine::Object* context = nullptr);
    static void LogError(std::string_view messenger, std::string_view message, const engine::Object* context = nullptr);
    // A failed assertion only logs; the caller goes on.
    static void Assert(std::string_view messenger, bool condition);
    static void Assert(std::string_view messenger, bool condition, std::string_view message,
                       const engine::Object* context = nullptr);
    static void LogException(const std::exception& exception, const engine::Object* context = nullptr);
    static bool IsTestModeEnabled() { return true; }
};

} // namespace QV::Brel::Core
