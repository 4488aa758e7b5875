#include "../rating/ShellPageFixture.h"

#include <optional>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "shell/ingameads/InGameRewardAdPlayer.h"

namespace JX::Shell::PageTest {
namespace {

using engine::TimeSpan;

TEST(UICountingController, ShowsWholeSecondsWithHalvesToTheEvenNeverBelowZero) {
    struct Case {
        double remaining;
        int shown;
    };
    for (const Case& c : {Case{15.0, 15}, Case{2.5, 2}, Case{3.5, 4}, Case{2.4, 2}, Case{0.5, 0}, Case{-3.0, 0}})
        EXPECT_EQ(UICountingController::ShownSeconds(TimeSpan::FromSeconds(c.remaining)), c.shown) << c.remaining;
}

/// The page from its template with the shipped table: fifteen seconds of the game's own notice.
class InGameRewardAdTest : public ShellPageFixture {
protected:
    std::string Countdown() {
        return page().GetEntity().Find("Panel/Countdown")->GetComponent<engine::Text>()->Value();
    }
    static InGameRewardAdPlayer& page() { return *InGameRewardAdPlayer::Instance(); }
    // Shows the page and closes it after `seconds` of frames; the result the caller got.
    std::optional<bool> Watch(double seconds) {
        std::optional<bool> rewarded;
        page().DoShow([&](bool result) { rewarded = result; });
        Frames(1, 0.01);
        EXPECT_EQ(Countdown(), "Your reward in 15 s");
        Frames(static_cast<int>(seconds * 10));
        page().OnBackButtonClicked();
        return rewarded;
    }
};

TEST_F(InGameRewardAdTest, RewardsOnlyAPlayerWhoStayedUntilTheCountdownRanOut) {
    EXPECT_EQ(Watch(10.0), false);
    Frames(10);
    EXPECT_EQ(Watch(15.5), true);
    EXPECT_EQ(Countdown(), "Your reward in 0 s");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameRewardAdTest, TimeInTheBackgroundCountsOnTheGameClock) {
    std::optional<bool> rewarded;
    page().DoShow([&](bool result) { rewarded = result; });
    Frames(30);
    EXPECT_EQ(Countdown(), "Your reward in 12 s");
    // The app sleeps for a minute: no frames run, the clocks move on.
    utc = utc + TimeSpan::FromMinutes(1);
    real += 60.0;
    Frames(4);
    EXPECT_EQ(Countdown(), "Your reward in 0 s");
    EXPECT_TRUE(page().CountingController()->HasWatchedEnoughTime());
    page().OnBackButtonClicked();
    EXPECT_EQ(rewarded, true);
}

TEST_F(InGameRewardAdTest, APageWithoutItsCountdownLogsAndEarnsNothing) {
    // A template that lost its countdown.
    engine::Runtime::Destroy(*page().CountingController());
    Frames(1);
    ASSERT_EQ(page().CountingController(), nullptr);
    std::optional<bool> rewarded;
    page().DoShow([&](bool result) { rewarded = result; });
    Frames(200);
    page().OnBackButtonClicked();
    EXPECT_EQ(rewarded, false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("no counting controller"), std::string::npos);
}

} // namespace
} // namespace JX::Shell::PageTest
