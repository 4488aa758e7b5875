/*
 * Compares the current language's name with the one last marked; with no languages installed the
 * name is empty.
 */
#include "shell/settings/SelectedLocalChangeChecker.h"

#include "engine/locale/Languages.h"

namespace JX::Shell {

namespace {
std::string SelectedLocaleName() {
    return engine::Languages::Installed() ? engine::Languages::Active().Current() : std::string();
}
} // namespace

void SelectedLocalChangeChecker::MarkLocal() {
    _lastPlayedLocalName = SelectedLocaleName();
}

// Marks nothing itself, so it stays true until MarkLocal.
bool SelectedLocalChangeChecker::HasChanged() const {
    return SelectedLocaleName() != _lastPlayedLocalName;
}

} // namespace JX::Shell
