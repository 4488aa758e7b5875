/*
 * Feeds fingers to the gesture recogniser through the host's input and checks what each gesture
 * reports. A test registers a gesture with Add, hooks its events, then plays Down, Move and Up,
 * each of which runs one frame, so any event has arrived by the time the call returns. The
 * recogniser keeps its gestures in static state, and the fixture empties it before and after each
 * test. Distances rest on the base fixture's 254 dots per inch, where 100 pixels make one
 * centimetre.
 */
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "InputFixture.h"
#include "framework/input/gestures/QVFingerRotate.h"
#include "framework/input/gestures/QVGestureRecognizer.h"
#include "framework/input/gestures/QVHold.h"
#include "framework/input/gestures/QVPinch.h"
#include "framework/input/gestures/QVSwipe.h"
#include "framework/input/gestures/QVTap.h"
#include "framework/input/gestures/QVTwist.h"

namespace framework::test {
namespace {

using engine::Vector2;
using namespace QVCommon;
using Strings = std::vector<std::string>;

class Gestures : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        QVGestureRecognizer::RemoveAllGestures();
    }
    void TearDown() override {
        // Gestures go before the base class resets the runtime and the input, the reverse of the
        // order in SetUp. Their callbacks refer to locals of a finished test, so none may stay
        // registered into the next one.
        QVGestureRecognizer::RemoveAllGestures();
        InputFixture::TearDown();
    }
    // Returns a reference to an object whose local shared pointer ends with this call. It stays
    // usable because the recogniser shares ownership, so do not touch it after RemoveAllGestures.
    template <class G, class... A>
    G& Add(A... arguments) {
        auto gesture = std::make_shared<G>(arguments...);
        QVGestureRecognizer::AddGesture(gesture);
        return *gesture;
    }
    static void Wait(int frames) {
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    Strings log;
};

TEST_F(Gestures, PixelsPerCentimetreFollowTheDensityWith160DotsPerInchWhenNoneIsReported) {
    struct Case {
        float dpi, pixelsPerCm;
    };
    // Pixels per centimetre are dpi / 2.54: 254 gives 100 and 508 gives 200. A reported 0 falls
    // back to 160, and 160 / 2.54 = 62.992126.
    for (Case c : {Case{0.0f, 62.992126f}, Case{254.0f, 100.0f}, Case{508.0f, 200.0f}}) {
        engine::Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(QVGestureRecognizer::ScreenPixelsPerCm(), c.pixelsPerCm) << c.dpi;
        EXPECT_FLOAT_EQ(QVGestureRecognizer::ScreenPixelsToCM(c.pixelsPerCm * 3.0f), 3.0f) << c.dpi;
    }
}

TEST_F(Gestures, TwoFingersPinchAndAStayingFingerIsReadyForTheNextPinch) {
    auto& pinch = Add<QVPinch>(0.5f);
    auto note = [&](const char* what) {
        // The label is captured by value because the parameter of note is gone by the time the
        // gesture calls back.
        return [&, what](QVPinchResult r) {
            log.push_back(fmt::format("{} {:.2f} {:.2f}", what, r.deltaScale, r.accumulatedScale));
        };
    };
    pinch.OnPinchStart.Add(nullptr, note("start"));
    pinch.OnPinch.Add(nullptr, note("pinch"));
    pinch.OnPinchEnd.Add(nullptr, note("end"));

    // 100 pixels a centimetre: the fingers start 2 cm apart.
    Down(0, {500, 360});
    Down(1, {700, 360});
    Move(1, {720, 360});
    EXPECT_EQ(log, Strings{}) << "0.2 cm is below the threshold";
    // The gap is now 260 pixels, 0.6 cm more than at touch-down, which passes the 0.5 threshold.
    // This gap becomes scale 1.00; the 200 pixels at touch-down do not.
    Move(1, {760, 360});
    EXPECT_EQ(log, (Strings{"start 0.00 1.00"}));
    // The gap grows to 390 pixels, and 390 / 260 = 1.50. Both fingers update in a frame, finger 0
    // first and still without a change, hence the "pinch 0.00 1.00" ahead of "pinch 0.50 1.50".
    Move(1, {890, 360});
    Up(1, {890, 360});
    EXPECT_EQ(log,
              (Strings{"start 0.00 1.00", "pinch 0.00 1.00", "pinch 0.50 1.50", "pinch 0.00 1.50", "end 0.00 1.50"}))
        << "the staying finger updates first in the frame of the lift";

    log.clear();
    Down(2, {600, 360});
    // Finger 0 still rests at 500, so the gap goes from 100 to 200 pixels although the new finger
    // crosses to the other side. Only the distance counts, and 1 cm of change starts a pinch with
    // its scale back at 1.00.
    Move(2, {300, 360});
    EXPECT_EQ(log, (Strings{"start 0.00 1.00"})) << "the finger that stayed pinches with a new one";
}

TEST_F(Gestures, TwoFingersTwistOnceTheirLineHasTurnedFarEnough) {
    auto& twist = Add<QVTwist>(10.0f);
    auto note = [&](const char* what) {
        return [&, what](QVTwistResult r) {
            log.push_back(fmt::format("{} {:.1f} {:.1f}", what, r.deltaAngle, r.accumulatedAngle));
        };
    };
    twist.OnTwistStart.Add(nullptr, note("start"));
    twist.OnTwist.Add(nullptr, note("twist"));
    twist.OnTwistEnd.Add(nullptr, note("end"));
    // The second finger above the first, then swung to the left about it.
    auto around = [](float degrees) {
        float radians = degrees * 3.14159265f / 180.0f;
        return Vector2{600.0f - 200.0f * std::sin(radians), 360.0f + 200.0f * std::cos(radians)};
    };
    Down(0, {600, 360});
    Down(1, around(0));
    Move(1, around(8));
    EXPECT_EQ(log, Strings{});
    // 8 degrees stayed under the threshold of 10 and 15 passes it. The angle reached here becomes
    // the zero of the twist, so the 15 degrees spent on starting are not reported.
    Move(1, around(15));
    EXPECT_EQ(log, (Strings{"start 0.0 0.0", "twist 0.0 0.0"})) << "the start update twists by nothing";
    log.clear();
    // From 15 to 40 degrees is a turn of 25, negative because the swing is anticlockwise. The zero
    // entry before it is finger 0 updating first. Lifting finger 0 then ends the twist at once,
    // with the last delta repeated.
    Move(1, around(40));
    Up(0, {600, 360});
    EXPECT_EQ(log, (Strings{"twist 0.0 0.0", "twist -25.0 -25.0", "end -25.0 -25.0"}));

    // Without a threshold the second touch-down starts it.
    QVGestureRecognizer::RemoveAllGestures();
    auto& eager = Add<QVTwist>(0.0f);
    log.clear();
    eager.OnTwistStart.Add(nullptr, note("start"));
    Down(3, {100, 100});
    EXPECT_EQ(log, Strings{});
    Down(4, {300, 100});
    EXPECT_EQ(log, (Strings{"start 0.0 0.0"}));
}

TEST_F(Gestures, OneFingerRotationCountsOnlyTheTurningOfItsPathAndNeverDividesByZeroTime) {
    auto& rotate = Add<QVFingerRotate>(0.5f, 30.0f, 0.0f);
    std::vector<QVFingerRotateResult> rotations;
    rotate.OnRotate.Add(nullptr, [&](QVFingerRotateResult r) { rotations.push_back(r); });

    Down(0, {300, 300});
    // Six steps of 40 pixels share one direction, so the path is long but its heading never
    // changes.
    for (int step = 1; step <= 6; ++step)
        Move(0, {300.0f + 40.0f * step, 300});
    Up(0, {540, 300});
    EXPECT_TRUE(rotations.empty()) << "a straight line turns nothing";

    // Clockwise round a circle, 20 degrees a step: the third step has turned 40 degrees.
    auto on = [](float degrees) {
        float radians = degrees * 3.14159265f / 180.0f;
        return Vector2{640.0f + 200.0f * std::cos(radians), 360.0f + 200.0f * std::sin(radians)};
    };
    Down(0, on(90));
    // The first step only sets a heading. The next one turns it by 20 degrees, still under the 30
    // passed to the gesture, and the one after that brings the sum to 40 and starts the rotation.
    Move(0, on(70));
    Move(0, on(50));
    EXPECT_TRUE(rotations.empty());
    Move(0, on(30));
    ASSERT_EQ(rotations.size(), 1u);
    EXPECT_EQ(rotations[0].rotateDirection, RotateDirection::Right);
    EXPECT_NEAR(rotations[0].deltaAngle, 20.0f, 0.01f);
    EXPECT_NEAR(rotations[0].accumulatedAngle, 40.0f, 0.01f);
    EXPECT_EQ(rotations[0].rotateValocity, 0.0f) << "it started in this very update";
    Move(0, on(10));
    ASSERT_EQ(rotations.size(), 2u);
    // One frame after the start the sum is 60 degrees, and 60 / (1/60 s) is 3600 degrees a second.
    // The speed is taken over the whole rotation, since the last step alone would give 1200.
    EXPECT_NEAR(rotations[1].rotateValocity, 60.0f / (1.0f / 60.0f), 1.0f);
}

TEST_F(Gestures, SwipesAreRecognisedByDirectionAndACurvedPathIsNot) {
    struct Case {
        std::vector<Vector2> path;
        // Empty means that the path must not count as a swipe.
        std::optional<SwipeDirection> direction;
    };
    // The diagonals need not be exact: {900, 600} lies 260 right and 240 up of the start, about 43
    // degrees, and counts as UpRight. The last path goes 50 pixels right and then 200 straight up,
    // and that corner rules it out.
    const Case cases[] = {
        {{{640, 600}}, SwipeDirection::Up},       {{{900, 600}}, SwipeDirection::UpRight},
        {{{940, 360}}, SwipeDirection::Right},    {{{400, 120}}, SwipeDirection::DownLeft},
        {{{690, 360}, {690, 560}}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The swipe of the previous round calls back into a vector that ended with that round, so
        // it has to go before the next touch.
        QVGestureRecognizer::RemoveAllGestures();
        auto& swipe = Add<QVSwipe>(1.0f, 0.0f);
        std::vector<QVSwipeResult> swipes;
        swipe.OnSwipe.Add(nullptr, [&](QVSwipeResult r) { swipes.push_back(r); });
        Down(0, {640, 360});
        for (Vector2 point : c.path)
            Move(0, point);
        Up(0, c.path.back());
        if (!c.direction) {
            EXPECT_TRUE(swipes.empty());
            continue;
        }
        ASSERT_EQ(swipes.size(), 1u);
        EXPECT_EQ(swipes[0].swipeDirection, *c.direction);
        EXPECT_EQ(swipes[0].startPoint, (Vector2{640, 360}));
        EXPECT_EQ(swipes[0].endPoint, c.path.back());
        EXPECT_GT(swipes[0].velocity, 0.0f);
    }
}

TEST_F(Gestures, ADoubleTapMustFallWithinItsTimeOfTheFirstTouchDown) {
    auto& tap = Add<QVTap>(2, 0.5f, 1.0f);
    int taps = 0;
    // Only reports of exactly two taps are counted.
    tap.OnTap.Add(nullptr, [&](int count) { taps += count == 2; });
    Tap(0, {100, 100});
    Tap(0, {100, 100});
    EXPECT_EQ(taps, 1);
    Tap(0, {100, 100});
    // 40 frames are about 0.67 s, more than the 0.5 s allowed, whereas the first pair took four
    // frames in all. The third tap opens a new attempt and does not extend the finished double
    // tap.
    Wait(40);
    Tap(0, {100, 100});
    EXPECT_EQ(taps, 1) << "the late second tap fails the gesture";
}

TEST_F(Gestures, AHoldIsRaisedOnceAndEndsAtTheLiftOrWhenTheFingerStrays) {
    auto& hold = Add<QVHold>(1, 1.0f, 20.0f);
    std::vector<float> holds, ends;
    hold.OnHold.Add(nullptr, [&](float seconds) { holds.push_back(seconds); });
    hold.OnHoldEnd.Add(nullptr, [&](float seconds) { ends.push_back(seconds); });
    // One gesture serves both rounds, so the test also shows that it is ready again after it has
    // ended.
    for (bool stray : {false, true}) {
        holds.clear();
        ends.clear();
        Down(0, {100, 100});
        Wait(70);
        ASSERT_EQ(holds.size(), 1u);
        EXPECT_GE(holds[0], 1.0f);
        if (stray)
            Move(0, {125, 100});
        else
            Up(0, {100, 100});
        ASSERT_EQ(ends.size(), 1u);
        // 70 frames of waiting and the frame of the lift or the move make 71. The tolerance is a
        // little over one frame.
        EXPECT_NEAR(ends[0], 71.0f / 60.0f, 0.02f);
        // The stray finger is still on the screen and is lifted only after the end was checked, so
        // the lift cannot be what raised it.
        if (stray) Up(0, {125, 100});
    }
}

} // namespace
} // namespace framework::test
