/*
 * Recolours the fills of a vector picture while it is being rebuilt. Setters only store values and
 * mark the renderer dirty; the colours are worked out later, when ModifyLook passes each present
 * fill to ModColorDensity. There the fill's bytes act as blend weights, each blended channel
 * colour gets its brightness adjusted through HSV, and the sum is multiplied and rounded back to
 * bytes. A new setting that affects the result therefore has to end in UpdateColors, or the
 * picture keeps its old look.
 */
#include "characters/coloring/AvatarSVGColorModifier.h"

#include <algorithm>
#include <cmath>

namespace QV::Brel::Core::Avatar {

namespace {

struct Hsv {
    float h = 0.0f, s = 0.0f, v = 0.0f;
};

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Hue in 0..1 from the channel that dominates.
Hsv ToHsv(engine::Color color) {
    // The offset is the dominant channel's place on a six-part colour wheel: red 0, green 2, blue
    // 4. For (1, 0, 0.5) red dominates, so the hue is (0 - 0.5) / 6 = -0.083, which wraps to
    // 0.917.
    auto fromDominant = [](float offset, float dominant, float a, float b) {
        Hsv hsv;
        hsv.v = dominant;
        if (dominant == 0.0f) return hsv;
        float diff = dominant - std::min(a, b);
        hsv.s = diff != 0.0f ? diff / dominant : 0.0f;
        // A grey has diff 0 and equal a and b, so the plain difference gives 0 and avoids dividing
        // by zero.
        hsv.h = (offset + (diff != 0.0f ? (a - b) / diff : a - b)) / 6.0f;
        if (hsv.h < 0.0f) hsv.h += 1.0f;
        return hsv;
    };
    if (color.b > color.g && color.b > color.r) return fromDominant(4.0f, color.b, color.r, color.g);
    if (color.g > color.r) return fromDominant(2.0f, color.g, color.b, color.r);
    // Ties between red and another channel for the maximum land here; yellow (1, 1, 0) gives 1/6.
    return fromDominant(0.0f, color.r, color.g, color.b);
}

// Values above 1 stay as they are: the caller caps the result.
engine::Color FromHsv(Hsv hsv, float alpha) {
    if (hsv.s == 0.0f) return {hsv.v, hsv.v, hsv.v, alpha};
    if (hsv.v == 0.0f) return {0.0f, 0.0f, 0.0f, alpha};
    float sector = hsv.h * 6.0f;
    float whole = std::floor(sector);
    float t = sector - whole;
    float low = hsv.v * (1.0f - hsv.s);
    float falling = hsv.v * (1.0f - hsv.s * t);
    float rising = hsv.v * (1.0f - hsv.s * (1.0f - t));
    // Each sixth of the wheel has one channel at full value, one at low and one moving between
    // them. Hue 0.917 gives sector 5.5, so (1, 0, 0.5) comes back from case 5. A hue rounded up to
    // exactly 1 gives 6 with t at 0 and falls to the default, which is red, the same as hue 0.
    switch (static_cast<int>(whole)) {
    case 1: return {falling, hsv.v, low, alpha};
    case 2: return {low, hsv.v, rising, alpha};
    case 3: return {low, falling, hsv.v, alpha};
    case 4: return {rising, low, hsv.v, alpha};
    case 5:
    case -1: return {hsv.v, low, falling, alpha};
    default: return {hsv.v, rising, low, alpha};
    }
}

uint8_t ToByte(float value) {
    // Clamping comes before the cast because converting an out-of-range float to uint8_t is
    // undefined.
    return static_cast<uint8_t>(std::nearbyint(Clamp01(value) * 255.0f));
}

engine::Ref<AvatarSVGColorModifier> ModifierOf(const engine::Ref<engine::VectorSpriteRenderer>& renderer) {
    if (!renderer) return {};
    return renderer->GetComponent<AvatarSVGColorModifier>();
}

} // namespace

void AvatarSVGColorModifier::Describe(engine::Type<AvatarSVGColorModifier>& type) {
    using M = AvatarSVGColorModifier;
    type.Base<engine::Component>()
        .Requires<engine::VectorSpriteRenderer>()
        .Field("_colors", &M::_colors)
        .Field("_density", &M::_density)
        .Field("_densityFactor", &M::_densityFactor)
        .Field("_colorMultiplier", &M::_colorMultiplier)
        .Method("UpdateColors", &M::UpdateColors);
}

void AvatarSVGColorModifier::SetColorMultiplier(engine::Color color) {
    _colorMultiplier = color;
    UpdateColors();
}

void AvatarSVGColorModifier::UpdateColors() {
    // Without a renderer on the entity there is nothing to redraw, and the call does nothing.
    if (auto renderer = GetComponent<engine::VectorSpriteRenderer>()) renderer->SetDirty();
}

void AvatarSVGColorModifier::OnEnable() {
    UpdateColors();
}

void AvatarSVGColorModifier::OnDisable() {
    // The picture goes back to its authored colours.
    UpdateColors();
}

void AvatarSVGColorModifier::ModifyLook(const engine::VectorImage&, engine::VectorLook& look) {
    for (int layer = 0; layer < look.LayerCount(); ++layer)
        for (std::optional<engine::VectorFill>& fill : look.LayerFills(layer))
            if (fill) ModColorDensity(*fill);
}

void AvatarSVGColorModifier::ModColorDensity(engine::VectorFill& fill) const {
    // This test comes before the one for colours, so a fixed fill turns opaque even when no
    // colours are set.
    if (fill.Opacity <= FixedColorOpacity) {
        fill.Opacity = 1.0f;
        return;
    }
    if (!_colors) return;
    const uint8_t bytes[3] = {fill.Color.r, fill.Color.g, fill.Color.b};
    const engine::Color full[3] = {_colors->RChannel, _colors->GChannel, _colors->BChannel};
    const engine::Color weak[3] = {_colors->RChannel2, _colors->GChannel2, _colors->BChannel2};
    engine::Color sum = engine::Color::Clear();
    for (int channel = 0; channel < 3; ++channel) {
        // A zero byte means the channel takes no part. Without this skip, t would be 0 and the
        // blend would add the whole weak colour.
        if (bytes[channel] == 0) continue;
        float t = Clamp01(bytes[channel] * ColorInv);
        const engine::Color& c1 = full[channel];
        const engine::Color& c2 = weak[channel];
        // Byte 51 gives t = 0.2, so a weak red of 0.5 and a full red of 1 blend to 0.6; byte 255
        // gives the full colour itself.
        engine::Color base{c2.r + (c1.r - c2.r) * t, c2.g + (c1.g - c2.g) * t, c2.b + (c1.b - c2.b) * t,
                           c2.a + (c1.a - c2.a) * t};
        engine::Color mod = GetDensityModifiedColor(base, _density, _densityFactor);
        sum = {sum.r + mod.r, sum.g + mod.g, sum.b + mod.b, sum.a + mod.a};
    }
    // The sum may exceed 1, alpha included, and is capped only in ToByte after the multiplier. A
    // sum of 1.6 with a multiplier of 0.5 thus ends at 0.8.
    engine::Color result = _colorMultiplier * sum;
    fill.Color = {ToByte(result.r), ToByte(result.g), ToByte(result.b), ToByte(result.a)};
}

engine::Color AvatarSVGColorModifier::GetDensityModifiedColor(engine::Color color, float density, float densityFactor) {
    Hsv hsv = ToHsv(color);
    // Only the density is clamped, not the factor. With the default factor 0.5, density 1 lifts a
    // value of 0.6 to 0.9 and one of 0.8 to the cap of 1, while density -1 halves the value. Hue,
    // saturation and alpha pass through.
    hsv.v = Clamp01((std::clamp(density, -1.0f, 1.0f) * densityFactor + 1.0f) * hsv.v);
    return FromHsv(hsv, color.a);
}

void AvatarSVGColorModifier::SetColors(engine::Ref<engine::VectorSpriteRenderer> svgRenderer, const Colors& colors,
                                       float density, float densityFactor) {
    engine::Ref<AvatarSVGColorModifier> modifier = ModifierOf(svgRenderer);
    if (!modifier) return;
    // All three values are stored before the single rebuild request, so new colours are not drawn
    // with an old density.
    modifier->_colors = colors;
    modifier->_density = density;
    modifier->_densityFactor = densityFactor;
    modifier->UpdateColors();
}

void AvatarSVGColorModifier::EnableModifier(engine::Ref<engine::VectorSpriteRenderer> svgRenderer, bool enable) {
    if (engine::Ref<AvatarSVGColorModifier> modifier = ModifierOf(svgRenderer)) modifier->SetEnabled(enable);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarSVGColorModifier)
