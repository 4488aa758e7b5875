#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/Database.h"
#include "engine/storage/TemporaryFolder.h"
#include "export/GameExporter.h"
#include "framework/kernel/PersistentData.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/database/BrelNSS.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "scene/saveable/Guid.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core {
namespace {

using Database::BrelNSS;
using Database::Guid;

constexpr int PlateID = 1;
constexpr int CakeID = 101;
constexpr int CupID = 201;
const Guid PlateGuid = *Guid::Parse("00000000-0000-0000-0000-00000000a003");

/// Every error line the engine logs while it lives.
class ErrorLines {
public:
    ErrorLines() {
        _id = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) Lines.emplace_back(m.text);
        });
    }
    ~ErrorLines() { engine::Log::RemoveListener(_id); }
    bool Has(std::string_view text) const {
        return std::any_of(Lines.begin(), Lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }
    std::vector<std::string> Lines;

private:
    int _id = 0;
};

/// The kitchen fixture as the game meets it: exported into a shipped database, then started, saved and started
/// again from the player's own database, as a restart would.
class KitchenRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        JX::FromBrel::Utils::PersistentData::SetFolder(_data.Path());
        gorb::exporter::ExportOptions options;
        options.ContentFolders = {Kitchen()};
        options.OutputFolder = _shipped.Path();
        const gorb::exporter::ExportResult exported = gorb::exporter::GameExporter::Run(options);
        ASSERT_TRUE(exported.Succeeded()) << testing::PrintToString(exported.Errors);
        ASSERT_EQ(exported.LocationScenes, (std::vector<std::string>{"scenes/Kitchen"}));
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        // The game's own content brings the shared templates items need, such as their effects manager.
        engine::Content::Mount(::test::SourceFolder() + "/content");
        engine::Content::Mount(Kitchen());
        engine::Content::Mount(_shipped.Path());
        engine::InstallContentLayer();
        Database::GorbGameDB::SetStreamingAssetsFolder(_shipped.Path());
        Database::GorbGameDB::CopiesShippedFile = false;
        SceneRootServices::Current() = {};
    }
    void TearDown() override {
        Quit();
        engine::Content::UnmountAll();
        engine::Log::SetEcho(false, true);
    }

    static std::string Kitchen() { return ::test::SourceFolder() + "/tests/fixtures/content/kitchen"; }

    // Opens the kitchen without the starter scene: the root starts itself, launches the databases and loads.
    LocalSceneManager& Start() {
        engine::SceneManager::Load("scenes/Kitchen");
        engine::Runtime::Frame(1.0 / 60.0);
        engine::Runtime::Frame(1.0 / 60.0);
        LocalSceneManager* root = LocalSceneManager::Instance();
        EXPECT_TRUE(root && root->Initialized());
        return *root;
    }
    // The process ends: the scene goes and the connections close.
    void Quit() {
        engine::SceneManager::EndAll();
        engine::Runtime::Reset();
        BrelNSS::CloseConnections();
    }

    static std::vector<ItemDraggable*> Items(int itemID) {
        std::vector<ItemDraggable*> found;
        for (const engine::Ref<ItemDraggable>& item : engine::SceneManager::FindAll<ItemDraggable>(true))
            if (item->ItemId() == itemID && item->GetEntity().ActiveInHierarchy()) found.push_back(item.Get());
        return found;
    }
    // The name of the object whose area holds the object, or "-" when no area holds it.
    static std::string Holder(const SaveableObject& obj) {
        engine::Ref<SaveableObject> parent = obj.Parent();
        return parent ? parent->Name() : "-";
    }
    // Where each item of the kitchen lies: "Cake on Plate on Table", once per live item.
    static std::vector<std::string> Layout() {
        std::vector<std::string> lines;
        for (int id : {PlateID, CakeID, CupID})
            for (ItemDraggable* item : Items(id)) {
                std::string line = item->Name();
                for (const SaveableObject* at = item; at && at->Parent(); at = at->Parent().Get())
                    line += " on " + Holder(*at);
                lines.push_back(line);
            }
        return lines;
    }

    ::test::TemporaryFolder _data;
    ::test::TemporaryFolder _shipped;
};

