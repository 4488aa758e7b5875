#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "RenderFixture.h"
#include "engine/host/Window.h"
#include "engine/render/Projection.h"
#include "engine/render/RenderDevice.h"

using engine::Color;
using engine::Color32;
using engine::ComparedPart;
using engine::DrawList;
using engine::MaskInteraction;
using engine::Matrix4x4;
using engine::Rect;

namespace {

constexpr int Width = 160, Height = 120;

/// A little scene of two cameras that changes at random from frame to frame, drawn by a device that redraws only what
/// changed and by one that draws every frame whole.
class WindowFrameTest : public ::testing::Test {
protected:
    // One draw of a camera's list: a quad, or a mesh of four corners and a choice of triangles.
    struct Piece {
        Rect Place;
        Rect Uv{0, 0, 1, 1};
        Color Tint = Color::White();
        int Texture = 0;
        int32_t Order = 0;
        MaskInteraction Mask = MaskInteraction::None;
        bool Outlined = false;
        bool Mesh = false;
        bool OpaqueArt = false; // a mesh drawn as opaque art, blended otherwise
        int Triangles = 0;      // 2: the whole quad
    };
    // A device with the materials of its own built-in shaders.
    struct Drawer {
        std::unique_ptr<engine::RenderDevice> Device;
        std::unique_ptr<engine::Material> Outline;
    };

