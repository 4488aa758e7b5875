/*
 * Checks when the game asks the player for a rating, what a tap on the stars stores, and how the
 * quit page and the reasons window open and close. The first two tests feed plain values to static
 * rules and need no scene. The others run on the shared fixture, whose clock moves only when a
 * test runs frames, so a delay is measured by counting frames of 0.1 s. They find parts of a
 * window by entity path and read the outcome from the stored preferences. Windows that close
 * themselves are looked for again only after some frames have run.
 */
#include "ShellPageFixture.h"

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/rating/AndroidQuitGameConfirmPage.h"
#include "shell/rating/BrelRatingWindow.h"
#include "shell/rating/CustomRateWindow.h"
#include "shell/rating/RatingFilterPopOut.h"
#include "shell/services/analytics/Session.h"

namespace JX::Shell::PageTest {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Whole minutes of the total are compared: 15 min 59 s counts as 15 and is refused, 16 min is
// enough. The cases of 70 minutes and 25 hours guard against reading only the minutes part of the
// span, which would be 10 and 0.
TEST(BrelRatingRules, EnoughPlayIsMoreThanFifteenWholeMinutesInAll) {
    struct Case {
        TimeSpan played;
        bool enough;
    };
    for (const Case& c : {Case{TimeSpan::FromMinutes(70), true}, Case{TimeSpan::FromMinutes(40), true},
                          Case{TimeSpan::FromSeconds(15 * 60 + 59), false}, Case{TimeSpan::FromMinutes(16), true},
                          Case{TimeSpan::FromHours(25), true}, Case{TimeSpan::FromMinutes(5), false}})
        EXPECT_EQ(BrelRatingData::PlayerPlayedTimeEnough(c.played), c.enough) << c.played.TotalMinutes() << " min";
}

// Each refusing case breaks one condition and leaves the others met, so a failure names the
// condition that went wrong. The exception is the case with too little play, which is also the
// only one to pass false for it.
TEST(BrelRatingRules, AsksOnLeavingOnlyAfterTheFirstSessionAMonthApartWithEnoughPlayAndNoFiveStars) {
    const DateTime now(2027, 3, 10, 9, 0, 0);
    // One second short of thirty days, so the prompt must stay away; the next record is exactly
    // thirty days old and must already be let through.
    BrelRatingData seen{(now - TimeSpan::FromDays(30) + TimeSpan::FromSeconds(1)).Ticks(), false};
    BrelRatingData monthAgo{(now - TimeSpan::FromDays(30)).Ticks(), false};
    BrelRatingData never;
    // The time is zero, as for a player who never saw the prompt, so only the five-star flag can
    // refuse here.
    BrelRatingData rated{0, true};
    struct Case {
        const char* what;
        BrelRatingData data;
        bool firstSession, playedEnough, asks;
    };
    for (const Case& c :
         {Case{"never seen", never, false, true, true}, Case{"first session", never, true, true, false},
          Case{"too little play", never, false, false, false},
          Case{"seen 29 days and more ago", seen, false, true, false},
          Case{"seen 30 days ago", monthAgo, false, true, true}, Case{"rated five stars", rated, false, true, false}})
        EXPECT_EQ(BrelRatingWindow::LeaveSceneRule(c.data, c.firstSession, now, c.playedEnough), c.asks) << c.what;
}

using RatingPromptsTest = ShellPageFixture;

// The record is created or replaced as a side effect of being read, even when no window opens. The
// test compares the stored text exactly, so renaming or reordering the fields breaks it, as it
// would change what players have stored.
TEST_F(RatingPromptsTest, ANewInstallIsNotAskedAndADamagedRecordStartsAgain) {
    // A new install has not marked its first session as over.
    ASSERT_TRUE(Session::IsFirstSession());
    EXPECT_FALSE(StoredPrefs::Store().HasKey(BrelRatingWindow::BrelRatingDataKey));
    EXPECT_FALSE(BrelRatingWindow::TryToShow(BrelRatingWindow::TriggerWhen::LeaveScene));
    EXPECT_EQ(StoredPrefs::Store().GetString(BrelRatingWindow::BrelRatingDataKey),
              R"({"LastTimeSawPopOutData":0,"HasRated5Stars":false})");
    EXPECT_FALSE(BrelRatingWindow::HasInstance());

    // The text stops in the middle of a value, so it cannot be parsed. Reading it must log one
    // error that quotes the damaged text and write the default record over it.
    StoredPrefs::Store().SetString(BrelRatingWindow::BrelRatingDataKey, R"({"HasRated5Stars": tru)");
    BrelRatingData fresh = BrelRatingWindow::GetBrelRatingData();
    EXPECT_FALSE(fresh.HasRated5Stars);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(R"(Loading RunningActivity failed. Reset. {"HasRated5Stars": tru)"), std::string::npos);
    EXPECT_EQ(StoredPrefs::Store().GetString(BrelRatingWindow::BrelRatingDataKey),
              R"({"LastTimeSawPopOutData":0,"HasRated5Stars":false})");