const std::vector<std::string> ShippedLayout = {"Plate on Table on Kitchen", "Cake on Plate on Table on Kitchen",
                                                "Cup on Table on Kitchen"};

TEST_F(KitchenRestartTest, TheCakeIsBackOnThePlateOnTheTableOnceAfterARestart) {
    Start();
    EXPECT_EQ(Layout(), ShippedLayout) << "the shipped items come from their rows, and only from them";
    ItemDraggable* plate = Items(PlateID).front();
    plate->GetTransform().SetPosition(plate->GetTransform().Position() + engine::Vector3{0.25f, 0, 0});
    const float movedX = plate->GetTransform().Position().x;
    LocalSceneManager::Instance()->SaveSceneData();
    Quit();

    Start();
    EXPECT_EQ(Layout(), ShippedLayout);
    EXPECT_FLOAT_EQ(Items(PlateID).front()->GetTransform().Position().x, movedX) << "the save was read back";
    LocalSceneManager::Instance()->SaveSceneData();
    Quit();
    Start();
    EXPECT_EQ(Layout(), ShippedLayout) << "a second restart adds nothing";
}

TEST_F(KitchenRestartTest, ADamagedBlobCostsOnlyThatItemAndWhatItHolds) {
    Start();
    LocalSceneManager::Instance()->SaveSceneData();
    Quit();
    // The plate's record is garbage in both databases, so there is nothing to fall back on.
    for (const std::string& path : {Database::GorbUserDB::DBPath(), Database::GorbGameDB::DBPath()}) {
        engine::Database db(path, engine::DatabaseMode::ReadWrite);
        db.Execute("update ObjectSaveData set Data = x'c1c1c1' where ObjectID = ?", {PlateGuid.ToString()});
    }

    ErrorLines errors;
    LocalSceneManager& root = Start();
    EXPECT_EQ(Layout(), (std::vector<std::string>{"Cup on Table on Kitchen"}))
        << "the cup after the plate still loads; the cake, held by the plate, waits in its row";
    EXPECT_TRUE(errors.Has("it is left out"));
    for (const engine::Ref<ItemDraggable>& active : root.ActiveItems())
        EXPECT_TRUE(active && active->GetEntity().ActiveInHierarchy()) << "no dropped item stays registered";
}

TEST_F(KitchenRestartTest, ASaveThatCannotCommitRollsBackAndTheNextSaveWorks) {
    LocalSceneManager& root = Start();
    ItemDraggable* plate = Items(PlateID).front();
    const std::vector<std::uint8_t> before = [] {
        engine::Database db(Database::GorbUserDB::DBPath(), engine::DatabaseMode::ReadOnly);
        engine::Statement statement =
            db.Query("select Data from ObjectSaveData where ObjectID = ?", {PlateGuid.ToString()});
        statement.Step();
        return statement.Column(0).AsBlob();
    }();
    auto current = [] {
        engine::Database db(Database::GorbUserDB::DBPath(), engine::DatabaseMode::ReadOnly);
        engine::Statement statement =
            db.Query("select Data from ObjectSaveData where ObjectID = ?", {PlateGuid.ToString()});
        statement.Step();
        return statement.Column(0).AsBlob();
    };
    plate->GetTransform().SetPosition(plate->GetTransform().Position() + engine::Vector3{0.5f, 0, 0});
    {
        // Another reader holds the file, so the save's commit is refused.
        engine::Database reader(Database::GorbUserDB::DBPath(), engine::DatabaseMode::ReadOnly);
        reader.ExecuteScript("begin");
        engine::Statement hold = reader.Query("select count(*) from ObjectSaveData");
        hold.Step();
        ErrorLines errors;
        root.SaveSceneData();
        EXPECT_TRUE(errors.Has("Exception caught when save local data"));
        EXPECT_EQ(current(), before) << "nothing of the refused save is written";
    }
    ErrorLines errors;
    root.SaveSceneData();
    EXPECT_TRUE(errors.Lines.empty()) << errors.Lines.front();
    EXPECT_NE(current(), before) << "the next save commits";
}

} // namespace
} // namespace QV::Brel::Core
