/*
 * Holds one letter pattern per code and hands out functions that play it. Initialize fills the
 * map; ObtainLightStyle then binds a copy of a pattern to the game time of the call. Such a
 * function works out its letter from the elapsed time at each call and keeps no position in
 * between.
 */
#include "framework/effects/LightStyle.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace JX::FromBrel::FX {

void LightStyle::Initialize() {
    RegisterLightStyle(LightStyleCode::Off, "a");
    RegisterLightStyle(LightStyleCode::Lit, "z");
    RegisterLightStyle(LightStyleCode::Flicker, "nmonqnmomnmomomno");
    RegisterLightStyle(LightStyleCode::Candle01, "mmmaaabcdefgmmmmaaaammmmaamm");
    RegisterLightStyle(LightStyleCode::Candle02, "mmmaaammmaaammmabcdefaaaammmmabcdefmmmaaa");
    RegisterLightStyle(LightStyleCode::SlowStrobe, "aaaaaaaazzzzzzzz");
    RegisterLightStyle(LightStyleCode::FluorescentFlicker, "mmamammmmmammamamaaamammma");
}

void LightStyle::RegisterLightStyle(LightStyleCode code, std::string pattern) {
    if (!_lightStyles.try_emplace(code, std::move(pattern)).second)
        throw std::invalid_argument(fmt::format("LightStyle: code {} has a pattern already", static_cast<int>(code)));
}

float LightStyle::DefaultLightBrightness(float) {
    return 1.0f;
}

LightBrightness LightStyle::ObtainLightStyle(LightStyleCode code) const {
    auto found = _lightStyles.find(code);
    // An empty pattern must not reach the modulo below, which would divide by zero.
    if (found == _lightStyles.end() || found->second.empty()) return &LightStyle::DefaultLightBrightness;
    double start = engine::Time::GameTime();
    return [pattern = found->second, start](float speedMultiplier) {
        // At speed 1, 1.25 s gives 12.5 letters, so index 12 of SlowStrobe's 16, a 'z'. The
        // multiplier scales the whole elapsed time, so changing it can jump to another letter.
        double letters = (engine::Time::GameTime() - start) * speedMultiplier * IntensityChangingSpeed;
        auto length = static_cast<long long>(pattern.size());
        auto index = static_cast<long long>(std::floor(letters)) % length;
        // A negative speed plays the pattern backwards instead of reading before its start.
        if (index < 0) index += length;
        // 'm' gives 12/26, about 0.46, and 'z' 25/26, about 0.96.
        float brightness = static_cast<float>(pattern[static_cast<size_t>(index)] - 'a') / 26.0f;
        return engine::Mathf::Clamp01(brightness);
    };
}

} // namespace JX::FromBrel::FX