    // Android builds never ask.
    QV::Brel::Core::BuildConfig::Instance().CurrentPlatform = QV::Brel::Core::Platform::Google;
    // The refusal by itself would prove little, since the first session refuses as well. With the
    // key deleted, its absence after the call shows that the platform is checked before the record
    // is read and written.
    StoredPrefs::Store().DeleteKey(BrelRatingWindow::BrelRatingDataKey);
    EXPECT_FALSE(BrelRatingWindow::TryToShow(BrelRatingWindow::TriggerWhen::LeaveScene));
    EXPECT_FALSE(StoredPrefs::Store().HasKey(BrelRatingWindow::BrelRatingDataKey));
}

// Both rounds share one stored record, so four stars go first: the flag must still be false after
// them and turn true only after five.
TEST_F(RatingPromptsTest, OnlyTheFirstTapCountsAndOnlyFiveStarsAreRemembered) {
    for (int stars : {4, 5}) {
        // The window of the round before has closed by now, so this gives a new one.
        BrelRatingWindow& window = *BrelRatingWindow::Instance();
        window.PopOutRatingWindow();
        BrelRatingData stamped = BrelRatingWindow::GetBrelRatingData();
        // The stamp can be compared exactly because the clock stands still until the next frames
        // run.
        EXPECT_EQ(stamped.LastTimeSawPopOutData, GameTimeManager::DeviceNow().Ticks());
        // The trigger springs the panel open and it settles at its size.
        const engine::Transform& panel = window.GetEntity().Find("Panel")->GetTransform();
        // After 0.1 s the spring is still under way; after 0.6 s in all the scale must be exactly
        // 1, not merely near it.
        Frames(1);
        EXPECT_NE(panel.LocalScale().x, 1.0f);
        Frames(5);
        EXPECT_EQ(panel.LocalScale().x, 1.0f);
        window.OnClickStar(stars);
        // If this second tap counted, only the first star would stay filled and the stored result
        // would be that of one star.
        window.OnClickStar(1);
        for (int star = 1; star <= 5; ++star) {
            engine::Entity* fill = window.GetEntity().Find("Panel/Stars/Star" + std::to_string(star) + "/Fill");
            ASSERT_TRUE(fill);
            EXPECT_EQ(fill->ActiveSelf(), star <= stars) << stars << " stars, star " << star;
        }
        // The eight frames bring the time since the tap to 0.8 s and the four after them to 1.2 s,
        // one check on each side of the one-second delay.
        Frames(8);
        EXPECT_FALSE(window.GetEntity().IsDoomed()) << "it closes a second after the tap";
        Frames(4);
        EXPECT_FALSE(BrelRatingWindow::HasInstance());
        EXPECT_EQ(BrelRatingWindow::GetBrelRatingData().HasRated5Stars, stars == 5);
    }
    // A year later, past the first session and with enough play, the stored five stars are the
    // only reason left to refuse.
    EXPECT_FALSE(BrelRatingWindow::LeaveSceneRule(BrelRatingWindow::GetBrelRatingData(), false,
                                                  GameTimeManager::DeviceNow() + TimeSpan::FromDays(365), true));
    // The message is evaluated only when the expectation fails, and then the list has a first
    // element.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RatingPromptsTest, TheFilterPromptAsksOnlyAfterTheRemoteSettingsCameAndRemembersFiveStars) {
    // The rule says no here, yet PopOut below still shows the prompt: it does not ask the rule
    // itself, so callers have to.
    EXPECT_FALSE(RatingFilterPopOut::ShouldPopOut());
    RatingFilterPopOut& prompt = *RatingFilterPopOut::Instance();
    EXPECT_FALSE(prompt.GetEntity().ActiveSelf());
    prompt.PopOut();
    EXPECT_TRUE(prompt.GetEntity().ActiveSelf());
    // A tap on the star as a finger gives it: the star's own sound plays before the prompt goes, and a second tap
    // before it has gone counts for nothing.
    engine::Ref<engine::Button> fifth = prompt.GetEntity().Find("Panel/Stars/Star5")->GetComponent<engine::Button>();
    engine::Ref<engine::Button> first = prompt.GetEntity().Find("Panel/Stars/Star1")->GetComponent<engine::Button>();
    ASSERT_TRUE(fifth && first);
    // The fills are looked up before the taps and read before the next frames, because the prompt
    // and its entities go away during those.
    std::vector<engine::Entity*> fills;
    for (int star = 1; star <= 5; ++star)
        fills.push_back(prompt.GetEntity().Find("Panel/Stars/Star" + std::to_string(star) + "/Fill"));
    fifth->Press();
    first->Press();
    // All five must be lit: had the tap on the first star counted, four of them would be dark.
    for (engine::Entity* fill : fills)
        EXPECT_TRUE(fill && fill->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(RatingFilterPopOut::HasInstance());
    // The flag is stored as the text "True", so code reading the key must compare with that
    // spelling.
    EXPECT_EQ(StoredPrefs::Store().GetString(RatingFilterPopOut::HasRatedFiveStars), "True");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RatingPromptsTest, TheQuitPageClosesOnTheBackButtonsAndQuitsOnlyOnAndroid) {
    // Makes and shows a new page on each call. The scene holds the page, so the pointer is good
    // only until the page closes.
    auto open = [] {
        auto source = engine::Resources::Load<engine::Template>("templates/AndroidQuitGameConfirmPage");
        auto& page = *engine::Instantiate(*source).GetComponent<AndroidQuitGameConfirmPage>();
        page.Show();
        return &page;
    };
    AndroidQuitGameConfirmPage* page = open();
    page->OnBackButtonClicked();
    // The page is searched for a frame after closing, when its removal has taken effect.
    Frames(1);
    EXPECT_FALSE(engine::SceneManager::FindFirst<AndroidQuitGameConfirmPage>());
    EXPECT_FALSE(engine::Runtime::IsQuitting());
    // An iOS build closes the page and plays on.
    open()->QuitTheGame();
    Frames(1);
    EXPECT_FALSE(engine::SceneManager::FindFirst<AndroidQuitGameConfirmPage>());
    EXPECT_FALSE(engine::Runtime::IsQuitting());
}

TEST_F(RatingPromptsTest, TheReasonsWindowListsItsReasonsInTheLanguageAndAPickClosesIt) {
    auto source = engine::Resources::Load<engine::Template>("templates/CustomRateWindow");
    auto& window = *engine::Instantiate(*source).GetComponent<CustomRateWindow>();
    EXPECT_FALSE(window.GetEntity().ActiveSelf());
    window.Show();
    EXPECT_TRUE(window.GetEntity().ActiveSelf());
    Frames(1);
    // Collects the labels anew on each call, in child order, and passes over children that are not
    // selection buttons.
    auto shown = [&] {
        std::vector<std::string> texts;
        for (const auto& child : window.GetEntity().Children())
            if (child->GetComponent<SelectionButton>())
                texts.push_back(child->Find("Label")->GetComponent<engine::Text>()->Value());
        return texts;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"The plants grow too slowly", "Things cost too much",
                                                 "Something does not work", "Something else"}));
    // The language changes while the window is open; a frame later the same window must show the
    // new texts without another Show.
    engine::Languages::Active().Select("zh-Hans");
    Frames(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"植物长得太慢", "东西太贵了", "有东西不能用", "其他原因"}));

    // A pick closes the window, whichever reason it was.
    window.GetEntity().Children().back()->GetComponent<engine::Button>()->Press();
    // No frame runs between the press and this check, so the window has to hide within the press
    // itself.
    EXPECT_FALSE(window.GetEntity().ActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace JX::Shell::PageTest
