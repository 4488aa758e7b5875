/*
 * Builds small canvases on a 64x64 screen, draws them through the real UI renderer into an
 * off-screen target and checks single pixels. Tests place boxes from the centre of their parent,
 * so a box at (0, 0) under the root is centred on pixel coordinate 32, and y grows upward. The
 * tests cover masks, textures, materials, fills and text; the sliced image is checked from its
 * draw list instead, without drawing.
 */
#include "../render/RenderFixture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace engine::test {
namespace {

using ::test::Black;
using ::test::Red;

/// An overlay canvas on a 64x64 screen, drawn into the fixture's target one canvas unit a pixel.
class UiDrawingTest : public ::test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Runtime::Reset();
        // The screen size is set before the canvas exists, and the constant pixel scaling below
        // keeps one canvas unit equal to one pixel, which the pixel positions in the tests rely
        // on.
        Screen::SetSize(Size, Size);
        root = &Entity::Create("Canvas", nullptr, &Registry::Of<RectTransform>());
        canvas = &root->AddComponent<Canvas>();
        canvas->SetScaling(CanvasScaling::ConstantPixelSize);
    }
    void TearDown() override {
        Runtime::Reset();
        // The screen size is shared state that survives the reset, so it is put back to 1280x720
        // for tests that run afterwards.
        Screen::SetSize(1280, 720);
    }
    Entity& Box(Entity& parent, Vector2 centre, Vector2 size) {
        Entity& e = Entity::Create("box", &parent, &Registry::Of<RectTransform>());
        auto& rect = dynamic_cast<RectTransform&>(e.GetTransform());
        rect.SetAnchoredPosition(centre);
        rect.SetSizeDelta(size);
        return e;
    }
    // Runs the whole path once: lay out the canvases, gather the items, turn them into draw
    // commands, then draw onto black. The command list belongs to the fixture and is cleared so
    // that an earlier drawing does not remain in it.
    void DrawUi() {
        Canvas::RefreshAll();
        UiRenderer renderer(*device, [] { return std::pair(Size, Size); });
        UiDrawList items;
        canvas->BuildDrawList(items);
        list.Clear();
        renderer.Collect(items, canvas->ScaleFactor(), list);
        device->Draw(list,
                     {Matrix4x4::Ortho(0, Size, 0, Size, -100, 100), {0, 0, Size, Size}, Color::Black(), target.get()});
    }

    Entity* root = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UiDrawingTest, ImagesDrawInPlaceAndMasksClipThem) {
    Entity& mask = Box(*root, {0, 0}, {10, 40});
    mask.AddComponent<RectMask>();
    // The image spans 17 to 47 across but the mask only 27 to 37, so x = 28 is drawn and x = 22 is
    // cut.
    Box(mask, {0, 0}, {30, 30}).AddComponent<Image>().SetColor({1, 0, 0, 1});
    DrawUi();
    EXPECT_EQ(At(32, 32), Red);
    EXPECT_EQ(At(28, 32), Red) << "inside the mask";
    EXPECT_EQ(At(22, 32), Black) << "the image goes on, the mask does not";
    EXPECT_EQ(At(32, 10), Black) << "outside the image";
}

TEST_F(UiDrawingTest, ARawImageShowsItsTextureOrTheRegionOfItThatItNames) {
    using ::test::Blue, ::test::Green;
    // Only the two end pixels differ from green, so the colour at a box's edge tells which part of
    // the texture is shown.
    const Color32 pixels[] = {Red, Green, Green, Green, Green, Green, Green, Blue};
    auto texture = std::make_shared<Texture>(8, 1, pixels);
    // Both 20 wide: the first spans pixels 6 to 25, the second 38 to 57.
    RawImage& whole = Box(*root, {-16, 0}, {20, 20}).AddComponent<RawImage>();
    whole.SetTexture(texture);
    RawImage& part = Box(*root, {16, 0}, {20, 20}).AddComponent<RawImage>();
    part.SetTexture(texture);
    // The region runs from 0.25 to 0.75, which is pixels 2 to 5 of the eight, all of them green.
    part.SetUVRect({0.25f, 0.0f, 0.5f, 1.0f});
    DrawUi();
    EXPECT_EQ(At(6, 32), Red) << "the whole texture starts with its first pixel";
    EXPECT_EQ(At(25, 32), Blue) << "and ends with its last";
    EXPECT_EQ(At(38, 32), Green) << "the region leaves the ends out";
    EXPECT_EQ(At(57, 32), Green);
    EXPECT_EQ(At(48, 40), Green);
}

