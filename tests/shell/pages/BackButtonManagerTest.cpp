/*
 * Checks how the back key travels from the input through BackButtonManager to the handler on top
 * of its stack. Pages join the stack when shown and leave it when hidden, while Counter is
 * registered by hand to test the stack without a page. Back simulates one press over two frames,
 * and Run lets game time pass so that the once-a-second throttle opens again. The fixture records
 * log messages, because a refused unregister and a press with nothing to do are visible only
 * there. Platform, editor flag and input state are global and are put back around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/services/ServiceCard.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/pages/UISinglePage.h"
#include "support/SourceFolder.h"

namespace JX::Shell::PagesTest {

/// A page kept across scenes, from the template "ShopPage".
class ShopPage : public UISinglePage<ShopPage, FromBrel::Utils::DefaultSingleBehaviourSettings<ShopPage>> {
public:
    static void Describe(engine::Type<ShopPage>& type) { DescribePage(type); }
    // Gives the tests the page's own button, so hiding by button can be told apart from hiding by
    // the back key.
    engine::Button& CloseButton() const { return *_backButton; }
};

/// A page of its scene that destroys itself once hidden, from the template "MailPage".
class MailPage : public UISinglePage<MailPage, FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<MailPage>> {
public:
    static void Describe(engine::Type<MailPage>& type) { DescribePage(type); }
    engine::Button& CloseButton() const { return *_backButton; }
};

/// A plain handler that counts the back presses it gets.
class Counter : public engine::Component, public IBackButtonHandler {
public:
    static void Describe(engine::Type<Counter>&) {}
    void OnBackButtonClicked() override { ++presses; }
    int presses = 0;
};

} // namespace JX::Shell::PagesTest

ENGINE_REGISTER(JX::Shell::PagesTest::ShopPage)
ENGINE_REGISTER(JX::Shell::PagesTest::MailPage)
ENGINE_REGISTER(JX::Shell::PagesTest::Counter)

namespace JX::Shell::PagesTest {
namespace {

using engine::Input;
using engine::Key;
using engine::Runtime;
using engine::SceneManager;

class BackButtonManagerTest : public ::testing::Test {
protected:
    // The order matters: the fixture templates have to be mounted before a page is created from
    // them, and the scene has to exist before the first frame. The log listener comes last, so
    // messages from the setup itself are not recorded.
    void SetUp() override {
        Runtime::Reset();
        Input::Reset();
        // A test may change the platform in this singleton, so it is dropped here and again in
        // TearDown.
        QV::Brel::Core::BuildConfig::DestroySingleton();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/shell");
        engine::InstallContentLayer();
        SceneManager::Create("Farm", engine::LoadMode::Single);
        // The throttle lets a press through once the game clock is past 0.
        Runtime::Frame(0.05);
        _listener = engine::Log::AddListener([this](const engine::LogMessage& message) {
            lines.emplace_back(message.text);
            // Errors land in both lists, so lines is the complete record and errors a part of it.
            if (message.level == engine::LogLevel::Error) errors.emplace_back(message.text);
        });
    }
    void TearDown() override {
        // The listener captures the fixture and must be gone before the fixture is.
        engine::Log::RemoveListener(_listener);
        QV::Brel::Core::BuildConfig::DestroySingleton();
        engine::Application::SetIsEditor(false);
        Runtime::Reset();
        Input::Reset();
        engine::Content::UnmountAll();
    }
    static void Run(double seconds) {
        // Repeated subtraction of 0.05 can leave a tiny remainder instead of 0; the tolerance
        // keeps that from costing an extra frame. Run(1.0) is 20 frames.
        for (double left = seconds; left > 1e-9; left -= 0.05)
            Runtime::Frame(0.05);
    }
    // One press of the back key, as the host reports it.
    static void Back() {
        // The key is down for one frame and up for the next, so a later call is a fresh press. The
        // call takes 0.1 s of game time, which counts towards the throttle.
        Input::KeyChanged(Key::Escape, true);
        Runtime::Frame(0.05);
        Input::KeyChanged(Key::Escape, false);
        Runtime::Frame(0.05);
    }
    static BackButtonManager& Manager() { return *BackButtonManager::Instance(); }
    static Counter& MakeCounter(const char* name) { return engine::Entity::Create(name).AddComponent<Counter>(); }
    static bool Shown(const engine::Component& page) { return page.GetEntity().ActiveSelf(); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    int _listener = -1;
};

TEST_F(BackButtonManagerTest, TheBackKeyHidesOnlyThePageOnTop) {
    engine::Ref<ShopPage> shop = ShopPage::CreateSingleton();
    engine::Ref<MailPage> mail = MailPage::CreateSingleton();
    shop->Show();
    mail->Show();
    EXPECT_EQ(Manager().Count(), 2u);

    Back();
    EXPECT_TRUE(Shown(*shop));
    EXPECT_FALSE(mail) << "the mail page destroys itself once hidden";
    EXPECT_EQ(Manager().Count(), 1u);

    // Without this wait the next press would come inside the throttled second and be dropped.
    Run(1.0);
    Back();
    EXPECT_FALSE(Shown(*shop));
    EXPECT_TRUE(shop) << "the shop page is kept for the next show";
    EXPECT_EQ(Manager().Count(), 0u);

    Run(1.0);
    Back();
    // A press on an empty stack is reported as an ordinary message, not as an error.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "back button no action"), lines.end());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BackButtonManagerTest, PagesDestroyedWithTheirSceneNeverGetTheBackKey) {
    engine::Ref<ShopPage> shop = ShopPage::CreateSingleton();
    shop->Show();
    // A page and a plain handler of the farm, left on the stack when the farm is left.
    engine::Ref<MailPage> mail = MailPage::CreateSingleton();
    mail->Show();
    Counter& counter = MakeCounter("FarmHandler");
    // From bottom to top the stack now holds the shop page, the mail page and the counter. The
    // last two belong to the farm scene, so after the change only the shop page can answer.
    Manager().Register(counter);

    // Destroys the counter as well, so its reference must not be used from here on.
    SceneManager::Create("Home", engine::LoadMode::Single);
    Runtime::Frame(0.05);
    ASSERT_FALSE(mail);
    ASSERT_TRUE(shop) << "the shop page is kept across scenes";
    EXPECT_EQ(Manager().Count(), 1u);

    Back();
    EXPECT_FALSE(Shown(*shop)) << "the key goes past the dead pages to the live one";
    EXPECT_EQ(Manager().Count(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Only the handler on top can be unregistered. With first below second, unregistering first
// changes nothing and logs an error; taking second off and then first empties the stack.
TEST_F(BackButtonManagerTest, HandlersRegisterAndUnregisterOnlyFromTheTop) {
    Counter& first = MakeCounter("First");
    Counter& second = MakeCounter("Second");
    Manager().Register(first);
    Manager().Register(second);

    Manager().Unregister(first);
    EXPECT_EQ(Manager().Count(), 2u) << "a handler below the top stays";
    // Stops the test here if there is no error, since the next line reads the first one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is not what you want to unregister"), std::string::npos);

    Back();
    EXPECT_EQ(second.presses, 1);
    EXPECT_EQ(first.presses, 0);

    Manager().Unregister(second);
    Manager().Unregister(first);
    EXPECT_EQ(Manager().Count(), 0u);
    Manager().Unregister(first);
    EXPECT_EQ(errors.size(), 1u) << "an empty stack takes an unregister quietly";

    // A handler registered twice takes two unregisters.
    Manager().Register(first);
    // The same handler now fills two places, and one unregister takes away just the upper one, so
    // the count goes from 2 to 1.
    Manager().Register(first);
    Manager().Unregister(first);
    EXPECT_EQ(Manager().Count(), 1u);
}

TEST_F(BackButtonManagerTest, TheBackKeyPassesAtMostOnceASecond) {
    Counter& counter = MakeCounter("Handler");
    Manager().Register(counter);
    Back();
    // From one press to the next there is the release frame, this wait and the new press frame:
    // 0.05 + 0.4 + 0.05 = 0.5 s, too early. The later wait gives 0.05 + 1.0 + 0.05 = 1.1 s, which
    // passes.
    Run(0.4);
    Back();
    EXPECT_EQ(counter.presses, 1) << "0.5 s after the first press";
    Run(1.0);
    Back();
    EXPECT_EQ(counter.presses, 2);
}

// A service's card (an ad, a sign-in) stands for the platform's own screen, which takes the back key: the page
// under an ad must not close while the ad plays and then hear the ad end.
TEST_F(BackButtonManagerTest, AServiceCardInFrontKeepsTheBackKeyFromThePages) {
    engine::Ref<ShopPage> shop = ShopPage::CreateSingleton();
    shop->Show();
    // Held by a Ref because closing destroys the card, and the Ref then tests false.
    engine::Ref<engine::services::ServiceCard> card(&engine::services::ServiceCard::Open("Advertisement", ""));
    Back();
    EXPECT_TRUE(Shown(*shop));
    EXPECT_EQ(Manager().Count(), 1u);

    card->Close();
    // Gives the card time to go and also outlasts the throttle, so the result does not depend on
    // whether the withheld press armed it.
    Run(1.0);
    ASSERT_FALSE(card);
    Back();
    EXPECT_FALSE(Shown(*shop)) << "with the card gone the key reaches the page again";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BackButtonManagerTest, OffAndroidTheKeyDoesNothingYetUsesUpTheThrottle) {
    // On this platform the press reaches no handler, yet the throttle still counts it.
    QV::Brel::Core::BuildConfig::Instance().CurrentPlatform = QV::Brel::Core::Platform::IOS;
    Counter& counter = MakeCounter("Handler");
    Manager().Register(counter);
    Back();
    EXPECT_EQ(counter.presses, 0);

    // The editor flag makes the key count even though the platform is still IOS, so the next
    // refusal can come only from the throttle.
    engine::Application::SetIsEditor(true);
    Run(0.4);
    Back();
    EXPECT_EQ(counter.presses, 0) << "the press on the other platform armed the throttle";
    Run(1.0);
    Back();
    EXPECT_EQ(counter.presses, 1) << "the editor takes the key";
}

TEST_F(BackButtonManagerTest, ItsOwnButtonHidesAPageAndAPageThatGoesOnHideIsMadeAnewAfterwards) {
    engine::Ref<MailPage> first = MailPage::CreateSingleton();
    first->Show();
    EXPECT_EQ(MailPage::CreateSingleton(), first) << "a shown page is the one there is";
    first->CloseButton().Press();
    // The button takes the page off the stack at once, before a frame has run; its destruction is
    // checked a frame later.
    EXPECT_EQ(Manager().Count(), 0u);
    Runtime::Frame(0.05);
    EXPECT_FALSE(first);
    engine::Ref<MailPage> second = MailPage::CreateSingleton();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);

    engine::Ref<ShopPage> shop = ShopPage::CreateSingleton();
    shop->Show();
    shop->CloseButton().Press();
    Runtime::Frame(0.05);
    // In contrast to the mail page, this one is only hidden, so the same object can be shown
    // again.
    EXPECT_TRUE(shop);
    EXPECT_FALSE(Shown(*shop));
    EXPECT_EQ(Manager().Count(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace JX::Shell::PagesTest
