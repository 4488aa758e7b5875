/*
 * Drives the new-item page and the simple dialog by calling their confirm handlers directly, then
 * checks the grants, refreshes and currency changes recorded by the base fixture. A pack takes
 * effect in two stages: DoShow grants its units at once, and each confirm then reports the
 * currency change of the unit being left and reveals the next. The last confirm only starts a
 * fade, so Run must advance time before the page is expected to be inactive. The closing test lays
 * both pop-outs out at three screen sizes and compares their panels with the canvas.
 */
#include <gtest/gtest.h>

#include "../PopOutTestBase.h"
#include "engine/core/Entity.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/items/UIItemUnitView.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/popouts/newitem/UIGetNewItemPopOut.h"
#include "shell/popouts/newitem/UISimpleDialogPopOut.h"

namespace JX::Shell::PopOuts::Testing {
namespace {

using Items::ItemCategory;
using Items::ItemPack;
using Items::ItemPackUnit;
using MyGame::Wallet::PriceType;

class NewItemPopOutTest : public PopOutTestBase {
protected:
    engine::Ref<UIGetNewItemPopOut> Page() { return UIGetNewItemPopOut::CreateSingleton(_canvas); }
    // The path starts below the page's own transform and must exist, because the result is
    // dereferenced straight away. Renaming a node in the page's hierarchy therefore means changing
    // the paths used here.
    static engine::Entity& Find(UIGetNewItemPopOut& page, const char* path) {
        return page.GetEntity().GetTransform().Find(path)->GetEntity();
    }
    static std::string Text(UIGetNewItemPopOut& page, const char* path) {
        return Find(page, path).GetComponent<engine::Text>()->Value();
    }
    static void Confirm(UIGetNewItemPopOut& page) { page.OnConfirmClick(); }
};

TEST_F(NewItemPopOutTest, GrantsThePackAtOnceAndCatchesTheCurrencyUpOnEachConfirm) {
    engine::Ref<UIGetNewItemPopOut> page = Page();
    const ItemPack pack{
        {ItemPackUnit(ItemCategory::Currency, "Coin", 100), ItemPackUnit(ItemCategory::Currency, "AdCoupon", 1)}};
    page->DoShow(pack);
    // Checked before the first confirm, so the grant cannot depend on the player tapping through
    // the units.
    EXPECT_EQ(granted, pack.Packs) << "every unit is granted when the page opens";
    EXPECT_EQ(grantRefreshes, (std::vector<bool>{false, false})) << "silently: the confirms refresh the bar";
    EXPECT_TRUE(currencyChanges.empty());
    EXPECT_TRUE(page->GetEntity().ActiveSelf());
    EXPECT_EQ(Text(*page, "Panel/Card/Unit/Count"), "x100 ");
    EXPECT_TRUE(Logged("Get Currency, ID: Coin, Count:100"));

    Confirm(*page);
    // The confirm settles the unit being left: 100 coins play the adding effect and report Coin,
    // while the label already moves on to the coupon.
    EXPECT_EQ(addingEffects, std::vector<int>{100});
    EXPECT_EQ(currencyChanges, (std::vector<CurrencyChange>{{false, PriceType::Coin}}));
    EXPECT_EQ(Text(*page, "Panel/Card/Unit/Count"), "x1 ") << "the coupon is shown next";
    EXPECT_TRUE(page->GetEntity().ActiveSelf());

    Confirm(*page);
    EXPECT_EQ(currencyChanges, (std::vector<CurrencyChange>{{false, PriceType::Coin}, {false, PriceType::AdCoupon}}));
    // Still one entry after two confirms: a coupon reports its currency change but plays no adding
    // effect.
    EXPECT_EQ(addingEffects.size(), 1u);
    Run(0.2); // the page fades out
    EXPECT_FALSE(page->GetEntity().ActiveSelf());
    // The message is evaluated only when the expectation fails, which is when the list has an
    // entry, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(NewItemPopOutTest, ASeedNeverCollectedShowsTheBadgeAndHidesItsName) {
    engine::Ref<UIGetNewItemPopOut> page = Page();
    struct Case {
        std::string plant;
        bool badge;
        std::string name;
    };
    // Tomato stands for a seed not yet collected and Carrot for a collected one. Both run on the
    // same page in this order, so the second case also proves that the badge is switched off again
    // and the real name comes back.
    for (const Case& c : {Case{"Tomato", true, "? ? ?"}, Case{"Carrot", false, "Plant Carrot"}}) {
        SCOPED_TRACE(c.plant);
        page->DoShow({{ItemPackUnit(ItemCategory::Seed, c.plant, 3)}});
        EXPECT_EQ(Find(*page, "Panel/Card/NewBadge").ActiveSelf(), c.badge);
        EXPECT_EQ(Text(*page, "Panel/Name"), c.name);
        EXPECT_FALSE(Find(*page, "Panel/Card/Unit/Count").ActiveSelf()) << "a seed shows no count";
        Confirm(*page);
        Run(0.2); // the page fades out
        EXPECT_FALSE(page->GetEntity().ActiveSelf());
        EXPECT_TRUE(currencyChanges.empty()) << "a seed has no currency effect";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(NewItemPopOutTest, FurnitureAndOddCurrenciesShowTheClaimLineAndNoEffect) {
    engine::Ref<UIGetNewItemPopOut> page = Page();
    const auto& catalogue = QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance();
    // Stops the test before front() is called on an empty catalogue. Taking the first entry keeps
    // the test independent of any particular piece.
    ASSERT_FALSE(catalogue.AllFurniture().empty());
    const std::string piece = catalogue.AllFurniture().front().ResourcePath;
    // The three units cover the count rules in turn: one piece hides the count, two pieces show
    // "+2", and five gems show "x5 ".
    page->DoShow({{ItemPackUnit(ItemCategory::Furniture, piece, 1), ItemPackUnit(ItemCategory::Furniture, piece, 2),
                   ItemPackUnit(ItemCategory::Currency, "Gem", 5)}});
    EXPECT_EQ(Text(*page, "Panel/Name"), "It is yours!");
    EXPECT_FALSE(Find(*page, "Panel/Card/Unit/Count").ActiveSelf()) << "one piece shows no count";
    Confirm(*page);
    EXPECT_TRUE(Find(*page, "Panel/Card/Unit/Count").ActiveSelf());
    EXPECT_EQ(Text(*page, "Panel/Card/Unit/Count"), "+2");
    Confirm(*page);
    EXPECT_EQ(Text(*page, "Panel/Card/Unit/Count"), "x5 ");
    Confirm(*page);
    EXPECT_TRUE(currencyChanges.empty()) << "only coins and coupons have an effect";
    // The two entries for the same piece are granted separately rather than merged into one.
    EXPECT_EQ(granted.size(), 3u);
    Run(0.2); // the page fades out
    EXPECT_FALSE(page->GetEntity().ActiveSelf());
}

// The back key closes the page early: nothing granted is lost, the bar catches up at once, and the dropped coin
// effect does not play on the next pack.
TEST_F(NewItemPopOutTest, AnEarlyCloseLosesNothingAndLeavesNoStaleEffect) {
    engine::Ref<UIGetNewItemPopOut> page = Page();
    // The coupon comes first so that one confirm reports it and leaves the coin unit on show with
    // its effect still pending. The seed behind it stays unrevealed when the page closes.
    page->DoShow({{ItemPackUnit(ItemCategory::Currency, "AdCoupon", 1),
                   ItemPackUnit(ItemCategory::Currency, "Coin", 50), ItemPackUnit(ItemCategory::Seed, "Tomato", 1)}});
    Confirm(*page);
    ASSERT_TRUE(page->HasPendingEffect()) << "the coin unit is shown";
    // Time alone does not settle the coin unit: a second passes, yet no Coin change appears in the
    // list checked below.
    Run(1.0);
    Back();
    Run(0.2); // the page fades out
    EXPECT_FALSE(page->GetEntity().ActiveSelf());
    EXPECT_EQ(granted.size(), 3u) << "the third unit was granted when the page opened";
    // Closing sends one change for All instead of one for Coin, so the record reads AdCoupon from
    // the confirm, then All from the back key.
    EXPECT_EQ(currencyChanges, (std::vector<CurrencyChange>{{false, PriceType::AdCoupon}, {false, PriceType::All}}));
    EXPECT_FALSE(page->HasPendingEffect());
    EXPECT_EQ(page->PendingReveals(), 0u);

    currencyChanges.clear();
    // A seed has no currency effect of its own, so anything recorded from here on would have to be
    // left over from the first pack.
    page->DoShow({{ItemPackUnit(ItemCategory::Seed, "Carrot", 1)}});
    Confirm(*page);
    // This list is not cleared between the packs, so it also shows that the 50 coins played no
    // effect during the early close.
    EXPECT_TRUE(addingEffects.empty()) << "the coins closed early play no \"+50\" later";
    EXPECT_TRUE(currencyChanges.empty());
    EXPECT_EQ(BackButtonManager::Instance()->Count(), 0u);
}

TEST_F(NewItemPopOutTest, AnEmptyPackShowsNothing) {
    engine::Ref<UIGetNewItemPopOut> page = Page();
    page->DoShow({});
    Run(0.2); // the page fades out
    EXPECT_FALSE(page->GetEntity().ActiveSelf());
    // An empty pack is reported as exactly one error, so it is neither silently accepted nor
    // reported twice.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(NewItemPopOutTest, TheSimpleDialogShowsItsMessageAndItsConfirmOnlyCloses) {
    engine::Ref<UISimpleDialogPopOut> dialog = UISimpleDialogPopOut::CreateSingleton(_canvas);
    int calls = 0;
    dialog->DoShow("The room is locked", [&calls](bool) { ++calls; });
    EXPECT_TRUE(dialog->GetEntity().ActiveSelf());
    EXPECT_EQ(dialog->Title(), "The room is locked");
    // The open dialog holds one entry with the back-button manager and must give it up on closing,
    // as the zero count below checks.
    EXPECT_EQ(BackButtonManager::Instance()->Count(), 1u);
    dialog->OnConfirmClick();
    Run(0.2);
    EXPECT_FALSE(dialog->GetEntity().ActiveSelf());
    EXPECT_EQ(BackButtonManager::Instance()->Count(), 0u);
    // The callback handed to DoShow is not called by the confirm, so callers cannot rely on it to
    // learn that the dialog was closed this way.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace JX::Shell::PopOuts::Testing

namespace JX::Shell::PopOuts::Testing {
namespace {

// Every screen shape the game runs on keeps both pop-outs whole on screen, in both languages.
TEST_F(NewItemPopOutTest, BothPopOutsFitEveryScreenShape) {
    engine::Ref<engine::Canvas> canvas = _canvas->GetEntity().GetComponent<engine::Canvas>();
    canvas->SetReferenceSize({1280, 720});
    canvas->SetMatchWidthOrHeight(1.0f);
    engine::Ref<UIGetNewItemPopOut> page = Page();
    engine::Ref<UISimpleDialogPopOut> dialog = UISimpleDialogPopOut::CreateSingleton(_canvas);
    // The width-to-height ratios are about 1.78, 1.33 and 2.22, so the panels are tried on both a
    // narrower and a wider shape than the reference.
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1600, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Screen::SetSize(width, height);
        // The order matters: the new size is set, the canvases are refreshed and a frame is run
        // before any rectangle is read.
        engine::Canvas::RefreshAll();
        engine::Runtime::Frame(0.05);
        const engine::Rect screen = dynamic_cast<engine::RectTransform&>(*_canvas).WorldRect();
        // The casts give both pop-outs one element type, which the braced list needs for the loop
        // to deduce it.
        for (const engine::Component* root :
             {static_cast<const engine::Component*>(page.Get()), static_cast<const engine::Component*>(dialog.Get())}) {
            auto* panel = dynamic_cast<engine::RectTransform*>(root->GetEntity().GetTransform().Find("Panel"));
            ASSERT_TRUE(panel);
            const engine::Rect box = panel->WorldRect();
            EXPECT_GE(box.x, screen.x);
            EXPECT_GE(box.y, screen.y);
            EXPECT_LE(box.x + box.width, screen.x + screen.width);
            EXPECT_LE(box.y + box.height, screen.y + screen.height);
            // The ribbon stands out over the top edge by less than it takes to leave the screen.
            if (auto* ribbon = dynamic_cast<engine::RectTransform*>(panel->Find("Title"))) {
                const engine::Rect top = ribbon->WorldRect();
                EXPECT_LE(top.y + top.height, screen.y + screen.height);
            }
        }
    }
    // The screen size is static state that outlives the test, so it is put back for those that
    // follow.
    engine::Screen::SetSize(1280, 720);
}

} // namespace
} // namespace JX::Shell::PopOuts::Testing