TEST_F(UiDrawingTest, AnImageWithAMaterialOfItsOwnIsDrawnWithIt) {
    Image& plain = Box(*root, {-16, 0}, {20, 20}).AddComponent<Image>();
    Image& green = Box(*root, {16, 0}, {20, 20}).AddComponent<Image>();
    plain.SetColor({1, 0, 0, 1});
    // Both images are tinted red, so green can come only from the material's shader, which ignores
    // the vertex colour.
    green.SetColor({1, 0, 0, 1});
    auto shader = std::make_shared<Shader>("Green", SpriteVertexSource(), R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D _MainTex;
void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0) * texture(_MainTex, vUv).a; }
)");
    green.SetMaterial(std::make_shared<Material>(shader));
    DrawUi();
    EXPECT_EQ(At(16, 32), Red) << "without a material: drawn plainly";
    EXPECT_EQ(At(48, 32), ::test::Green);
}

TEST_F(UiDrawingTest, ASoftMaskFadesItsChildrenAcrossTheBorderBand) {
    // The mask covers 12 to 52 on both axes and fades over 8 pixels; a red image covers the whole screen.
    Entity& mask = Box(*root, {0, 0}, {40, 40});
    mask.AddComponent<RectMask>().SetSoftness({8, 8});
    Box(mask, {0, 0}, {64, 64}).AddComponent<Image>().SetColor({1, 0, 0, 1});
    DrawUi();
    // Pixel centres sit half a pixel in; the fade is the distance to the nearest edge over the softness.
    struct Case {
        // Pixel 16 has its centre at 16.5, which is 4.5 from the edge at 12, so it shows 4.5 / 8
        // of the red, about 143. Near a corner the smaller distance counts, not a product: (14,
        // 18) is 2.5 and 6.5 from its edges and gives 2.5 / 8.
        int x, y;
        float fade;
    } cases[] = {{32, 32, 1},        {21, 32, 1},        {16, 32, 4.5f / 8}, {12, 32, 0.5f / 8}, {47, 32, 4.5f / 8},
                 {32, 50, 1.5f / 8}, {14, 14, 2.5f / 8}, {14, 18, 2.5f / 8}, {18, 14, 2.5f / 8}, {17, 15, 3.5f / 8},
                 {11, 32, 0},        {52, 32, 0},        {32, 5, 0}};
    for (const Case& c : cases) {
        Color32 pixel = At(c.x, c.y);
        // The tolerance of 3 out of 255 allows for rounding in the shader and in the 8-bit target.
        EXPECT_NEAR(pixel.r, c.fade * 255, 3) << "at " << c.x << "," << c.y;
        EXPECT_EQ(pixel.g, 0);
    }
    // Across the left band the image brightens steadily.
    for (int x = 12; x < 20; ++x)
        EXPECT_LT(At(x, 32).r, At(x + 1, 32).r) << "at " << x;
}

TEST_F(UiDrawingTest, NestedMasksIntersectAndEachEdgeKeepsItsOwnFade) {
    // A hard mask over 0 to 40 holds a soft one over 12 to 52: the left edge fades, the right one cuts at 40.
    Entity& outer = Box(*root, {-12, 0}, {40, 64});
    outer.AddComponent<RectMask>();
    // The outer box is centred at 20, so the offset of 12 puts the inner one back at 32.
    Entity& inner = Box(outer, {12, 0}, {40, 40});
    inner.AddComponent<RectMask>().SetSoftness({8, 8});
    Box(inner, {0, 0}, {64, 64}).AddComponent<Image>().SetColor({1, 0, 0, 1});
    // A strip under the hard mask only, along the bottom.
    Box(outer, {0, -28}, {64, 8}).AddComponent<Image>().SetColor({1, 0, 0, 1});
    // Reset just before drawing, so that the count below holds this drawing alone.
    device->ResetStats();
    DrawUi();
    // The strip is opaque, so it goes first without blending, in a call of its own.
    EXPECT_EQ(device->Stats().DrawCalls, 2u) << "soft and hard clipping keep the faded items in one batch";
    EXPECT_EQ(At(0, 2), Red);
    EXPECT_EQ(At(39, 2), Red);
    EXPECT_EQ(At(40, 2), Black);
    EXPECT_NEAR(At(16, 32).r, 4.5f / 8 * 255, 3);
    // This pixel is 12.5 from the inner mask's right edge at 52, beyond its fade of 8, so it must
    // be fully red right up to the hard cut at 40.
    EXPECT_EQ(At(39, 32), Red) << "the hard edge does not take the inner mask's fade";
    EXPECT_EQ(At(40, 32), Black);
    EXPECT_NEAR(At(32, 50).r, 1.5f / 8 * 255, 3) << "top edge from the inner mask";
}

