/*
 * Runs the home with real exported content and checks that characters, what they hold and how they
 * look come through unloading, rebuilding, restarts and a reset of the player's database. Content
 * is exported once for the suite, while each test has its own player data folder. A test starts a
 * scene, acts on live characters, and then compares the scene with the rows in the user database.
 * A restart is played as SaveSceneData, Quit and Start, in that order, on the same data folder.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/animal/Animal.h"
#include "characters/utils/AvatarUtils.h"
#include "characters/utils/CombinedData.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/TemporaryFolder.h"
#include "export/GameExporter.h"
#include "framework/kernel/PersistentData.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/equipment/ItemHat.h"
#include "items/factory/ItemFactory.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/GorbUserDB.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/saveable/MySerializer.h"
#include "support/ErrorLines.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core {
namespace {

using Avatar::AvatarBodyPart;

using ::test::ErrorLines;

/// The home as the game opens it, with its household made from their shipped rows; exported once for all tests.
class AnimalSubTreeTest : public ::testing::Test {
protected:
    // The export reads the same three content folders that SetUp mounts later, and its output
    // folder serves every test as shipped data. A failed export stops here with the exporter's
    // errors.
    static void SetUpTestSuite() {
        engine::Log::SetEcho(false, false);
        _shipped = new ::test::TemporaryFolder();
        gorb::exporter::ExportOptions options;
        options.ContentFolders = {::test::SourceFolder() + "/content", Rendered(), Rooms()};
        options.OutputFolder = _shipped->Path();
        const gorb::exporter::ExportResult exported = gorb::exporter::GameExporter::Run(options);
        ASSERT_TRUE(exported.Succeeded()) << testing::PrintToString(exported.Errors);
        ASSERT_EQ(exported.CharacterRows, 5) << "the household and the player's own character";
    }
    static void TearDownTestSuite() {
        delete _shipped;
        _shipped = nullptr;
        engine::Log::SetEcho(false, true);
    }
    // The player's folder and all content mounts are in place before a test calls Start, because
    // loading the scene already reads from them. The exported folder is used twice, as mounted
    // content and as the streaming assets of the game database.
    void SetUp() override {
        ASSERT_TRUE(_shipped);
        JX::FromBrel::Utils::PersistentData::SetFolder(_data.Path());
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/content");
        engine::Content::Mount(Rendered());
        engine::Content::Mount(Rooms());
        engine::Content::Mount(_shipped->Path());
        engine::InstallContentLayer();
        Database::GorbGameDB::SetStreamingAssetsFolder(_shipped->Path());
        Database::GorbGameDB::CopiesShippedFile = false;
    }
    void TearDown() override {
        Quit();
        engine::Content::UnmountAll();
    }

    static std::filesystem::path Rendered() { return ::test::RenderedContent(); }
    static std::string Rooms() { return ::test::SourceFolder() + "/tests/characters/fixtures/rooms"; }
    // Two frames are run after the load, and by then the scene's root must exist and report itself
    // initialized; callers may use the home at once.
    LocalSceneManager& Start(const std::string& scene = "scenes/HouseDesigner_Summer01") {
        engine::SceneManager::Load(scene);
        engine::Runtime::Frame(1.0 / 60.0);
        engine::Runtime::Frame(1.0 / 60.0);
        LocalSceneManager* root = LocalSceneManager::Instance();
        EXPECT_TRUE(root && root->Initialized());
        return *root;
    }
    // Ends the scenes first and closes the database connections last, so objects that still reach
    // the database while ending find it open. It saves nothing by itself: a test that wants its
    // state kept calls SaveSceneData before. It is also used with no scene running, to drop
    // connections opened by LaunchDatabase.
    void Quit() {
        engine::SceneManager::EndAll();
        engine::Runtime::Reset();
        Database::BrelNSS::CloseConnections();
    }
    // Passes over doomed animals, so one on its way out is not taken for the live one of the same
    // type. Unlike LiveCount it does not ask whether the entity is active. A missing character
    // throws, since callers need a reference.
    static Animal& Character(AnimalType type) {
        for (const engine::Ref<Animal>& animal : engine::SceneManager::FindAll<Animal>(true))
            if (animal->GetAnimalType() == type && !animal->IsDoomed()) return *animal;
        throw std::runtime_error("no such character in the home");
    }
    // Doomed items and items inactive in the hierarchy are left out, so the number is what the
    // home really shows. The tests use it to notice doubles after a reload.
    static int LiveCount(int itemID) {
        int count = 0;
        for (const engine::Ref<ItemDraggable>& item : engine::SceneManager::FindAll<ItemDraggable>(true))
            if (item->ItemId() == itemID && !item->IsDoomed() && item->GetEntity().ActiveInHierarchy()) ++count;
        return count;
    }
    // A slice of bread from its template, set up as a player-spawned item of the home.
    static ItemDraggable& SpawnCake() {
        // Needs a started home, because the item is registered under the current location's ID.
        // That registration comes after Initialize and makes the cake an object with a row of its
        // own.
        ItemDraggable& cake = *ItemFactory::InstantiateItemDraggable("Furniture/BreadSlice", engine::Vector3{});
        cake.Initialize();
        Database::BrelNSS::SetupUserSpawnedObject(cake, LocalSceneManager::CurrentLocationID(),
                                                  ContentAccessType::Free);
        return cake;
    }
    // Reads the user database and not the live object, so it shows what was really written.
    static Database::ObjectSaveData Row(const Database::Guid& id) {
        std::optional<Database::ObjectSaveData> row = Database::BrelNSS::UserDB()->FirstOrDefaultObject(id);
        if (!row) throw std::runtime_error("no row " + id.ToString());
        return *row;
    }

    ::test::TemporaryFolder _data;
    // Static, as one export serves the suite. The player's folder above is a plain member, and the
    // test framework builds a new fixture object for each test, so progress lasts over restarts
    // within a test but not into the next.
    static inline ::test::TemporaryFolder* _shipped = nullptr;
};

TEST_F(AnimalSubTreeTest, TheHouseholdComesFromItsRowsWithTheirLooksAndStaysOverARestart) {
    ErrorLines errors;
    Start();
    // Four here against the five exported rows: the fifth is the player's own character, who is
    // not part of this home.
    EXPECT_EQ(LiveCount(Animal::Animal2ItemID), 4);
    Animal& baby = Character(AnimalType::HumanBaby001);
    EXPECT_TRUE(baby.IsLoaded());
    EXPECT_EQ(baby.Age(), AgeType::Baby);
    EXPECT_EQ(baby.GetAvatar()->BodyType(), Avatar::AvatarBodyType::Baby);
    EXPECT_NE(baby.Parent().Get(), nullptr) << "the boards hold it";
    // Made from the template of their rows, they keep the names the scene gives them; what hangs by a pivot in the
    // wardrobe hangs at the same height after every restart.
    auto names = [] {
        std::vector<std::string> found;
        for (AnimalType type :
             {AnimalType::Human01, static_cast<AnimalType>(62), AnimalType::HumanChild001, AnimalType::HumanBaby001})
            found.push_back(Character(type).GetEntity().Name());
        return found;
    };
    const std::vector<std::string> family = {"Mara", "Tomas", "Pip", "Bean"};
    EXPECT_EQ(names(), family);
    // A path that finds nothing gives y = -99, which the two ASSERT_GT checks below reject, so a
    // missing garment cannot pass as one that stayed in place.
    auto at = [](const char* path) {
        engine::Entity* entity = engine::SceneManager::Active().Find(path);
        return entity ? entity->GetTransform().Position() : engine::Vector3{-99.0f, -99.0f, 0.0f};
    };
    const engine::Vector3 hoodie = at("Home/Wardrobe/Hanger1/Top"), hat = at("Home/Wardrobe/Hook/Hat");
    ASSERT_GT(hoodie.y, -99.0f);
    ASSERT_GT(hat.y, -99.0f);
    // Heights are compared with those from before the first save, not with the previous round, so
    // a small drift adds up: 0.0008 per restart would pass once and fail the second time at
    // 0.0016.
    for (int restart = 0; restart < 2; ++restart) {
        LocalSceneManager::Instance()->SaveSceneData();
        Quit();
        Start();
        EXPECT_EQ(names(), family);
        EXPECT_NEAR(at("Home/Wardrobe/Hanger1/Top").y, hoodie.y, 1e-3f);
        EXPECT_NEAR(at("Home/Wardrobe/Hook/Hat").y, hat.y, 1e-3f);
    }
    EXPECT_EQ(LiveCount(Animal::Animal2ItemID), 4) << "a restart adds no one";
    EXPECT_EQ(Character(AnimalType::HumanBaby001).Age(), AgeType::Baby);
    // One line for each of the three starts, the first included, since the collector was made
    // before it. Any further error breaks the comparison.
    EXPECT_EQ(errors.Lines,
              (std::vector<std::string>{"LocalSceneManager Simulate Start", "LocalSceneManager Simulate Start",
                                        "LocalSceneManager Simulate Start"}));
}

TEST_F(AnimalSubTreeTest, AnUnloadedCharacterKeepsWhereItWasPutAndItsHandsItemInThatHand) {
    Start();
    Animal& tomas = Character(static_cast<AnimalType>(62));
    ItemDraggable& cake = SpawnCake();
    ActionAreaAttach& right = tomas.Animal2RightHandArea();
    ASSERT_TRUE(right.ForceTriggerAction(&cake, std::nullopt));
    // Both IDs are copied while the cake is live, so the checks after the unload need not touch
    // the reference to it.
    const Database::Guid cakeID = cake.NSSGetObjectID();
    const int cakeItemID = cake.ItemId();
    tomas.Unload();
    EXPECT_FALSE(tomas.IsLoaded());
    EXPECT_TRUE(tomas.StopTraversal());
    // Rows count the holder's saveable areas only: the hat's row names the right hand among them.
    const std::vector<engine::Ref<ActionAreaAttach>> areasBefore =
        LocalSceneManager::FIX_GetAreasForSavingAndLoading(tomas);
    EXPECT_TRUE(areasBefore.empty()) << "an unloaded character owns no areas";
    // The item's row must name its holder as parent, because that is how the later load finds what
    // belongs in the hands.
    const Database::ObjectSaveData row = Row(cakeID);
    EXPECT_EQ(row.ParentObjectID, tomas.NSSGetObjectID());
    engine::Runtime::Frame(1.0 / 60.0);

    // The character is moved while unloaded. LoadInternal must bring back the avatar and the held
    // item without putting the character back at its stored position.
    tomas.Component::GetTransform().SetPosition({1.5f, -2.4f, 0});
    ASSERT_TRUE(tomas.LoadInternal());
    EXPECT_FLOAT_EQ(tomas.Component::GetTransform().Position().x, 1.5f) << "it stays where it was put";
    // Both hands are checked, as a cake restored to the wrong area would still give the right
    // total.
    EXPECT_EQ(tomas.Animal2RightHandArea().PossessedObjectsCount(), 1) << "the cake is back in the right hand";
    EXPECT_EQ(tomas.Animal2LeftHandArea().PossessedObjectsCount(), 0);
    EXPECT_EQ(LiveCount(cakeItemID), 1) << "once";
    EXPECT_FALSE(tomas.StopTraversal());
}

TEST_F(AnimalSubTreeTest, ALoadFromARecordWithoutItsExtensionFailsAndWritesNothing) {
    Start();
    Animal& pip = Character(AnimalType::HumanChild001);
    pip.Unload();
    engine::Runtime::Frame(1.0 / 60.0);
    // The stored record is taken apart, robbed of its extension and written back under the same
    // ID, so the next load meets a row that exists and can be read but holds no look.
    Database::ObjectSaveData row = Row(pip.NSSGetObjectID());
    auto record = MySerializer::Deserialize<std::shared_ptr<SaveData>>(row.Data);
    record->Extension = nullptr;
    row.Data = MySerializer::Serialize(record);
    Database::BrelNSS::UserDB()->InsertOrReplace(row);
    ErrorLines errors;
    EXPECT_FALSE(pip.LoadInternal()) << "no avatar, no success";
    EXPECT_FALSE(pip.IsLoaded());
    // The comparison is with the altered data: a failed load must not save the empty character
    // over its row.
    EXPECT_EQ(Row(pip.NSSGetObjectID()).Data, row.Data) << "the row is left as it was";
}

TEST_F(AnimalSubTreeTest, ALookOfAnotherBuildRebuildsTheCharacterWithWhatItHoldsOnceEach) {
    Start();
    Animal& mara = Character(AnimalType::Human01);
    ItemDraggable& cake = SpawnCake();
    ASSERT_TRUE(mara.Animal2LeftHandArea().ForceTriggerAction(&cake, std::nullopt));
    const int cakeItemID = cake.ItemId();
    LocalSceneManager::Instance()->SaveSceneData();
    // Kept for the last check, which wants the row to have changed along with the look.
    const engine::Blob ownRowBefore = Row(mara.NSSGetObjectID()).Data;

    Avatar::CombinedData combined = Avatar::AvatarUtils::LoadCharacterData(AnimalType::Human01);
    Avatar::AvatarCharacterData look = combined.CustomizedData.Data;
    // Makes sure the new body really is another build; with the same one there would be nothing to
    // rebuild.
    ASSERT_EQ(look.Body, "BodyThin");
    look.Body = "BodyBig";
    ErrorLines errors;
    // The character is rebuilt in place: the call returns the very object the test already holds,
    // so the reference stays usable afterwards.
    Animal* shown = Avatar::AvatarUtils::SaveCharacterDataAndApplyToAnimal(AnimalType::Human01, look, {});
    ASSERT_EQ(shown, &mara);
    engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_TRUE(mara.IsLoaded());
    EXPECT_EQ(mara.GetAvatar()->BodyType(), Avatar::AvatarBodyType::Big);
    // The hand area and the whole home are both counted. A rebuild that restored the cake from its
    // row but left the earlier one lying about would pass the first check and fail the second.
    EXPECT_EQ(mara.Animal2LeftHandArea().PossessedObjectsCount(), 1);
    EXPECT_EQ(LiveCount(cakeItemID), 1) << "the cake came back once";
    EXPECT_TRUE(errors.Lines.empty()) << testing::PrintToString(errors.Lines);
    // The look is read back from the row, since the live character could show the new body while
    // the database still held the old one.
    const Animal2::Animal2CustomizedData stored = Animal::SaveDataExt_GetCustomizedData(
        MySerializer::Deserialize<std::shared_ptr<SaveData>>(Row(mara.NSSGetObjectID()).Data)->Extension);
    EXPECT_EQ(stored.Data.Body, "BodyBig") << "the reload did not write the old look over the new one";
    EXPECT_NE(ownRowBefore, Row(mara.NSSGetObjectID()).Data);
}

TEST_F(AnimalSubTreeTest, AHatPresetGivesExactlyOneHatThatStaysOverARestart) {
    Start();
    Animal& tomas = Character(static_cast<AnimalType>(62));
    // A preset is a name plus a flag, and applying it clears the flag. The flag is therefore
    // raised for every request, even for the same hat again.
    auto wantHat = [&tomas](const std::string& name) {
        Avatar::AvatarAccessoryPresetsData& presets = tomas.CustomizedData().PresetsData;
        presets.Hat = name;
        presets.ShouldUpdateHat = true;
        tomas.CC_ChangeAccessoriesAccordingToPresets();
    };
    // Asks the hat area and not the presets, so it tells what is worn and not what was wished for.
    auto hats = [&tomas] {
        std::vector<engine::Ref<ItemHat>> worn;
        tomas.Animal2HatArea().GetPossessedObjects(worn);
        std::vector<std::string> names;
        for (const engine::Ref<ItemHat>& hat : worn)
            names.push_back(hat->HatName());
        return names;
    };
    ErrorLines errors;
    // Hats the home holds elsewhere (one hangs on the wardrobe's hook) are not the character's.
    const int elsewhere = LiveCount(ItemHat::Hat2ItemID);
    wantHat("HatSunHat");
    EXPECT_EQ(hats(), (std::vector<std::string>{"HatSunHat"}));
    EXPECT_FALSE(tomas.CustomizedData().PresetsData.ShouldUpdateHat) << "the presets are used up";
    // The flag is up again here, so the request is truly handled and not skipped; it must
    // recognise the worn hat by its name.
    wantHat("HatSunHat");
    EXPECT_EQ(hats(), (std::vector<std::string>{"HatSunHat"})) << "the hat worn already is kept, no second one";
    LocalSceneManager::Instance()->SaveSceneData();
    Quit();
    Start();
    // The earlier reference belongs to the scene that Quit ended, and both lambdas captured it.
    // From here on the character is looked up anew and the presets are set by hand.
    Animal& again = Character(static_cast<AnimalType>(62));
    std::vector<engine::Ref<ItemHat>> worn;
    again.Animal2HatArea().GetPossessedObjects(worn);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->HatName(), "HatSunHat");
    // Counted against the number from before the first request: with one hat on the hook there
    // must now be two, whatever the repeated request and the restart did.
    EXPECT_EQ(LiveCount(ItemHat::Hat2ItemID), elsewhere + 1);
    // About a third of a second passes before the scale is read, so the check is on the size the
    // hat settles at.
    for (int frame = 0; frame < 20; ++frame)
        engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_NEAR(worn[0]->GetEntity().Find("Scale")->GetTransform().LocalScale().x, 1.0f, 1e-3f)
        << "worn, the reloaded hat is full size";
    // A blank hat takes the spawned one off and out of the scene.
    Avatar::AvatarAccessoryPresetsData& presets = again.CustomizedData().PresetsData;
    presets.Hat = "";
    presets.ShouldUpdateHat = true;
    again.CC_ChangeAccessoriesAccordingToPresets();
    // A frame runs before the checks, so the removal has been carried through when the area is
    // counted.
    engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_EQ(again.Animal2HatArea().PossessedObjectsCount(), 0);
    // This collector was made after the first Start, so only the restart's line is expected.
    EXPECT_EQ(errors.Lines, (std::vector<std::string>{"LocalSceneManager Simulate Start"}))
        << "the restart starts itself, and nothing else goes wrong";
}

TEST_F(AnimalSubTreeTest, ACustomCharactersLookSurvivesAResetOfThePlayersDatabase) {
    // The custom character is not in the default home, so this test opens the scene that has one.
    Start("scenes/CharacterRoom");
    Avatar::AvatarCharacterData look =
        Avatar::AvatarUtils::LoadCharacterData(AnimalType::CustomCharacter01).CustomizedData.Data;
    // If the character had this hair from the beginning, finding it after the reset would prove
    // nothing.
    ASSERT_NE(look.Hair, "HairSpiky");
    look.Hair = "HairSpiky";
    // A non-null result means the look was also applied to a character in the running scene, not
    // just saved.
    ASSERT_TRUE(Avatar::AvatarUtils::SaveCharacterDataAndApplyToAnimal(AnimalType::CustomCharacter01, look, {}));
    Quit();

    // Only the recoverable copy remembers the look now.
    Database::BrelNSS::LaunchDatabase();
    // Quit closed the connections, so the database is launched by hand above and reset with no
    // scene running. No live character can write its look back in between.
    Database::BrelNSS::ResetUserSaveDataAndApplyRecoverableData();
    const Avatar::CombinedData restored = Avatar::AvatarUtils::LoadCharacterData(AnimalType::CustomCharacter01);
    EXPECT_EQ(restored.CustomizedData.Data.Hair, "HairSpiky");
    EXPECT_FALSE(restored.CustomizedData.IsHidden);
    // Closes the connections again, so the scene starts from the files as the reset left them.
    Quit();
    Start("scenes/CharacterRoom");
    // The first check read the restored data alone; this one makes sure a freshly started scene
    // builds its character from it.
    Animal& own = Character(AnimalType::CustomCharacter01);
    EXPECT_EQ(own.CustomizedData().Data.Hair, "HairSpiky") << "and the character wears it";
}

} // namespace
} // namespace QV::Brel::Core
