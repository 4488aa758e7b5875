/*
 * Sets a clock face to chosen times and reads the angles of its two hands, first at rest, then as
 * it follows the game time and as a finger turns it. The game time comes from a link that returns
 * the fixture's `now`, and the device zone is fixed one hour east of UTC, so results do not depend
 * on the machine. A test sets `now`, calls Initialize and then moves frames on in steps of 0.05 s.
 * A press goes straight to the clock's touch receiver, while the lift goes through the shared
 * input.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Colliders2D.h"
#include "framework/input/QVInput.h"
#include "scene/app/AppShellLinks.h"
#include "scene/app/BrelClock.h"

namespace QV::Brel::Core {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

class BrelClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Input::Reset();
        engine::Clock::SetZone(engine::TimeZone::Fixed(engine::TimeSpan::FromHours(1)));
        AppShellLinks::Current() = {};
        AppShellLinks::Current().GameTimeNow = [this] { return now; };
        engine::Entity& face = engine::Entity::Create("clock");
        clock = &face.AddComponent<BrelClock>();
        clock->hourHand = engine::Ref(&engine::Entity::Create("hour", &face).GetTransform());
        clock->minuteHand = engine::Ref(&engine::Entity::Create("minute", &face).GetTransform());
        face.AddComponent<engine::CircleCollider2D>();
        clock->touchReceiver = engine::Ref(&face.AddComponent<QVCommon::QVRaycastReceiver>());
    }
    void TearDown() override {
        AppShellLinks::Current() = {};
        engine::Clock::SetZone(std::nullopt);
        engine::Input::Reset();
        engine::Runtime::Reset();
    }
    // Hands turn clockwise, which lowers z, so the angle is wrapped into 0 to 360 before
    // comparing. Eleven o'clock is 360 - 11 * 30 = 30.
    float Hour() const { return engine::Mathf::Repeat(clock->hourHand->LocalEulerAngles().z, 360.0f); }
    float Minute() const { return engine::Mathf::Repeat(clock->minuteHand->LocalEulerAngles().z, 360.0f); }
    static void Run(double seconds) {
        for (double left = seconds; left > 1e-9; left -= 0.05)
            engine::Runtime::Frame(0.05);
    }
    void Press() { clock->touchReceiver->OnReceiverTouch({}); }
    static void Lift() {
        QVCommon::QVInput& input = QVCommon::QVInput::Instance();
        input.HandleFakeTouch(0, engine::TouchPhase::Began, {10, 10});
        input.HandleFakeTouch(0, engine::TouchPhase::Ended, {10, 10});
    }

    DateTime now{2024, 5, 1, 23, 30, 0, 0, DateTimeKind::Local};
    BrelClock* clock = nullptr;
};

TEST_F(BrelClockTest, HandsShowTheGameClockInTheDeviceZoneOrAChosenOne) {
    struct Case {
        bool useOffset;
        int offset;
        float hour;
        float minute;
    };
    // 23:30 on a device one hour east of UTC; shown nine hours east it is 07:30 (31 hours, remainder 12).
    for (Case c : {Case{false, 0, 30.0f, 180.0f}, Case{true, 9, 150.0f, 180.0f}, Case{true, 1, 30.0f, 180.0f}}) {
        clock->useTimeZoneOffset = c.useOffset;
        clock->timeZoneOffset = c.offset;
        clock->Initialize();
        EXPECT_NEAR(Hour(), c.hour, 1e-3f) << "offset " << c.offset;
        EXPECT_NEAR(Minute(), c.minute, 1e-3f) << "offset " << c.offset;
    }
}

TEST_F(BrelClockTest, ATrackingClockRunsOnFrameTimeAndIgnoresTouches) {
    now = DateTime(2024, 5, 1, 10, 59, 59, 900, DateTimeKind::Local);
    clock->tracksTime = true;
    clock->Initialize();
    EXPECT_NEAR(Hour(), 60.0f, 1e-3f);
    // Takes 10:59:59.9 to 11:00:00.1, just over the hour.
    Run(0.2);
    EXPECT_EQ(clock->ShownTime().Hour(), 11);
    EXPECT_NEAR(Hour(), 30.0f, 1e-3f) << "the hour hand jumps on the whole hour";
    EXPECT_NEAR(Minute(), 0.0f, 1e-3f);

    Press();
    EXPECT_FALSE(clock->IsTouching());
}

TEST_F(BrelClockTest, AHeldFreeClockTurnsToTheTwelveThenAWholeHourATurnUntilTheFingerLifts) {
    now = DateTime(2024, 5, 1, 3, 30, 0, 0, DateTimeKind::Local);
    clock->Initialize();
    ASSERT_NEAR(Hour(), 270.0f, 1e-3f);
    ASSERT_NEAR(Minute(), 180.0f, 1e-3f);

    Press();
    EXPECT_TRUE(clock->IsTouching());
    // The minute hand has half a turn to go to the twelve, while the hour hand goes from 270 to
    // 240. After 0.7 of 0.75 s it is near 242.
    Run(0.7);
    EXPECT_GT(Hour(), 240.5f) << "the first turn, from the six, takes 0.75 s";
    Run(0.1);
    // About a frame into the next turn, which began at once: a frame is a degree of the hour hand, 12 of the minute.
    EXPECT_NEAR(Hour(), 239.0f, 1.01f);
    EXPECT_NEAR(Minute(), 348.0f, 12.1f);

    // Now 2.2 s after the press; this turn runs from 0.75 to 2.25 s and takes the hour hand from
    // 240 to 210.
    Run(1.4);
    EXPECT_GT(Hour(), 210.5f) << "a whole turn takes 1.5 s";
    Run(0.1);
    EXPECT_NEAR(Hour(), 209.0f, 1.01f);

    Run(0.5);
    // Lifted at 2.8 s, in the middle of the third turn, which runs until 3.75 s and ends at six
    // o'clock, 180 degrees.
    Lift();
    EXPECT_FALSE(clock->IsTouching());
    Run(1.5);
    EXPECT_NEAR(Hour(), 180.0f, 0.01f) << "the turn under way finishes";
    EXPECT_NEAR(Minute(), 0.0f, 0.01f);
    Run(1.5);
    EXPECT_NEAR(Hour(), 180.0f, 0.01f) << "and no new one starts";
}

TEST_F(BrelClockTest, DestroyingTheClockStopsItsTurn) {
    now = DateTime(2024, 5, 1, 3, 30, 0, 0, DateTimeKind::Local);
    clock->Initialize();
    Press();
    Run(0.2);
    engine::Transform& hand = *clock->hourHand;
    // Taken off the clock first, so that the hand outlives it and can still be read.
    hand.SetParent(nullptr);
    engine::Runtime::Destroy(clock->GetEntity());
    Run(0.05);
    float hour = engine::Mathf::Repeat(hand.LocalEulerAngles().z, 360.0f);
    // Below the starting 270, which proves that the turn was under way; otherwise a hand that
    // never moved would pass the last check too.
    ASSERT_LT(hour, 269.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(engine::Mathf::Repeat(hand.LocalEulerAngles().z, 360.0f), hour);
}

} // namespace
} // namespace QV::Brel::Core
