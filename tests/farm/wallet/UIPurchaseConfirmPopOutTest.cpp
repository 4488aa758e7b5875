/*
 * Drives the purchase confirmation page as a player would: a request is opened with DoShow, then
 * the confirm button or the back key is pressed. The tests read the coins left, the answers the
 * caller's callback received, and whether the page is still active once its fade has had time to
 * end. Page and hooks are static, so the fixture makes them for each test and takes them down
 * again.
 */
#include <filesystem>

#include "engine/audio/AudioAssets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "farm/WalletFixture.h"
#include "farm/wallet/PurchasingManager.h"
#include "farm/wallet/UIPurchaseConfirmPopOut.h"
#include "shell/items/CurrencyLut.h"
#include "support/GameContent.h"

namespace MyGame::Wallet::test {
namespace {

class UIPurchaseConfirmPopOutTest : public WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        engine::Content::Mount(::test::RenderedContent());
        engine::InstallAudioAssets();
        engine::Entity& canvas =
            engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
        canvas.AddComponent<engine::Canvas>();
        // The page is obtained last, when the content is mounted and the canvas that becomes its
        // parent exists.
        _page = UIPurchaseConfirmPopOut::ObtainOrCreateSingleton(true, &canvas.GetTransform());
        UIPurchaseConfirmPopOut::ShowGetCoinOrGemFromAds = [this] { ++_offersShown; };
    }
    void TearDown() override {
        // The hook is static and captures this fixture; left set, it would point at a test object
        // that is gone.
        UIPurchaseConfirmPopOut::ShowGetCoinOrGemFromAds = nullptr;
        UIPurchaseConfirmPopOut::DestroySingleton();
        JX::Items::CurrencyLut::DestroySingleton();
        WalletFixture::TearDown();
    }
    engine::Button& Confirm() { return *_page->GetEntity().Find("Panel/Confirm")->GetComponent<engine::Button>(); }
    bool Shown() { return _page->GetEntity().ActiveSelf(); }
    // Past the page's fade-out.
    bool ShownAfterItsAnimation() {
        Frames(40);
        return Shown();
    }

    engine::Ref<UIPurchaseConfirmPopOut> _page;
    int _offersShown = 0;
    std::vector<bool> _answers;
};

TEST_F(UIPurchaseConfirmPopOutTest, ConfirmingPaysTellsTheCallerOnceAndCloses) {
    ASSERT_TRUE(_page);
    Record().Coins = 100;
    _page->DoShow(
        "Buy the chair?", {PriceType::Coin, 30}, [this](bool paid) { _answers.push_back(paid); }, "buy furniture");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(_page->GetEntity().Find("Panel/Title")->GetComponent<engine::Text>()->Value(), "Buy the chair?");
    EXPECT_EQ(_page->GetEntity().Find("Panel/Price/Amount")->GetComponent<engine::Text>()->Value(), "30");
    Confirm().Press();
    EXPECT_EQ(Record().Coins, 70);
    EXPECT_EQ(_answers, std::vector<bool>{true});
    EXPECT_FALSE(ShownAfterItsAnimation());
    // The callback is dropped once it has been answered, so a later press has nobody to tell
    // twice.
    EXPECT_FALSE(_page->OnCallback()) << "the request is done";
    EXPECT_EQ(Changes(), (std::vector<CurrencyChange>{{false, PriceType::All, 70}}));
}

TEST_F(UIPurchaseConfirmPopOutTest, WithoutTheMoneyTheOfferOpensAndTheCallerKeepsWaiting) {
    Record().AdCoupons = 1;
    // Two coupons are asked for and one is there, so the confirmation takes the path without
    // enough money.
    _page->DoShow("Refresh?", {PriceType::AdCoupon, 2}, [this](bool paid) { _answers.push_back(paid); });
    Confirm().Press();
    EXPECT_EQ(_offersShown, 1);
    EXPECT_FALSE(ShownAfterItsAnimation());
    // Not even a false is sent: a caller must not take silence for a refusal, as the request stays
    // open.
    EXPECT_TRUE(_answers.empty());
    EXPECT_TRUE(_page->OnCallback()) << "still set";
    EXPECT_EQ(Record().AdCoupons, 1);
}

TEST_F(UIPurchaseConfirmPopOutTest, ASecondRequestReplacesTheFirstAndTheBackKeyAnswersNobody) {
    Record().Coins = 100;
    std::vector<int> heard;
    _page->DoShow("First?", {PriceType::Coin, 10}, [&](bool) { heard.push_back(1); });
    _page->DoShow("Second?", {PriceType::Coin, 20}, [&](bool) { heard.push_back(2); });
    _page->OnBackButtonClicked();
    EXPECT_FALSE(ShownAfterItsAnimation());
    // The first caller is dropped without an answer, and the back key sends none to the second.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Record().Coins, 100);

    // Show without a new DoShow brings back the request last set: caller 2 is answered and 100 -
    // 20 = 80 coins are left.
    _page->Show();
    Confirm().Press();
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(Record().Coins, 80);
}

// A player who presses back and taps OK while the page fades out has cancelled: nothing is paid, and the page
// leaves the back-key stack once.
TEST_F(UIPurchaseConfirmPopOutTest, TheFadingPageTakesNoTap) {
    Record().Coins = 100;
    _page->DoShow("Buy the chair?", {PriceType::Coin, 30}, [this](bool paid) { _answers.push_back(paid); });
    Frames(40);
    _page->OnBackButtonClicked();
    // Two frames are far fewer than the 40 allowed for the fade, so the tap lands while the page
    // is going away.
    Frames(2);
    Confirm().Press();
    // There was money enough for the price of 30, so only the closing page can have held the
    // payment back.
    EXPECT_EQ(Record().Coins, 100);
    EXPECT_TRUE(_answers.empty());
    EXPECT_FALSE(ShownAfterItsAnimation());
}

} // namespace
} // namespace MyGame::Wallet::test
