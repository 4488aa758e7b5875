#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace JX::Shell {

// Adds a provider account to the signed-in player and logs how it went, for the provider buttons.
engine::Task<void> LinkWithProvider(std::string_view tag, std::string provider, std::string credential);

} // namespace JX::Shell
