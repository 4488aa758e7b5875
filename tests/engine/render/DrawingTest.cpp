#include "RenderFixture.h"

#include <algorithm>
#include <cstdlib>

namespace test {
namespace {

using engine::BuiltinMaterial;
using engine::Color;
using engine::Color32;
using engine::Matrix4x4;
using engine::SortingLayer;

bool Near(Color32 a, Color32 b) {
    const int tolerance = 2;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

TEST_F(RenderFixture, TintAndGreyChangeThePixels) {
    const Color32 orange{200, 100, 50, 255};
    std::vector<Color32> pixels(4, orange);
    engine::Texture texture(2, 2, pixels);
    engine::Material grey = device->CreateMaterial(BuiltinMaterial::Grey);

    auto at = [](float x) { return Matrix4x4::Translate({x, 0, 0}); };
    list.AddQuad(at(-24), {-8, -8, 16, 16}, {0, 0, 1, 1}, Color::White(), {.Texture = &texture});
    list.AddQuad(at(-8), {-8, -8, 16, 16}, {0, 0, 1, 1}, {0.5f, 1, 1, 1}, {.Texture = &texture});
    list.AddQuad(at(8), {-8, -8, 16, 16}, {0, 0, 1, 1}, Color::White(), {.Texture = &texture, .Material = &grey});
    // Half alpha over black: premultiplied blending halves the colour.
    list.AddQuad(at(24), {-8, -8, 16, 16}, {0, 0, 1, 0.5f}, {1, 1, 1, 0.5f}, {.Texture = &texture});
    Draw();

    uint8_t luma = static_cast<uint8_t>(0.299f * 200 + 0.587f * 100 + 0.114f * 50 + 0.5f);
    EXPECT_PRED2(Near, At(8, 32), orange);
    EXPECT_PRED2(Near, At(24, 32), (Color32{100, 100, 50, 255}));
    EXPECT_PRED2(Near, At(40, 32), (Color32{luma, luma, luma, 255}));
    EXPECT_PRED2(Near, At(56, 32), (Color32{100, 50, 25, 255}));
}

TEST_F(RenderFixture, MaterialPropertiesReachTheShaderPerMaterial) {
    // Two outline materials of one shader: each draw shows its own colour, not the last one set.
    std::vector<Color32> pixels(16 * 16, Color32{0, 0, 0, 0});
    for (int y = 6; y < 10; ++y)
        for (int x = 6; x < 10; ++x)
            pixels[y * 16 + x] = Color32{255, 255, 255, 255};
    engine::Texture dot(16, 16, pixels);
    engine::Material red = device->CreateMaterial(BuiltinMaterial::Outline);
    engine::Material blue = red;
    red.SetColor("_OutlineColor", {1, 0, 0, 1});
    blue.SetColor("_OutlineColor", {0, 0, 1, 1});
    red.SetInt("_OutlinePixelWidth", 2);
    blue.SetInt("_OutlinePixelWidth", 2);
    EXPECT_TRUE(red.HasProperty("_OutlinePixelWidth"));
    EXPECT_FALSE(red.HasProperty("_Nonsense"));

    list.AddQuad(Matrix4x4::Translate({-16, 0, 0}), {-8, -8, 16, 16}, {0, 0, 1, 1}, Color::White(),
                 {.Texture = &dot, .Material = &red});
    list.AddQuad(Matrix4x4::Translate({16, 0, 0}), {-8, -8, 16, 16}, {0, 0, 1, 1}, Color::White(),
                 {.Texture = &dot, .Material = &blue});
    Draw();
    // Sprite centres stay white; two texels out from the dot's edge the ring shows; far out stays clear.
    EXPECT_EQ(At(16, 32), White);
    EXPECT_EQ(At(48, 32), White);
    EXPECT_EQ(At(16 + 3, 32), Red);
    EXPECT_EQ(At(48 + 3, 32), Blue);
    EXPECT_EQ(At(16 + 7, 32), Black);
}

TEST_F(RenderFixture, PatternBrushRevealsThePaintingInsideItsRadius) {
    Color32 a{255, 0, 0, 255}, b{0, 0, 255, 255};
    auto painted = std::make_shared<engine::Texture>(1, 1, std::span(&a, 1));
    auto painting = std::make_shared<engine::Texture>(1, 1, std::span(&b, 1));
    engine::Material brush = device->CreateMaterial(BuiltinMaterial::PatternBrush);
    brush.SetTexture("_PaintedTex", painted);
    brush.SetTexture("_PaintingTex", painting);
    brush.SetTextureScale("_PaintingTex", {4, 4});
    brush.SetVector("_PainterParams", {0.25f, 0.5f, 0.01f, 0});
    brush.SetFloat("_Radius", 0.2f);
    Fill(Color::White(), {.Material = &brush});
    Draw();
    EXPECT_EQ(At(16, 32), Blue);
    EXPECT_EQ(At(60, 32), Red);
}

TEST_F(RenderFixture, PatternBrushRepeatsItsPatternsInWorldSpace) {
    std::vector<Color32> stripes{Red, Red, Blue, Blue};
    auto painted = std::make_shared<engine::Texture>(4, 1, stripes);
    painted->SetWrap(engine::TextureWrap::Repeat);
    engine::Material brush = device->CreateMaterial(BuiltinMaterial::PatternBrush);
    brush.SetTexture("_PaintedTex", painted);
    // One repeat every 16 world units, whatever the quad's own uv.
    brush.SetTextureScale("_PaintedTex", {1.0f / 16.0f, 1.0f / 16.0f});
    list.AddQuad(Matrix4x4::Identity(), {-32, -32, 64, 64}, {0.4f, 0.4f, 0.1f, 0.1f}, Color::White(),
                 {.Material = &brush});
    Draw();
    EXPECT_EQ(At(35, 32), Red);  // x 3.5: a fifth of the way into a repeat
    EXPECT_EQ(At(44, 32), Blue); // x 12.5
    EXPECT_EQ(At(28, 32), Blue); // x -3.5: the repeat before
    EXPECT_EQ(At(51, 10), Red);  // x 19.5: the next one
}

TEST_F(RenderFixture, RenderTextureDrawsAsATexture) {
    engine::RenderTexture offscreen(8, 8);
    engine::DrawList inner;
    inner.AddQuad(Matrix4x4::Identity(), {-4, -4, 8, 8}, {0, 0, 1, 1}, {0, 1, 0, 1}, {});
    device->Draw(inner, {.ViewProjection = engine::OrthographicViewProjection(Matrix4x4::Translate({0, 0, -10}), 4, 1),
                         .Viewport = {0, 0, 8, 8},
                         .ClearColor = Color::Black(),
                         .Target = &offscreen});
    EXPECT_EQ(device->ReadPixels(&offscreen, {4, 4, 1, 1})[0], Green);

    Fill({1, 0, 1, 1}, {.Texture = offscreen.ColorTexture().get()});
    Draw();
    EXPECT_EQ(At(32, 32), Black); // green times magenta
    list.Clear();
    Fill(Color::White(), {.Texture = offscreen.ColorTexture().get()});
    Draw();
    EXPECT_EQ(At(32, 32), Green);
}

TEST_F(RenderFixture, WhatOutlivesItsContextLeavesTheNextContextsOwnAlone) {
    // A texture, the shaders and a target kept past their context, as a game restarted in the same process keeps
    // what a static holds.
    auto staleTexture = std::make_shared<engine::Texture>(1, 1, std::vector<Color32>{Red});
    std::shared_ptr<const engine::Shader> staleShader = device->BuiltinShader(BuiltinMaterial::Plain);
    auto staleTarget = std::move(target);
    device.reset();
    window.reset();
    window = engine::Window::Headless(Size, Size);
    device = std::make_unique<engine::RenderDevice>();
    target = std::make_unique<engine::RenderTexture>(Size, Size);
    engine::Texture fresh(1, 1, std::vector<Color32>{Green});
    ASSERT_EQ(fresh.Handle(), staleTexture->Handle()) << "the new context hands the same name out again";

    staleTexture.reset();
    staleShader.reset();
    staleTarget.reset();
    Fill(Color::White(), {.Texture = &fresh});
    Draw();
    EXPECT_EQ(At(32, 32), Green);
}

TEST_F(RenderFixture, ReadBackStartsAtTheLowerLeft) {
    list.AddQuad(Matrix4x4::Identity(), {-32, -32, 64, 8}, {0, 0, 1, 1}, {1, 0, 0, 1}, {});
    Draw();
    auto rows = device->ReadPixels(target.get(), {0, 0, Size, Size});
    EXPECT_EQ(rows[0], Red);
    EXPECT_EQ(rows[Size * 7 + 5], Red);
    EXPECT_EQ(rows[Size * 8 + 5], Black);
}

TEST_F(RenderFixture, ViewportLimitsDrawingAndClearing) {
    device->Clear(target.get(), {0, 0, 1, 1});
    engine::CameraView view = View(Color{1, 0, 0, 1});
    view.Viewport = engine::ViewportPixels({0.5f, 0, 0.5f, 1}, Size, Size);
    Fill({0, 1, 0, 1});
    device->Draw(list, view);
    EXPECT_EQ(At(10, 32), Blue);
    EXPECT_EQ(At(50, 32), Green);
}

TEST_F(RenderFixture, MeshesAndLinesDraw) {
    std::vector<engine::MeshVertex> triangle = {
        {{-30, -30, 0}, {255, 0, 0, 255}}, {{-10, -30, 0}, {255, 0, 0, 255}}, {{-30, -10, 0}, {255, 0, 0, 255}}};
    std::vector<uint32_t> indices = {0, 1, 2};
    list.AddMesh(Matrix4x4::Identity(), triangle, indices, Color::White(), {});
    // An L-shaped line, two units wide, with a mitred corner at (20, 20).
    std::vector<engine::Vector3> points = {{0, 20, 0}, {20, 20, 0}, {20, 0, 0}};
    list.AddPolyline(Matrix4x4::Identity(), points, {.StartWidth = 2, .EndWidth = 2}, {});
    Draw();
    EXPECT_EQ(At(5, 5), Red);     // inside the triangle
    EXPECT_EQ(At(25, 25), Black); // past its long edge
    EXPECT_EQ(At(40, 52), White); // on the line's first leg
    EXPECT_EQ(At(52, 40), White); // on the second leg
    EXPECT_EQ(At(52, 52), White); // the corner is filled
    EXPECT_EQ(At(40, 55), Black); // outside the width
    EXPECT_THROW(list.AddMesh(Matrix4x4::Identity(), triangle, std::vector<uint32_t>{0, 1, 3}, Color::White(), {}),
                 std::out_of_range);
}

TEST_F(RenderFixture, AtlasUpdatesReplaceOnlyTheirRectangle) {
    engine::Texture page(4, 4);
    std::vector<Color32> patch(4, Color32{255, 0, 0, 255});
    page.Update({2, 0, 2, 2}, patch);
    Fill(Color::White(), {.Texture = &page});
    Draw();
    EXPECT_EQ(At(63, 0), Red);
    EXPECT_EQ(At(0, 0), Black); // still transparent there
    EXPECT_EQ(At(63, 63), Black);
    EXPECT_THROW(page.Update({3, 3, 2, 2}, patch), std::out_of_range);
    EXPECT_THROW(page.Update({0, 0, 1, 1}, patch), std::out_of_range);
    EXPECT_THROW(engine::Texture(2, 2, std::span(patch).subspan(0, 3)), std::invalid_argument);
}

TEST_F(RenderFixture, BatchesFollowTextureMaterialAndMask) {
    std::vector<Color32> pixels(4, White);
    engine::Texture a(2, 2, pixels), b(2, 2, pixels);
    auto quad = [&](const engine::Texture& t, engine::SortKey key, const engine::Material* m = nullptr) {
        list.AddQuad(Matrix4x4::Translate({0, 0, 0}), {-1, -1, 2, 2}, {0, 0, 1, 1}, Color::White(),
                     {.Texture = &t, .Material = m, .Key = key});
    };
    for (int i = 0; i < 2000; ++i)
        quad(a, {SortingLayer::Default, i % 17});
    Draw();
    EXPECT_EQ(device->Stats().DrawCalls, 1u);

    // Interleaved textures split every draw, unless their layers pull them apart.
    list.Clear();
    device->ResetStats();
    for (int i = 0; i < 100; ++i)
        quad(i % 2 ? a : b, {SortingLayer::Default, 0});
    Draw();
    EXPECT_EQ(device->Stats().DrawCalls, 100u);
    list.Clear();
    device->ResetStats();
    for (int i = 0; i < 100; ++i)
        quad(i % 2 ? a : b, {i % 2 ? SortingLayer::Default : SortingLayer::Background, 0});
    Draw();
    EXPECT_EQ(device->Stats().DrawCalls, 2u);

    // A different material breaks a batch even with the same texture.
    list.Clear();
    device->ResetStats();
    engine::Material grey = device->CreateMaterial(engine::BuiltinMaterial::Grey);
    quad(a, {});
    quad(a, {}, &grey);
    quad(a, {}, &grey);
    Draw();
    EXPECT_EQ(device->Stats().DrawCalls, 2u);
}

TEST_F(RenderFixture, OpaqueArtLooksTheSameDrawnWithoutBlending) {
    // Opaque art with a clear rim, as it sits padded in an atlas page: the edges fade where filtering meets the rim.
    constexpr int Side = 16;
    std::vector<Color32> pixels(Side * Side, Color32{0, 0, 0, 0});
    for (int y = 1; y < Side - 1; ++y)
        for (int x = 1; x < Side - 1; ++x)
            pixels[y * Side + x] = Color32{static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 90, 255};
    engine::Texture page(Side, Side, pixels);
    const engine::Rect uv{1.0f / Side, 1.0f / Side, 14.0f / Side, 14.0f / Side};
    const engine::Vector2 texel{1.0f / Side, 1.0f / Side};
    // Stretched, shifted by a fraction of a pixel and mirrored, over a coloured background.
    const Matrix4x4 place = Matrix4x4::Translate({0.3f, -0.6f, 0}) * Matrix4x4::Scale({-1.7f, 1.3f, 1});
    auto draw = [&](bool opaque, Color tint) {
        list.Clear();
        Fill({0.2f, 0.4f, 0.9f, 1});
        if (opaque)
            list.AddOpaqueQuad(place, {-12, -12, 24, 24}, uv, texel, tint, {.Texture = &page});
        else
            list.AddQuad(place, {-12, -12, 24, 24}, uv, tint, {.Texture = &page});
        Draw();
        return device->ReadPixels(target.get(), {0, 0, Size, Size});
    };
    for (Color tint : {Color::White(), Color{1, 0.5f, 0.5f, 1}, Color{1, 1, 1, 0.5f}}) {
        const std::vector<Color32> blended = draw(false, tint), opaque = draw(true, tint);
        int differing = 0;
        for (size_t i = 0; i < blended.size(); ++i)
            differing += !Near(blended[i], opaque[i]);
        EXPECT_EQ(differing, 0) << "tint alpha " << tint.a;
    }
    // Under an opaque tint the middle goes without blending, and the rim in a second call.
    list.Clear();
    device->ResetStats();
    list.AddOpaqueQuad(place, {-12, -12, 24, 24}, uv, texel, Color::White(), {.Texture = &page});
    Draw();
    EXPECT_EQ(device->Stats().DrawCalls, 2u);
}

TEST_F(RenderFixture, AnOutlineDrawnOnlyWhereItsRingReachesLooksTheSame) {
    // A 48 px drawing padded by 4 in a page: an opaque block with soft edges and a hole, clear round it. Drawn with
    // the outline over its grown spans, its opaque inside without blending, it must match the whole outlined quad.
    constexpr int Page = 56, Pad = 4, Side = 48, Width = 3;
    std::vector<uint8_t> raster(size_t(Side) * Side * 4, 0); // rows from the top, premultiplied
    std::vector<Color32> pixels(size_t(Page) * Page, Color32{0, 0, 0, 0});
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const bool inside = x >= 14 && x < 40 && y >= 12 && y < 42 && !(x >= 24 && x < 28 && y >= 24 && y < 28);
            const bool rim = inside && (x == 14 || x == 39 || y == 12 || y == 41);
            if (!inside) continue;
            const uint8_t a = rim ? 96 : 255;
            const Color32 c{uint8_t(x * 5 * a / 255), uint8_t(y * 5 * a / 255), uint8_t(120 * a / 255), a};
            std::copy_n(&c.r, 4, &raster[(size_t(y) * Side + x) * 4]);
            pixels[size_t(Pad + Side - 1 - y) * Page + Pad + x] = c;
        }
    engine::Texture page(Page, Page, pixels, engine::AlphaForm::Premultiplied);
    const engine::VectorCoverage coverage = engine::VectorCoverage::Measure(Side, Side, raster);
    engine::Material outline = device->CreateMaterial(BuiltinMaterial::Outline);
    outline.SetInt("_OutlinePixelWidth", Width);
    outline.SetColor("_OutlineColor", {1, 1, 1, 1});
    const std::vector<engine::VectorCoverage::Span> spans = coverage.Grown(engine::OutlineReach(outline), Pad);
    // The opaque inside takes the outline's one-sample form.
    ASSERT_TRUE(std::any_of(spans.begin(), spans.end(), [](const auto& s) { return s.Opaque; }));
    const engine::Rect uv{float(Pad) / Page, float(Pad) / Page, float(Side) / Page, float(Side) / Page};
    // Stretched and shifted by a fraction of a pixel, over a coloured background.
    const Matrix4x4 place = Matrix4x4::Translate({0.3f, -0.6f, 0}) * Matrix4x4::Scale({1.2f, 1.1f, 1});
    auto draw = [&](bool covered, Color tint) {
        list.Clear();
        Fill({0.2f, 0.4f, 0.9f, 1});
        const engine::DrawState state{.Texture = &page, .Material = &outline, .Key = {SortingLayer::Default, 1}};
        if (covered)
            list.AddCoveredQuad(place, {-24, -24, 48, 48}, uv, Side, Side, spans, tint, state);
        else
            list.AddQuad(place, {-24, -24, 48, 48}, uv, tint, state);
        Draw();
        return device->ReadPixels(target.get(), {0, 0, Size, Size});
    };
    for (Color tint : {Color::White(), Color{1, 0.5f, 0.5f, 1}, Color{1, 1, 1, 0.5f}}) {
        SCOPED_TRACE(tint.a);
        const std::vector<Color32> whole = draw(false, tint), covered = draw(true, tint);
        int differing = 0, ring = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            differing += whole[i] != covered[i];
            ring += whole[i] == White;
        }
        EXPECT_EQ(differing, 0);
        if (tint == Color::White()) {
            EXPECT_GT(ring, 0) << "the ring shows";
        }
    }
}

TEST_F(RenderFixture, ClearTintDrawsNothingAndCostsNoCall) {
    // Another material, so that the clear fill would need a call of its own.
    engine::Material grey = device->CreateMaterial(BuiltinMaterial::Grey);
    Fill(Color::White());
    Fill({1, 0, 0, 0}, {.Material = &grey});
    Draw();
    EXPECT_EQ(At(32, 32), White);
    EXPECT_EQ(device->Stats().DrawCalls, 1u);
    // A hair above clear still shows.
    list.Clear();
    device->ResetStats();
    Fill(Color::White());
    Fill({0, 0, 0, 8.0f / 255.0f}, {.Material = &grey});
    Draw();
    EXPECT_EQ(device->Stats().DrawCalls, 2u);
    EXPECT_LT(At(32, 32).g, 250);
}

TEST_F(RenderFixture, ArtWhollyUnderOpaqueArtOrOffTheViewIsNotDrawn) {
    // A blended red square of its own texture under an opaque blue picture that covers the middle of the target:
    // where the red one lies decides whether it is drawn at all; what shows is the same either way.
    struct Case {
        const char* name;
        engine::Rect red;
        engine::MaskInteraction cover;
        uint64_t draws;
        engine::Color32 atRed;
    };
    const engine::Color32 halfRed{128, 0, 0, 255};
    for (const Case& c :
         {Case{"under the cover", {-8, -8, 16, 16}, engine::MaskInteraction::None, 1, Blue},
          Case{"partly out from under it", {16, -8, 16, 16}, engine::MaskInteraction::None, 2, halfRed},
          Case{"off the view", {40, 40, 8, 8}, engine::MaskInteraction::None, 1, Black},
          // Masked art may not cover where it stands, so it hides nothing.
          Case{"under masked art", {-8, -8, 16, 16}, engine::MaskInteraction::VisibleOutsideMask, 2, Blue}}) {
        SCOPED_TRACE(c.name);
        std::vector<Color32> redPixels(4, Color32{255, 0, 0, 255}), bluePixels(16 * 16, Color32{0, 0, 255, 255});
        engine::Texture red(2, 2, redPixels), blue(16, 16, bluePixels);
        list.Clear();
        list.AddQuad(Matrix4x4::Identity(), c.red, {0, 0, 1, 1}, {1, 1, 1, 0.5f}, {.Texture = &red});
        const engine::VectorCoverage::Span whole{0, 0, 16, 16, true};
        engine::DrawState cover{.Texture = &blue, .Key = {SortingLayer::Default, 1}};
        cover.Mask = c.cover;
        list.AddCoveredQuad(Matrix4x4::Identity(), {-24, -24, 48, 48}, {0, 0, 1, 1}, 16, 16, std::span(&whole, 1),
                            Color::White(), cover);
        device->ResetStats();
        Draw();
        EXPECT_EQ(device->Stats().DrawCalls, c.draws);
        EXPECT_PRED2(Near, At(32, 32), Blue);
        if (c.red.x < 32) {
            EXPECT_PRED2(Near, At(int(c.red.x + c.red.width) + 32 - 2, 32), c.atRed);
        }
    }
}

TEST_F(RenderFixture, OpaqueArtKeepsItsPlaceInTheOrder) {
    // Blue opaque at the back, half-transparent red over it, opaque green in front of the left half: each pixel shows
    // what the order says, though opaque art is drawn ahead of the rest.
    std::vector<Color32> redPixels(4, Red), bluePixels(16 * 16, Blue), greenPixels(16 * 16, Green);
    engine::Texture red(2, 2, redPixels), blue(16, 16, bluePixels), green(16, 16, greenPixels);
    const engine::VectorCoverage::Span whole{0, 0, 16, 16, true};
    list.AddCoveredQuad(Matrix4x4::Identity(), {-24, -24, 48, 48}, {0, 0, 1, 1}, 16, 16, std::span(&whole, 1),
                        Color::White(), {.Texture = &blue});
    list.AddQuad(Matrix4x4::Identity(), {-16, -16, 32, 32}, {0, 0, 1, 1}, {1, 1, 1, 0.5f},
                 {.Texture = &red, .Key = {SortingLayer::Default, 1}});
    list.AddCoveredQuad(Matrix4x4::Identity(), {-24, -24, 24, 48}, {0, 0, 1, 1}, 16, 16, std::span(&whole, 1),
                        Color::White(), {.Texture = &green, .Key = {SortingLayer::Default, 2}});
    Draw();
    EXPECT_PRED2(Near, At(12, 32), Green);
    EXPECT_PRED2(Near, At(40, 32), (Color32{128, 0, 127, 255}));
    EXPECT_PRED2(Near, At(52, 52), Blue);
    EXPECT_PRED2(Near, At(60, 60), Black);
}

} // namespace
} // namespace test
