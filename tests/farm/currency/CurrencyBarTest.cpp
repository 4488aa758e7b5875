/*
 * Tests how the wallet is shown: the currency bar, a price tag and the icons that fly to the bar.
 * The balance is written into the record or added through PurchasingManager, and the bar learns of
 * it by a message that names a currency and says whether to roll or to snap. Animations move only
 * when a test lets frames pass with Frames, so numbers, scale and alpha can be read in mid-course.
 * The price tag, in contrast, compares with the wallet only when it is told to update.
 */
#include <filesystem>

#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "farm/WalletFixture.h"
#include "farm/currency/FlyItemEffectManager.h"
#include "farm/currency/FlyingItemFx.h"
#include "farm/currency/UICurrencyManager.h"
#include "farm/currency/UIPriceUnitView.h"
#include "farm/wallet/PurchasingManager.h"
#include "shell/items/CurrencyLut.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace MyGame::Wallet::test {
namespace {

using JX::Shell::UIMessageCenter;

class CurrencyBarTest : public WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        // The kit's buttons sound from the rendered sounds beside the test program.
        engine::Content::Mount(::test::RenderedContent());
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/farm/currency");
        engine::InstallAudioAssets();
        // A root entity with a RectTransform, under which Place puts each template.
        _canvas = &engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
        _canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // The effect manager and the currency table are singletons, and what they hold from this
        // test's content must not reach the next test.
        FlyItemEffectManager::DestroySingleton();
        JX::Items::CurrencyLut::DestroySingleton();
        WalletFixture::TearDown();
    }
    engine::Entity& Place(const std::string& path) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path), _canvas);
    }
    // Built on first use and then kept, so a test can fill the wallet before the bar exists and
    // see what it shows at the start.
    engine::Entity& Bar() {
        if (!_bar) _bar = &Place("templates/ui/CurrencyBar");
        return *_bar;
    }
    std::string Shown(const char* path) { return Bar().Find(path)->GetComponent<engine::Text>()->Value(); }
    std::string Coins() { return Shown("Coins/Amount"); }
    std::string Coupons() { return Shown("AdCoupons/Amount"); }
    static void Send(bool snap, PriceType type) {
        UIMessageCenter::Instance().Send(UIMessageCenter::OnCurrencyChanged, snap, type);
    }

    engine::Entity* _canvas = nullptr;
    engine::Entity* _bar = nullptr;
};

TEST_F(CurrencyBarTest, TheBarShowsTheWalletAtOnceAndRollsOnlyTheCurrenciesAChangeNames) {
    Record().Coins = 1234567;
    Record().AdCoupons = 4;
    Bar();
    Frames(1);
    EXPECT_EQ(Coins(), "1'234'567");
    EXPECT_EQ(Coupons(), "4");

    // Both balances change, but the message names only coins. The coupon text staying at 4 shows
    // that the bar does not refresh everything on any message.
    Record().Coins = 1000;
    Record().AdCoupons = 9;
    Send(false, PriceType::Coin);
    // Two frames catch the number on its way, and thirty more let the roll finish.
    Frames(2);
    EXPECT_NE(Coins(), "1'000") << "rolling, not there yet";
    Frames(30);
    EXPECT_EQ(Coins(), "1'000");
    EXPECT_EQ(Coupons(), "4") << "a coin change leaves the coupons alone";

    Send(false, PriceType::Gem);
    EXPECT_EQ(Coupons(), "4");
    EXPECT_TRUE(errors.empty()) << "a bar without gems ignores them";

    // No frame passes between the message and the check, so a number that still rolled would fail
    // here.
    Send(true, PriceType::All);
    EXPECT_EQ(Coupons(), "9") << "snap sets the numbers in the same frame";

    // Only the record changes while the bar is off. The message is sent to show that it goes
    // unheard; the 5 is read when the bar is switched on again.
    Bar().SetActive(false);
    Record().Coins = 5;
    Send(true, PriceType::All);
    EXPECT_EQ(Coins(), "1'000") << "a hidden bar does not listen";
    Bar().SetActive(true);
    EXPECT_EQ(Coins(), "5") << "and catches up when shown";
}

TEST_F(CurrencyBarTest, HarvestCoinsAdvanceTheNumberStepByStepToTheBalance) {
    Bar();
    Frames(1);
    auto bar = UICurrencyManager::Instance();
    ASSERT_TRUE(bar);
    // Passing false adds the coins but leaves the bar's number at 0, so that the arriving coins
    // can move it.
    PurchasingManager::AddCurrency({PriceType::Coin, 300}, false);
    EXPECT_EQ(Coins(), "0");
    const int steps = 3;
    for (int i = 1; i <= steps; ++i) {
        // The share rises from a third to exactly 1, as 3 / 3 has no rounding error, and the last
        // step therefore lands on 300.
        bar->PlayNumberScrollingByPercent(static_cast<float>(i) / steps);
        Frames(30);
    }
    EXPECT_EQ(Coins(), "300") << "the last coin lands on the balance";

    UICurrencyManager::SetVisible(false, true, false);
    EXPECT_FALSE(Bar().ActiveSelf());
    EXPECT_FALSE(Bar().Find("Coins")->GetComponent<engine::Button>()->Interactable());
    UICurrencyManager::SetVisible(true, true, true);
    EXPECT_TRUE(Bar().Find("Coins")->GetComponent<engine::Button>()->Interactable());
}

