#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "framework/kernel/SingleDataAsset.h"

namespace JX::Shell {

/// How labels of one locale are spaced.
struct FontSetting {
    static void Describe(engine::Type<FontSetting>& type);

    // Pixels between characters.
    float CharOffset = 0.0f;
};

// Font settings by locale code.
using LocalizationFontSetting = std::map<std::string, FontSetting>;

/// One of the rich-text faces, with the spacing the QA console may add to every label set in it.
struct LocalizationFont {
    static void Describe(engine::Type<LocalizationFont>& type);

    std::string Family;
    // Pixels added to the spacing of every label that follows its locale's font setting.
    float SpacingOffset = 0.0f;
};

/// The per-locale font settings and the game's two rich-text faces.
class LocalizationLut : public FromBrel::Utils::SingleDataAsset<LocalizationLut> {
public:
    static void Describe(engine::Type<LocalizationLut>& type);

    // Sets the spacing offset of the default and the fallback face.
    void SetFontSpacingOffset(int value);
    const LocalizationFont& DefaultFont() const { return _defaultFont; }
    const LocalizationFont& FallbackFont() const { return _fallbackFont; }

    LocalizationFontSetting FontSettings;

    // Raised after the faces' spacing changed; labels that follow a locale setting apply it again.
    static inline engine::Event<> OnFontSpacingChanged;

private:
    LocalizationFont _defaultFont;
    LocalizationFont _fallbackFont;
};

} // namespace JX::Shell
