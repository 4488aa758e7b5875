/*
 * Follows the daily pack from the draw to the grant. DailyRewardLut works out which furniture may
 * be drawn from the catalogue, the inventory and the shop's offers, and it decides from the draw
 * stamp and the claimed flag whether the pack shows. The page draws a pack when it is shown on a
 * new day, keeps it in the record, and pays it out when confirmed. Most setup is done by writing
 * the record directly, so a test must set the stamp, flag and clock that its question depends on.
 */
#include <algorithm>

#include "engine/ui/Button.h"
#include "farm/RewardsFixture.h"
#include "farm/dailypack/DailyRewardLut.h"
#include "farm/dailypack/UIDailyRewardManager.h"
#include "farm/inventory/InventoryManager.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"

namespace MyGame::Rewards::test {
namespace {

using engine::DateTime;
using JX::Items::ItemCategory;
using MyGame::DailyPack::DailyRewardLut;
using MyGame::DailyPack::UIDailyRewardManager;
using MyGame::Inventory::InventoryManager;
using QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase;

class DailyRewardTest : public RewardsFixture {
protected:
    // The page is a singleton and would carry over into the next test. It goes before the base
    // teardown because it was created on the fixture's canvas.
    void TearDown() override {
        UIDailyRewardManager::DestroySingleton();
        RewardsFixture::TearDown();
    }
    JX::Data::UserDailyRewardData& Daily() { return Record().UserDailyRewardData; }
    // Builds the expected pool straight from the catalogue, in catalogue order. The tests compare
    // whole vectors with FurnitureCandidates, so that order matters as well as the contents.
    static std::vector<std::string> InShopBasePieces() {
        std::vector<std::string> ids;
        for (const auto& piece : HouseDesignerDatabase::Instance().AllFurniture())
            if (piece.Pack == HouseDesignerDatabase::BasePack && piece.InShop) ids.push_back(piece.ResourcePath);
        return ids;
    }
    void Own(const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            InventoryManager::Add(id, 1, ItemCategory::Furniture, false);
    }
    void OfferInShop(const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            Record().UserShopData.SellingFurnitureList.push_back({id});
    }
};

TEST_F(DailyRewardTest, ANewDayComesWithTheFirstFourOClockAfterTheDraw) {
    struct Case {
        const char* stamp;
        DateTime now;
        bool newDay;
    };
    // A draw at 03:59 lasts one minute, until 04:00 the same morning; a draw at 04:00 holds until
    // 04:00 on the next day. A stamp that cannot be read counts as a new day.
    const Case cases[] = {
        {"2026-03-05 03:59:00", DateTime(2026, 3, 5, 3, 59, 59), false},
        {"2026-03-05 03:59:00", DateTime(2026, 3, 5, 4, 0, 1), true},
        {"2026-03-05 04:00:00", DateTime(2026, 3, 5, 23, 59, 0), false},
        {"2026-03-05 04:00:00", DateTime(2026, 3, 6, 4, 0, 1), true},
        {"", DateTime(2026, 3, 5, 12, 0, 0), true},
        {"garbage", DateTime(2026, 3, 5, 12, 0, 0), true},
    };
    for (const Case& c : cases) {
        Daily().LastGeneratedDateTime = c.stamp;
        SetLocalNow(c.now);
        EXPECT_EQ(DailyRewardLut::IsNewDay(), c.newDay) << c.stamp;
    }
}

TEST_F(DailyRewardTest, ThePackShowsUntilClaimedAndAgainOnTheNextDay) {
    struct Case {
        const char* stamp;
        bool claimed;
        bool shows;
    };
    SetLocalNow(DateTime(2026, 3, 5, 12, 0, 0));
    // The claimed flag counts only for the day of its stamp. At noon on the 5th, a pack drawn at
    // 09:00 that day and claimed stays hidden, but one drawn on the 4th shows although its flag is
    // still true, because 04:00 has passed since.
    for (Case c : {Case{"", false, true}, Case{"2026-03-05 09:00:00", false, true},
                   Case{"2026-03-05 09:00:00", true, false}, Case{"2026-03-04 09:00:00", true, true}}) {
        Daily().LastGeneratedDateTime = c.stamp;
        Daily().HasClaimedToday = c.claimed;
        EXPECT_EQ(DailyRewardLut::ShouldPopOut(), c.shows) << c.stamp << " claimed " << c.claimed;
    }
}

TEST_F(DailyRewardTest, TheDrawPrefersPiecesNeverOwned) {
    const std::vector<std::string> pieces = InShopBasePieces();
    ASSERT_GE(pieces.size(), 2u);
    // Owning all pieces but the first leaves a single candidate, so the outcome of the draw is
    // known in advance.
    Own(std::vector<std::string>(pieces.begin() + 1, pieces.end()));
    EXPECT_EQ(DailyRewardLut::FurnitureCandidates(), std::vector<std::string>{pieces.front()});
    // One draw could hit the right piece by luck; twenty in a row make that very unlikely if the
    // draw ignored the candidate list.
    for (int i = 0; i < 20; ++i) {
        auto unit = DailyRewardLut::Instance().GetFurniturePack();
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->ItemId, pieces.front());
        EXPECT_EQ(unit->ItemCategory, ItemCategory::Furniture);
        EXPECT_EQ(unit->Count, 1);
    }
}

TEST_F(DailyRewardTest, WithEverythingOwnedItRepeatsAPieceThatTheShopIsNotOffering) {
    const std::vector<std::string> pieces = InShopBasePieces();
    ASSERT_GE(pieces.size(), 2u);
    Own(pieces);
    // The first piece is owned like the rest and is also on offer, so only the offer can rule it
    // out. The expected list therefore starts at the second piece.
    OfferInShop({pieces.front()});
    // Walls and floors once owned never come again; every other piece may repeat.
    std::vector<std::string> expected;
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        const std::string& category = HouseDesignerDatabase::Instance().GetRef(*piece)->Category;
        if (category != HouseDesignerDatabase::CategoryWall && category != HouseDesignerDatabase::CategoryFloor)
            expected.push_back(*piece);
    }
    // Makes sure that the wall and floor rule dropped at least one piece. With ten pieces in the
    // pool, nine are left after the offered one, and the expected list must hold eight or fewer
    // for the comparison below to test that rule.
    ASSERT_LT(expected.size(), pieces.size() - 1) << "the catalogue sells walls or floors";
    EXPECT_EQ(DailyRewardLut::FurnitureCandidates(), expected);
}