    void SetUp() override {
        window = engine::Window::Headless(Width, Height);
        std::mt19937 pixels(7);
        auto make = [&](int size, auto pixel) {
            std::vector<Color32> data(size_t(size) * size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    data[size_t(y) * size + x] = pixel(x, y);
            return std::make_shared<engine::Texture>(size, size, data);
        };
        textures.push_back(make(16, [](int x, int y) {
            return (x / 4 + y / 4) % 2 ? Color32{220, 40, 40, 255} : Color32{40, 40, 220, 255};
        }));
        textures.push_back(make(16, [](int x, int y) {
            return Color32{uint8_t(x * 16), uint8_t(y * 16), 200, uint8_t(60 + x * 12)};
        }));
        // Clear round an opaque middle: the outline draws its ring there, and the mask cuts along it.
        textures.push_back(make(16, [](int x, int y) {
            const bool inside = x >= 4 && x < 12 && y >= 4 && y < 12;
            return inside ? Color32{40, 200, 60, 255} : Color32{0, 0, 0, 0};
        }));
        textures.push_back(make(8, [&](int, int) { return RandomColor(pixels); }));
    }

    static Color32 RandomColor(std::mt19937& random) {
        std::uniform_int_distribution<int> channel(0, 255);
        return {uint8_t(channel(random)), uint8_t(channel(random)), uint8_t(channel(random)),
                uint8_t(channel(random) | 0x80)};
    }

    Drawer MakeDrawer(bool changedOnly, uint32_t parts = uint32_t(ComparedPart::All)) {
        Drawer drawer;
        drawer.Device = std::make_unique<engine::RenderDevice>();
        drawer.Device->SetWindowSize([] { return std::pair(Width, Height); });
        drawer.Device->SetRedrawChangedOnly(changedOnly);
        drawer.Device->SetComparedParts(parts);
        drawer.Outline =
            std::make_unique<engine::Material>(drawer.Device->CreateMaterial(engine::BuiltinMaterial::Outline));
        return drawer;
    }

    void Collect(const std::vector<Piece>& pieces, Drawer& drawer, DrawList& list) {
        list.Clear();
        // The mask covers the orders 3 to 12.
        list.AddMask(Matrix4x4::Identity(), maskPlace, {0, 0, 1, 1}, textures[2].get(), maskCutoff,
                     {.BackOrder = 2, .FrontOrder = 12});
        std::vector<Piece> drawn = pieces;
        if (carried && &pieces == &main) drawn.push_back(*carried);
        for (const Piece& piece : drawn) {
            engine::DrawState state{.Texture = textures[size_t(piece.Texture)].get(),
                                    .Material = piece.Outlined ? drawer.Outline.get() : nullptr,
                                    .Key = {engine::SortingLayer::Default, piece.Order},
                                    .Mask = piece.Mask};
            if (!piece.Mesh) {
                list.AddQuad(Matrix4x4::Identity(), piece.Place, piece.Uv, piece.Tint, state);
                continue;
            }
            const Rect& r = piece.Place;
            const Rect& uv = piece.Uv;
            const engine::MeshVertex corners[4] = {
                {{r.x, r.y, 0}, {255, 255, 255, 255}, {uv.x, uv.y}},
                {{r.x + r.width, r.y, 0}, {255, 255, 255, 255}, {uv.x + uv.width, uv.y}},
                {{r.x + r.width, r.y + r.height, 0}, {255, 255, 255, 255}, {uv.x + uv.width, uv.y + uv.height}},
                {{r.x, r.y + r.height, 0}, {255, 255, 255, 255}, {uv.x, uv.y + uv.height}}};
            // Either half of the quad, the other triangle, with no area, naming the corner left out; or the whole.
            const uint32_t triangles[3][6] = {{0, 1, 2, 3, 3, 3}, {0, 2, 3, 1, 1, 1}, {0, 1, 2, 2, 3, 0}};
            list.AddMesh(Matrix4x4::Identity(), corners, triangles[piece.Triangles], piece.Tint, state,
                         piece.OpaqueArt);
        }
    }

    engine::CameraView MainView() const {
        return {.ViewProjection = engine::OrthographicViewProjection(Matrix4x4::Translate({0, 0, -10}), Height / 2.0f,
                                                                     float(Width) / Height),
                .Viewport = {0, 0, Width, Height},
                .ClearColor = mainClear};
    }
    engine::CameraView SecondView() const {
        return {.ViewProjection = engine::OrthographicViewProjection(
                    Matrix4x4::Translate({0, 0, -10}), 30.0f, float(secondViewport.Width) / secondViewport.Height),
                .Viewport = secondViewport};
    }

    // One frame as the game draws it: the window cleared, the main camera, the second over a part of it.
    std::vector<Color32> DrawFrame(Drawer& drawer, bool drawnAtOnceMidway) {
        engine::RenderDevice& device = *drawer.Device;
        device.Clear(nullptr, Color::Black());
        Collect(main, drawer, list);
        device.Draw(list, MainView());
        // As when a picture the lists show is about to move in its atlas.
        if (drawnAtOnceMidway) device.DrawWindowStepsNow();
        Collect(second, drawer, list);
        device.Draw(list, SecondView());
        device.FinishWindowFrame();
        return device.ReadPixels(nullptr, {0, 0, Width, Height});
    }

    Piece RandomPiece(std::mt19937& random) {
        std::uniform_real_distribution<float> place(-70.0f, 70.0f), size(6.0f, 40.0f), unit(0.0f, 1.0f);
        std::uniform_int_distribution<int> texture(0, 3), order(0, 15), mask(0, 5);
        Piece piece;
        piece.Place = {place(random), place(random) * 0.8f, size(random), size(random)};
        piece.Uv = {unit(random) * 0.3f, unit(random) * 0.3f, 0.5f + unit(random) * 0.5f, 0.5f + unit(random) * 0.5f};
        piece.Tint = {unit(random), unit(random), unit(random), unit(random) < 0.5f ? 1.0f : 0.5f + unit(random) / 2};
        piece.Texture = texture(random);
        piece.Order = order(random);
        const int masked = mask(random);
        piece.Mask = masked == 0   ? MaskInteraction::VisibleInsideMask
                     : masked == 1 ? MaskInteraction::VisibleOutsideMask
                                   : MaskInteraction::None;
        piece.Outlined = piece.Texture == 2 && unit(random) < 0.6f;
        piece.Mesh = !piece.Outlined && unit(random) < 0.3f;
        piece.OpaqueArt = piece.Mesh && unit(random) < 0.5f;
        return piece;
    }

    // Changes one thing of the scene at random; some frames change nothing.
    void Change(std::mt19937& random) {
        std::uniform_int_distribution<int> kind(0, 16);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f), step(-9.0f, 9.0f);
        auto any = [&](std::vector<Piece>& pieces) -> Piece& {
            return pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
        };
        auto meshOf = [&]() -> Piece* {
            std::vector<Piece*> meshes;
            for (Piece& p : main)
                if (p.Mesh) meshes.push_back(&p);
            return meshes.empty() ? nullptr
                                  : meshes[std::uniform_int_distribution<size_t>(0, meshes.size() - 1)(random)];
        };
        switch (kind(random)) {
        case 0: {
            Piece& p = any(main);
            p.Place.x += step(random), p.Place.y += step(random);
            break;
        }
        case 1: any(main).Uv.x = unit(random) * 0.4f; break;
        case 2: any(main).Tint = {unit(random), unit(random), unit(random), 1.0f}; break;
        case 3:
            if (Piece* mesh = meshOf()) mesh->Triangles ^= 1;
            break;
        case 4: {
            Piece& p = any(main);
            p.Texture = (p.Texture + 1) % 4;
            break;
        }
        case 5: {
            // In place, as an atlas page gains a picture.
            std::vector<Color32> pixels(16);
            for (Color32& c : pixels)
                c = RandomColor(random);
            textures[3]->Update({2, 2, 4, 4}, pixels);
            break;
        }
        case 6: outlineColor = {unit(random), unit(random), unit(random), 1.0f}; break;
        case 7: {
            Piece& p = any(main);
            p.Mask = p.Mask == MaskInteraction::None ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
            break;
        }
        case 8:
            if (Piece* mesh = meshOf()) mesh->OpaqueArt = !mesh->OpaqueArt;
            break;
        case 9: {
            Piece& a = any(main);
            std::swap(a.Order, any(main).Order);
            break;
        }
        case 10: main.push_back(RandomPiece(random)); break;
        case 11:
            if (main.size() > 4)
                main.erase(main.begin() + std::uniform_int_distribution<long>(0, long(main.size()) - 1)(random));
            break;
        case 12: any(second).Place.x += step(random); break;
        case 13: maskPlace.x += step(random), maskCutoff = unit(random) * 0.9f; break;
        case 14:
            if (unit(random) < 0.3f) secondViewport.X = 40 + int(step(random));
            break;
        default: break;
        }
    }

