#pragma once

#include <string>
#include <string_view>

namespace engine {
class LocalizedText;
}

namespace JX::Shell {

/// Sets a named variable of a bound label's text, so that the label shows it at once.
class LocalStringExtension {
public:
    static void SetInt(engine::LocalizedText& binding, std::string_view variable, int value);
    static void SetFloat(engine::LocalizedText& binding, std::string_view variable, float value);
    static void SetString(engine::LocalizedText& binding, std::string_view variable, std::string value);
};

} // namespace JX::Shell