TEST_F(UiDrawingTest, ASlicedImageKeepsItsCornersAtTheirSize) {
    auto page = std::make_shared<Texture>(32, 32);
    // Stands in for the sprite lookup: half of the 32-pixel page on each axis gives a 16x16
    // picture, and other paths find nothing. The lambda holds the page by value, so the texture
    // lives as long as the source does.
    UiSprites::SetSource([page](const std::string& path, float) -> std::optional<Sprite> {
        if (path != "art/ui/panel") return std::nullopt;
        return Sprite{page, {0.0f, 0.0f, 0.5f, 0.5f}, {0.0f, 0.0f, 16.0f, 16.0f}};
    });
    Image& image = Box(*root, {0, 0}, {40, 20}).AddComponent<Image>();
    image.SetSprite("art/ui/panel");
    image.SetImageType(ImageType::Sliced);
    image.SetBorder({4, 4, 4, 4});
    EXPECT_EQ(UiSprites::Size("art/ui/panel"), Vector2(16, 16));
    Canvas::RefreshAll();
    UiDrawList items;
    canvas->BuildDrawList(items);
    // The source is global, so it is removed before the first assertion that could end the test
    // early and leave it in place for others.
    UiSprites::SetSource(nullptr);
    // Slicing gives a grid of three by three, with item 0 at the lower left and item 4 in the
    // middle.
    ASSERT_EQ(items.items.size(), 9u);
    // The lower left corner: 4 canvas units on the screen, a quarter of the 16-pixel picture.
    const UiDrawItem& corner = items.items[0];
    // The 40 by 20 image spans 12 to 52 and 22 to 42, so the lower left piece runs from (12, 22)
    // to (16, 26). Its coordinates are relative to the picture, not the page: 4 / 16 = 0.25.
    EXPECT_EQ(corner.corners[0].position, Vector3(12, 22, 0));
    EXPECT_EQ(corner.corners[2].position, Vector3(16, 26, 0));
    EXPECT_EQ(corner.corners[2].uv, Vector2(0.25f, 0.25f));
    // The middle stretches.
    const UiDrawItem& middle = items.items[4];
    EXPECT_EQ(middle.corners[0].position, Vector3(16, 26, 0));
    // The far borders are taken off as well: 52 - 4 = 48 and 42 - 4 = 38.
    EXPECT_EQ(middle.corners[2].position, Vector3(48, 38, 0));
}

TEST_F(UiDrawingTest, AHalfRadialFillCoversHalfTheImage) {
    Image& image = Box(*root, {0, 0}, {40, 40}).AddComponent<Image>();
    image.SetColor({1, 0, 0, 1});
    image.SetImageType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial);
    image.SetFillOrigin(FillOrigin::Top);
    image.SetFillAmount(0.5f);
    DrawUi();
    // Clockwise from the top, half a turn covers the right half.
    EXPECT_EQ(At(40, 40), Red);
    // One point is tested in each quarter of the image, so a fill by height, or one starting at
    // another side, would fail.
    EXPECT_EQ(At(40, 20), Red);
    EXPECT_EQ(At(24, 40), Black);
    EXPECT_EQ(At(24, 20), Black);
}

TEST_F(UiDrawingTest, TextShowsInsideItsRectangle) {
    Text& text = Box(*root, {0, 0}, {60, 30}).AddComponent<Text>();
    TextStyle style;
    style.Size = 24;
    style.Color = {1, 1, 1, 1};
    text.SetStyle(style);
    text.SetText("Hi");
    DrawUi();
    // Counts bright pixels rather than comparing glyph shapes, so the test does not depend on the
    // font's exact outlines.
    std::vector<Color32> pixels = device->ReadPixels(target.get(), {0, 0, Size, Size});
    int lit = 0, outside = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (pixels[y * Size + x].r > 128) (y >= 17 && y < 47 ? lit : outside)++;
    // The rectangle is 30 high around 32, so rows 17 to 46 are inside. Columns are not checked,
    // and the threshold of 128 leaves out faint edge pixels.
    EXPECT_GT(lit, 20);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace engine::test