    // Draws the frames both ways and counts the frames whose pictures differ.
    int FramesThatDiffer(uint32_t parts, int frames, uint32_t seed, engine::RenderStats* changedOnlyStats = nullptr) {
        std::mt19937 random(seed);
        main.clear();
        second.clear();
        for (int i = 0; i < 16; ++i)
            main.push_back(RandomPiece(random));
        for (int i = 0; i < 4; ++i)
            second.push_back(RandomPiece(random));
        outlineColor = Color::White();
        maskPlace = {-30, -20, 60, 40};
        maskCutoff = 0.5f;
        secondViewport = {40, 20, 100, 70};
        // The pixels of the texture updated in place, made again.
        std::vector<Color32> fresh(64, Color32{128, 128, 128, 255});
        textures[3]->Update({0, 0, 8, 8}, fresh);
        Drawer changedOnly = MakeDrawer(true, parts), whole = MakeDrawer(false);
        int differ = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame > 0 && carried) {
                // Round and round in front of the rest, which changes now and then, and most while it rests.
                const bool resting = frame % 10 >= 7;
                const float angle = 0.4f * float(frame);
                if (!resting) {
                    carried->Place.x = carriedFrom.x + 14.0f * std::cos(angle);
                    carried->Place.y = carriedFrom.y + 10.0f * std::sin(angle);
                }
                if (resting || frame % 4 == 0) Change(random);
                // Now and then it is masked for a few frames, which no backdrop can keep under it.
                if (frame % 50 == 25 || frame % 50 == 30) {
                    const bool masked = carried->Mask == MaskInteraction::None;
                    carried->Mask = masked ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None;
                    carried->Order = masked ? 11 : 16; // within the mask's orders
                }
            } else if (frame > 0) {
                Change(random);
            }
            for (Drawer* drawer : {&changedOnly, &whole})
                drawer->Outline->SetColor("_OutlineColor", outlineColor);
            const bool atOnce = frame % 23 == 11;
            const std::vector<Color32> a = DrawFrame(changedOnly, atOnce), b = DrawFrame(whole, false);
            differ += a != b;
        }
        if (changedOnlyStats) *changedOnlyStats = changedOnly.Device->Stats();
        return differ;
    }

    std::unique_ptr<engine::Window> window;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    std::vector<Piece> main, second;
    Color outlineColor = Color::White();
    Rect maskPlace;
    float maskCutoff = 0.5f;
    engine::PixelRegion secondViewport;
    std::optional<Color> mainClear;
    // A piece carried in front of the main camera's others.
    std::optional<Piece> carried;
    engine::Vector2 carriedFrom;
    DrawList list;
};

TEST_F(WindowFrameTest, RedrawingWhatChangedGivesEveryPixelOfADrawingOfTheWhole) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
        engine::RenderStats stats;
        EXPECT_EQ(FramesThatDiffer(uint32_t(ComparedPart::All), 150, seed, &stats), 0) << "seed " << seed;
        // Most frames redraw a part of the window only, so the comparison is what keeps them right.
        EXPECT_EQ(stats.WindowFrames, 150u);
        EXPECT_LT(stats.WholeRedraws, 30u) << "seed " << seed;
        EXPECT_LT(stats.RedrawnPixels, stats.WindowPixels / 3) << "seed " << seed;
    }
}

TEST_F(WindowFrameTest, APieceCarriedInFrontOfTheRestIsDrawnOverABackdropOfThem) {
    // Opaque, so that it hides what lies under it in the frame but not in the backdrop.
    carried =
        Piece{.Place = {-10, -8, 30, 26}, .Texture = 0, .Order = 16, .Mesh = true, .OpaqueArt = true, .Triangles = 2};
    carriedFrom = {-10, -8};
    for (const uint32_t seed : {5u, 6u, 7u}) {
        carried->Mask = MaskInteraction::None;
        carried->Order = 16;
        // The last with a camera that clears the window itself, under the backdrop.
        if (seed == 7) mainClear = Color{0.2f, 0.3f, 0.4f, 1.0f};
        engine::RenderStats stats;
        EXPECT_EQ(FramesThatDiffer(uint32_t(ComparedPart::All), 150, seed, &stats), 0) << "seed " << seed;
        EXPECT_GT(stats.BackdropFrames, 75u) << "seed " << seed;
        EXPECT_GE(stats.BackdropBuilds, 1u) << "seed " << seed;
        EXPECT_LT(stats.BackdropBuilds, 20u) << "seed " << seed;
    }
}

