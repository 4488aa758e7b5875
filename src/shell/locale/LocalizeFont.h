#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "shell/locale/LocalizationLut.h"

namespace JX::Shell {

/// Gives the label beside it the character spacing of the selected locale, while enabled.
class LocalizeFont : public engine::Component {
public:
    static void Describe(engine::Type<LocalizeFont>& type);

    // Applies the spacing of the selected locale now.
    void ApplyCurrentLocale();

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocaleChanged(const std::string& code);
    void Apply(const std::string& code);

    bool _override = false;
    LocalizationFontSetting _overrideFontSettings;
    engine::Ref<engine::Text> _text;
};

} // namespace JX::Shell
