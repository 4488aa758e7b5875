#pragma once

#include <string>

namespace JX::Shell {

/// Tells a page whether the language changed since it last filled its texts.
class SelectedLocalChangeChecker {
public:
    // Remembers the language selected now.
    void MarkLocal();
    // A checker never marked sees a change as soon as any language is selected.
    bool HasChanged() const;

private:
    std::string _lastPlayedLocalName;
};

} // namespace JX::Shell
