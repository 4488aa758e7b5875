#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "RenderFixture.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/host/Screen.h"
#include "engine/render/AtlasTextures.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/VectorArt.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/vector/Atlas.h"
#include "engine/vector/VectorModifier.h"
#include "support/Pixels.h"
#include "support/SourceFolder.h"

namespace engine::test {

/// Paints one shape of the picture a colour of its own, or hides a layer.
class Recolour : public Component, public VectorModifier {
public:
    static void Describe(Type<Recolour>&) {}
    void ModifyLook(const VectorImage&, VectorLook& look) override {
        if (auto* fill = look.FindFill(Shape); fill && *fill) (*fill)->Color = Colour;
        if (auto layer = look.FindLayer(Hidden)) look.SetLayerVisible(*layer, false);
    }
    std::string Shape;
    Color32 Colour;
    std::string Hidden;
};

} // namespace engine::test

ENGINE_REGISTER(engine::test::Recolour)

namespace test {
namespace {

using namespace engine;

// Colours of the swatch picture over black: its left half, its right half's top (half opacity) and its dot.
constexpr Color32 Coral{233, 112, 95, 255}, HalfWater{55, 96, 114, 255}, Brown{91, 64, 52, 255};

bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of two pictures of one size that differ by more than 1 of 255 in any channel.
int Differing(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    int differing = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Near(a[i], b[i], 1) || std::abs(a[i].a - b[i].a) > 1) ++differing;
    return differing;
}

/// Vector pictures drawn by the frame into the fixture's target. The camera sees 0.64 world units across its 64
/// pixels, so one picture unit (a hundredth of a world unit) is one pixel.
class VectorDrawingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Runtime::Reset();
        Content::UnmountAll();
        Content::Mount(::test::SourceFolder() + "/tests/fixtures/vector");
        InstallContentLayer();
        art = &InstallVectorDrawing(*device, Settings());
        Entity& eye = Entity::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->SetOrthographicSize(0.32f);
        camera->SetBackgroundColor(Color::Black());
        camera->SetTargetTexture(std::shared_ptr<RenderTexture>(target.get(), [](RenderTexture*) {}));
        system = std::make_unique<DrawSystem>(*device, [] { return std::pair(Size, Size); });
        system->Install();
    }
    void TearDown() override {
        system.reset();
        Runtime::Reset();
        UninstallVectorDrawing();
        Content::UnmountAll();
    }
    virtual VectorArtSettings Settings() const { return {}; }

    VectorSpriteRenderer& Place(const char* path) {
        Entity& entity = Entity::Create(path);
        auto& renderer = entity.AddComponent<VectorSpriteRenderer>();
        renderer.SetSprite(Resources::Load<VectorSprite>(path));
        return renderer;
    }
    void Frame() { Runtime::Frame(1.0 / 60); }

    VectorArt* art = nullptr;
    Camera* camera = nullptr;
    std::unique_ptr<DrawSystem> system;
};

// The swatch picture is 40 x 20 units around its centre, so it covers pixels 12 to 52 across and 22 to 42 up.
TEST_F(VectorDrawingTest, APicturePlacedByContentShowsItsAuthoredColoursInPlace) {
    struct Case {
        const char* name;
        bool mesh;
        bool flipX;
    };
    for (Case c : {Case{"raster", false, false}, Case{"mesh", true, false}, Case{"raster flipped", false, true},
                   Case{"mesh flipped", true, true}}) {
        SCOPED_TRACE(c.name);
        Entity& swatch = Instantiate(*Resources::Load<Template>("templates/Swatch"));
        auto renderer = swatch.GetComponent<VectorSpriteRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->GetSprite().Path(), "swatches");
        EXPECT_EQ(renderer->Order(), 3);
        renderer->SetUseMesh(c.mesh);
        renderer->SetFlipX(c.flipX);
        Frame();
        // Left and right trade places when flipped.
        int left = c.flipX ? 49 : 14, right = c.flipX ? 18 : 45, dot = c.flipX ? 42 : 22;
        EXPECT_TRUE(Near(At(left, 24), Coral)) << ::testing::PrintToString(At(left, 24));
        EXPECT_TRUE(Near(At(right, 39), HalfWater))
            << "the top of the right half: " << ::testing::PrintToString(At(right, 39));
        EXPECT_FALSE(Near(At(right, 25), HalfWater)) << "the bottom of the right half is another colour";
        EXPECT_TRUE(Near(At(dot, 32), Brown)) << ::testing::PrintToString(At(dot, 32));
        EXPECT_EQ(At(6, 32), Black);
        EXPECT_EQ(At(32, 46), Black);
        // The bounds are those of the ink, in world units.
        Bounds bounds = renderer->WorldBounds();
        EXPECT_NEAR(bounds.Size().x, 0.4f, 1e-3f);
        EXPECT_NEAR(bounds.Size().y, 0.2f, 1e-3f);
        Runtime::DestroyImmediate(swatch);
    }
}

