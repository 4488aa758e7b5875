/*
 * Keeps a label showing the active language's text for a key. A new key, a new variable, enabling
 * and a language change all end in Refresh, which looks the key up and writes text and font to the
 * Text on the same entity. The language event is followed only while the component is enabled.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/locale/Languages.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Requires<Text>().Field("key", &LocalizedText::_key).Field("variables", &LocalizedText::_variables);
}

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    Refresh();
}

// Adds or replaces one variable and redraws at once, so setting several looks the text up each
// time.
void LocalizedText::SetVariable(const std::string& name, std::string value) {
    _variables[name] = std::move(value);
    Refresh();
}

void LocalizedText::OnMade() {
    // A key the tables lack is a content fault; say where, once.
    if (Languages::Installed() && !_key.empty() && !Languages::Active().Text(_key))
        Log::Error("{}: the string table has no key \"{}\"", GetEntity().Path(), _key);
}

void LocalizedText::OnEnable() {
    if (Languages::Installed()) Languages::Active().OnChanged.Add(this, &LocalizedText::OnLanguageChanged);
    // Catches up with a language change that happened while the component was disabled.
    Refresh();
}

void LocalizedText::OnDisable() {
    if (Languages::Installed()) Languages::Active().OnChanged.Remove(this, &LocalizedText::OnLanguageChanged);
}

void LocalizedText::OnLanguageChanged(const std::string&) {
    Refresh();
}

void LocalizedText::Refresh() {
    // Without languages or a key the label keeps the text it has.
    if (!Languages::Installed() || _key.empty()) return;
    Ref<Text> text = GetComponent<Text>();
    if (!text) return;
    Localization& languages = Languages::Active();
    std::vector<TextVariable> variables;
    for (const auto& [name, value] : _variables)
        variables.push_back({name, value});
    std::optional<std::string> found = languages.Text(_key, variables);
    // A key that is not found is shown itself, so the gap is visible on screen.
    text->SetText(found ? *found : _key);
    TextStyle style = text->Style();
    if (style.Family != languages.Font()) {
        style.Family = languages.Font();
        text->SetStyle(style);
    }
}

} // namespace engine

ENGINE_REGISTER(engine::LocalizedText)
