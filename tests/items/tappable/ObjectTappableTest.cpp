/*
 * Plays touches on screen against tappable objects and compares the notices they send, in order,
 * with an expected log. A camera turns pixels into world positions, and each object made here
 * writes its name and the kind of notice into the shared log. A touch-down starts the timing, and
 * the release then decides whether it was a tap. Time moves through frames, so the tests wait by
 * running them.
 */
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"
#include "framework/input/InputFixture.h"
#include "framework/input/raycast/QVRaycastCamera.h"
#include "items/tappable/ObjectTappable.h"

namespace QV::Brel::Core {
namespace {

using engine::Vector2;
using Strings = std::vector<std::string>;

// A camera at the origin with size 5 on 1280x720 shows 72 pixels a unit.
Vector2 Pixel(float x, float y) {
    // The view is 10 units high, so 720 / 10 = 72 pixels a unit, counted from the centre. Pixel(4,
    // 0) is (928, 360).
    return {640.0f + 72.0f * x, 360.0f + 72.0f * y};
}

class ObjectTappableTest : public framework::test::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        engine::Entity& camera = engine::Entity::Create("Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<QVCommon::QVRaycastCamera>().raycastMode = QVCommon::QVRaycastMode::Raycast2D;
        Input();
    }

    template <class T = ObjectTappable>
    T& Make(const char* name, float x) {
        engine::Entity& entity = engine::Entity::Create(name);
        entity.GetTransform().SetPosition({x, 0, 0});
        // The box reaches one unit, or 72 pixels, to each side of x. An object at 0 covers -1 to
        // 1, and one at 4 covers 3 to 5.
        entity.AddComponent<engine::BoxCollider2D>().SetSize({2, 2});
        entity.AddComponent<QVCommon::QVRaycastReceiver>();
        T& tappable = entity.AddComponent<T>();
        // Copied into each listener, since they outlive this call.
        std::string tag = name;
        tappable.OnTouchDown.Add(nullptr, [this, tag](QVCommon::QVRaycastHit) { log.push_back(tag + ".down"); });
        tappable.OnTouchDragging.Add(nullptr, [this, tag](QVCommon::QVRaycastHit) { log.push_back(tag + ".drag"); });
        tappable.OnTouchAndRelease.Add(nullptr, [this, tag](QVCommon::QVRaycastHit) { log.push_back(tag + ".tap"); });
        tappable.OnTouchUp.Add(nullptr, [this, tag](QVCommon::QVTouch&) { log.push_back(tag + ".up"); });
        return tappable;
    }
    static void Wait(float seconds) {
        // Splits the wait into frames of at most a quarter second, so 0.95 runs as three full
        // steps and a rest of about 0.2.
        for (; seconds > 0.0f; seconds -= 0.25f)
            engine::Runtime::Frame(seconds < 0.25f ? seconds : 0.25f);
    }

