/*
 * Runs whole drags, from finger events to the moved or turned object. Down, Move and Up take
 * pixels that Pixel() works out from table coordinates, and the checks right after them count on
 * the frame that has then been run. The drag goes from Idle to Dragging and back, its mode moves
 * or turns the crate, and the fixture's log and dragging counter keep its events. Settings are
 * given to MakeCrate in a lambda because the mode is chosen from them when the crate becomes
 * active.
 */
#include <cmath>

#include "DragFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/drag/QVDrag3D.h"
#include "framework/drag/modes/QVDragModeMoveTransform.h"
#include "framework/drag/modes/QVDragModeRotate.h"
#include "framework/input/QVInput.h"
#include "framework/input/QVTouch.h"

namespace framework::test {
namespace {

using engine::Vector3;
using QVCommon::QVDrag;
using QVCommon::QVDrag2D;
using QVCommon::QVDragModeType;

class Drag : public DragFixture {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        // The listener captures this test, so its id is kept and TearDown removes it before the
        // object goes away.
        logId = engine::Log::AddListener([this](const engine::LogMessage& message) {
            if (message.level == engine::LogLevel::Error) errors.emplace_back(message.text);
        });
        MakeScene();
    }
    void TearDown() override {
        engine::Log::RemoveListener(logId);
        // The time scale belongs to the engine and one test sets it to 0, which would stop
        // movement in whatever ran next.
        engine::Time::SetTimeScale(1.0f);
        DragFixture::TearDown();
    }
    static float X(QVDrag& drag) { return drag.MyTransform().Position().x; }

