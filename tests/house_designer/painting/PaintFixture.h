#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Window.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/VectorArt.h"
#include "engine/storage/TemporaryFolder.h"
#include "export/GameExporter.h"
#include "framework/input/InputFixture.h"
#include "framework/kernel/PersistentData.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/painting/PatternArea.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/GorbGameDB.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "support/ErrorLines.h"
#include "support/GameContent.h"
#include "support/Pixels.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Kivo::HouseDesigner::test {

using ::test::ErrorLines;

/// The average colour of a block of pixels: over one whole repeat of a pattern it does not depend on where the
/// repeat starts, so it tells patterns apart.
struct Shade {
    float R = 0, G = 0, B = 0;
    // Mint and greens; roses and oak lean red.
    bool Greenish() const { return G - R > 8.0f; }
};

/// The parlour fixture drawn as the game draws it, at 100 pixels a world unit round the origin: exported into a
/// shipped database with the game's own content (its catalogue, patterns, brush and materials), started, and
/// restarted from the player's database. Fingers go through the host's input.
class PaintFixture : public framework::test::InputFixture {
protected:
    static constexpr const char* Rose = "Furniture/RoseWallpaper";
    static constexpr const char* Mint = "Furniture/MintWallpaper";
    static constexpr const char* Oak = "Furniture/OakFloor";

    void SetUp() override {
        engine::Log::SetEcho(false, false);
        JX::FromBrel::Utils::PersistentData::SetFolder(_data.Path());
        gorb::exporter::ExportOptions options;
        options.ContentFolders = {::test::SourceFolder() + "/content", Sounds(), Parlour()};
        options.OutputFolder = _shipped.Path();
        const gorb::exporter::ExportResult exported = gorb::exporter::GameExporter::Run(options);
        ASSERT_TRUE(exported.Succeeded()) << testing::PrintToString(exported.Errors);
        InputFixture::SetUp();
        Drawing& drawing = Drawing::Shared();
        engine::InstallVectorDrawing(*drawing.Device);
        _device = drawing.Device.get();
        _draw = std::make_unique<engine::DrawSystem>(*_device, [] { return std::pair(1280, 720); });
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/content");
        engine::Content::Mount(Sounds());
        engine::Content::Mount(Parlour());
        engine::Content::Mount(_shipped.Path());
        engine::InstallContentLayer();
        Core::Database::GorbGameDB::SetStreamingAssetsFolder(_shipped.Path());
        Core::Database::GorbGameDB::CopiesShippedFile = false;
        Core::SceneRootServices::Current() = {};
    }
    void TearDown() override {
        Quit();
        _draw.reset();
        engine::UninstallVectorDrawing();
        engine::Content::UnmountAll();
        InputFixture::TearDown();
        engine::Log::SetEcho(false, true);
    }

    static std::string Parlour() { return ::test::SourceFolder() + "/tests/fixtures/house_designer/painting"; }
    // The sounds the build rendered lie beside the test program.
    static std::string Sounds() { return ::test::RenderedContent(); }

    // Opens the parlour without the starter scene: the root starts itself, launches the databases and loads.
    Core::LocalSceneManager& Start() {
        engine::SceneManager::Load("scenes/Parlour");
        Frame();
        Frame();
        Core::LocalSceneManager* root = Core::LocalSceneManager::Instance();
        EXPECT_TRUE(root && root->Initialized());
        return *root;
    }
    void Quit() {
        engine::SceneManager::EndAll();
        engine::Runtime::Reset();
        Core::Database::BrelNSS::CloseConnections();
    }
    void Restart() {
        Core::LocalSceneManager::Instance()->SaveSceneData();
        Quit();
        Start();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    static PatternArea& Area(std::string_view name) {
        for (const engine::Ref<PatternArea>& area : engine::SceneManager::FindAll<PatternArea>(false))
            if (area->Name() == name) return *area;
        throw std::runtime_error("no pattern area " + std::string(name));
    }
    static std::vector<PatternArea*> Areas() {
        std::vector<PatternArea*> areas;
        for (const engine::Ref<PatternArea>& area : engine::SceneManager::FindAll<PatternArea>(false))
            areas.push_back(area.Get());
        return areas;
    }
    static const FurnitureReference& Row(const char* path) {
        FurnitureReference* row = HouseDesignerDatabase::Instance().GetRef(path);
        if (!row) throw std::runtime_error(std::string("no row ") + path);
        return *row;
    }
    static engine::Vector2 Pixel(engine::Vector3 world) {
        return {640.0f + 100.0f * world.x, 360.0f + 100.0f * world.y};
    }

    // Draws the frame as it stands and keeps its pixels.
    void Draw() {
        _draw->DrawFrame();
        _pixels = _device->ReadPixels(nullptr, {0, 0, 1280, 720});
    }
    // GORB_SHOT=dir writes the last frame drawn, as a player would see it.
    void Save(const std::string& name) const { ::test::SaveShot(_pixels, 1280, 720, name + ".png"); }
    // The average of the block of `width` x `height` pixels whose lower left corner is (x, y).
    Shade Block(int x, int y, int width = 64, int height = 64) const {
        Shade shade;
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column) {
                const engine::Color32 pixel = _pixels[size_t(row) * 1280 + column];
                shade.R += pixel.r;
                shade.G += pixel.g;
                shade.B += pixel.b;
            }
        const float count = float(width * height);
        return {shade.R / count, shade.G / count, shade.B / count};
    }

    ::test::TemporaryFolder _data;
    ::test::TemporaryFolder _shipped;

private:
    // One window and device for the whole run: a pattern area drawn on a second device in the same process shows
    // nothing.
    struct Drawing {
        std::unique_ptr<engine::Window> Window = engine::Window::Headless(1280, 720);
        std::unique_ptr<engine::RenderDevice> Device = std::make_unique<engine::RenderDevice>();
        static Drawing& Shared() {
            static Drawing drawing;
            return drawing;
        }
    };
    engine::RenderDevice* _device = nullptr;
    std::unique_ptr<engine::DrawSystem> _draw;
    std::vector<engine::Color32> _pixels;
};

} // namespace QV::Brel::Kivo::HouseDesigner::test
