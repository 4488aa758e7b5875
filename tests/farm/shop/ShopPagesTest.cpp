/*
 * Plays the shop's pages as a player would, on real templates under a test canvas: the seed and
 * furniture confirm pop-outs, the dealer's talk and the early refresh dialog. A test writes the
 * offers and coins into the record, opens a page, presses its buttons, then checks the record, the
 * page's children and the answers its callback got. Pages and lookup tables are singletons, and
 * the way to ads and coupons runs through the shared ShopLinks. Both outlive a single test unless
 * they are reset, which the fixture does.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/shop/SeedShopHelper.h"
#include "farm/shop/ShopDialogLut.h"
#include "farm/shop/ShopFixture.h"
#include "farm/shop/ShopLinks.h"
#include "farm/shop/UIDealerController.h"
#include "farm/shop/UIDialogWindow.h"
#include "farm/shop/UIFurnitureShopConfirmPopOutView.h"
#include "farm/shop/UISeedShopConfirmPopOutView.h"
#include "farm/shop/UIShopController.h"
#include "framework/helpers/DateTimeExtension.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/guide/dialog/RichText_Typewriter.h"
#include "shell/items/CurrencyLut.h"
#include "support/GameContent.h"

namespace MyGame::Shop::test {
namespace {

using Farm::Data::SellingFurniture;
using Farm::Data::SellingSeedData;

class ShopPagesTest : public ShopFixture {
protected:
    // The base set-up comes first, as it prepares the record and the clock. The content must be
    // mounted and the canvas made before Open creates a page from the one under the other.
    void SetUp() override {
        ShopFixture::SetUp();
        engine::Content::Mount(::test::RenderedContent());
        engine::InstallAudioAssets();
        _canvas = &engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
        _canvas->AddComponent<engine::Canvas>();
        ShopLinks::Current() = {};
        // Captures the fixture, so TearDown has to empty the links again before this object is
        // gone.
        ShopLinks::Current().ShowGetCoinOrGemFromAds = [this] { ++OffersShown; };
    }
    // Page callbacks and links hold pointers into the fixture, so they go first. The base
    // tear-down, which ends the record and clock they work on, comes last.
    void TearDown() override {
        ShopLinks::Current() = {};
        UIDialogWindow::DestroySingleton();
        UIShopController::DestroySingleton();
        UISeedShopConfirmPopOutView::DestroySingleton();
        UIFurnitureShopConfirmPopOutView_Paid::DestroySingleton();
        UIFurnitureShopConfirmPopOutView_Normal::DestroySingleton();
        ShopDialogLut::DestroySingleton();
        JX::Items::CurrencyLut::DestroySingleton();
        ShopFixture::TearDown();
    }
    template <class TPage>
    engine::Ref<TPage> Open() {
        return TPage::ObtainOrCreateSingleton(true, &_canvas->GetTransform());
    }
    // Both the child and its Button must exist, since neither lookup is checked. A wrong path
    // crashes the test instead of failing it.
    template <class TPage>
    static engine::Button& ButtonOf(const engine::Ref<TPage>& page, const std::string& path) {
        return *page->GetEntity().Find(path)->template GetComponent<engine::Button>();
    }
    // Reads the child's own flag only. A child under a hidden parent still counts as shown.
    template <class TPage>
    static bool Shown(const engine::Ref<TPage>& page, const std::string& path) {
        return page->GetEntity().Find(path)->ActiveSelf();
    }
    int Bags(const std::string& plant) { return Inventory::InventoryManager::GetSeedCount(plant); }

    engine::Entity* _canvas = nullptr;
    int OffersShown = 0;
    // What the pop-outs told their callers, in order. Comparing the whole vector also proves how
    // often they answered, so an extra call fails the test.
    std::vector<bool> Answers;
};

TEST_F(ShopPagesTest, TheSeedPopOutSellsTheLastBagStaysOpenAndThenShowsSoldOut) {
    Shop().SellingSeedList = {{"Lettuce", 1}};
    Record().Coins = 100;
    auto page = Open<UISeedShopConfirmPopOutView>();
    ASSERT_TRUE(page);
    page->DoShow("Lettuce", [this](bool bought) { Answers.push_back(bought); });
    engine::Button& buy = ButtonOf(page, "Panel/Buy");
    EXPECT_TRUE(buy.Interactable());
    EXPECT_FALSE(Shown(page, "Panel/Item/SoldOut"));

    buy.Press();
    // A bag of lettuce costs 20: 100 - 20 = 80.
    EXPECT_EQ(Record().Coins, 80);
    EXPECT_EQ(Bags("Lettuce"), 1);
    EXPECT_EQ(Answers, std::vector<bool>{true});
    EXPECT_TRUE(page->GetEntity().ActiveSelf()) << "open for the next purchase";
    // The one bag is gone, so the page has to redraw itself after the sale. Otherwise a second
    // press could still be made on an offer of zero.
    EXPECT_FALSE(buy.Interactable());
    EXPECT_TRUE(Shown(page, "Panel/Item/SoldOut"));
}

TEST_F(ShopPagesTest, AnOfferThatARestockTookWhileThePopOutStayedOpenSellsNothing) {
    Shop().SellingSeedList = {{"Lettuce", 3}};
    Record().Coins = 100;
    auto page = Open<UISeedShopConfirmPopOutView>();
    page->DoShow("Lettuce", [this](bool bought) { Answers.push_back(bought); });
    // The restock of four hours later, while the page is open.
    Shop().SellingSeedList = {{"Carrot", 3}, {"Radish", 3}, {"Onion", 3}};

    // The handler is called directly, without going through the button. The offer has to be looked
    // up again at this moment, not remembered from DoShow.
    page->OnConfirmClicked();
    EXPECT_EQ(Record().Coins, 100);
    EXPECT_EQ(Bags("Lettuce"), 0);
    EXPECT_EQ(Shop().SellingSeedList, (std::vector<SellingSeedData>{{"Carrot", 3}, {"Radish", 3}, {"Onion", 3}}));
    // Coins were enough, so the false answer comes from the missing offer alone, and the page
    // turns to its sold-out look.
    EXPECT_EQ(Answers, std::vector<bool>{false});
    EXPECT_TRUE(Shown(page, "Panel/Item/SoldOut"));
    EXPECT_FALSE(ButtonOf(page, "Panel/Buy").Interactable());
}

TEST_F(ShopPagesTest, ShortOfCoinsTheSeedPopOutClosesAndTheAdOfferOpens) {
    Shop().SellingSeedList = {{"Pumpkin", 3}};
    Record().Coins = 10;
    auto page = Open<UISeedShopConfirmPopOutView>();
    page->DoShow("Pumpkin", [this](bool bought) { Answers.push_back(bought); });
    // The offer is in stock but costs more than the 10 coins, so this takes the short-of-coins
    // path and not the sold-out one.
    page->OnConfirmClicked();
    EXPECT_EQ(OffersShown, 1);
    EXPECT_FALSE(page->GetEntity().ActiveSelf());
    EXPECT_EQ(Answers, std::vector<bool>{false}) << "hiding answers false";
    EXPECT_EQ(Shop().SellingSeedList[0].AvailableCount, 3);
}

TEST_F(ShopPagesTest, TheFurnitureConfirmPaysOrTakesTheDaysGiftForAWatchedAdOnly) {
    UseCatalogue("catalogue");
    Shop().SellingFurnitureList = {SellingFurniture{"Furniture/Ware01"}};
    Shop().OnSaleSellingFurniture = SellingFurniture{"Furniture/Ware05"};
    Record().Coins = 50;

    // Too few coins: closed, the ad offer opens, the caller hears nothing.
    auto paid = Open<UIFurnitureShopConfirmPopOutView_Paid>();
    paid->DoShow("Furniture/Ware01", false, [this](bool bought) { Answers.push_back(bought); });
    EXPECT_TRUE(Shown(paid, "Panel/Buy"));
    EXPECT_FALSE(Shown(paid, "Panel/WatchAd"));
    paid->OnConfirmClicked();
    EXPECT_EQ(OffersShown, 1);
    // Unlike the seed pop-out, which answers false when it hides, this one stays silent when the
    // coins fall short.
    EXPECT_TRUE(Answers.empty());
    EXPECT_FALSE(Shop().SellingFurnitureList[0].HasBeenSoldOut);

    // An ad: skipped changes nothing and leaves the page open; watched takes the piece for free, once.
    std::function<void(bool, const std::string&)> adEnds;
    int coupons = 0;
    ShopLinks& links = ShopLinks::Current();
    links.CanShowRewardAd = [] { return true; };
    // Keeps the completion callback instead of calling it, so the test decides when the ad ends
    // and how. Each press on the ad button stores a new one.
    links.ShowRewardAd = [&](const std::string& accessPoint, std::function<void(bool, const std::string&)> done) {
        EXPECT_EQ(accessPoint, "on sale furniture");
        adEnds = std::move(done);
    };
    links.SendCouponReward = [&] { ++coupons; };
    auto free = Open<UIFurnitureShopConfirmPopOutView_Normal>();
    free->DoShow("Furniture/Ware05", true, [this](bool bought) { Answers.push_back(bought); });
    EXPECT_FALSE(Shown(free, "Panel/Buy"));
    free->OnPlayAdsButtonClicked();
    ASSERT_TRUE(adEnds);
    // A skipped ad reports false, and the offer, the coupons and the caller must all stay
    // untouched.
    adEnds(false, "Skipped");
    EXPECT_TRUE(free->GetEntity().ActiveSelf());
    EXPECT_FALSE(Shop().OnSaleSellingFurniture->HasBeenSoldOut);
    EXPECT_EQ(coupons, 0);

    free->OnPlayAdsButtonClicked();
    adEnds(true, "Successful");
    EXPECT_TRUE(Shop().OnSaleSellingFurniture->HasBeenSoldOut);
    EXPECT_EQ(Inventory::InventoryManager::GetInventoryData("Furniture/Ware05")->Cnt, 1);
    EXPECT_EQ(Record().Coins, 50);
    EXPECT_EQ(coupons, 1);
    // One answer over both pages and both ads: neither the failed payment nor the skipped ad added
    // one, and closing after the gift adds no false behind the true.
    EXPECT_EQ(Answers, std::vector<bool>{true});
    EXPECT_FALSE(free->GetEntity().ActiveSelf());
}

TEST_F(ShopPagesTest, ADealersLinesRotateWithoutRepeatingAndAMissingSituationSaysNothing) {
    ShopDialogLut& lut = ShopDialogLut::Instance();
    std::string lastId;
    std::set<std::string> said;
    // Forty rounds over three variants leave ample room for each to turn up, while comparing with
    // the previous id catches a direct repeat.
    for (int i = 0; i < 40; ++i) {
        const DialogInfo* line = lut.Get(DealerDialogType::FurnitureShop_IdleTalk);
        ASSERT_TRUE(line);
        EXPECT_NE(line->DialogID, lastId) << "said twice in a row";
        lastId = line->DialogID;
        said.insert(lastId);
    }
    EXPECT_EQ(said.size(), 3u) << "every variant comes round";
    // A situation without lines gives null, so a caller has to check the result before using it.
    EXPECT_EQ(lut.Get(DealerDialogType::SeedAndFertilizerShop_JustBoughtSeed), nullptr) << "no code plays it";
}

TEST_F(ShopPagesTest, ADealerWithNoLineForTheSituationKeepsItsBubbleAndItsIdleRemarkDue) {
    engine::Ref<UIShopController> page = Open<UIShopController>();
    ASSERT_TRUE(page);
    engine::Entity& tab = *page->GetEntity().Find("Panel/DailySeedTab");
    page->GetEntity().SetActive(true);
    tab.SetActive(true);
    engine::Ref<UIDealerController> dealer = tab.GetComponent<UIDealerController>();
    engine::Ref<JX::Shell::RichText_Typewriter> writer =
        tab.Find("Bubble/Text")->GetComponent<JX::Shell::RichText_Typewriter>();
    ASSERT_TRUE(dealer && writer);
    // Quarter-second frames, under the engine's longest step.
    const auto pass = [](int seconds) {
        // Four frames of 0.25 s make a second, so pass(30) runs 120 frames.
        for (int i = 0; i < seconds * 4; ++i)
            engine::Runtime::Frame(0.25);
    };
    dealer->PlayDialog(DealerDialogType::DailySeed_WaitingForClaim, false);
    // Copied as text, so that it can be compared after the writer has moved on to another line.
    const std::string said = writer->ParsedText();
    ASSERT_FALSE(said.empty());
    pass(30);
    // This situation has no line in the table. The call must leave both the bubble and the running
    // idle time alone. If it restarted the time, only 11 of the 40 seconds would have passed at
    // the last check.
    dealer->PlayDialog(DealerDialogType::SeedAndFertilizerShop_JustBoughtSeed, false);
    EXPECT_EQ(writer->ParsedText(), said);
    // Forty seconds after the last line said, though only eleven after the one that was missing.
    pass(11);
    EXPECT_NE(writer->ParsedText(), said) << "the idle remark came when due";
}

TEST_F(ShopPagesTest, AnEarlyRefreshAsksFirstBackingOutChangesNothingAndConfirmingRestocksForFree) {
    Shop().SellingSeedList = {{"Lettuce", 0}};
    // One hour into the four-hour interval leaves three, which makes the press below an early one.
    Shop().LastSeedShopRefreshDateTime =
        QVCommon::DateTimeExtension::ToFormatString(JX::Shell::GameTimeManager::Now() - engine::TimeSpan::FromHours(1));
    const std::string stamp = Shop().LastSeedShopRefreshDateTime;
    Record().Coins = 100;
    engine::Ref<UIShopController> page = Open<UIShopController>();
    ASSERT_TRUE(page);
    page->GetEntity().SetActive(true);
    page->GetEntity().Find("Panel/SeedTab")->SetActive(true);
    engine::Runtime::Frame(0.25);
    engine::Button& refresh = ButtonOf(page, "Panel/SeedTab/Right/Header/Refresh");

    refresh.Press();
    ASSERT_TRUE(UIDialogWindow::HasInstance()) << "three hours early, the dialog asks";
    // Backing out must leave the list and the stamp as they were. The sold-out lettuce serves as
    // the marker, since a restock would replace it.
    UIDialogWindow::Instance()->OnBackButtonClicked();
    EXPECT_EQ(Shop().SellingSeedList, (std::vector<SellingSeedData>{{"Lettuce", 0}}));
    EXPECT_EQ(Shop().LastSeedShopRefreshDateTime, stamp);

    refresh.Press();
    ASSERT_TRUE(UIDialogWindow::HasInstance());
    // This is the dialog's own Refresh button, not the one in the tab's header that opened the
    // dialog. Only this press restocks.
    ButtonOf(UIDialogWindow::Instance(), "Panel/Refresh").Press();
    EXPECT_NE(Shop().SellingSeedList, (std::vector<SellingSeedData>{{"Lettuce", 0}}));
    EXPECT_NE(Shop().LastSeedShopRefreshDateTime, stamp) << "the interval starts again";
    EXPECT_EQ(Record().Coins, 100) << "an early restock is free";
}

} // namespace
} // namespace MyGame::Shop::test