// With nothing left to draw the pack still comes, with its coins alone, and never indexes an empty list.
TEST_F(DailyRewardTest, WithNoCandidateThePackHoldsCoinsOnly) {
    const std::vector<std::string> pieces = InShopBasePieces();
    Own(pieces);
    // Owning rules a piece out of the first choice and the offer rules it out of the repeats, so
    // doing both to the whole pool empties each of them.
    OfferInShop(pieces);
    EXPECT_TRUE(DailyRewardLut::FurnitureCandidates().empty());
    EXPECT_FALSE(DailyRewardLut::Instance().GetFurniturePack());
    const auto pack = DailyRewardLut::Instance().GetNewDailyRewardItemPack();
    ASSERT_EQ(pack.size(), 1u);
    EXPECT_EQ(pack[0], DailyRewardLut::Instance().DefaultCoinPack());
}

TEST_F(DailyRewardTest, ConfirmingGrantsThePackOnceAndTheBackKeyClaimsNothing) {
    SetLocalNow(DateTime(2026, 3, 5, 8, 15, 0));
    Record().Coins = 0;
    engine::Ref<UIDailyRewardManager> page = UIDailyRewardManager::ObtainOrCreateSingleton(true, _canvas);
    ASSERT_TRUE(page);
    // The record holds no draw yet, so showing the page draws a pack and stamps it with the local
    // time. The coins come first in the pack and the furniture second, which is why the piece is
    // read from index 1.
    page->DoShow(true);
    EXPECT_EQ(Daily().LastGeneratedDateTime, "2026-03-05 08:15:00");
    ASSERT_EQ(Daily().CurrentPack.Packs.size(), 2u);
    // Copied by value, so that it can still be compared after the page is shown again and the
    // stored pack might have changed.
    const std::string piece = Daily().CurrentPack.Packs[1].ItemId;

    // Leaving by the back key keeps both the stamp and the unclaimed flag. The day is therefore
    // not new, yet the pack is still waiting to be shown.
    page->OnBackButtonClicked();
    EXPECT_FALSE(Daily().HasClaimedToday);
    EXPECT_TRUE(DailyRewardLut::ShouldPopOut()) << "the same pack shows again";
    EXPECT_FALSE(DailyRewardLut::IsNewDay());

    page->DoShow(false);
    EXPECT_EQ(Daily().CurrentPack.Packs[1].ItemId, piece) << "not drawn again";
    // Pressing the real button also checks that it is wired to the confirm handler, which a direct
    // call to OnConfirmClick would skip. The path has to match the page's entity tree.
    page->GetEntity().Find("Panel/Claim")->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(Daily().HasClaimedToday);
    EXPECT_EQ(Record().Coins, DailyRewardLut::Instance().DefaultCoinPack().Count);
    ASSERT_NE(InventoryManager::GetInventoryData(piece), nullptr);
    EXPECT_EQ(InventoryManager::GetInventoryData(piece)->Cnt, 1);
    EXPECT_FALSE(DailyRewardLut::ShouldPopOut());

    // The draw was stamped 08:15 on the 5th, so its day ends at 04:00 on the 6th and the claimed
    // flag no longer hides the pack.
    SetLocalNow(DateTime(2026, 3, 6, 4, 0, 1));
    EXPECT_TRUE(DailyRewardLut::ShouldPopOut());
}

// A piece that has left the catalogue since the draw is logged and not granted; the coins still are.
TEST_F(DailyRewardTest, APieceMissingFromTheCatalogueIsNotGranted) {
    Record().Coins = 0;
    // The stamp must lie in the same day as the clock, here 08:00 against 09:00. With a stale or
    // empty stamp, showing the page would draw a new pack over the one planted below.
    Daily().LastGeneratedDateTime = "2026-03-05 08:00:00";
    SetLocalNow(DateTime(2026, 3, 5, 9, 0, 0));
    Daily().CurrentPack.Packs = {DailyRewardLut::Instance().DefaultCoinPack(),
                                 {ItemCategory::Furniture, "Furniture/NoSuchPiece", 1}};
    engine::Ref<UIDailyRewardManager> page = UIDailyRewardManager::ObtainOrCreateSingleton(true, _canvas);
    page->DoShow(false);
    page->OnConfirmClick();
    EXPECT_EQ(Record().Coins, DailyRewardLut::Instance().DefaultCoinPack().Count);
    EXPECT_EQ(InventoryManager::GetInventoryData("Furniture/NoSuchPiece"), nullptr);
}

} // namespace
} // namespace MyGame::Rewards::test