TEST_F(WindowFrameTest, ACameraThatClearsTheWholeWindowStartsTheFrameAfresh) {
    // Then a frame need not begin with a clear of its own.
    mainClear = Color{0.2f, 0.3f, 0.4f, 1.0f};
    engine::RenderStats stats;
    EXPECT_EQ(FramesThatDiffer(uint32_t(ComparedPart::All), 80, 4, &stats), 0);
    EXPECT_LT(stats.WholeRedraws, 20u);
}

TEST_F(WindowFrameTest, EachPartOfTheComparisonCatchesChangesTheOthersMiss) {
    for (const ComparedPart part :
         {ComparedPart::Positions, ComparedPart::TextureCoordinates, ComparedPart::Colors, ComparedPart::Triangles,
          ComparedPart::Texture, ComparedPart::Material, ComparedPart::Mask, ComparedPart::Blending}) {
        const uint32_t without = uint32_t(ComparedPart::All) & ~uint32_t(part);
        EXPECT_GT(FramesThatDiffer(without, 150, 1) + FramesThatDiffer(without, 150, 2), 0)
            << "a change of part " << uint32_t(part) << " is seen without it";
    }
}

TEST_F(WindowFrameTest, APanelWhoseEveryDrawMovesRedrawsOnlyWhereItLies) {
    // A corner panel of many small pieces that breathes, as a card does, and slides, every piece of it moving each
    // frame; a few pieces elsewhere stand still.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Piece> panel;
    for (int i = 0; i < 80; ++i)
        panel.push_back(Piece{
            .Place = {-76 + unit(random) * 34, -56 + unit(random) * 24, 4 + unit(random) * 4, 4 + unit(random) * 4},
            .Texture = i % 2,
            .Order = i % 16});
    const std::vector<Piece> still = {Piece{.Place = {10, 10, 30, 20}, .Texture = 3},
                                      Piece{.Place = {40, -40, 20, 30}, .Texture = 1, .Order = 5}};
    maskPlace = {};
    Drawer changedOnly = MakeDrawer(true);
    constexpr int Frames = 30;
    for (int frame = 0; frame < Frames; ++frame) {
        const float scale = 1.0f + 0.02f * std::sin(float(frame) * 0.3f), slide = 4.0f * std::sin(float(frame));
        main = still;
        for (Piece piece : panel) {
            piece.Place = {slide - 56 + (piece.Place.x + 56) * scale, -44 + (piece.Place.y + 44) * scale,
                           piece.Place.width * scale, piece.Place.height * scale};
            main.push_back(piece);
        }
        // Against the same lists drawn whole into the same target: drawn into the back buffer instead, a few
        // pixels of the moving edges round differently.
        const std::vector<Color32> drawn = DrawFrame(changedOnly, false);
        changedOnly.Device->DrawLastFrameWhole();
        EXPECT_EQ(drawn, changedOnly.Device->ReadPixels(nullptr, {0, 0, Width, Height})) << "frame " << frame;
    }
    const engine::RenderStats& stats = changedOnly.Device->Stats();
    // The first frame has nothing to compare with, the second no kept target to draw into.
    EXPECT_EQ(stats.WholeRedraws, 2u);
    EXPECT_LT(stats.RedrawnPixels, stats.WindowPixels / 4);
}

TEST_F(WindowFrameTest, ReadingTheWindowGivesTheFinishedFrameAndAFrameWithNoChangeDrawsNothing) {
    Drawer drawer = MakeDrawer(true);
    main = {Piece{.Place = {-20, -20, 40, 40}, .Texture = 0}};
    maskPlace = {};
    const std::vector<Color32> first = DrawFrame(drawer, false);
    EXPECT_EQ(first[size_t(Height / 2 + 2) * Width + Width / 2 + 2], (Color32{40, 40, 220, 255}));
    // The first frame went straight to the back buffer; the second is drawn whole into the kept target.
    EXPECT_EQ(DrawFrame(drawer, false), first);
    const uint64_t calls = drawer.Device->Stats().DrawCalls;
    EXPECT_EQ(DrawFrame(drawer, false), first);
    EXPECT_EQ(drawer.Device->Stats().DrawCalls, calls) << "nothing changed, nothing drawn";
    EXPECT_EQ(drawer.Device->Stats().WholeRedraws, 2u);
}

} // namespace