// A particle that shows a picture draws it as a sprite of that size would, keeping the picture's aspect.
TEST_F(VectorDrawingTest, AParticleShowsItsPictureInPlaceOfASquare) {
    Entity& entity = Entity::Create("burst");
    auto& particles = entity.AddComponent<ParticleSystem>();
    particles.SetBurstCount(1);
    particles.SetStartSpeed(0.0f);
    particles.SetStartSize(0.4f);
    particles.SetStartLifetime(5.0f);
    particles.SetSprite(Resources::Load<SpriteAsset>("swatches"));
    particles.Play();
    Frame();
    EXPECT_TRUE(Near(At(14, 24), Coral)) << ::testing::PrintToString(At(14, 24));
    EXPECT_TRUE(Near(At(45, 39), HalfWater)) << ::testing::PrintToString(At(45, 39));
    EXPECT_TRUE(Near(At(22, 32), Brown)) << ::testing::PrintToString(At(22, 32));
    // Half as tall as wide, like the picture.
    EXPECT_EQ(At(32, 46), Black);
    EXPECT_EQ(At(32, 18), Black);
    // Without a picture it is a plain square again.
    particles.SetSprite({});
    Frame();
    EXPECT_EQ(At(32, 46), (Color32{255, 255, 255, 255}));
}

TEST_F(VectorDrawingTest, ContentNamesSpritesAndMaterialsByPath) {
    Entity& swatch = Instantiate(*Resources::Load<Template>("templates/GreySwatch"));
    auto renderer = swatch.GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->GetSpriteAsset().Path(), "swatches");
    EXPECT_NEAR(renderer->WorldBounds().Size().x, 0.4f, 1e-4f);
    Frame();
    // Coral through the grey material: its luma, 146.
    Color32 grey = At(14, 24);
    EXPECT_TRUE(Near(grey, {146, 146, 146, 255})) << ::testing::PrintToString(grey);
    EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Grey");

    auto ink = Resources::Load<MaterialAsset>("materials/ink");
    EXPECT_EQ(ink->Get()->GetInt("_OutlinePixelWidth"), 2);
    EXPECT_EQ(ink->Get()->GetColor("_OutlineColor"), *Color::FromHex("#5B4034"));

    struct Case {
        const char* path;
        const char* error;
    };
    for (Case c : {Case{"materials/unknown-property", "unknown-property.json: /properties/_Glow: Outline has no such"},
                   Case{"materials/wrong-kind", "wrong-kind.json: /properties/_OutlinePixelWidth: a whole number"},
                   Case{"materials/no-such-shader", "no-such-shader.json: /shader: no shader is called \"Chrome\""}}) {
        try {
            Resources::Load<MaterialAsset>(c.path);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.error));
        }
    }
}

TEST_F(VectorDrawingTest, AssetsKeptOverANewInstallDrawTheirOwnPicture) {
    auto swatch = Resources::Load<SpriteAsset>("swatches");
    ASSERT_TRUE(swatch->Get());
    // A fresh install numbers its atlas entries from the start again: the coin takes the number the swatch had.
    art = &InstallVectorDrawing(*device);
    auto coin = Resources::Load<VectorSprite>("art/coin");
    art->Draw(coin->Image(), coin->Image().AuthoredLook(), 1.0f);
    std::optional<Sprite> sprite = swatch->Get();
    ASSERT_TRUE(sprite && sprite->Page);
    EXPECT_EQ(std::lround(std::fabs(sprite->Uv.width) * sprite->Page->Width()), 40)
        << "the swatch's own 40 pixels, not the coin's 64";
}

