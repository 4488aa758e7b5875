#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/reflect/Type.h"
#include "framework/kernel/Singleton.h"

namespace JX::FromBrel::FX {

enum class LightStyleCode {
    Off = 0,
    Lit = 1,
    Flicker = 2,
    Candle01 = 3,
    Candle02 = 4,
    SlowStrobe = 5,
    FluorescentFlicker = 6,
};

constexpr auto Describe(LightStyleCode) {
    using C = LightStyleCode;
    using E = engine::EnumName<C>;
    return std::array{E{C::Off, "Off"},
                      E{C::Lit, "Lit"},
                      E{C::Flicker, "Flicker"},
                      E{C::Candle01, "Candle01"},
                      E{C::Candle02, "Candle02"},
                      E{C::SlowStrobe, "SlowStrobe"},
                      E{C::FluorescentFlicker, "FluorescentFlicker"}};
}

// A brightness in [0, 1] now, for a speed multiplier.
using LightBrightness = std::function<float(float speedMultiplier)>;

/// Light patterns written as letters, 'a' dark to 'z' bright, played at a fixed number of letters a second.
class LightStyle : public Utils::Singleton<LightStyle> {
public:
    // Pattern letters per second at a speed multiplier of 1.
    static constexpr float IntensityChangingSpeed = 10.0f;

    void Initialize() override;

    // Starts the code's pattern at the current game time; a code without a pattern gives full brightness.
    LightBrightness ObtainLightStyle(LightStyleCode code) const;
    // Throws when the code has a pattern already.
    void RegisterLightStyle(LightStyleCode code, std::string pattern);
    static float DefaultLightBrightness(float speedMultiplier);

private:
    std::map<LightStyleCode, std::string> _lightStyles;
};

} // namespace JX::FromBrel::FX