    Strings log;
};

TEST_F(ObjectTappableTest, ATouchReleasedWithinASecondOverTheObjectTaps) {
    struct Case {
        float held;
        float releaseX;
        Strings expected;
    };
    // Held 0.95 s still taps and 1.5 s does not. In the last case the finger lifts over B: A gets
    // its up but no tap, and B gets nothing because the touch did not begin there.
    for (const Case& c : {Case{0.5f, 0, {"A.down", "A.tap", "A.up"}}, Case{0.95f, 0, {"A.down", "A.tap", "A.up"}},
                          Case{1.5f, 0, {"A.down", "A.up"}}, Case{0.2f, 4, {"A.down", "A.up"}}}) {
        SCOPED_TRACE(testing::Message() << c.held << " s, released at x " << c.releaseX);
        engine::Runtime::Reset();
        // Each case needs a fresh scene, so the set-up is run again after the reset.
        SetUp();
        log.clear();
        Make("A", 0);
        Make("B", 4);
        Frame();
        Down(0, Pixel(0, 0));
        Wait(c.held);
        Move(0, Pixel(c.releaseX, 0));
        Up(0, Pixel(c.releaseX, 0));
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(ObjectTappableTest, TheDragNoticeFiresOncePastTheDistanceOrEveryFrameWhenAlwaysSent) {
    ObjectTappable& tappable = Make("A", 0);
    Frame();
    Down(0, Pixel(0, 0));
    Move(0, Pixel(0, 0) + Vector2{20, 0});
    EXPECT_EQ(log, Strings{"A.down"}) << "the rule is off by default";

    tappable.SetDragEventTriggerDistance(20);
    Frame();
    EXPECT_EQ(log, Strings{"A.down"}) << "exactly the distance is not past it";
    // At 20.5 pixels the distance is passed and the notice fires; the move to 40 does not repeat
    // it. The release at 40 pixels is still inside the 72 the box reaches, so it taps.
    Move(0, Pixel(0, 0) + Vector2{20.5f, 0});
    Move(0, Pixel(0, 0) + Vector2{40, 0});
    Up(0, Pixel(0, 0) + Vector2{40, 0});
    EXPECT_EQ(log, (Strings{"A.down", "A.drag", "A.tap", "A.up"}));

    log.clear();
    tappable.SetAlwaysSendTouchingEvent(true);
    Down(0, Pixel(0, 0));
    Frame();
    Frame();
    // Four units is outside the box, so the frame after it sends no drag notice and the release is
    // no tap.
    Move(0, Pixel(4, 0));
    Frame();
    Up(0, Pixel(4, 0));
    EXPECT_EQ(log, (Strings{"A.down", "A.drag", "A.drag", "A.up"}))
        << "every frame held over the object, also without moving, and none once it is elsewhere";
}

TEST_F(ObjectTappableTest, ASecondFingerIsNotTrackedButStillTapsWithinTheFirstFingersSecond) {
    ObjectTappable& tappable = Make("A", 0);
    Frame();
    Down(0, Pixel(0, 0));
    Down(1, Pixel(0.5f, 0));
    EXPECT_EQ(log, Strings{"A.down"});
    EXPECT_EQ(tappable.TrackedFinger(), 0);
    // The second finger sends neither down nor up, as those belong to the tracked one. Its tap is
    // timed from the first finger's touch-down.
    Up(1, Pixel(0.5f, 0));
    EXPECT_EQ(log, (Strings{"A.down", "A.tap"})) << "the tap compares only the time";
    Up(0, Pixel(0, 0));
    EXPECT_EQ(log, (Strings{"A.down", "A.tap", "A.tap", "A.up"}));
    EXPECT_EQ(tappable.TrackedFinger(), ObjectTappable::NoTouch);
}

TEST_F(ObjectTappableTest, DisablingKeepsTheTrackedFingerUntilItLifts) {
    ObjectTappable& tappable = Make("A", 0);
    Frame();
    Down(0, Pixel(0, 0));
    // The finger is already down, so the object must still hear it lift, or it would go on
    // tracking a finger that is gone.
    tappable.SetEnabled(false);
    Up(0, Pixel(0, 0));
    EXPECT_EQ(log, (Strings{"A.down", "A.up"})) << "no tap while disabled, but the finger is let go";
    Tap(0, Pixel(0, 0));
    EXPECT_EQ(log, (Strings{"A.down", "A.up"}));
}

TEST_F(ObjectTappableTest, TheCoolDownIgnoresTouchesUntilItHasPassed) {
    auto& tappable = Make<ObjectTappableWithCD>("A", 0);
    tappable.SetCooldown(2);
    Frame();
    Tap(0, Pixel(0, 0));
    Wait(1);
    Tap(0, Pixel(0, 0));
    EXPECT_EQ(log, (Strings{"A.down", "A.tap", "A.up"})) << "the touch-down is ignored, so no tap is timed from it";
    // This is 2.5 s after the first tap but only 1.5 s after the ignored one, so it also shows
    // that an ignored touch does not start the cool-down again.
    Wait(1.5f);
    log.clear();
    Tap(0, Pixel(0, 0));
    EXPECT_EQ(log, (Strings{"A.down", "A.tap", "A.up"}));
}

TEST_F(ObjectTappableTest, AnObjectDeactivatedDuringItsCoolDownIsTappableAgainAfterIt) {
    auto& tappable = Make<ObjectTappableWithCD>("A", 0);
    tappable.SetCooldown(2);
    Frame();
    Tap(0, Pixel(0, 0));
    tappable.GetEntity().SetActive(false);
    // The two seconds run out while the object is inactive. The cool-down must not stay stuck
    // because the object was off when it ended.
    Wait(2.5f);
    tappable.GetEntity().SetActive(true);
    Frame();
    log.clear();
    Tap(0, Pixel(0, 0));
    EXPECT_EQ(log, (Strings{"A.down", "A.tap", "A.up"}));
}

} // namespace
} // namespace QV::Brel::Core