TEST_F(VectorDrawingTest, AModifiersRecolourShowsAfterARebuild) {
    VectorSpriteRenderer& renderer = Place("swatches");
    Frame();
    ASSERT_TRUE(Near(At(14, 24), Coral));

    auto& modifier = renderer.GetEntity().AddComponent<engine::test::Recolour>();
    modifier.Shape = "left";
    modifier.Colour = {0, 255, 0, 255};
    Frame();
    EXPECT_TRUE(Near(At(14, 24), Coral)) << "the look holds until a rebuild is asked for";

    renderer.SetDirty();
    Frame();
    EXPECT_TRUE(Near(At(14, 24), Green)) << ::testing::PrintToString(At(14, 24));

    modifier.SetEnabled(false);
    renderer.Rebuild();
    Frame();
    EXPECT_TRUE(Near(At(14, 24), Coral)) << "a disabled modifier leaves the authored fills";
}

// The plain material draws a picture only over the parts of its raster that show, opaque parts without blending; a
// shader of the same text that is not the built-in one draws the whole quad, blended. Both show the same picture,
// for a vector renderer and for a sprite of the same picture, which content also stretches. The block is one flat
// colour, which a sprite under a see-through tint draws without its texture inside.
TEST_F(VectorDrawingTest, DrawingOnlyWhereThePictureShowsChangesNoPixel) {
    struct Case {
        const char* name;
        const char* picture;
        Vector3 position;
        float angle;
        Vector2 scale;
        bool flipX, flipY;
        Color tint;
    };
    const Color white = Color::White(), half{1.0f, 0.8f, 0.9f, 0.5f};
    auto whole = std::make_shared<Material>(CompileBuiltinShader(BuiltinMaterial::Plain));
    for (bool sprite : {false, true})
        for (Case c :
             {Case{"in place", "art/carrot", {0, 0, 0}, 0.0f, {1, 1}, false, false, white},
              Case{"off the pixel grid", "art/carrot", {0.013f, -0.027f, 0}, 0.0f, {1, 1}, false, false, white},
              Case{"flipped both ways", "art/carrot", {0.004f, 0.011f, 0}, 0.0f, {1, 1}, true, true, white},
              Case{"turned and grown", "art/carrot", {-0.02f, 0.01f, 0}, 17.0f, {1.3f, 1.3f}, true, false, white},
              Case{"stretched", "art/carrot", {0.007f, -0.05f, 0}, 0.0f, {2.7f, 0.6f}, false, true, white},
              Case{"see-through", "art/carrot", {0.005f, 0.002f, 0}, 0.0f, {1, 1}, false, false, half},
              Case{"a flat block", "art/ring-block", {0.011f, 0.004f, 0}, 0.0f, {1.2f, 0.8f}, false, false, white},
              Case{"a flat block, stretched and see-through",
                   "art/ring-block",
                   {-0.003f, 0.009f, 0},
                   0.0f,
                   {3.1f, 0.9f},
                   true,
                   false,
                   half}}) {
            SCOPED_TRACE(std::string(sprite ? "sprite, " : "vector, ") + c.name);
            Entity& carrot = Entity::Create("Carrot");
            Renderer* renderer = nullptr;
            if (sprite) {
                auto& drawn = carrot.AddComponent<SpriteRenderer>();
                drawn.SetSpriteAsset(Resources::Load<SpriteAsset>(c.picture));
                drawn.SetFlipX(c.flipX);
                drawn.SetFlipY(c.flipY);
                renderer = &drawn;
            } else {
                auto& drawn = carrot.AddComponent<VectorSpriteRenderer>();
                drawn.SetSprite(Resources::Load<VectorSprite>(c.picture));
                drawn.SetFlipX(c.flipX);
                drawn.SetFlipY(c.flipY);
                renderer = &drawn;
            }
            carrot.GetTransform().SetPosition(c.position);
            carrot.GetTransform().SetEulerAngles({0, 0, c.angle});
            carrot.GetTransform().SetLocalScale({c.scale.x, c.scale.y, 1});
            renderer->SetColor(c.tint);
            device->ResetStats();
            Frame();
            std::vector<Color32> covered = system->ReadPixels(*target);
            EXPECT_GT(device->Stats().Vertices, 4u) << "drawn over the parts that show, not as one quad";
            renderer->SetSharedMaterial(whole);
            Frame();
            std::vector<Color32> quad = system->ReadPixels(*target);
            EXPECT_EQ(Differing(covered, quad), 0);
            EXPECT_NE(std::count(quad.begin(), quad.end(), Black), std::ptrdiff_t(quad.size())) << "the picture shows";
            Runtime::DestroyImmediate(carrot);
        }
}