    int logId = 0;
    Strings errors;
};

TEST_F(Drag, StartsOnceTheFingerTravelledItsThresholdFollowsAndEndsOnceWhenLifted) {
    QVDrag2D& drag = MakeCrate([](engine::Entity&, QVDrag2D& d) {
        d.settings.startDistanceThreshold = 1.0f; // 100 pixels here
        d.settings.moveSpeed = 100.0f;            // lands on the target in one frame
    });
    Frame();
    Down(0, Pixel(0, 0));
    // Dividing by the 72 pixels of a world unit makes this a travel of exactly 60 pixels; the next
    // move brings it to 120, past the 100 needed.
    Move(0, Pixel(60.0f / 72.0f, 0));
    EXPECT_EQ(drag.State(), QVDrag::DragState::Idle) << "60 pixels are less than a centimetre";
    EXPECT_EQ(X(drag), 0.0f);
    Move(0, Pixel(120.0f / 72.0f, 0));
    EXPECT_EQ(drag.State(), QVDrag::DragState::Dragging);
    EXPECT_EQ(log, Strings{"start"});
    Move(0, Pixel(2.5f, 1.0f));
    EXPECT_NEAR(X(drag), 2.5f, 1e-3f);
    EXPECT_NEAR(drag.MyTransform().Position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(drag.LastDraggingWorldPosition().x, 2.5f, 1e-3f);
    // The table reaches 3 units to the side and 2 up, so the target (5, 3) is clamped to (3, 2).
    Move(0, Pixel(5.0f, 3.0f));
    EXPECT_NEAR(X(drag), 3.0f, 1e-3f) << "the table's edge holds it";
    EXPECT_NEAR(drag.MyTransform().Position().y, 2.0f, 1e-3f);
    Up(0, Pixel(5.0f, 3.0f));
    // One more frame after the lift would show an end that is raised twice.
    Frame();
    EXPECT_EQ(log, (Strings{"start", "end"}));
    EXPECT_FALSE(Listed(drag));
    EXPECT_GT(dragging, 0);
}

TEST_F(Drag, WithNoThresholdItStartsAtTheFirstUpdateWithoutAnyMovement) {
    // With the settings left as they are, no travel is asked for and the press alone is enough.
    QVDrag2D& drag = MakeCrate([](engine::Entity&, QVDrag2D&) {});
    Frame();
    Down(0, Pixel(0, 0));
    EXPECT_EQ(drag.State(), QVDrag::DragState::Dragging);
    EXPECT_EQ(log, Strings{"start"});
}

TEST_F(Drag, FollowsTheLastFingerAndEndsOnlyWithTheLastOneLifted) {
    QVDrag2D& drag = MakeCrate([](engine::Entity&, QVDrag2D& d) { d.settings.moveSpeed = 100.0f; });
    Frame();
    Down(0, Pixel(0, 0));
    // Still on the crate, which reaches half a unit from its centre, so the second finger is taken
    // on as well.
    Down(1, Pixel(0.25f, 0));
    Move(1, Pixel(1.0f, 0));
    Frame();
    EXPECT_NEAR(X(drag), 1.0f, 1e-3f) << "the later finger drives";
    Up(1, Pixel(1.0f, 0));
    Frame();
    EXPECT_NEAR(X(drag), 0.0f, 1e-3f) << "back under the earlier finger";
    // A third finger joins before the first is lifted, so the drag is never without one.
    Down(2, Pixel(0, 0));
    Up(0, Pixel(0, 0));
    Move(2, Pixel(-1.0f, 0));
    Frame();
    EXPECT_NEAR(X(drag), -1.0f, 1e-3f);
    // Passing from finger to finger neither ends the drag nor starts it anew.
    EXPECT_EQ(log, Strings{"start"});
    Up(2, Pixel(-1.0f, 0));
    EXPECT_EQ(log, (Strings{"start", "end"}));
}

TEST_F(Drag, StoppedByCodeUnderAHeldFingerItStartsAgainAtTheNextUpdate) {
    QVDrag2D& drag = MakeCrate([](engine::Entity&, QVDrag2D& d) { d.settings.startDistanceThreshold = 0.5f; });
    Frame();
    Down(0, Pixel(0, 0));
    // One unit is 72 pixels, more than the 50 that half a centimetre asks for.
    Move(0, Pixel(1.0f, 0));
    ASSERT_EQ(drag.State(), QVDrag::DragState::Dragging);
    // The finger is still down and has already travelled far enough, so nothing more is needed for
    // the next start.
    drag.StopDragging();
    Frame();
    EXPECT_EQ(log, (Strings{"start", "end", "start"}));
    drag.StopDragging();
    // Made inactive before the next update, which would otherwise start the drag a third time.
    drag.GetEntity().SetActive(false);
    Frame();
    EXPECT_EQ(drag.State(), QVDrag::DragState::Idle) << "an inactive drag does not start";
}

TEST_F(Drag, ATouchThatIsBeingEndedIsNeverTakenOn) {
    // Five centimetres are 500 pixels: the touch is taken on and listed, but the drag does not
    // start.
    QVDrag2D& drag = MakeCrate([](engine::Entity&, QVDrag2D& d) { d.settings.startDistanceThreshold = 5.0f; });
    Frame();
    // Heard after the drag's own touch-up: hands the ending touch straight back.
    Input().OnTouchUp.Add(nullptr, [&drag](QVCommon::QVTouch& touch) {
        // The hit is filled in by hand with the touch just being ended, as if a ray had found the
        // crate again.
        QVCommon::QVRaycastHit hit;
        hit.touch = &touch;
        hit.raycastReceiver = drag.GetComponent<QVCommon::QVRaycastReceiver>();
        drag.ForceStartDragging(hit);
    });
    Down(0, Pixel(0.25f, 0.25f));
    ASSERT_TRUE(Listed(drag));
    // Paused while the touch is still new: the pause ends it inside the same frame's records.
    engine::Runtime::SetPaused(true);
    engine::Runtime::SetPaused(false);
    EXPECT_FALSE(Listed(drag));
    // With no threshold left, a touch wrongly kept would start the drag in one of the following
    // frames.
    drag.settings.startDistanceThreshold = 0.0f;
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(drag.State(), QVDrag::DragState::Idle);
    EXPECT_EQ(drag.MyTransform().Position(), Vector3::Zero()) << "never dragged toward the screen's corner";
}

// The mode type set on a drag without a rigidbody, and the type it is expected to end up with.
struct BodilessCase {
    QVDragModeType asked;
    QVDragModeType given;
};

class BodilessDrag : public Drag, public ::testing::WithParamInterface<BodilessCase> {};

TEST_P(BodilessDrag, APhysicsTypeWithoutABodyLogsAndUsesItsTransformCounterpart) {
    QVDrag2D& drag = MakeCrate([](engine::Entity&, QVDrag2D& d) { d.settings.dragModeType = GetParam().asked; });
    ASSERT_NE(drag.DragMode(), nullptr);
    EXPECT_EQ(drag.DragMode()->dragModeType, GetParam().given);
    // The setting itself is rewritten too, so it agrees with the mode in use.
    EXPECT_EQ(drag.settings.dragModeType, GetParam().given);
    EXPECT_EQ(errors, Strings{"To enable DragModePhysics, entity Crate needs a rigidbody2D component"});
    Frame();
    Down(0, Pixel(0, 0));
    Move(0, Pixel(1.0f, 0));
    EXPECT_EQ(log, Strings{"start"});
    EXPECT_GT(dragging, 0) << "the transform mode raises its dragging events";

    errors.clear();
    // Asking again falls back to the type already in use: the error is logged once more, but the
    // mode stays.
    drag.SetMode(GetParam().asked);
    EXPECT_EQ(drag.DragMode()->dragModeType, GetParam().given) << "a mode already there stays";
    EXPECT_EQ(errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Types, BodilessDrag,
                         ::testing::Values(BodilessCase{QVDragModeType::MovePhysics, QVDragModeType::MoveTransform},
                                           BodilessCase{QVDragModeType::RotatePhysics,
                                                        QVDragModeType::RotateTransform}));

TEST_F(Drag, AtAFrameTimeOfZeroNothingMoves) {
    for (QVDragModeType type : {QVDragModeType::MoveTransform, QVDragModeType::RotateTransform}) {
        SCOPED_TRACE(static_cast<int>(type));
        QVDrag2D& drag = MakeCrate(
            [type](engine::Entity&, QVDrag2D& d) {
                d.settings.dragModeType = type;
                // Aligning to the surface is on as well, so that this turning is also held at a
                // frame time of zero.
                d.settings.alignWithSurfaceNormals = true;
            },
            type == QVDragModeType::MoveTransform ? "Mover" : "Turner");
        Frame();
        Down(0, Pixel(0, 0));
        Move(0, Pixel(1.0f, 0));
        // Stopped only after the drag has begun and moved at normal speed, so there is a movement
        // under way to hold.
        engine::Time::SetTimeScale(0.0f);
        Move(0, Pixel(1.0f, 1.5f));
        Move(0, Pixel(-1.0f, 1.5f));
        // Taken after two moves at zero time; the third move must leave both values exactly as
        // they are.
        Vector3 position = drag.MyTransform().Position();
        engine::Quaternion rotation = drag.MyTransform().Rotation();
        Move(0, Pixel(-2.0f, -1.5f));
        EXPECT_EQ(drag.MyTransform().Position(), position);
        EXPECT_EQ(drag.MyTransform().Rotation(), rotation);
        // A division by the zero frame time would show up here as not-a-number.
        EXPECT_FALSE(std::isnan(position.x) || std::isnan(rotation.w));
        engine::Time::SetTimeScale(1.0f);
        Up(0, Pixel(-2.0f, -1.5f));
        // The crate is removed so that the next type's crate lies alone at the origin under the
        // finger.
        engine::Runtime::Destroy(drag.GetEntity());
        Frame();
    }
}

TEST_F(Drag, TheMoveModeCoversTenTimesTheFrameTimeOfTheWayPerFrame) {
    QVDrag2D& drag = MakeCrate([](engine::Entity&, QVDrag2D&) {});
    Frame();
    Down(0, Pixel(0, 0));
    Move(0, Pixel(2.0f, 0));
    // The first frame covers 10/60, a sixth of the 2 units: about 0.333.
    EXPECT_NEAR(X(drag), 2.0f * 10.0f / 60.0f, 1e-4f);
    Frame();
    // Each frame leaves 5/6 of the way, so after two 25/36 are left and 2 * 11/36, about 0.611, is
    // covered.
    EXPECT_NEAR(X(drag), 2.0f * (1.0f - (1.0f - 1.0f / 6.0f) * (1.0f - 1.0f / 6.0f)), 1e-4f);
}

TEST_F(Drag, TheRotateModeTurnsAsFarAsTheFingerSweptRoundTheObject) {
    QVDrag2D& drag = MakeCrate([](engine::Entity&, QVDrag2D& d) {
        d.settings.dragModeType = QVDragModeType::RotateTransform;
        d.settings.rotationSpeed = 1.0f;
        d.settings.moveSpeed = 100.0f;
    });
    Frame();
    // Off the centre on purpose: the turn is measured by the direction from the object to the
    // finger, which a finger at the centre would not have.
    Down(0, Pixel(0.4f, 0));
    Frame();
    EXPECT_EQ(drag.MyTransform().Rotation(), engine::Quaternion::Identity()) << "the first update only records";
    // From the object's right to straight above it, the finger sweeps 90 degrees.
    Move(0, Pixel(0, 0.4f));
    EXPECT_NEAR(drag.MyTransform().EulerAngles().z, 90.0f, 0.01f) << "a quarter turn about the table's normal";
    EXPECT_EQ(drag.MyTransform().Position(), Vector3::Zero());
    Up(0, Pixel(0, 0.4f));
    auto& mode = dynamic_cast<QVCommon::QVDragModeRotate&>(*drag.DragMode());
    // Both are cleared at the end, so the next drag does not measure its first turn from an old
    // position.
    EXPECT_FALSE(mode.lastTargetPosition || mode.targetRotation);
}

TEST_F(Drag, APhysicsDragMovesItsBodyEachStepAndGivesItsGravityBackCapped) {
    QVDrag2D& drag = MakeCrate([](engine::Entity& crate, QVDrag2D& d) {
        // The body is added before the crate becomes active, so the physics mode finds it and no
        // fallback is made.
        crate.AddComponent<engine::Rigidbody2D>().SetGravityScale(2.0f);
        d.settings.dragModeType = QVDragModeType::MovePhysics;
        d.settings.maxReleaseSpeed = 1.0f;
        d.settings.maxReleaseAngularSpeed = 30.0f;
    });
    engine::Rigidbody2D& body = *drag.MyRigidbody();
    ASSERT_EQ(drag.DragMode()->dragModeType, QVDragModeType::MovePhysics);
    Frame();
    Down(0, Pixel(0, 0));
    EXPECT_EQ(body.GravityScale(), 0.0f);
    int steps = 0;
    // Leaves out events raised by the press, so that only those of the loop are counted.
    int stepsBefore = dragging;
    for (int i = 0; i < 30; ++i) {
        // The pointer is moved directly, because the loop runs its own frames of 1/50 second, one
        // for each physics step.
        engine::Input::PointerMove(0, Pixel(0.05f * static_cast<float>(i), 0));
        engine::Runtime::Frame(1.0 / 50.0); // one physics step a frame
        ++steps;
    }
    EXPECT_EQ(dragging - stepsBefore, steps) << "one dragging event a physics step";
    EXPECT_GT(X(drag), 0.5f);
    // Set by hand just before the lift: 45 is over the cap of 30, and the capped spin must keep
    // its sign.
    body.SetAngularVelocity(-45.0f);
    Up(0, Pixel(1.5f, 0));
    EXPECT_EQ(log, (Strings{"start", "end"}));
    EXPECT_EQ(body.GravityScale(), 2.0f);
    // The finger went 0.05 units every 1/50 second, 2.5 units a second, so a body keeping up with
    // it is well above the cap of 1.
    EXPECT_LE(body.Velocity().Magnitude(), 1.0f + 1e-4f);
    EXPECT_NEAR(body.AngularVelocity(), -30.0f, 1e-3f);
}

TEST_F(Drag, KeepingTheOffsetOrAPivotMovesAnotherPointOfTheObjectUnderTheFinger) {
    struct Case {
        const char* what;
        bool keepOffset;
        bool pivot;
        Vector3 expected;
    };
    // The finger presses at (0.25, 0.25) and goes one unit right. Without an offset the crate's
    // centre lands under it at (1.25, 0.25); with the offset kept the crate just moves by one unit
    // to (1, 0); with the pivot half a unit to the right, the centre stays that much behind, at x
    // 0.75.
    for (const Case& c : {Case{"under the finger", false, false, {1.25f, 0.25f, 0}},
                          Case{"the offset kept", true, false, {1.0f, 0.0f, 0}},
                          Case{"the pivot under the finger", false, true, {0.75f, 0.25f, 0}}}) {
        SCOPED_TRACE(c.what);
        QVDrag2D& drag = MakeCrate([&c](engine::Entity&, QVDrag2D& d) {
            d.settings.moveSpeed = 100.0f;
            d.settings.keepInitialTouchScreenOffset = c.keepOffset;
            d.settings.customPivot.enabled = c.pivot;
            d.settings.customPivot.pivot = {0.5f, 0, 0};
        });
        Frame();
        Down(0, Pixel(0.25f, 0.25f));
        Move(0, Pixel(1.25f, 0.25f));
        Frame();
        Vector3 position = drag.MyTransform().Position();
        EXPECT_NEAR(position.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(position.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(drag.LastDraggingWorldPosition().x, 1.25f, 1e-3f) << "the world point is the finger's";
        Up(0, Pixel(1.25f, 0.25f));
        engine::Runtime::Destroy(drag.GetEntity());
        Frame();
    }
}

TEST_F(Drag, WithoutAutoStartStopTheOwnerStartsAndStopsAndForceStopEndsTheTouches) {
    QVDrag2D& drag = MakeCrate([](engine::Entity&, QVDrag2D& d) { d.settings.autoStartStop = false; });
    Frame();
    Down(0, Pixel(0, 0));
    Move(0, Pixel(2.0f, 0));
    EXPECT_EQ(drag.State(), QVDrag::DragState::Idle);
    drag.StartDragging();
    // The second start is refused with an error and raises no event, as the log at the end shows
    // with its single start for this drag.
    drag.StartDragging();
    EXPECT_EQ(errors, Strings{"You are already dragging this object."});
    Up(0, Pixel(2.0f, 0));
    EXPECT_EQ(drag.State(), QVDrag::DragState::Dragging) << "the lifted finger does not end it";
    drag.StopDragging();
    drag.StopDragging();
    EXPECT_EQ(errors, (Strings{"You are already dragging this object.", "This object is not being dragged."}));

    drag.settings.autoStartStop = true;
    // With automatic starting back on, this press starts the second drag in the log.
    Down(0, Pixel(0, 0));
    Down(1, Pixel(0.25f, 0));
    // Play is switched off just for this call and on again before the next, which then does end
    // the touches.
    engine::Application::SetIsPlaying(false);
    drag.ForceStopDragging();
    EXPECT_TRUE(Listed(drag)) << "outside play nothing is ended";
    engine::Application::SetIsPlaying(true);
    drag.ForceStopDragging();
    EXPECT_FALSE(Listed(drag));
    // Two touches were ended by force, yet the drag ended only once.
    EXPECT_EQ(log, (Strings{"start", "end", "start", "end"}));
}

TEST_F(Drag, ASecondManagerDestroysItsOwnEntity) {
    // Asking for the instance first makes sure that one exists before the second is added.
    QVCommon::QVDragManager& first = QVCommon::QVDragManager::Instance();
    // Held through a Ref, which turns false once the entity is destroyed; a plain reference could
    // not be tested for that.
    engine::Ref<engine::Entity> second(engine::Entity::Create("Another"));
    second->AddComponent<QVCommon::QVDragManager>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(&QVCommon::QVDragManager::Instance(), &first);
}

TEST_F(Drag, A3DPhysicsDragTakesGravityAndCapsItsBodyAtRelease) {
    engine::Entity& entity = engine::Entity::Create("Ball");
    // Kept inactive until the body and the mode type are there, since the mode is chosen on
    // activation.
    entity.SetActive(false);
    engine::Rigidbody& body = entity.AddComponent<engine::Rigidbody>();
    auto& drag = entity.AddComponent<QVCommon::QVDrag3D>();
    drag.settings.dragModeType = QVDragModeType::RotatePhysics;
    entity.SetActive(true);
    ASSERT_EQ(drag.DragMode()->dragModeType, QVDragModeType::RotatePhysics);
    // The drag raises the body's own limit on spin, which would otherwise hold back a fast turn.
    EXPECT_EQ(body.MaxAngularVelocity(), 100.0f);
    // Started and stopped by hand: no finger or camera ray is needed for gravity and the release
    // caps.
    drag.StartDragging();
    EXPECT_FALSE(body.UseGravity());
    body.SetVelocity({0, 80, 0});
    body.SetAngularVelocity({0, 0, 20});
    drag.StopDragging();
    EXPECT_TRUE(body.UseGravity());
    // 80 is cut to the release cap of 50 along the same direction, so x stays 0.
    EXPECT_NEAR(body.Velocity().y, 50.0f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(body.AngularVelocity().z, 20.0f, 1e-3f) << "slower than the cap: untouched";
}

} // namespace
} // namespace framework::test
