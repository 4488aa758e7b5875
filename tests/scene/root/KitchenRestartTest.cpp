/*
 * Exports the kitchen fixture into a shipped database, then plays, saves and restarts it, checking
 * which items come back and where they lie. Start loads the scene and runs it until the root has
 * read its rows, SaveSceneData writes the player's database, and Quit ends scene and connections;
 * a test strings these together as sessions on the same two temporary folders. Layout sums up the
 * result as one line per live item, and ErrorLines gathers what was logged. Several tests open the
 * database files themselves, to damage rows, to read what was committed or to hold a lock.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Database.h"
#include "engine/storage/TemporaryFolder.h"
#include "export/GameExporter.h"
#include "framework/kernel/PersistentData.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/consumables/ItemConsumable.h"
#include "items/draggable/ItemDraggable.h"
#include "items/factory/ItemFactory.h"
#include "play/Driver.h"
#include "scene/database/BrelNSS.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "scene/saveable/Guid.h"
#include "support/ErrorLines.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core {
namespace {

using Database::BrelNSS;
using Database::Guid;

constexpr int PlateID = 1;
constexpr int CakeID = 101;
constexpr int CupID = 201;
// The plate's row in ObjectSaveData is found by this guid, in its ToString form, in both the
// player's and the shipped database.
const Guid PlateGuid = *Guid::Parse("00000000-0000-0000-0000-00000000a003");

/// The kitchen's cup: an item whose record can be made to fail as it is applied, after the item has initialised.
class FragileItem : public ItemDraggable {
public:
    static void Describe(engine::Type<FragileItem>& type) { type.Base<ItemDraggable>(); }
    // Static because the load creates the cup by itself, leaving a test no instance to set it on
    // beforehand. It outlives the scene, so TearDown puts it back to false.
    static inline bool Fail = false;
    void ApplySaveData(const SaveData& data) override {
        if (Fail) throw std::runtime_error("the cup's record does not fit");
        ItemDraggable::ApplySaveData(data);
    }
};

using ::test::ErrorLines;

/// The kitchen fixture as the game meets it: exported into a shipped database, then started, saved and started
/// again from the player's own database, as a restart would.
class KitchenRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        // gtest builds a fresh fixture for each test, so the folder is shared by the starts within
        // one test but not between tests.
        JX::FromBrel::Utils::PersistentData::SetFolder(_data.Path());
        gorb::exporter::ExportOptions options;
        options.ContentFolders = {Kitchen()};
        options.OutputFolder = _shipped.Path();
        // The export has to fill the shipped folder before that is mounted and named as the
        // streaming folder below. A failed ASSERT here skips the test body, while TearDown still
        // runs.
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
        // The services are process-wide; emptying them drops hooks such as the pet list or the
        // inventory callback set by an earlier test.
        SceneRootServices::Current() = {};
    }
    void TearDown() override {
        FragileItem::Fail = false;
        Quit();
        engine::Content::UnmountAll();
        engine::Log::SetEcho(false, true);
    }

    static std::string Kitchen() { return ::test::SourceFolder() + "/tests/fixtures/content/kitchen"; }

    // Opens the kitchen without the starter scene: the root starts itself, launches the databases and loads.
    LocalSceneManager& Start() {
        engine::SceneManager::Load("scenes/Kitchen");
        // Two frames are needed: after the first the root exists and handlers can be added to it,
        // and the second runs the load. The test of the refused load steps in between them.
        engine::Runtime::Frame(1.0 / 60.0);
        engine::Runtime::Frame(1.0 / 60.0);
        LocalSceneManager* root = LocalSceneManager::Instance();
        // EXPECT and not ASSERT, as gtest's fatal checks return without a value and this function
        // has to return a reference.
        EXPECT_TRUE(root && root->Initialized());
        return *root;
    }
    // The process ends: the scene goes and the connections close.
    void Quit() {
        // Saves nothing: a moved item is back in its old place unless SaveSceneData ran first. The
        // connections close last, after the scene that uses them, and the tests can then open the
        // files for writing.
        engine::SceneManager::EndAll();
        engine::Runtime::Reset();
        BrelNSS::CloseConnections();
    }

    static std::vector<ItemDraggable*> Items(int itemID) {
        std::vector<ItemDraggable*> found;
        // An item taken out of play can live on as an inactive object, as an orphaned plate does;
        // the check of the hierarchy keeps those out of the result.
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
        // The fixed sequence of ids makes the lines comparable whatever order the scene search
        // returns.
        for (int id : {PlateID, CakeID, CupID})
            for (ItemDraggable* item : Items(id)) {
                // Climbs from holder to holder until an object has no parent: the cake gives
                // Plate, then Table, then Kitchen. An item in no area stays a bare name.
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
    ErrorLines errors;
    Start();
    EXPECT_EQ(Layout(), ShippedLayout) << "the shipped items come from their rows, and only from them";
    ItemDraggable* plate = Items(PlateID).front();
    // The shift of 0.25 sets the player's record apart from the shipped one; with unmoved items, a
    // start that ignored the save would pass as well.
    plate->GetTransform().SetPosition(plate->GetTransform().Position() + engine::Vector3{0.25f, 0, 0});
    const float movedX = plate->GetTransform().Position().x;
    LocalSceneManager::Instance()->SaveSceneData();
    Quit();

    Start();
    EXPECT_EQ(Layout(), ShippedLayout);
    EXPECT_FLOAT_EQ(Items(PlateID).front()->GetTransform().Position().x, movedX) << "the save was read back";
    // Saved a second time from loaded data, where an item written under a new identity would show
    // up twice in the next layout.
    LocalSceneManager::Instance()->SaveSceneData();
    Quit();
    Start();
    EXPECT_EQ(Layout(), ShippedLayout) << "a second restart adds nothing";
    EXPECT_EQ(errors.Lines,
              (std::vector<std::string>{"LocalSceneManager Simulate Start", "LocalSceneManager Simulate Start",
                                        "LocalSceneManager Simulate Start"}))
        << "each start says it started itself, and nothing else goes wrong";
}

TEST_F(KitchenRestartTest, ADamagedBlobCostsOnlyThatItemAndWhatItHolds) {
    Start();
    LocalSceneManager::Instance()->SaveSceneData();
    Quit();
    // The plate's record is garbage in both databases, so there is nothing to fall back on.
    for (const std::string& path : {Database::GorbUserDB::DBPath(), Database::GorbGameDB::DBPath()}) {
        engine::Database db(path, engine::DatabaseMode::ReadWrite);
        // Matched by guid, so the rows of the cake and the cup stay whole. The cake is missing
        // from the layout because its holder never came to be.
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
    // Read through a connection of its own, which sees what is committed and not what a save still
    // has pending.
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
        // In SQLite a plain begin takes no lock yet; the first step of the select does. As the
        // statement is left unfinished and the transaction open, the shared lock stays, and the
        // save can't get the exclusive one its commit needs. Leaving the block ends both.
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
    // front() is evaluated just when the check fails, and then the list has an entry.
    EXPECT_TRUE(errors.Lines.empty()) << errors.Lines.front();
    EXPECT_NE(current(), before) << "the next save commits";
}

// The same kitchen played through the driver as a player would, who quits while the cake is held in mid-air.
TEST_F(KitchenRestartTest, AGameQuitInMidDragKeepsTheCakeOnThePlate) {
    play::DriverOptions options;
    options.ContentFolders = {{::test::SourceFolder() + "/content"}, {Kitchen()}, {_shipped.Path()}};
    options.Start = [this](const std::string& dataFolder) {
        JX::FromBrel::Utils::PersistentData::SetFolder(dataFolder);
        Database::GorbGameDB::SetStreamingAssetsFolder(_shipped.Path());
        engine::SceneManager::Load("scenes/Kitchen");
    };
    // The app's quit saves the scene, as its save point does.
    engine::Runtime::Quitting().Add(nullptr, [] {
        // The root does not exist yet when this handler is added, so it is looked up at the time
        // of quitting.
        if (LocalSceneManager* root = LocalSceneManager::Instance()) root->SaveSceneData();
    });
    std::ostringstream out;
    options.Out = &out;
    play::Driver driver(options);
    driver.Start();
    // Each script allows the line the root logs when it starts itself, as the driver would
    // otherwise take that logged error for a failure.
    ASSERT_TRUE(driver.RunText("allow-error Simulate Start\nwait 0.1s\n", "kitchen.play", "")) << driver.Failure();
    // Lifted a little above the plate, so that let go it would fall back onto it.
    const engine::Vector3 at = Items(CakeID).front()->GetTransform().Position();
    // World to screen at 100 pixels a unit, with the origin in the middle of 1280 x 720: a cake at
    // x = 1.5 would be at pixel 790. The moves below, to 20 and 35 pixels above it, lift the cake
    // by 0.2 and 0.35 units.
    const int x = static_cast<int>(640 + at.x * 100), y = static_cast<int>(360 + at.y * 100);
    ASSERT_TRUE(driver.RunText(fmt::format("allow-error Simulate Start\npress Cake\nmove {},{}\nmove {},{}\n"
                                           "wait 0.1s\n",
                                           x, y + 20, x, y + 35),
                               "kitchen.play", ""))
        << driver.Failure();
    ItemDraggable* cake = Items(CakeID).front();
    EXPECT_TRUE(cake->IsDragging());
    // The save at quit meets a cake without a holder. The layout after the restart shows that its
    // place on the plate is kept all the same.
    EXPECT_EQ(Holder(*cake), "-") << "the held cake lies in no area";
    ASSERT_TRUE(driver.RunText("allow-error Simulate Start\n"
                               "restart\n"
                               "wait 0.1s\n",
                               "kitchen.play", ""))
        << driver.Failure();
    EXPECT_EQ(Layout(), ShippedLayout);
}

TEST_F(KitchenRestartTest, AnItemTheLoadDropsAfterItInitialisedIsForgottenEverywhere) {
    Start();
    Quit();
    // Set after an ordinary session, so the cup fails while the second start reads its record.
    FragileItem::Fail = true;
    // Kept for the process, so it writes into a list that lives as long.
    static std::vector<std::string> ready;
    ready.clear();
    ItemDraggable::OnItemDraggableInitialized().Add(nullptr, [](ItemDraggable& item) { ready.push_back(item.Name()); });
    ErrorLines errors;
    LocalSceneManager& root = Start();
    EXPECT_TRUE(errors.Has("Exception caught when initialize ItemDraggable Cup"));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"Plate on Table on Kitchen", "Cake on Plate on Table on Kitchen"}));
    for (const engine::Ref<ItemDraggable>& item : root.ActiveItems())
        EXPECT_NE(item->Name(), "Cup") << "the dropped cup left the active items";
    EXPECT_EQ(std::count(ready.begin(), ready.end(), "Cup"), 0) << "and heard nothing of the scene being ready";
    EXPECT_EQ(std::count(ready.begin(), ready.end(), "Cake"), 1);
}

TEST_F(KitchenRestartTest, APetWhoseTemplateCannotMakeItIsLoggedAndTheNextPetStillComes) {
    SceneRootServices& services = SceneRootServices::Current();
    services.HasPetManager = [] { return true; };
    services.PetCount = [] { return 2; };
    services.PetName = [](int index) { return index == 0 ? std::string("Broken") : std::string("Cake"); };
    services.InstantiatePet = [](int index) -> ItemDraggable* {
        // Just the first of the two pets fails, so the loop is seen to go on after an error. The
        // name comes from PetName, which is why the log can say Broken though no item was made.
        if (index == 0) throw engine::InvalidCastError("\"Broken\" has no ItemDraggable");
        return ItemFactory::InstantiateItem<ItemDraggable>(CakeID);
    };
    ErrorLines errors;
    Start();
    EXPECT_TRUE(errors.Has("Exception caught when initialize Broken "));
    EXPECT_FALSE(errors.Has("Exception caught when loading local save data"));
    EXPECT_EQ(Items(CakeID).size(), 2u) << "the kitchen's cake and the pet made after the broken one";
}

TEST_F(KitchenRestartTest, OrphansGoHomeThroughTheShippedLayoutAndABadAreaIndexIsARefusal) {
    Start();
    ItemDraggable* cup = Items(CupID).front();
    ItemDraggable* plate = Items(PlateID).front();
    LocalSceneManager::StaticNotifyOrphanItem(*plate, false);
    LocalSceneManager::StaticNotifyOrphanItem(*cup, false);
    EXPECT_EQ(Holder(*plate), "-");
    EXPECT_FALSE(plate->GetEntity().ActiveInHierarchy());
    EXPECT_EQ(plate->GetEntity().Parent(), nullptr);
    {
        // No SaveSceneData has run, so the rows found here were written by the notification
        // itself.
        engine::Database db(Database::GorbUserDB::DBPath(), engine::DatabaseMode::ReadOnly);
        engine::Statement orphans =
            db.Query("select count(*) from ObjectSaveData where ParentObjectID = ? and AreaIndex = 0 and ItemID >= 1",
                     {Guid{}.ToString()});
        orphans.Step();
        EXPECT_EQ(orphans.Column(0).AsInt64(), 3) << "the plate, the cake it holds and the cup";
    }
    Quit();
    // The shipped layout puts the cup in an area the table does not have: the cup is refused there, not the loop.
    {
        engine::Database db(Database::GorbGameDB::DBPath(), engine::DatabaseMode::ReadWrite);
        // Changed in the shipped database, since that is where an orphan's home is looked up.
        db.Execute("update ObjectSaveData set AreaIndex = 9 where ItemID = ?", {CupID});
    }
    ErrorLines errors;
    Start();
    EXPECT_FALSE(errors.Has("Exception caught when loading local save data"));
    std::vector<std::string> layout = Layout();
    // Layout lists plate and cake before the cup, so the first two lines can be checked without
    // saying where the refused cup ends up.
    EXPECT_EQ(std::vector<std::string>(layout.begin(), layout.begin() + 2),
              (std::vector<std::string>{"Plate on Table on Kitchen", "Cake on Plate on Table on Kitchen"}))
        << "the orphans after the cup still come home";
}

TEST_F(KitchenRestartTest, APlayerSpawnedItemIsWrittenAsItsOwnRowsAndTakenOutLosesThem) {
    Start();
    Items(CupID).front()->NSSSetUserSpawned();
    LocalSceneManager::Instance()->SaveSceneData();
    Quit();
    auto rows = [] {
        engine::Database db(Database::GorbUserDB::DBPath(), engine::DatabaseMode::ReadOnly);
        // Two counts in one number: object rows in the tens, player-spawn rows in the ones. 11 is
        // one of each, 10 would be an object without its spawn row, and 0 means both are gone.
        engine::Statement statement = db.Query("select (select count(*) from ObjectSaveData where ItemID = ?) * 10 + "
                                               "(select count(*) from UserSpawnedObject where Instantiated = 1)",
                                               {CupID});
        statement.Step();
        return statement.Column(0).AsInt64();
    };
    EXPECT_EQ(rows(), 11) << "one object row and one player-spawn row";

    Start();
    ASSERT_EQ(Items(CupID).size(), 1u);
    ItemDraggable* cup = Items(CupID).front();
    EXPECT_TRUE(cup->NSSUserSpawned());
    EXPECT_EQ(Holder(*cup), "Table");
    ErrorLines errors;
    // Taking out a player-spawned item deletes its rows at once: rows() is 0 before Quit. The next
    // start then finds no cup, and the shipped one does not step in.
    LocalSceneManager::StaticNotifyOrphanItem(*cup, false);
    LocalSceneManager::NSSRemoveUserSpawnedObject(Guid::NewGuid());
    EXPECT_TRUE(errors.Lines.empty()) << "an object that was never saved has nothing to remove";
    EXPECT_EQ(rows(), 0);
    Quit();
    Start();
    EXPECT_TRUE(Items(CupID).empty());
}

TEST_F(KitchenRestartTest, WhatThePlayerSetOutAndIsEatenGoesBackToTheListWithWhatItHoldsAndShippedFoodDoesNot) {
    Start();
    ItemDraggable* plate = Items(PlateID).front();
    ItemDraggable* cake = Items(CakeID).front();
    ASSERT_EQ(Holder(*cake), "Plate");
    // As pieces pulled out of the edit list: spawned by the player from a list entry.
    plate->NSSSetUserSpawned();
    // The path is what the piece is returned under; together with the player-spawned mark it makes
    // an item count as a piece of the list.
    plate->NSSSetResourcePath("Furniture/Plate");
    cake->NSSSetUserSpawned();
    cake->NSSSetResourcePath("Furniture/Cake");
    std::vector<std::string> returned;
    SceneRootServices::Current().MarkReturnToInventory = [&returned](const std::string& path, int count) {
        returned.push_back(fmt::format("{} x{}", path, count));
    };

    // Eaten along with the cake it holds, as the mouth eats a plate's food.
    ItemConsumable::ConsumeItem(*plate);
    EXPECT_FALSE(plate->GetEntity().ActiveSelf());
    EXPECT_EQ(plate->GetEntity().Parent(), nullptr);
    EXPECT_EQ(returned, (std::vector<std::string>{"Furniture/Plate x1", "Furniture/Cake x1"}));

    // The kitchen's own cup is no piece of the list: it goes back to its place at the next start instead.
    returned.clear();
    // The cup has neither mark, so eating it does not call the hook.
    ItemConsumable::ConsumeItem(*Items(CupID).front());
    EXPECT_TRUE(returned.empty());
}

TEST_F(KitchenRestartTest, APieceSpawnedForThePlayerWithoutAListEntryGoesBackToNothingWhenItLeaves) {
    Start();
    ItemDraggable* plate = Items(PlateID).front();
    ItemDraggable* cake = Items(CakeID).front();
    plate->NSSSetUserSpawned();
    plate->NSSSetResourcePath("Furniture/Plate");
    // As a hat a character is given or a piece taken off one: the player's, but never counted by the inventory.
    cake->NSSSetUserSpawned();
    std::vector<std::string> returned;
    SceneRootServices::Current().MarkReturnToInventory = [&returned](const std::string& path, int count) {
        returned.push_back(fmt::format("{} x{}", path, count));
    };

    ItemConsumable::ConsumeItem(*plate);
    EXPECT_EQ(returned, (std::vector<std::string>{"Furniture/Plate x1"}));
    LocalSceneManager::ReturnToInventory(*cake);
    EXPECT_EQ(returned.size(), 1u);
}

TEST_F(KitchenRestartTest, ALoadThatCannotCommitRollsBackAndLeavesLaterSavesWorking) {
    // A first session creates the player's database, which the read-only connection below needs to
    // find.
    Start();
    Quit();
    ErrorLines errors;
    {
        // Something the load calls writes, and another reader holds the file, so the load's commit is refused.
        engine::Database reader(Database::GorbUserDB::DBPath(), engine::DatabaseMode::ReadOnly);
        reader.ExecuteScript("begin");
        engine::Statement hold = reader.Query("select count(*) from ObjectSaveData");
        hold.Step();
        engine::SceneManager::Load("scenes/Kitchen");
        engine::Runtime::Frame(1.0 / 60.0);
        LocalSceneManager::Instance()->OnObjectLoaded.Add(nullptr, [](SaveableObject&) {
            // Writing a column back to itself changes no value, yet it makes the load's
            // transaction a writer, whose commit then runs into the reader's lock.
            BrelNSS::UserDB()->Conn->Execute("update DataVersion set ExportDataVersion = ExportDataVersion");
        });
        engine::Runtime::Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(errors.Has("NSSLoadLocalData, SQLiteException caught"));
    EXPECT_FALSE(LocalSceneManager::NSSIsLoading());
    EXPECT_EQ(Layout(), ShippedLayout) << "what the load made stays";
    errors.Lines.clear();
    LocalSceneManager::Instance()->SaveSceneData();
    EXPECT_FALSE(errors.Has("Exception caught when save local data")) << "no transaction was left open";
}

TEST_F(KitchenRestartTest, AnAreaRowWithoutARecordStillLoadsWhatTheAreaHolds) {
    Start();
    Quit();
    {
        engine::Database db(Database::GorbUserDB::DBPath(), engine::DatabaseMode::ReadWrite);
        // There is no where clause, so it reaches each area row; the count of 2 guards against a
        // fixture that has none to test.
        EXPECT_EQ(db.Execute("update AreaSaveData set Data = null"), 2);
    }
    ErrorLines errors;
    Start();
    EXPECT_TRUE(errors.Has("has no save data"));
    EXPECT_EQ(Layout(), ShippedLayout);
}

TEST_F(KitchenRestartTest, TheNearerOfTwoOverlappingItemsDrawsInFrontAndGetsTheTouch) {
    engine::Screen::SetSize(1280, 720);
    ErrorLines errors;
    Start();
    ItemDraggable* cake = Items(CakeID).front();
    // A second cake on the plate, half over the first.
    engine::Entity& made =
        engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/GameItems/Shared/Food"));
    ItemDraggable& other = *made.GetComponent<ItemDraggable>();
    other.Initialize();
    ActionAreaAttach& plate =
        *engine::SceneManager::Active().Find("Kitchen/Table/Top/Plate/Top")->GetComponent<ActionAreaAttach>();
    const engine::Vector3 at = cake->GetTransform().Position();
    ASSERT_TRUE(plate.ForceTriggerAction(&other, engine::Vector2(at.x + 0.3f, at.y)));
    engine::Runtime::Frame(1.0 / 60.0);
    const engine::Vector3 otherAt = other.GetTransform().Position();
    ASSERT_NEAR(otherAt.y, at.y, 0.01f);
    ASSERT_LT(otherAt.x - at.x, 0.6f) << "the cakes overlap";
    // Between the two cakes, in world units, on the screen's 100 pixels a unit round the camera.
    const float x = (at.x + otherAt.x) / 2.0f, y = at.y;
    const engine::Vector2 pixel{640.0f + 100.0f * x, 360.0f + 100.0f * y};
    // Asks the renderer itself, to see that the order given to the item reached what is drawn.
    auto drawOrder = [](ItemDraggable& item) { return item.GetEntity().GetComponent<engine::Renderer>()->Order(); };

    // Each cake takes a turn in front. If age or place decided instead of the order, one of the
    // two rounds would fail.
    for (ItemDraggable* front : {cake, &other}) {
        ItemDraggable* back = front == cake ? &other : cake;
        SCOPED_TRACE(front == cake ? "the first cake in front" : "the second cake in front");
        front->SetSortingLayerValueAndOrder(cake->GetSortingLayerValue(), 200);
        back->SetSortingLayerValueAndOrder(cake->GetSortingLayerValue(), 100);
        EXPECT_GT(drawOrder(*front), drawOrder(*back)) << "the nearer draws in front";

        engine::Input::PointerDown(0, pixel);
        engine::Runtime::Frame(1.0 / 60.0);
        // Five steps of 12 pixels, a frame each, pull 60 pixels or 0.6 units upwards, so that it
        // counts as a drag.
        for (int step = 1; step <= 5; ++step) {
            engine::Input::PointerMove(0, pixel + engine::Vector2(0.0f, 12.0f * static_cast<float>(step)));
            engine::Runtime::Frame(1.0 / 60.0);
        }
        EXPECT_TRUE(front->IsDragging()) << "the nearer gets the touch";
        EXPECT_FALSE(back->IsDragging());
        engine::Input::PointerUp(0, pixel + engine::Vector2(0.0f, 60.0f), true);
        // Sixty frames are one second, time for the released cake to come to rest.
        for (int i = 0; i < 60; ++i)
            engine::Runtime::Frame(1.0 / 60.0);
        ASSERT_FALSE(front->IsDragging());
        // Puts the cake back on its former spot, so the second round starts from the same overlap
        // and the same pixel lies over both.
        ASSERT_TRUE(plate.ForceTriggerAction(front, engine::Vector2(front == cake ? at.x : otherAt.x, at.y)));
        engine::Runtime::Frame(1.0 / 60.0);
    }
    EXPECT_FALSE(errors.Has("IQVRaycastReceiverSortingProxy")) << "each item stands for its own sorting";
}

} // namespace
} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::FragileItem)