// A pattern brush is drawn over the parts of its picture that show; with no brush near it samples the painted pattern
// alone, and where that is opaque it goes without blending. Each way shows what its whole shader shows over the whole
// quad, see-through patterns and tints included, over a background that blending would keep.
TEST_F(VectorDrawingTest, APatternShowsTheSameDrawnOnlyWhereItCanShow) {
    const auto checks = [](uint8_t alpha) {
        std::vector<Color32> pixels(8 * 8);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (i / 8 + i % 8) % 2 ? Color32{200, 150, 90, 255} : Color32{60, 120, 170, alpha};
        auto texture = std::make_shared<Texture>(8, 8, pixels);
        texture->SetWrap(TextureWrap::Repeat);
        return texture;
    };
    const std::shared_ptr<Texture> opaque = checks(255), seeThrough = checks(128);
    ASSERT_TRUE(opaque->Opaque());
    ASSERT_FALSE(seeThrough->Opaque());
    camera->SetBackgroundColor(Color{0.3f, 0.6f, 0.2f, 1.0f});
    struct Case {
        const char* name;
        std::shared_ptr<Texture> painted, painting;
        float radius;
        Color tint;
    };
    const Color white = Color::White(), half{1.0f, 0.8f, 0.9f, 0.5f};
    for (const char* picture : {"art/carrot", "art/ring-block"})
        for (const Case& c : {Case{"no brush, an opaque pattern", opaque, seeThrough, 0.0f, white},
                              Case{"no brush, a see-through pattern", seeThrough, opaque, 0.0f, white},
                              Case{"no brush, a see-through tint", opaque, opaque, 0.0f, half},
                              Case{"the brush near, a see-through pattern under it", opaque, seeThrough, 0.2f, white},
                              Case{"the brush near, both patterns opaque", opaque, opaque, 0.2f, white}}) {
            SCOPED_TRACE(std::string(picture) + ", " + c.name);
            VectorSpriteRenderer& area = Place(picture);
            area.GetTransform().SetPosition({0.013f, -0.007f, 0});
            area.GetTransform().SetLocalScale({1.2f, 0.9f, 1});
            area.SetColor(c.tint);
            const auto brush = [&](std::shared_ptr<const Shader> shader) {
                auto material = std::make_shared<Material>(std::move(shader));
                material->SetTexture("_PaintedTex", c.painted);
                material->SetTextureScale("_PaintedTex", {10.0f, 10.0f});
                material->SetTexture("_PaintingTex", c.painting);
                material->SetTextureScale("_PaintingTex", {7.0f, 7.0f});
                material->SetFloat("_Radius", c.radius);
                material->SetVector("_PainterParams", {0.4f, 0.5f, 0.1f, 0.0f});
                return material;
            };
            area.SetSharedMaterial(brush(device->BuiltinShader(BuiltinMaterial::PatternBrush)));
            device->ResetStats();
            Frame();
            std::vector<Color32> covered = system->ReadPixels(*target);
            EXPECT_GT(device->Stats().Vertices, 4u) << "drawn over the parts that show, not as one quad";
            // A shader of the same source that the device does not know as its own is drawn whole, as it is.
            area.SetSharedMaterial(brush(CompileBuiltinShader(BuiltinMaterial::PatternBrush)));
            Frame();
            std::vector<Color32> whole = system->ReadPixels(*target);
            EXPECT_EQ(Differing(covered, whole), 0);
            EXPECT_NE(std::count(whole.begin(), whole.end(), whole[0]), std::ptrdiff_t(whole.size()))
                << "the pattern shows";
            Runtime::DestroyImmediate(area.GetEntity());
        }
}

TEST_F(VectorDrawingTest, BoundsAreCurrentAtOnceAlsoWhenDisabled) {
    VectorSpriteRenderer& renderer = Place("art/carrot");
    renderer.SetEnabled(false);
    renderer.GetTransform().SetPosition({1, 0, 0});
    Bounds bounds = renderer.WorldBounds();
    // The carrot's ink, from its leaves' tips to its root, in hundredths of world units around its pivot.
    Rect ink = renderer.GetSprite()->Bounds();
    EXPECT_NEAR(bounds.Min().x, 1 + ink.x / 100, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, ink.height / 100, 1e-4f);
    renderer.SetSprite(Resources::Load<VectorSprite>("swatches"));
    EXPECT_NEAR(renderer.WorldBounds().Size().x, 0.4f, 1e-3f);

    // A recolour keeps the ink where it was; hiding the swatches leaves only the dot, 8 units across.
    auto& modifier = renderer.GetEntity().AddComponent<engine::test::Recolour>();
    modifier.Shape = "left";
    renderer.Rebuild();
    EXPECT_NEAR(renderer.WorldBounds().Size().x, 0.4f, 1e-3f);
    modifier.Hidden = "body";
    renderer.Rebuild();
    EXPECT_NEAR(renderer.WorldBounds().Size().x, 0.08f, 1e-3f);
}

