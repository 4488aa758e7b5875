/*
 * Exercises a timer that has no clock of its own: game time advances by a frame, and entries fire
 * only when the owner then calls Tick. The fixture pairs these two steps and gathers fired names
 * and logged errors for comparison. Tests that need an entry due but not yet fired take the steps
 * apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/helpers/Timer.h"

namespace JX::FromBrel::Utils {
namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        // The listener captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_log);
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    // One frame of game time, then the owner's tick.
    void Frame(double seconds = 0.1) {
        // Time moves first: a tick before the frame would still see the old clock and fire nothing
        // new.
        engine::Runtime::Frame(seconds);
        timer.Tick();
    }

    Timer timer;
    std::vector<std::string> fired;
    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(TimerTest, DueEntriesFireOnceInAddOrderAfterTimeHasMoved) {
    timer.Add(0.0f, [this] { fired.push_back("zero"); });
    timer.Add(0.15f, [this] { fired.push_back("later"); });
    timer.Add(0.05f, [this] { fired.push_back("soon"); });
    // Even a delay of 0 needs the clock to move past the moment of adding.
    timer.Tick();
    EXPECT_TRUE(fired.empty()) << "no game time has passed yet";
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "soon"}));
    // The entry of 0.15 s is due at 0.2. The third frame shows that nothing fires twice.
    Frame();
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "soon", "later"}));
    EXPECT_TRUE(timer.Entries().empty());
}

TEST_F(TimerTest, RemovedEntriesNeverFireEvenWhenAlreadyDue) {
    const int id = timer.Add(0.0f, [this] { fired.push_back("removed"); });
    timer.Add(0.0f, [this] { fired.push_back("kept"); });
    // Steps the runtime directly and not through the fixture's Frame, so both entries are due but
    // neither has fired when one is removed.
    engine::Runtime::Frame(0.1);
    timer.Remove(id);
    timer.Tick();
    EXPECT_EQ(fired, std::vector<std::string>{"kept"});
}

TEST_F(TimerTest, AThrowingCallbackIsLoggedAndTheOthersStillFire) {
    timer.Add(0.0f, [] { throw std::runtime_error("boom"); });
    timer.Add(0.0f, [this] { fired.push_back("after"); });
    Frame();
    EXPECT_EQ(fired, std::vector<std::string>{"after"});
    ASSERT_FALSE(errors.empty());
    // The logged text must contain the exception's message, not merely report a failure.
    EXPECT_NE(errors.front().find("boom"), std::string::npos);
}

TEST_F(TimerTest, CustomIdsMustLieBelowMinusOne) {
    // -1 is the nearest refused value and -2 below the nearest accepted one. A refused id logs an
    // error and adds no entry.
    for (const int id : {-1, 0, 5}) {
        errors.clear();
        timer.Add(id, 1.0f, [] {});
        EXPECT_EQ(errors, std::vector<std::string>{"custom TimerID should be less than -1"}) << id;
    }
    EXPECT_TRUE(timer.Entries().empty());
    timer.Add(-2, 1.0f, [] {});
    ASSERT_EQ(timer.Entries().size(), 1u);
    EXPECT_EQ(timer.Entries()[0].TimerID, -2);
}

TEST_F(TimerTest, ATimerAddedByACallbackIsKeptAndFiresInALaterTick) {
    timer.Add(0.0f, [this] {
        fired.push_back("first");
        // The callback adds to the list while Tick is walking it, so the walk must neither skip
        // the second entry nor lose the new one.
        timer.Add(0.0f, [this] { fired.push_back("added"); });
    });
    timer.Add(0.0f, [this] { fired.push_back("second"); });
    timer.Add(5.0f, [this] { fired.push_back("pending"); });
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    // What is left is the entry of 5 s and the added one. The latter did not fire in the tick that
    // created it, although its delay is 0.
    ASSERT_EQ(timer.Entries().size(), 2u) << "the pending entry and the added one both survive the walk";
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(TimerTest, NothingFiresWhileGameTimeStands) {
    timer.Add(0.0f, [this] { fired.push_back("x"); });
    // Without scaled time even a due time equal to the present is never passed, however many ticks
    // follow.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(fired.empty());
}

} // namespace
} // namespace JX::FromBrel::Utils
