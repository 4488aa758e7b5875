#pragma once

#include <span>
#include <string>

#include "engine/locale/Localization.h"

namespace engine {

/// The game's one set of languages, read from the content index (`locale/<code>.json`), that labels follow.
namespace Languages {
// Reads the tables of these codes through the content index; the first is the default. Throws LocaleError.
void LoadFromContent(std::span<const std::string> codes);
void Install(Localization localization);
bool Installed();
// Throws std::logic_error when no languages were installed.
Localization& Active();
} // namespace Languages

} // namespace engine