TEST_F(VectorDrawingTest, ZoomingRasterisesOnlyAtDensitySteps) {
    Place("swatches");
    Frame();
    size_t misses = art->Cache().Stats().Misses;
    // A little zoom stays within the step; doubling the density does not.
    camera->SetOrthographicSize(0.33f);
    Frame();
    camera->SetOrthographicSize(0.34f);
    Frame();
    EXPECT_EQ(art->Cache().Stats().Misses, misses);
    camera->SetOrthographicSize(0.16f);
    Frame();
    EXPECT_EQ(art->Cache().Stats().Misses, misses + 1);
    // Sharp at the new density: the coral-to-water edge sits in the middle, one pixel wide at most.
    EXPECT_TRUE(Near(At(31, 40), Coral));
    EXPECT_TRUE(Near(At(33, 50), HalfWater)) << ::testing::PrintToString(At(33, 50));
}

/// An atlas of one small page, to make the cache repack.
class VectorRepackTest : public VectorDrawingTest {
protected:
    VectorArtSettings Settings() const override {
        return {.Atlas = {.PageSize = 128, .Padding = 1, .MaxPages = 1}, .ByteBudget = size_t(1) << 20};
    }
};

TEST_F(VectorRepackTest, AfterARepackSpritesStayRight) {
    auto coin = Resources::Load<VectorSprite>("art/coin");
    auto button = Resources::Load<VectorSprite>("art/button");
    auto carrot = Resources::Load<VectorSprite>("art/carrot");
    auto draw = [&](const VectorSprite& sprite, float density) {
        return art->Draw(sprite.Image(), sprite.Image().AuthoredLook(), density);
    };
    // Two coins fill the page's first shelf, the swatch takes the next, a small button the one above it.
    draw(*coin, 1.0f);
    draw(*coin, 0.9f);
    VectorSpriteRenderer& renderer = Place("swatches");
    Frame();
    ASSERT_TRUE(Near(At(14, 24), Coral));
    draw(*button, 0.4f);
    VectorDrawing swatch = art->Draw(renderer.GetSprite()->Image(), *renderer.Look(), 1.0f);
    AtlasPlacement placed = art->Cache().Placement(swatch);

    // Without the coins the first shelf is free but too low for the carrot: the cache closes the gaps.
    art->Cache().Forget(coin->Image());
    draw(*carrot, 1.0f);
    ASSERT_EQ(art->Cache().Stats().Repacks, 1u);
    ASSERT_TRUE(art->Cache().Holds(swatch));
    EXPECT_NE(art->Cache().Placement(swatch).Pixels, placed.Pixels) << "the swatch did not move";

    Frame();
    EXPECT_TRUE(Near(At(14, 24), Coral)) << ::testing::PrintToString(At(14, 24));
    EXPECT_TRUE(Near(At(45, 39), HalfWater));
    EXPECT_TRUE(Near(At(22, 32), Brown));
}

/// An atlas whose pages are textures of the fixture's size, read back by drawing a page over the whole target.
class AtlasTexturesTest : public RenderFixture {
protected:
    static std::vector<uint8_t> Square(int width, int height, Color32 c) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < width * height; ++i)
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        return rgba;
    }
    // Rows as the atlas counts them: the page's row y is the texture's row y, drawn at the target's row y.
    std::vector<Color32> PagePixels(int page) {
        list.Clear();
        list.AddQuad(Matrix4x4::Identity(), {-32, -32, 64, 64}, {0, 0, 1, 1}, Color::White(),
                     DrawState{.Texture = textures.Page(page).get()});
        Draw();
        return device->ReadPixels(target.get(), {0, 0, Size, Size});
    }

    AtlasTextures textures;
    Atlas atlas{{.PageSize = Size, .Padding = 1, .MaxPages = 2}, &textures};
};

