/*
 * Fills a drop-down with the installed languages and turns a pick back into a language code.
 * OnStart lists the options in the order of Codes(), and LocaleSelected asks for Codes() again and
 * uses the picked index in it, so the two agree as long as that order does not change in between.
 * A pick sets the active language, the stored user setting and the flag for a new localisation
 * table together.
 */
#include "shell/settings/UILocaleDropdown.h"

#include <string>
#include <vector>

#include "engine/locale/Languages.h"
#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"
#include "shell/base/GameSettings.h"
#include "shell/locale/LocalizationManager.h"

namespace JX::Shell {

using QV::Brel::Core::GameLogger;

void UILocaleDropdown::Describe(engine::Type<UILocaleDropdown>& type) {
    type.Base<engine::Component>().Field("_dropdown", &UILocaleDropdown::_dropdown);
}

void UILocaleDropdown::OnStart() {
    // The tables are read before the game starts, so there is nothing to wait for once they are installed.
    if (!engine::Languages::Installed()) {
        GameLogger::LogError(ClassName, "No languages are installed", this);
        return;
    }
    engine::Localization& languages = engine::Languages::Active();
    std::vector<std::string> codes = languages.Codes();
    std::vector<std::string> options;
    // Stays 0 when no code equals the current one, so the first entry is then shown as chosen.
    int selected = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A locale is known by its code; the list shows the name it gives itself.
        const engine::StringTable* table = languages.Table(codes[i]);
        options.push_back(table && !table->Name().empty() ? table->Name() : codes[i]);
        if (codes[i] == languages.Current()) selected = static_cast<int>(i);
    }
    _dropdown->SetOptions(std::move(options));
    // The value is set silently and before the listener is added, so showing the current language
    // does not count as a pick.
    _dropdown->SetValueWithoutNotify(selected);
    _dropdown->OnValueChanged.Add(this, &UILocaleDropdown::LocaleSelected);
}

void UILocaleDropdown::LocaleSelected(int index) {
    engine::Localization& languages = engine::Languages::Active();
    std::vector<std::string> codes = languages.Codes();
    // With three languages, 0 to 2 pass, while -1 and 3 are logged and leave the language and the
    // settings as they were.
    if (index < 0 || static_cast<std::size_t>(index) >= codes.size()) {
        GameLogger::LogError(ClassName, "No language at " + std::to_string(index), this);
        return;
    }
    const std::string& code = codes[static_cast<std::size_t>(index)];
    languages.Select(code);
    GameSettings::UserData().UserSelectedLanguage = code;
    LocalizationManager::ShouldCacheNewTable = true;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UILocaleDropdown)
