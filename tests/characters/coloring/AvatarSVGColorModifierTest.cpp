/*
 * Checks how the fills painted in a part's picture turn into the colours shown: the red, green and
 * blue bytes of a fill weigh the part's channel colours, and its opacity decides whether it is
 * tinted at all. Picture sets up a renderer with a modifier and a small SVG. The tests then hand
 * over colours through the static calls and read the fills back from the renderer's look. Expected
 * values are worked out from Channels(), the common set of colours. Only one Picture may live at a
 * time, since making and dropping one both reset the runtime.
 */
#include <gtest/gtest.h>

#include "characters/coloring/AvatarColorDefinitionConstants.h"
#include "characters/coloring/AvatarSVGColorModifier.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/vector/VectorSprite.h"

using namespace QV::Brel::Core::Avatar;
using engine::Color;
using engine::Color32;
using engine::VectorFill;

namespace {

// The two colours of each channel differ, so mixing up the ends of a blend gives a wrong result.
// Byte 255 shows the first colour, and lower bytes lean towards the second.
Colors Channels() {
    Colors colors;
    colors.RChannel = {0.8f, 0.4f, 0.2f, 1.0f};
    colors.RChannel2 = {0.2f, 0.1f, 0.0f, 1.0f};
    colors.GChannel = {0.4f, 0.8f, 0.2f, 1.0f};
    colors.GChannel2 = {0.0f, 0.0f, 0.0f, 1.0f};
    colors.BChannel = {0.1f, 0.2f, 0.9f, 1.0f};
    colors.BChannel2 = {0.1f, 0.1f, 0.1f, 1.0f};
    return colors;
}

uint8_t Byte(float value) {
    return uint8_t(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A modifier on a renderer that draws a picture of the given fills, one shape each.
struct Picture {
    explicit Picture(const std::string& fills) {
        engine::Runtime::Reset();
        auto& entity = engine::Entity::Create("Part");
        renderer = &entity.AddComponent<engine::VectorSpriteRenderer>();
        modifier = &entity.AddComponent<AvatarSVGColorModifier>();
        std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 10">)" + fills + "</svg>";
        // The sprite is set after the modifier was added, so the picture is built with the
        // modifier already in place.
        renderer->SetSprite(std::make_shared<engine::VectorSprite>(engine::VectorImage::Parse("part", svg)));
    }
    ~Picture() { engine::Runtime::Reset(); }
    // Shapes count from 0 in the order of the SVG. The look is fetched on every call, so a fill
    // read after a change of colours is the present one and not an older build.
    const VectorFill& Fill(int shape) const { return *renderer->Look()->AllFills()[size_t(shape)]; }

    // Both pointers belong to the entity in the runtime, not to Picture, and must not be used once
    // the runtime is reset.
    engine::VectorSpriteRenderer* renderer;
    AvatarSVGColorModifier* modifier;
};

} // namespace

// Each channel byte picks a blend of the channel's two colours; the channels add up, capped at 1; a fill of 0.8
// opacity or less keeps its colour and turns opaque; pure black vanishes.
TEST(AvatarSVGColorModifierTest, FillsTakeTheirChannelsColours) {
    Colors c = Channels();
    struct Case {
        const char* what;
        Color32 fill;
        float opacity;
        Color32 expected;
        float expectedOpacity;
    };
    // Half of red: halfway between the two red colours.
    const float t = 128 / 255.0f;
    // With t about 0.502, red is 0.2 + 0.6 * t = 0.501, or byte 128. Green comes to 64 and blue to
    // 26 in the same way.
    Color half{c.RChannel2.r + (c.RChannel.r - c.RChannel2.r) * t, c.RChannel2.g + (c.RChannel.g - c.RChannel2.g) * t,
               c.RChannel2.b + (c.RChannel.b - c.RChannel2.b) * t, 1.0f};
    // Red and green together sum to 1.2, 1.2 and 0.4, so two parts are capped. Black is given
    // opacity 0.9 because at 0.8 or less it would count as fixed and stay visible. A fixed fill
    // keeps its alpha of 200 as well, and only its opacity goes to 1.
    const Case cases[] = {
        {"full red", {255, 0, 0, 255}, 1.0f, Color32::From(c.RChannel), 1.0f},
        {"half red", {128, 0, 0, 255}, 1.0f, {Byte(half.r), Byte(half.g), Byte(half.b), 255}, 1.0f},
        {"red and green", {255, 255, 0, 255}, 1.0f, {Byte(1.2f), Byte(1.2f), Byte(0.4f), 255}, 1.0f},
        {"black", {0, 0, 0, 255}, 0.9f, {0, 0, 0, 0}, 0.9f},
        {"fixed at 0.8", {12, 34, 56, 200}, 0.8f, {12, 34, 56, 200}, 1.0f},
        {"fixed below", {255, 0, 0, 255}, 0.3f, {255, 0, 0, 255}, 1.0f},
    };
    Picture picture(R"(<rect width="1" height="1" fill="#ff0000"/>)");
    // Density 0 leaves the channel colours as they are, so the expected values need no further
    // scaling.
    AvatarSVGColorModifier::SetColors(picture.renderer, c, 0.0f, 0.5f);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        VectorFill fill{k.fill, k.opacity};
        picture.modifier->ModColorDensity(fill);
        EXPECT_EQ(fill.Color, k.expected)
            << int(fill.Color.r) << " " << int(fill.Color.g) << " " << int(fill.Color.b) << " " << int(fill.Color.a);
        EXPECT_EQ(fill.Opacity, k.expectedOpacity);
    }
}

// Until a part is given colours, its fills keep the colours they were painted in; only fixed colours turn opaque.
TEST(AvatarSVGColorModifierTest, WithoutColoursFillsKeepTheirPaint) {
    Picture picture(
        R"(<rect width="10" height="10" fill="#8a3b3b"/><rect x="20" width="10" height="10" fill="#000000"/>)"
        R"(<rect x="30" width="10" height="10" fill="#f4a3a0" fill-opacity="0.5"/>)");
    EXPECT_FALSE(picture.modifier->GetColors().has_value());
    EXPECT_EQ(picture.Fill(0).Color, (Color32{0x8a, 0x3b, 0x3b, 255}));
    // Without colours black stays black. It vanishes only when the part has been given some.
    EXPECT_EQ(picture.Fill(1).Color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(picture.Fill(2).Color, (Color32{0xf4, 0xa3, 0xa0, 255}));
    EXPECT_EQ(picture.Fill(2).Opacity, 1.0f);
}

TEST(AvatarSVGColorModifierTest, DensityScalesTheValueWithinBounds) {
    const Color grey{0.8f, 0.8f, 0.8f, 0.5f};
    struct Case {
        float density;
        float value;
    };
    // The values follow 0.8 * (1 + density * 0.5), held at 1: density -1 gives 0.4, -0.5 gives
    // 0.6, and 1 would give 1.2 but stops at 1.
    for (Case k : {Case{0.0f, 0.8f}, Case{1.0f, 1.0f}, Case{-1.0f, 0.4f}, Case{3.0f, 1.0f}, Case{-0.5f, 0.6f}}) {
        Color result = AvatarSVGColorModifier::GetDensityModifiedColor(grey, k.density, 0.5f);
        EXPECT_NEAR(result.r, k.value, 1e-5f) << k.density;
        EXPECT_NEAR(result.b, k.value, 1e-5f) << k.density;
        // Alpha takes no part in the scaling.
        EXPECT_EQ(result.a, 0.5f);
    }
    // A hue survives: a darker orange is still orange.
    Color orange = AvatarSVGColorModifier::GetDensityModifiedColor({1.0f, 0.5f, 0.0f, 1.0f}, -1.0f, 0.5f);
    // Each part is halved, so red stays twice as strong as green and the hue is kept.
    EXPECT_NEAR(orange.r, 0.5f, 1e-5f);
    EXPECT_NEAR(orange.g, 0.25f, 1e-5f);
    EXPECT_NEAR(orange.b, 0.0f, 1e-5f);
}

// Colours given to a part are its own copy and redraw it at once; the multiplier darkens every tinted fill; a
// disabled modifier shows the painted colours; a renderer without a modifier is left alone.
TEST(AvatarSVGColorModifierTest, ColoursReachThePictureOnItsNextRebuild) {
    Picture picture(R"(<rect width="10" height="10" fill="#ff0000"/>)");
    Colors colors = Channels();
    AvatarSVGColorModifier::SetColors(picture.renderer, colors, 0.0f, 0.5f);
    // Changed after the call on purpose. The picture must go on showing the red it was given,
    // hence the comparison with a fresh Channels().
    colors.RChannel = Color::White();
    EXPECT_EQ(picture.Fill(0).Color, Color32::From(Channels().RChannel));

    picture.modifier->SetColorMultiplier({0.5f, 0.5f, 0.5f, 1.0f});
    // Part by part, 0.8, 0.4 and 0.2 become 0.4, 0.2 and 0.1.
    Color halved = Channels().RChannel * Color{0.5f, 0.5f, 0.5f, 1.0f};
    EXPECT_EQ(picture.Fill(0).Color, Color32::From(halved));

    AvatarSVGColorModifier::EnableModifier(picture.renderer, false);
    EXPECT_EQ(picture.Fill(0).Color, (Color32{255, 0, 0, 255}));
    AvatarSVGColorModifier::EnableModifier(picture.renderer, true);
    // Switching the modifier off loses neither the colours nor the multiplier: both are back
    // without being set again.
    EXPECT_EQ(picture.Fill(0).Color, Color32::From(halved));

    auto& plain = engine::Entity::Create("Plain").AddComponent<engine::VectorSpriteRenderer>();
    AvatarSVGColorModifier::SetColors(&plain, colors, 0.0f, 0.5f);
    AvatarSVGColorModifier::EnableModifier(&plain, false);
    // A null renderer is accepted too, and the call does nothing that the test could trip over.
    AvatarSVGColorModifier::SetColors(nullptr, colors, 0.0f, 0.5f);
    // SetColors must not add a modifier to a renderer that came without one.
    EXPECT_EQ(plain.GetComponent<AvatarSVGColorModifier>(), nullptr);
}

TEST(AvatarSVGColorModifierTest, EachGroupShowsItsFirstTarget) {
    using T = AvatarTintTarget;
    using G = AvatarTintGroup;
    EXPECT_EQ(AvatarColorDefinitionConstants::GetDisplayingTint(G::SkinGroup), T::Face);
    EXPECT_EQ(AvatarColorDefinitionConstants::GetDisplayingTint(G::HairGroup), T::FrontHair);
    EXPECT_EQ(AvatarColorDefinitionConstants::GetDisplayingTint(G::EyebrowGroup), T::Eyebrow);
    EXPECT_EQ(AvatarColorDefinitionConstants::GetDisplayingTint(G::FacialHairGroup), T::FacialHairBeard);
    EXPECT_EQ(AvatarColorDefinitionConstants::GetDisplayingTint(G::EyesGroup), T::Eyeball);
    // The order of this list matters: FrontHair stands first and is the target the group shows
    // above.
    EXPECT_EQ(AvatarColorDefinitionConstants::TintGroup().at(G::HairGroup),
              (std::vector<T>{T::FrontHair, T::BackHair, T::Eyelash}));
}
