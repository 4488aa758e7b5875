/*
 * Keeps a label's character spacing in step with the selected locale and with the offset in
 * LocalizationLut. Enabling subscribes to both sources of change and applies the spacing once; all
 * routes end in Apply, which picks the setting for a locale code.
 */
#include "shell/locale/LocalizeFont.h"

#include "engine/locale/Languages.h"

namespace JX::Shell {

void LocalizeFont::Describe(engine::Type<LocalizeFont>& type) {
    type.Requires<engine::Text>()
        .Field("_override", &LocalizeFont::_override)
        .Field("_overrideFontSettings", &LocalizeFont::_overrideFontSettings);
}

void LocalizeFont::OnMade() {
    _text = GetComponent<engine::Text>();
}

// Changes made while the component was disabled were not heard, so the current locale is applied
// here as well.
void LocalizeFont::OnEnable() {
    if (engine::Languages::Installed()) engine::Languages::Active().OnChanged.Add(this, &LocalizeFont::OnLocaleChanged);
    LocalizationLut::OnFontSpacingChanged.Add(this, &LocalizeFont::ApplyCurrentLocale);
    ApplyCurrentLocale();
}

void LocalizeFont::OnDisable() {
    if (engine::Languages::Installed())
        engine::Languages::Active().OnChanged.Remove(this, &LocalizeFont::OnLocaleChanged);
    LocalizationLut::OnFontSpacingChanged.Remove(this, &LocalizeFont::ApplyCurrentLocale);
}

void LocalizeFont::OnLocaleChanged(const std::string& code) {
    Apply(code);
}

void LocalizeFont::ApplyCurrentLocale() {
    if (engine::Languages::Installed()) Apply(engine::Languages::Active().Current());
}

void LocalizeFont::Apply(const std::string& code) {
    if (!_text) return;
    const FontSetting* setting = nullptr;
    // The label's own setting wins when overriding is on, but a locale missing from it still falls
    // back to the shared settings.
    if (_override)
        if (auto found = _overrideFontSettings.find(code); found != _overrideFontSettings.end())
            setting = &found->second;
    const LocalizationLut& lut = LocalizationLut::Instance();
    if (!setting)
        if (auto found = lut.FontSettings.find(code); found != lut.FontSettings.end()) setting = &found->second;
    // A locale without a setting leaves the label's spacing as it is.
    if (!setting) return;
    engine::TextStyle style = _text->Style();
    // The sum is built from the settings and not from the label's present spacing, so applying
    // twice adds nothing: an offset of 2 with a face offset of 3 gives 5 each time.
    style.CharacterSpacing = setting->CharOffset + lut.DefaultFont().SpacingOffset;
    _text->SetStyle(style);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::LocalizeFont)