TEST_F(AtlasTexturesTest, DroppedPagesStayUntilTheFrameIsDrawn) {
    Atlas::Id red = *atlas.Add(30, 60, Square(30, 60, Red));
    Atlas::Id green = *atlas.Add(30, 60, Square(30, 60, Green));
    Atlas::Id blue = *atlas.Add(60, 60, Square(60, 60, Blue));
    ASSERT_EQ(textures.Count(), 2);
    std::shared_ptr<Texture> first = textures.Page(0), second = textures.Page(1);

    atlas.Remove(red);
    atlas.Remove(blue);
    ASSERT_TRUE(atlas.Repack());
    EXPECT_EQ(textures.Count(), 1);
    EXPECT_EQ(textures.Page(0), first) << "a page moves its pictures in place";
    EXPECT_EQ(second.use_count(), 2) << "kept until the frame's lists are done with it";
    textures.ReleaseRetired();
    EXPECT_EQ(second.use_count(), 1);

    // The green square now lies at the left of the first page, where the red one was, and the rest is clear.
    ASSERT_EQ(atlas.Find(green).Pixels.X, 1);
    std::vector<Color32> page = PagePixels(0);
    EXPECT_EQ(page[size_t(32) * Size + 16], Green);
    EXPECT_EQ(page[size_t(32) * Size + 48], Black);
}

TEST_F(AtlasTexturesTest, RepacksMoveEveryPictureOnItsPageAndKeepItsPaddingClear) {
    std::mt19937 random(11);
    std::map<Atlas::Id, Color32> colours;
    int repacks = 0;
    for (int round = 0; round < 8; ++round) {
        for (int step = 0; step < 10; ++step) {
            if (!colours.empty() && random() % 3 == 0) {
                auto it = std::next(colours.begin(), random() % colours.size());
                atlas.Remove(it->first);
                colours.erase(it);
                continue;
            }
            int width = 3 + int(random() % 24), height = 3 + int(random() % 24);
            Color32 colour{uint8_t(40 + random() % 200), uint8_t(40 + random() % 200), uint8_t(40 + random() % 200),
                           255};
            if (auto id = atlas.Add(width, height, Square(width, height, colour))) colours[*id] = colour;
        }
        if (!atlas.Repack()) continue;
        ++repacks;
        textures.ReleaseRetired();
        ASSERT_EQ(textures.Count(), atlas.PageCount());
        std::vector<std::vector<Color32>> pages;
        for (int page = 0; page < textures.Count(); ++page)
            pages.push_back(PagePixels(page));
        for (const auto& [id, colour] : colours) {
            AtlasPlacement placed = atlas.Find(id);
            const PixelRect& r = placed.Pixels;
            for (int y = r.Y - 1; y <= r.Bottom(); ++y)
                for (int x = r.X - 1; x <= r.Right(); ++x) {
                    bool inside = x >= r.X && x < r.Right() && y >= r.Y && y < r.Bottom();
                    ASSERT_EQ(pages[size_t(placed.Page)][size_t(y) * Size + size_t(x)], inside ? colour : Black)
                        << "entry " << id << " at " << x << "," << y << " after repack " << repacks;
                }
        }
    }
    EXPECT_GE(repacks, 4);
    EXPECT_GT(colours.size(), 5u);
}

