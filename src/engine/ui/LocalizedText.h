#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Text;

/// Binds a label to a string-table key with named variables; it follows the current language and its font.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    void SetVariable(const std::string& name, std::string value);
    // Shows the current language's text again.
    void Refresh();

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged(const std::string& code);

    std::string _key;
    std::map<std::string, std::string> _variables;
};

} // namespace engine
