#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/FarmSeedsWiring.h"
#include "app/HouseDesignerWiring.h"
#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/TemporaryFolder.h"
#include "export/GameExporter.h"
#include "farm/inventory/InventoryManager.h"
#include "framework/input/InputFixture.h"
#include "framework/kernel/PersistentData.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/designer/HouseDesigner.h"
#include "house_designer/furniture/Furniture.h"
#include "house_designer/ui/HouseDesignerUI.h"
#include "items/draggable/ItemDraggable.h"
#include "items/draggable/ItemDraggableServices.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/GorbGameDB.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/widgets/UIMessageCenter.h"
#include "support/ErrorLines.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Kivo::HouseDesigner::test {

using ::test::ErrorLines;

/// The fixture home as the game meets it: exported into a shipped database, then started and restarted from the
/// player's own database, with a player record that owns a few pieces and the app's wiring of the inventory and the
/// edit mode. Fingers go through the host's input; the camera shows 72 pixels a world unit round the origin.
class HomeFixture : public framework::test::InputFixture {
protected:
    static constexpr const char* Table = "Furniture/Table";
    static constexpr const char* Chair = "Furniture/Chair";
    static constexpr const char* Crate = "Furniture/Crate";
    static constexpr const char* Cup = "Furniture/Cup";
    static constexpr const char* Teapot = "Furniture/Teapot";
    static constexpr const char* Picture = "Furniture/Picture";
    static constexpr const char* Lamp = "Furniture/Lamp";
    static constexpr const char* Ghost = "Furniture/Ghost";
    static constexpr const char* Mug = "Furniture/Mug";
    static constexpr const char* Stool = "Furniture/Stool";

    void SetUp() override {
        engine::Log::SetEcho(false, false);
        JX::FromBrel::Utils::PersistentData::SetFolder(_data.Path());
        gorb::exporter::ExportOptions options;
        options.ContentFolders = {Home()};
        options.OutputFolder = _shipped.Path();
        const gorb::exporter::ExportResult exported = gorb::exporter::GameExporter::Run(options);
        ASSERT_TRUE(exported.Succeeded()) << testing::PrintToString(exported.Errors);
        InputFixture::SetUp();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/content");
        // The rendered sounds of the build.
        engine::Content::Mount(::test::RenderedContent());
        engine::Content::Mount(Home());
        engine::Content::Mount(_shipped.Path());
        engine::InstallContentLayer();
        Core::Database::GorbGameDB::SetStreamingAssetsFolder(_shipped.Path());
        Core::Database::GorbGameDB::CopiesShippedFile = false;
        Core::SceneRootServices::Current() = {};
        Core::ItemDraggableServices::Current() = {};
        gorb::WireFarmSeeds();
        gorb::WireHouseDesigner();
        JX::Shell::GuideManager::IgnoreGuideSource = [] { return true; };
        JX::Data::GeneralDataManager::Data.emplace();
        const std::vector<std::pair<std::string, int>> owned = {{Table, 2}, {Chair, 3},   {Crate, 2}, {Cup, 3},
                                                                {Ghost, 1}, {Picture, 3}, {Lamp, 3},  {Teapot, 1},
                                                                {Mug, 1},   {Stool, 1}};
        for (const auto& [path, count] : owned)
            MyGame::Inventory::InventoryManager::Add(path, count, JX::Items::ItemCategory::Furniture, false);
        JX::Shell::UIMessageCenter::Instance().AddReceiver(JX::Shell::UIMessageCenter::UpdateUIFurnitureCount,
                                                           &OnCountMessage);
        CountMessages().clear();
    }
    void TearDown() override {
        JX::Shell::UIMessageCenter::Instance().RemoveReceiver(JX::Shell::UIMessageCenter::UpdateUIFurnitureCount,
                                                              &OnCountMessage);
        Quit();
        JX::Data::GeneralDataManager::Data.reset();
        JX::Shell::GuideManager::IgnoreGuideSource = {};
        Core::SceneRootServices::Current() = {};
        Core::ItemDraggableServices::Current() = {};
        engine::Content::UnmountAll();
        InputFixture::TearDown();
        engine::Log::SetEcho(false, true);
    }

    static std::string Home() { return ::test::SourceFolder() + "/tests/fixtures/house_designer/home"; }

    // Opens the home without the starter scene: the root starts itself, launches the databases and loads.
    Core::LocalSceneManager& Start() {
        engine::SceneManager::Load("scenes/Home");
        Frame();
        Frame();
        Core::LocalSceneManager* root = Core::LocalSceneManager::Instance();
        EXPECT_TRUE(root && root->Initialized());
        return *root;
    }
    // The process ends: the scene goes and the connections close; the player record stays as a save left it.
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

    static HouseDesigner& Designer() { return *HouseDesigner::Instance(); }
    // The owned-furniture list covers the bottom of the screen, where the floor is; a finger there would touch it.
    static void TuckListAway() {
        HouseDesignerUI::Instance()->ShowFurnitureList(false);
        Frames(30);
    }
    static void ToggleEditMode() { Designer().ToggleEditMode(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    static engine::Vector2 Pixel(engine::Vector3 world) { return {640.0f + 72.0f * world.x, 360.0f + 72.0f * world.y}; }

    // What the list would ask for; the object set out, or none.
    static Core::SaveableObject* Spawn(const std::string& path, SpawnRequestType type = SpawnRequestType::ScreenCenter,
                                       QVCommon::QVTouch* touch = nullptr) {
        FurnitureReference* reference = HouseDesignerDatabase::Instance().GetRef(path);
        EXPECT_TRUE(reference) << path;
        if (!reference) return nullptr;
        return HouseDesigner::HandleFurnitureSpawnRequested({*reference, type, touch});
    }
    static Furniture& SpawnPiece(const std::string& path) {
        auto* piece = dynamic_cast<Furniture*>(Spawn(path));
        EXPECT_TRUE(piece) << path;
        // Long enough for the snap and the landing bounce.
        Frames(60);
        return *piece;
    }

    static int Available(const std::string& path) {
        return MyGame::Inventory::InventoryManager::GetInventoryData(path)->AvailableCount;
    }
    static int Owned(const std::string& path) {
        return MyGame::Inventory::InventoryManager::GetInventoryData(path)->Cnt;
    }
    // The live pieces and items of a path in the scene, floating ones included.
    static std::vector<Core::SaveableObject*> InScene(const std::string& path) {
        std::vector<Core::SaveableObject*> found;
        for (const engine::Ref<Core::SaveableObject>& obj : engine::SceneManager::FindAll<Core::SaveableObject>(false))
            if (obj && obj->NSSResourcePath() == path && obj->GetEntity().ActiveInHierarchy())
                found.push_back(obj.Get());
        return found;
    }
    static std::vector<Furniture*> Pieces(const std::string& path) {
        std::vector<Furniture*> pieces;
        for (Core::SaveableObject* obj : InScene(path))
            if (auto* piece = dynamic_cast<Furniture*>(obj)) pieces.push_back(piece);
        return pieces;
    }
    static std::string Holder(const Core::SaveableObject& obj) {
        engine::Ref<Core::SaveableObject> parent = obj.Parent();
        return parent ? parent->Name() : "-";
    }

    static std::vector<std::string>& CountMessages() {
        static std::vector<std::string> messages;
        return messages;
    }

    ::test::TemporaryFolder _data;
    ::test::TemporaryFolder _shipped;

private:
    static void OnCountMessage(std::string path) { CountMessages().push_back(std::move(path)); }
};

} // namespace QV::Brel::Kivo::HouseDesigner::test