/// UI images on an overlay canvas, one canvas unit a pixel.
class VectorUiTest : public VectorDrawingTest {
protected:
    void SetUp() override {
        VectorDrawingTest::SetUp();
        Screen::SetSize(Size, Size);
        root = &Entity::Create("Canvas", nullptr, &Registry::Of<RectTransform>());
        canvas = &root->AddComponent<Canvas>();
        canvas->SetScaling(CanvasScaling::ConstantPixelSize);
    }
    void TearDown() override {
        VectorDrawingTest::TearDown();
        Screen::SetSize(1280, 720);
    }
    Image& Picture(const char* path, Vector2 size) {
        Entity& e = Entity::Create(path, root, &Registry::Of<RectTransform>());
        auto& rect = dynamic_cast<RectTransform&>(e.GetTransform());
        rect.SetSizeDelta(size);
        Image& image = e.AddComponent<Image>();
        image.SetSprite(path);
        return image;
    }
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

TEST_F(VectorUiTest, AnImageShowsThePictureAtItsOwnSize) {
    Image& image = Picture("swatches", {40, 20});
    EXPECT_EQ(image.PreferredSize(0), 40.0f);
    EXPECT_EQ(image.PreferredSize(1), 20.0f);
    DrawUi();
    EXPECT_TRUE(Near(At(14, 24), Coral)) << ::testing::PrintToString(At(14, 24));
    EXPECT_TRUE(Near(At(45, 39), HalfWater)) << ::testing::PrintToString(At(45, 39));
    EXPECT_TRUE(Near(At(22, 32), Brown));
    EXPECT_EQ(At(6, 32), Black);
}

// The frame picture is 32 units square with 8-unit slices: a red top left corner, a green bottom right one.
TEST_F(VectorUiTest, ASlicedImageKeepsItsAuthoredCorners) {
    Image& image = Picture("art/ui/frame", {60, 40});
    image.SetImageType(ImageType::Sliced);
    DrawUi();
    // The image spans 2 to 62 across and 12 to 52 up; its corners stay 8 pixels.
    EXPECT_EQ(At(4, 49), Red);
    EXPECT_EQ(At(8, 46), Red);
    EXPECT_EQ(At(12, 49), Blue) << "a stretched corner would reach here";
    EXPECT_EQ(At(4, 42), Blue);
    EXPECT_EQ(At(58, 14), Green);
    EXPECT_EQ(At(50, 14), Blue);
    EXPECT_EQ(At(32, 32), Blue);

    image.SetImageType(ImageType::Simple);
    DrawUi();
    EXPECT_EQ(At(12, 49), Red) << "unsliced, the corner stretches with the image";
}

// Where an image's picture is wholly opaque it goes without blending, over a picture with see-through parts beneath it.
// What shows is what the same images show drawn blended throughout, sliced or simple, placed off the pixel grid,
// tinted, see-through, and with the see-through picture on top.
TEST_F(VectorUiTest, OpaquePartsOfImagesShowTheSameUnblended) {
    auto blended = std::make_shared<Material>(CompileBuiltinShader(BuiltinMaterial::Plain));
    struct Case {
        const char* name;
        const char* top;
        const char* beneath;
        ImageType type;
        Color tint;
    };
    for (const Case& c :
         {Case{"sliced", "art/ui/frame", "swatches", ImageType::Sliced, Color::White()},
          Case{"simple, tinted", "art/ui/frame", "swatches", ImageType::Simple, {0.9f, 0.7f, 1.0f, 1}},
          Case{"sliced, see-through", "art/ui/frame", "swatches", ImageType::Sliced, {1, 1, 1, 0.6f}},
          Case{"the see-through picture on top", "swatches", "art/ui/frame", ImageType::Simple, Color::White()}}) {
        SCOPED_TRACE(c.name);
        Image& beneath = Picture(c.beneath, {50.4f, 31.3f});
        Image& top = Picture(c.top, {44.3f, 37.6f});
        dynamic_cast<RectTransform&>(top.GetEntity().GetTransform()).SetAnchoredPosition({0.37f, -0.21f});
        top.SetImageType(c.type);
        top.SetColor(c.tint);
        DrawUi();
        const std::vector<Color32> unblended = device->ReadPixels(target.get(), {0, 0, Size, Size});
        beneath.SetMaterial(blended);
        top.SetMaterial(blended);
        DrawUi();
        const std::vector<Color32> whole = device->ReadPixels(target.get(), {0, 0, Size, Size});
        EXPECT_EQ(Differing(unblended, whole), 0);
        EXPECT_NE(std::count(whole.begin(), whole.end(), Black), std::ptrdiff_t(whole.size())) << "the images show";
        Runtime::DestroyImmediate(top.GetEntity());
        Runtime::DestroyImmediate(beneath.GetEntity());
    }
}

// A small scene of sample pictures, written to the folder that GORB_SHOT names, for a person to look at.
TEST_F(VectorDrawingTest, ASmallSceneOfSamplePictures) {
    RenderTexture shot(320, 200);
    camera->SetTargetTexture(std::shared_ptr<RenderTexture>(&shot, [](RenderTexture*) {}));
    camera->SetOrthographicSize(1.0f);
    camera->SetBackgroundColor(Color{0xBF / 255.0f, 0xE6 / 255.0f, 0xF2 / 255.0f, 1.0f});
    VectorSpriteRenderer& carrot = Place("art/carrot");
    carrot.GetTransform().SetPosition({-0.9f, -0.3f, 0});
    carrot.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    VectorSpriteRenderer& coin = Place("art/coin");
    coin.GetTransform().SetPosition({0.1f, -0.2f, 0});
    VectorSpriteRenderer& mirrored = Place("art/coin");
    mirrored.GetTransform().SetPosition({0.6f, -0.2f, 0});
    mirrored.SetFlipX(true);
    mirrored.SetUseMesh(true);
    VectorSpriteRenderer& button = Place("art/button");
    button.GetTransform().SetPosition({0.2f, 0.55f, 0});
    Frame();
    auto save = [&](const char* file) {
        ::test::SaveShot(device->ReadPixels(&shot, {0, 0, 320, 200}), 320, 200, file);
    };
    std::vector<Color32> pixels = device->ReadPixels(&shot, {0, 0, 320, 200});
    // The carrot's body is orange at its centre: 100 px a unit, so its pivot sits at (70, 70).
    Color32 body = pixels[size_t(80) * 320 + 70];
    EXPECT_GT(body.r, 200);
    EXPECT_LT(body.b, 120);
    // Nothing in the scene is darker than its deepest fills; edges blended the wrong way show as dark fringes.
    int fringe = 0;
    for (Color32 p : pixels)
        fringe += p.r < 70 && p.g < 50 && p.b < 40;
    EXPECT_EQ(fringe, 0);
    if (!std::getenv("GORB_SHOT")) return;
    save("vector-scene.png");
    // And close up on the carrot's leaves, drawn anew at the higher density.
    camera->GetTransform().SetPosition({-0.9f, 0.3f, -10});
    camera->SetOrthographicSize(0.25f);
    Frame();
    save("vector-scene-close.png");
}

// A mask that content gives a picture shows what lies in its range only where the picture is solid.
TEST_F(VectorDrawingTest, AMaskCutsToThePictureContentNames) {
    Entity& glass = Entity::Create("glass");
    // The coin's face, 26 units round, is centred 30.2 units above its pivot.
    glass.GetTransform().SetPosition({0, -0.302f, 0});
    auto& mask = glass.AddComponent<SpriteMask>();
    mask.SetSpriteAsset(std::make_shared<SpriteAsset>(Resources::Load<VectorSprite>("art/coin")));
    Color32 white{255, 255, 255, 255};
    auto page = std::make_shared<Texture>(1, 1, std::span(&white, 1));
    Entity& picture = Entity::Create("picture");
    auto& renderer = picture.AddComponent<SpriteRenderer>();
    renderer.SetSprite({page, {0, 0, 1, 1}, {-0.32f, -0.32f, 0.64f, 0.64f}});
    renderer.SetInteraction(MaskInteraction::VisibleInsideMask);
    Frame();
    EXPECT_EQ(At(32, 32), White) << "inside the face";
    EXPECT_EQ(At(2, 2), Black) << "outside it";
}

// The dot's picture lies in the atlas just left of an opaque block. Its outline, as wide as the widest or asked wider,
// on and off the pixel grid, rings the dot and leaves the edge of its picture clear: nothing of the block comes in.
TEST_F(VectorDrawingTest, AnOutlineReadsNothingOfItsNeighbourInTheAtlas) {
    auto dot = Resources::Load<VectorSprite>("art/ring-dot");
    auto block = Resources::Load<VectorSprite>("art/ring-block");
    std::optional<Sprite> left = art->SpriteOf(art->Draw(dot->Image(), dot->Image().AuthoredLook(), 1.0f));
    std::optional<Sprite> right = art->SpriteOf(art->Draw(block->Image(), block->Image().AuthoredLook(), 1.0f));
    ASSERT_TRUE(left && right);
    ASSERT_EQ(left->Page, right->Page);
    ASSERT_EQ(left->Uv.y, right->Uv.y) << "side by side on one shelf";
    ASSERT_GT(right->Uv.x, left->Uv.x);

    VectorSpriteRenderer& renderer = Place("art/ring-dot");
    for (int width : {WidestOutlinePixels, WidestOutlinePixels + 4}) {
        auto outline = std::make_shared<Material>(CompileBuiltinShader(BuiltinMaterial::Outline));
        outline->SetColor("_OutlineColor", Color::White());
        outline->SetInt("_OutlinePixelWidth", width);
        renderer.SetSharedMaterial(outline);
        for (float shift : {0.0f, 0.004f, -0.004f}) {
            SCOPED_TRACE(::testing::Message() << "width " << width << ", moved " << shift);
            renderer.GetTransform().SetPosition({shift, 0, 0});
            Frame();
            EXPECT_TRUE(Near(At(32 + 4 + WidestOutlinePixels / 2, 32), White)) << "the ring shows";
            // The picture covers pixels 12 to 52 across; its right edge faces the block in the atlas.
            for (int y = 14; y < 50; ++y)
                for (int x : {50, 51})
                    ASSERT_EQ(At(x, y), Black) << x << "," << y;
        }
    }
}

} // namespace
} // namespace test