TEST_F(CurrencyBarTest, TheCoinBouncesAndTheRewardLineRestartsFromTheBottom) {
    Bar();
    Frames(1);
    auto bar = UICurrencyManager::Instance();
    engine::Transform& icon = Bar().Find("Coins/Icon")->GetTransform();
    bar->PlayCoinBounceAnim();
    // Early in the bounce the icon is larger than normal. Later it must be back at exactly 1, or
    // repeated bounces would change its size for good.
    Frames(3);
    EXPECT_GT(icon.LocalScale().x, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.0f);

    engine::Entity& effect = *Bar().Find("Coins/AddEffect");
    auto group = effect.GetComponent<engine::CanvasGroup>();
    bar->PlayAddingEffect(25);
    EXPECT_EQ(Shown("Coins/AddEffect/Label"), "+25");
    // Halfway, so the line has faded below its starting alpha of 0.8 and risen above its starting
    // height of 0.
    Frames(15);
    EXPECT_LT(group->Alpha(), 0.8f);
    EXPECT_GT(effect.GetTransform().LocalPosition().y, 0.0f);
    // Started again while the first run is still going. Both values must jump back at once, before
    // a frame passes, or the new amount would begin pale and too high.
    bar->PlayAddingEffect(5);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(effect.GetTransform().LocalPosition().y, 0.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(CurrencyBarTest, APriceTurnsRedWhileTheWalletCannotPayIt) {
    Record().Coins = 100;
    engine::Entity& tag = Place("templates/PriceTag");
    auto view = tag.GetComponent<UIPriceUnitView>();
    auto text = tag.Find("Amount")->GetComponent<engine::Text>();
    // The normal colour is read before the first update, because the view overwrites it with red.
    const engine::Color brown = text->GetColor();
    view->DoUpdateVisual({PriceType::Coin, 120});
    EXPECT_EQ(text->Value(), "120");
    EXPECT_EQ(text->GetColor(), (engine::Color{1, 0, 0, 1}));
    // The wallet now holds 150 and could pay 120, but the tag stays red until it is updated again.
    PurchasingManager::AddCurrency({PriceType::Coin, 50}, true);
    EXPECT_EQ(text->GetColor(), (engine::Color{1, 0, 0, 1})) << "the view does not follow the wallet";
    view->DoUpdateVisual({PriceType::Coin, 120});
    EXPECT_EQ(text->GetColor(), brown);

    view->DoUpdateVisual({PriceType::AdCoupon, 2});
    EXPECT_EQ(tag.Find("Icon")->GetComponent<engine::Image>()->Sprite(),
              JX::Items::CurrencyLut::Instance().GetSmallIcon(PriceType::AdCoupon).Path());
    EXPECT_EQ(text->GetColor(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(CurrencyBarTest, FlyingIconsArriveOnceEachAndGoBackToThePool) {
    auto manager = FlyItemEffectManager::Instance();
    ASSERT_TRUE(manager);
    const auto coin = JX::Items::CurrencyLut::Instance().GetSmallIcon(PriceType::Coin);
    int arrived = 0;
    // Each flight adds one to the same counter on arrival. The counter is a local taken by
    // reference, so the flights have to end before the test does.
    for (int i = 0; i < 3; ++i)
        manager->PlayFlyingFx(coin, &manager->GetTransform(), {0, 0, 0}, {1, 1, 0}, {5, 3, 0}, 0.0f, 0.1f,
                              JX::Shell::UISound::UI_Plant_Harvest_FlyingCoin, [&] { ++arrived; });
    // Icons in the scene, and those of them in flight.
    const auto icons = [](bool flyingOnly) {
        int count = 0;
        // The search also returns icons that are switched off, which is how idle pooled ones are
        // seen. The condition reads as a whole: count the icon if all are wanted or if it is
        // active.
        for (const auto& fx : engine::SceneManager::FindAll<FlyingItemFx>(true))
            count += !flyingOnly || fx->GetEntity().ActiveInHierarchy() ? 1 : 0;
        return count;
    };
    const auto flying = [&] { return icons(true); };
    // After two frames all three are on their way and none has arrived.
    Frames(2);
    EXPECT_EQ(flying(), 3);
    EXPECT_EQ(arrived, 0);
    Frames(120);
    EXPECT_EQ(arrived, 3);
    EXPECT_EQ(flying(), 0) << "released at the end of the flight";

    manager->PlayFlyingFx(coin, &manager->GetTransform(), {0, 0, 0}, {1, 1, 0}, {5, 3, 0}, 0.0f, 0.1f,
                          JX::Shell::UISound::None, [&] { ++arrived; });
    EXPECT_EQ(icons(false), 3) << "a later flight reuses a pooled icon";
    EXPECT_EQ(flying(), 1);
    Frames(120);
    // Three first arrivals and one more make 4. A reused icon that still called its old callback
    // as well would push the count higher.
    EXPECT_EQ(arrived, 4);
}

} // namespace
} // namespace MyGame::Wallet::test
