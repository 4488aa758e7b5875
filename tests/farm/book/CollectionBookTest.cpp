/*
 * Plays the whole game through play::Driver, with short scripts that tap and wait, and reads the
 * result from the entities in the loaded scenes and from CollectionManager's records. Harvests are
 * mostly written into the manager before the book opens, so the first fill of the grid already
 * sees them. From there the tests follow a card from sketch to new to collected, and the detail
 * page through its three lockers to the medal. Entity paths are built from the live book
 * controller, so the book has to be open before they are used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/host/SteppedHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/book/SecretContentLocker.h"
#include "farm/book/UICollectionBookController.h"
#include "farm/book/UICollectionPlantDetailPanelController.h"
#include "farm/collection/CollectionManager.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/plants/PlantLut.h"
#include "play/Driver.h"
#include "support/SourceFolder.h"

namespace MyGame::Farm {
namespace {

/// The collection book over the real farm, opened by its main UI button and touched as a player would.
class CollectionBookTest : public ::testing::Test {
protected:
    // The fixed seed makes each run repeat the same game. The opening script gets past the daily
    // pack and runs until the book's button is there. If it fails, the fatal assertion keeps the
    // test body from running on a half-started game.
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        play::DriverOptions options;
        options.Seed = 1;
        options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
        driver = std::make_unique<play::Driver>(options);
        ASSERT_TRUE(Play("include tests/plays/common/daily-pack-claimed.play\nuntil CollectionBookButton\nwait 0.5"))
            << driver->Failure();
    }
    void TearDown() override {
        // The driver goes first, so the game shuts down under the same log setting it ran with.
        driver.reset();
        engine::Log::SetEcho(false, true);
    }

    bool Play(const std::string& script) { return driver->RunText(script, "book.play", ::test::SourceFolder()); }
    void OpenBook() { ASSERT_TRUE(Play("tap CollectionBookButton\nwait 0.5")) << driver->Failure(); }
    // Asked from the live controller on each call instead of being stored, so Book, Detail, Card
    // and CardCount follow the instance that exists at that moment.
    static std::string Book() { return UICollectionBookController::Instance()->GetEntity().Path(); }
    static std::string Detail() { return Book() + "/PlantDetail"; }
    // Looks through the loaded scenes in order and returns the first match. A missing path throws,
    // which ends the test with the path in the message and spares the callers a null check.
    static engine::Entity& Find(const std::string& path) {
        for (engine::Scene* scene : engine::SceneManager::Loaded())
            if (engine::Entity* entity = scene->Find(path)) return *entity;
        throw std::runtime_error("no " + path);
    }
    static engine::Entity& Card(const std::string& plant) { return Find(Book() + "/Panel/Scroll/Content/" + plant); }
    static std::string Background(const std::string& plant) {
        return Card(plant).GetComponent<engine::Image>()->Sprite();
    }
    // Asks for the state in the hierarchy, so a child that is switched on under a closed panel
    // counts as not shown.
    static bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
    static std::string TextOf(const std::string& path) { return Find(path).GetComponent<engine::Text>()->Value(); }
    // Children that are switched off are skipped, so cards that the grid keeps but hides do not
    // count.
    static int CardCount() {
        int count = 0;
        for (const auto& child : Find(Book() + "/Panel/Scroll/Content").Children())
            if (child->ActiveSelf()) ++count;
        return count;
    }
    // Hands out the manager's own entry, not a copy: a flag set through it changes what the book
    // reads next. It throws for a plant without an entry, because GetCollection gives null there.
    static Data::CollectionData& Record(const std::string& plant) {
        Data::CollectionData* record = CollectionManager::Instance().GetCollection(plant);
        if (!record) throw std::runtime_error(plant + " is not collected");
        return *record;
    }

    std::unique_ptr<play::Driver> driver;
};

TEST_F(CollectionBookTest, AFreshPlayerSeesEveryPlantAsASketchThatCannotBeOpened) {
    OpenBook();
    const std::vector<std::string> plants = PlantLut::Instance().PlantNames();
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(plants.empty());
    EXPECT_EQ(CardCount(), static_cast<int>(plants.size()));
    for (const std::string& plant : plants) {
        SCOPED_TRACE(plant);
        EXPECT_EQ(Background(plant), "art/book/card_sketch");
        EXPECT_TRUE(Shown(Book() + "/Panel/Scroll/Content/" + plant + "/QuestionMark"));
        EXPECT_FALSE(Card(plant).GetComponent<engine::Button>()->Interactable());
        // The material on the icon is what makes it a sketch; a collected plant's icon has none,
        // which the next test checks.
        EXPECT_TRUE(
            Card(plant).GetComponent<engine::Image>() &&
            Find(Book() + "/Panel/Scroll/Content/" + plant + "/Icon").GetComponent<engine::Image>()->GetMaterial())
            << "drawn as a sketch";
    }
    EXPECT_EQ(TextOf(Book() + "/Panel/Progress"), "Collected 0/" + std::to_string(plants.size()));
    // The grid follows the table's order.
    EXPECT_EQ(Find(Book() + "/Panel/Scroll/Content").Children().front()->Name(), plants.front());
}

TEST_F(CollectionBookTest, AFirstHarvestIsNewUntilItsPageIsOpenedAndItsBadgeStaysWhileAStepIsOpen) {
    // Twelve stars lie between the first step at 10 and the second at 20, so exactly one step, the
    // tastes, is waiting to be opened.
    CollectionManager::Instance().AddPlantCollection("Carrot", false, 12);
    OpenBook();
    const std::string carrot = Book() + "/Panel/Scroll/Content/Carrot";
    EXPECT_EQ(Background("Carrot"), "art/book/card_new");
    EXPECT_TRUE(Shown(carrot + "/NewBadge"));
    EXPECT_FALSE(Shown(carrot + "/QuestionMark"));
    EXPECT_EQ(TextOf(Book() + "/Panel/Progress"),
              "Collected 1/" + std::to_string(PlantLut::Instance().PlantNames().size()));

    ASSERT_TRUE(Play("tap Carrot\nwait 1.5")) << driver->Failure();
    EXPECT_TRUE(Shown(Detail()));
    EXPECT_EQ(TextOf(Detail() + "/Card/Title/Label"), "Carrot");
    // Showing the page is what clears the flag; nothing on the page has been tapped yet.
    EXPECT_FALSE(Record("Carrot").IsNewInCollectionBook);

    ASSERT_TRUE(Play("tap " + Detail() + "/Card/Close\nwait 0.5")) << driver->Failure();
    EXPECT_FALSE(Shown(Detail()));
    // Background and badge part ways here. The background follows the new flag, which is now off,
    // while the badge also stays on for a step that can be opened: 12 stars reach 10 and the tags
    // are still locked.
    EXPECT_EQ(Background("Carrot"), "art/book/card_collected");
    EXPECT_TRUE(Shown(carrot + "/NewBadge")) << "12 stars open the tastes";
    EXPECT_FALSE(Find(carrot + "/Icon").GetComponent<engine::Image>()->GetMaterial()) << "plain colours";

    // The flag is written straight into the record without going through the page, so the book is
    // closed and opened again to draw the card afresh.
    Record("Carrot").HasTagsUnlocked = true;
    ASSERT_TRUE(Play("tap " + Book() + "/Panel/Close\nwait 0.5\ntap CollectionBookButton\nwait 0.5"))
        << driver->Failure();
    EXPECT_FALSE(Shown(carrot + "/NewBadge")) << "nothing left to open below 20 stars";
}

TEST_F(CollectionBookTest, TheAnimalTabEmptiesTheGridAndLeavesTheCount) {
    // Three stars are below the first step, so the card is marked only because the plant is new.
    CollectionManager::Instance().AddPlantCollection("Radish", true, 3);
    OpenBook();
    // Kept as text, so the check needs no knowledge of how the progress line is worded.
    const std::string count = TextOf(Book() + "/Panel/Progress");
    ASSERT_TRUE(Play("tap " + Book() + "/Panel/Tabs/Animals\nwait 0.3")) << driver->Failure();
    EXPECT_EQ(CardCount(), 0);
    EXPECT_EQ(TextOf(Book() + "/Panel/Progress"), count);
    ASSERT_TRUE(Play("tap " + Book() + "/Panel/Tabs/Plants\nwait 0.3")) << driver->Failure();
    EXPECT_EQ(CardCount(), static_cast<int>(PlantLut::Instance().PlantNames().size()));
    EXPECT_EQ(Background("Radish"), "art/book/card_new") << "the refilled grid still hears its taps";
    // The cards were filled a second time when the tab came back. This tap shows that the refilled
    // ones still open their page.
    ASSERT_TRUE(Play("tap Radish\nwait 1.5")) << driver->Failure();
    EXPECT_TRUE(Shown(Detail()));
}

// What each locker shows for a record: the star count, the lit star images and each locker's state.
TEST_F(CollectionBookTest, StarsOpenTheLockersInTheirOwnOrder) {
    // One record and what the page must show for it. The two opened flags are input, as if the
    // player had already tapped those lockers.
    struct Case {
        int Stars;
        bool TagsOpened, DescriptionOpened;
        std::string Count;
        int LitStars;
        LockState Tags, Description, Gift;
    };
    // Lit stars are the capped count divided by ten, rounded down: 9 gives 0, 10 gives 1, 25 gives
    // 2, and 45 is shown as 30 and gives 3. The third row has the description open while the tags
    // still wait, so neither locker depends on the other.
    const std::vector<Case> cases = {
        {9, false, false, "9/30", 0, LockState::Locked, LockState::Locked, LockState::Locked},
        {10, false, false, "10/30", 1, LockState::WaitingForUnlock, LockState::Locked, LockState::Locked},
        {25, false, true, "25/30", 2, LockState::WaitingForUnlock, LockState::Unlocked, LockState::Locked},
        {45, false, false, "30/30", 3, LockState::WaitingForUnlock, LockState::WaitingForUnlock,
         LockState::WaitingForUnlock},
    };
    OpenBook();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stars);
        // The record is built by hand because AddPlantCollection would not set the opened flags.
        // The reference points into the manager's list and must not be used after the clear at the
        // end of the round.
        Data::CollectionData& record = CollectionManager::Instance().CachedCollectionData().emplace_back();
        record.CollectionID = "Tomato";
        record.Category = "PlantCategory";
        record.Stars = c.Stars;
        record.HasTagsUnlocked = c.TagsOpened;
        record.HasDescriptionUnlocked = c.DescriptionOpened;
        UICollectionBookController::Instance()->ShowPlantDetailPanel(CollectionType::PlantCategory, "Tomato");
        // Lets the game run on for a moment, so the page's changes are in place before they are
        // read.
        driver->Host().Step(2);
        EXPECT_EQ(TextOf(Detail() + "/Card/Stars/Count"), c.Count);
        int lit = 0;
        // The slots are numbered from 1. ActiveSelf reads each star's own switch, whatever its
        // parents do.
        for (int i = 1; i <= 3; ++i)
            lit += Find(Detail() + "/Card/Stars/Bar/Slot" + std::to_string(i) + "/On").ActiveSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.LitStars);
        const auto& panel = Find(Detail()).GetComponent<UICollectionPlantDetailPanelController>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(Find(Detail() + "/Card/TagsLocker").GetComponent<SecretContentLocker>()->State(), c.Tags);
        EXPECT_EQ(Find(Detail() + "/Card/DescriptionLocker").GetComponent<SecretContentLocker>()->State(),
                  c.Description);
        EXPECT_EQ(Find(Detail() + "/Card/GiftLocker").GetComponent<RewardGiftLocker>()->State(), c.Gift);
        EXPECT_EQ(Shown(Detail() + "/Card/TagsLocker/Lock/NewBadge"), c.Tags == LockState::WaitingForUnlock);
        EXPECT_EQ(Find(Detail() + "/Card/GiftLocker/Box/Wrapped").GetComponent<engine::Animator>()->GetBool("hint"),
                  c.Gift == LockState::WaitingForUnlock)
            << "the gift asks to be opened only once the stars allow it";
        EXPECT_EQ(Shown(Detail() + "/Card/DescriptionLocker/Target"), c.Description == LockState::Unlocked);
        // Each round adds another Tomato entry. Without the clear, a lookup by name could find the
        // one from the round before and show its stars.
        UICollectionPlantDetailPanelController::Instance()->Hide();
        CollectionManager::Instance().CachedCollectionData().clear();
    }
}

TEST_F(CollectionBookTest, OpeningAllThreeStepsGrantsTheGiftOnceAndEarnsTheMedal) {
    // Thirty stars reach all three steps at once, so from here on only the taps decide what is
    // open.
    CollectionManager::Instance().AddPlantCollection("Lettuce", true, 30);
    // Read from the table, so the test holds when the plant's gift is changed there.
    const std::string gift = PlantLut::Instance().GetConfig("Lettuce")->RewardGiftFurnitureID;
    OpenBook();
    ASSERT_TRUE(Play("tap Lettuce\nwait 1.5")) << driver->Failure();
    const std::string card = Detail() + "/Card";

    // The description is tapped before the tags, the reverse of their star order. It must open
    // alone and leave the tags locker ready to be tapped.
    ASSERT_TRUE(Play("tap " + card + "/DescriptionLocker/Lock\nwait 1.5")) << driver->Failure();
    EXPECT_TRUE(Record("Lettuce").HasDescriptionUnlocked);
    EXPECT_FALSE(Record("Lettuce").HasTagsUnlocked) << "the story does not wait for the tastes";
    EXPECT_TRUE(Shown(card + "/DescriptionLocker/Target"));
    EXPECT_FALSE(TextOf(card + "/DescriptionLocker/Target/Text").empty());
    EXPECT_TRUE(Find(card + "/TagsLocker/Lock").GetComponent<engine::Button>()->Interactable());
    EXPECT_FALSE(Shown(card + "/IconCard/Medal"));

    ASSERT_TRUE(Play("tap " + card + "/TagsLocker/Lock\nwait 1.5")) << driver->Failure();
    EXPECT_TRUE(Record("Lettuce").HasTagsUnlocked);
    EXPECT_TRUE(Shown(card + "/TagsLocker/Target/Tag1"));
    // Two of three steps are done, and the medal still waits for the gift.
    EXPECT_FALSE(Shown(card + "/IconCard/Medal"));

    // The player may own none of this piece yet, in which case the lookup gives null and the count
    // starts at 0. It has to be read before the tap, or the granted piece would be counted in.
    const Farm::Data::InventoryData* owned = Inventory::InventoryManager::GetInventoryData(gift);
    const int before = owned ? owned->Cnt : 0;
    ASSERT_TRUE(Play("tap " + card + "/GiftLocker/Box\nwait 1.5")) << driver->Failure();
    EXPECT_TRUE(Record("Lettuce").HasGiftClaimed);
    // Looked up again after the grant, because the earlier pointer is null if this is the first
    // piece of its kind.
    const Farm::Data::InventoryData* piece = Inventory::InventoryManager::GetInventoryData(gift);
    ASSERT_TRUE(piece) << gift << " reaches the inventory";
    EXPECT_EQ(piece->Cnt, before + 1);
    EXPECT_TRUE(Shown(card + "/IconCard/Medal"));
    EXPECT_TRUE(CollectionManager::Instance().HasPlantFullUnlocked("Lettuce"));
    EXPECT_FALSE(Find(card + "/GiftLocker/Box").GetComponent<engine::Button>()->Interactable()) << "claimed once";
}

TEST_F(CollectionBookTest, AGiftMissingFromTheCatalogueIsLoggedAndGrantsNothing) {
    // Changed in the shared plant table before the book opens, so both the page's picture and the
    // grant meet an id that has no furniture behind it.
    PlantLut::Instance().MutablePlants()["Onion"].RewardGiftFurnitureID = "Furniture/NoSuchPiece";
    CollectionManager::Instance().AddPlantCollection("Onion", false, 30);
    OpenBook();
    // The allow-error line names the message this run expects in the log when the page looks for
    // the missing piece.
    ASSERT_TRUE(Play("allow-error Failed to get furniture reference\ntap Onion\nwait 1.5")) << driver->Failure();
    EXPECT_FALSE(Shown(Detail() + "/Card/GiftLocker/Piece/Icon"));
    const size_t rowsBefore = Inventory::InventoryManager::CachedInventoryData().size();
    ASSERT_TRUE(Play("tap " + Detail() + "/Card/GiftLocker/Box\nwait 1.5")) << driver->Failure();
    // The claim is still recorded, so the step counts as done although nothing was handed out. The
    // row count shows that no other item was added instead, and the lookup that no row was made
    // under the unknown id.
    EXPECT_TRUE(Record("Onion").HasGiftClaimed);
    EXPECT_EQ(Inventory::InventoryManager::CachedInventoryData().size(), rowsBefore);
    EXPECT_FALSE(Inventory::InventoryManager::GetInventoryData("Furniture/NoSuchPiece"));
}

} // namespace
} // namespace MyGame::Farm
