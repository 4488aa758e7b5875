/*
 * Drives a one-second cool-down from a game clock that moves only when a test runs a frame, so the
 * moments of refusal and acceptance are exact. The runtime is reset around each test, which lets
 * every test count from 0.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/helpers/CoolDown.h"

namespace JX::Common {
namespace {

class CoolDownTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    // Runs frames of a quarter second until the game clock reads `seconds`.
    static void RunUntil(double seconds) {
        // Quarter seconds add up exactly in binary, so the clock can be compared for equality; a
        // target that is not a multiple of 0.25 is overshot and fails the check.
        while (engine::Time::GameTime() < seconds)
            engine::Runtime::Frame(0.25);
        ASSERT_EQ(engine::Time::GameTime(), seconds);
    }
};

TEST_F(CoolDownTest, LetsOneTickThroughAPeriodAndRefusesTheArmedMomentItself) {
    CoolDown coolDown(1.0f);
    EXPECT_FALSE(coolDown.Tick()) << "the clock has not passed 0 yet";

    RunUntil(0.25);
    EXPECT_TRUE(coolDown.Tick());
    EXPECT_FALSE(coolDown.Tick()) << "re-armed at once";

    // The tick accepted at 0.25 arms until 1.25, and that moment itself is still refused, so 1.5
    // is the first frame to pass.
    RunUntil(1.0);
    EXPECT_FALSE(coolDown.Tick());
    RunUntil(1.25);
    EXPECT_FALSE(coolDown.Tick()) << "exactly one period after the accepted tick";
    RunUntil(1.5);
    EXPECT_TRUE(coolDown.Tick());
}

TEST_F(CoolDownTest, ResetsOpenOrArmFromNow) {
    CoolDown coolDown(1.0f);
    RunUntil(0.5);
    ASSERT_TRUE(coolDown.Tick());
    coolDown.Reset();
    EXPECT_TRUE(coolDown.Tick());

    // Arms from the present 0.5 up to and including 1.5.
    coolDown.ResetToNextCoolDown();
    RunUntil(1.5);
    EXPECT_FALSE(coolDown.Tick());
    RunUntil(1.75);
    EXPECT_TRUE(coolDown.Tick());
}

TEST_F(CoolDownTest, RunsOnScaledGameTime) {
    CoolDown coolDown(1.0f);
    RunUntil(0.25);
    ASSERT_TRUE(coolDown.Tick());
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 20; ++i)
        engine::Runtime::Frame(0.25);
    EXPECT_FALSE(coolDown.Tick()) << "five real seconds with the clock stopped";
}

} // namespace
} // namespace JX::Common
