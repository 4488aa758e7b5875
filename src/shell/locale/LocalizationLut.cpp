/*
 * Lists the fields of the font data by name for the engine and changes the spacing offset of both
 * faces. LocalizeFont listens to the event raised here and reads the offset back while it runs.
 */
#include "shell/locale/LocalizationLut.h"

namespace JX::Shell {

void FontSetting::Describe(engine::Type<FontSetting>& type) {
    type.Field("CharOffset", &FontSetting::CharOffset);
}

void LocalizationFont::Describe(engine::Type<LocalizationFont>& type) {
    type.Field("Family", &LocalizationFont::Family).Field("SpacingOffset", &LocalizationFont::SpacingOffset);
}

void LocalizationLut::Describe(engine::Type<LocalizationLut>& type) {
    type.Field("FontSettings", &LocalizationLut::FontSettings)
        .Field("_defaultFont", &LocalizationLut::_defaultFont)
        .Field("_fallbackFont", &LocalizationLut::_fallbackFont);
}

// The new offset replaces the old one, so 3 and then 5 leaves 5, not 8. Both faces must be set
// before the event, since its listeners read them at once.
void LocalizationLut::SetFontSpacingOffset(int value) {
    _defaultFont.SpacingOffset = static_cast<float>(value);
    _fallbackFont.SpacingOffset = static_cast<float>(value);
    OnFontSpacingChanged.Raise();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::FontSetting)
ENGINE_REGISTER(JX::Shell::LocalizationFont)
ENGINE_REGISTER(JX::Shell::LocalizationLut)
