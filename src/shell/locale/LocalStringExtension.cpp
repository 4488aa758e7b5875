#include "shell/locale/LocalStringExtension.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/locale/Languages.h"
#include "engine/ui/LocalizedText.h"

namespace JX::Shell {

namespace {
// The text must name the variable; setting one it lacks is a content fault, said where it is.
void Set(engine::LocalizedText& binding, std::string_view variable, std::string value) {
    if (engine::Languages::Installed()) {
        std::vector<std::string> names = engine::Languages::Active().CurrentTable().Variables(binding.Key());
        if (std::find(names.begin(), names.end(), variable) == names.end())
            engine::Log::Error("{}: the text of \"{}\" has no variable \"{}\"", binding.GetEntity().Path(),
                               binding.Key(), variable);
    }
    binding.SetVariable(std::string(variable), std::move(value));
}
} // namespace

void LocalStringExtension::SetInt(engine::LocalizedText& binding, std::string_view variable, int value) {
    Set(binding, variable, std::to_string(value));
}

void LocalStringExtension::SetFloat(engine::LocalizedText& binding, std::string_view variable, float value) {
    // The shortest text that reads back as the same float, with "." in every locale.
    Set(binding, variable, fmt::format("{}", value));
}

void LocalStringExtension::SetString(engine::LocalizedText& binding, std::string_view variable, std::string value) {
    Set(binding, variable, std::move(value));
}

} // namespace JX::Shell
