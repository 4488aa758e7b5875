/*
 * Drives a CameraController in a loaded floor scene with simulated touches and checks where its
 * target and the camera itself end up. An input moves the target at once, and the frames that
 * follow let the camera glide to it, so tests read TargetX right after an input and X after a long
 * run of frames. Distances are written in world units and turned into pixels through Unit. The
 * intro tests raise the fixture's flag before loading the scene, invoke sceneInitialized
 * themselves and compare the calls the fixture recorded.
 */
#include <algorithm>

#include "CameraFixture.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/raycast/QVRaycastCamera.h"

// The crate and the box get these components from the loaded scene, since the tests fetch them
// without adding them. The registration therefore stands at global scope with full names, outside
// the namespaces of the tests.
ENGINE_REGISTER(QV::Brel::Core::test::FixtureNavigable)
ENGINE_REGISTER(QV::Brel::Core::test::FixtureDraggedBox)

namespace QV::Brel::Core::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Strings = std::vector<std::string>;

// The fixture's floor is 54 units wide and exactly one view high: the view's middle reaches 27 - 8.889 either way
// and never leaves y 0.
constexpr float FloorReach = 27.0f - 640.0f / 72.0f;
constexpr float Tolerance = 1e-3f;
// One world unit on screen.
constexpr float Unit = 72.0f;
// Shows world (0, 0) while the camera stands at the origin, with screen y counted upwards. The
// sign at (-6, 3) thus lies at pixel (640 - 432, 360 + 216) = (208, 576).
const Vector2 Middle = {640.0f, 360.0f};

class CameraControllerTest : public CameraFixture {
protected:
    static float X(const CameraController& camera) { return camera.CameraTransform().Position().x; }
    static float TargetX(const CameraController& camera) { return camera.CameraTarget().Position().x; }
    // The finger goes down in the middle and moves by `units` world units, a frame each step.
    static void Drag(int finger, std::vector<Vector2> steps, bool lift = true) {
        // The position carries over from step to step, so {5, 1} followed by {5, -2} ends 10 units
        // right and 1 down. The finger lifts where it last stood, so the lift adds no movement of
        // its own and the roll-on comes from the last entry of `steps`.
        Vector2 at = Middle;
        Down(finger, at);
        for (Vector2 step : steps) {
            at = at + step * Unit;
            Move(finger, at);
        }
        if (lift) Up(finger, at);
    }
};

// The world sticks to the finger, so the target moves the other way: a finger 0.02 units to the
// left puts the target 0.02 to the right.
TEST_F(CameraControllerTest, TheWorldFollowsTheFingerAndALiftedFingerCarriesTheLastStepOnTenfold) {
    CameraController& camera = LoadScene();
    Frame();
    EXPECT_NEAR(X(camera), 0.0f, Tolerance);

    Down(0, Middle);
    Move(0, Middle + Vector2{-0.02f, 0} * Unit);
    EXPECT_NEAR(TargetX(camera), 0.02f, Tolerance) << "a pan of a pixel or two moves the target at once";
    Move(0, Middle + Vector2{-1.02f, 0.5f} * Unit);
    EXPECT_NEAR(TargetX(camera), 1.02f, Tolerance);
    EXPECT_GT(X(camera), 0.0f);
    EXPECT_LT(X(camera), 1.0f) << "the camera glides after its target";

    Up(0, Middle + Vector2{-1.02f, 0.5f} * Unit);
    // The last move went from -0.02 to -1.02, one unit, so the target ends at 1.02 + 10 * 1 =
    // 11.02. The whole path of 1.02 would have given 11.22.
    EXPECT_NEAR(TargetX(camera), 11.02f, Tolerance) << "the last step of one unit goes on ten times";
    Frames(240);
    EXPECT_NEAR(X(camera), 11.02f, Tolerance);
    EXPECT_EQ(camera.CameraTransform().Position().y, 0.0f) << "a floor one view high pins the height";
}

TEST_F(CameraControllerTest, TheCameraStopsAtTheFloorsEdgeAndNeverStepsMoreThanItsCapInAFrame) {
    CameraController& camera = LoadScene();
    // The four steps add up to 20 units to the right, which would put the target at -20. The
    // floor's limit of -18.111 holds it before the roll-on can add anything.
    Drag(0, {{5, 1}, {5, -2}, {5, 0}, {5, 0}});
    EXPECT_NEAR(TargetX(camera), -FloorReach, Tolerance);
    Frames(240);
    EXPECT_NEAR(X(camera), -FloorReach, Tolerance);
    EXPECT_EQ(camera.CameraTransform().Position().y, 0.0f);

    // With a follow rate that would reach the target in one frame, a long fling still goes 12 units at most.
    camera.CameraLerp = 1000.0f;
    std::vector<float> steps;
    // The listener writes into a local by reference, so `steps` has to live as long as frames run
    // with it attached.
    camera.OnCameraMoving.Add(nullptr, [&steps](Vector3 step) { steps.push_back(step.Magnitude()); });
    Drag(0, {{-2, 0}});
    Frames(5);
    // Stops the test here on an empty list, because max_element would return end() and the next
    // check would read through it.
    ASSERT_FALSE(steps.empty());
    // The way of 22 units is longer than one capped step, so the largest step must equal the cap
    // and not merely stay below it.
    EXPECT_NEAR(*std::max_element(steps.begin(), steps.end()), camera.CameraMaxSpeed, Tolerance);
    // From -18.111 the drag adds 2 and the roll-on 10 * 2, which gives 3.889, well inside the
    // right limit.
    EXPECT_NEAR(X(camera), 22.0f - FloorReach, Tolerance) << "2 + 20 units from the edge";
}

TEST_F(CameraControllerTest, TouchesOnABlockerOverUIFromASecondFingerOrWhileLockedPanNothing) {
    CameraController& camera = LoadScene();
    Frame();

    // The sign stands at (-6, 3).
    Vector2 sign = Middle + Vector2{-6, 3} * Unit;
    // The finger then moves 2 units to the left, which would put the target at 2 if this touch
    // counted as a pan.
    Down(0, sign);
    Move(0, sign + Vector2{-2, 0} * Unit);
    Up(0, sign + Vector2{-2, 0} * Unit);
    EXPECT_NEAR(TargetX(camera), 0.0f, Tolerance) << "a touch on a camera blocker";

    // A panel of UI over the lower left corner.
    engine::Entity& canvas = engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
    canvas.AddComponent<engine::Canvas>();
    engine::Entity& panel = engine::Entity::Create("Panel", &canvas, &engine::Registry::Of<engine::RectTransform>());
    auto& rect = dynamic_cast<engine::RectTransform&>(panel.GetTransform());
    // With both anchors and the pivot in the corner, the size delta is the panel's own size, so it
    // covers pixels 0 to 200 both ways. The touch below starts inside at (100, 100) and leaves at
    // x 300: where it begins decides, not where it ends.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({200, 200});
    panel.AddComponent<engine::Image>();
    Frame();
    Down(0, {100, 100});
    Move(0, {300, 100});
    Up(0, {300, 100});
    EXPECT_NEAR(TargetX(camera), 0.0f, Tolerance) << "a touch that begins over UI";

    Down(0, Middle);
    Down(1, Middle + Vector2{3, 0} * Unit);
    Move(1, Middle + Vector2{5, 0} * Unit);
    EXPECT_NEAR(TargetX(camera), 0.0f, Tolerance) << "a second finger while one pans";
    Move(0, Middle + Vector2{-1, 0} * Unit);
    EXPECT_NEAR(TargetX(camera), 1.0f, Tolerance) << "the first finger still pans";
    // Lifting the second finger first must not end the pan of the first. The first finger's lift
    // then rolls the target on from 1 to 11, and the 240 frames let the camera arrive; a camera
    // still gliding would blur the check that the lock holds it.
    Up(1, Middle + Vector2{5, 0} * Unit);
    Up(0, Middle + Vector2{-1, 0} * Unit);
    Frames(240);

    camera.LockCamera(true);
    EXPECT_EQ(camera.State(), CameraControllerState::Locked);
    float before = X(camera);
    Drag(0, {{-1, 0}, {-1, 0}});
    Frames(30);
    EXPECT_EQ(X(camera), before) << "a locked camera stands still";
    camera.LockCamera(false);
    Frames(240);
    // Compared with the target and not with a number, so the test leaves open where a drag under
    // lock puts the target.
    EXPECT_NEAR(X(camera), TargetX(camera), Tolerance);
}

TEST_F(CameraControllerTest, ADraggedObjectNearTheLeftOrRightSidePushesTheTargetByItsOvershootEveryFrame) {
    struct Case {
        const char* name;
        // The crate takes these three places in turn, a frame after each: where it is picked up,
        // where it goes next and where the push is measured.
        Vector2 start, via, viewport;
        // Change of the target's x in one frame, in world units. It equals the viewport distance
        // past the limits 0.2 and 0.8: 0.1 - 0.2 = -0.1 on the left, 0.95 - 0.8 = 0.15 on the
        // right.
        float push;
    };
    // An object picked up at the side does not push while it stays about there: going from 0.1 to
    // 0.08 in the end gives nothing, while 0.05 gives 0.05 - 0.2 = -0.15. A visit to the middle
    // lifts this restraint, so the last case pushes at 0.1 although it was picked up at 0.05.
    const Case cases[] = {
        {"at viewport x 0.1 the target goes left by 0.1", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.1f, 0.5f}, -0.1f},
        {"at 0.95 right by 0.15", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.95f, 0.5f}, 0.15f},
        {"at 0.25 nothing", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.5f}, 0.0f},
        {"near the bottom nothing: only the sides pan", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.05f}, 0.0f},
        {"picked up at the side and moved inwards, nothing", {0.1f, 0.5f}, {0.1f, 0.5f}, {0.18f, 0.5f}, 0.0f},
        {"picked up at the side and nudged about, nothing", {0.1f, 0.5f}, {0.12f, 0.5f}, {0.08f, 0.5f}, 0.0f},
        {"picked up at the side and taken further out", {0.1f, 0.5f}, {0.1f, 0.5f}, {0.05f, 0.5f}, -0.15f},
        {"picked up at the side, in to the middle and out again", {0.05f, 0.5f}, {0.5f, 0.5f}, {0.1f, 0.5f}, -0.1f},
    };
    for (const Case& c : cases) {
        // Each case gets a scene and links of its own. The test framework also runs SetUp before
        // the first case and TearDown after the last, so both have to bear being run twice in a
        // row.
        SetUp();
        CameraController& camera = LoadScene();
        Frame();
        auto& crate = *Find("Crate").GetComponent<FixtureNavigable>();
        auto place = [&](Vector2 viewport) {
            // Turns a viewport point into a world point for a camera at (0, 0): x 0.1 gives -0.4 *
            // 17.78 = -7.11. This holds because the cases do not push before the last place, so
            // the camera has not moved yet.
            crate.GetTransform().SetPosition({(viewport.x - 0.5f) * 1280.0f / Unit, (viewport.y - 0.5f) * 10.0f, 0});
        };
        place(c.start);
        CameraController::AddDynamicTarget(crate);
        EXPECT_TRUE(CameraController::HasAnyDynamicTarget());
        // Lets the controller see the crate at its start place. Without this frame `via` would be
        // the first place seen and would count as the pick-up point.
        Frame();
        place(c.via);
        Frame();
        // Read after the `via` frame, so that the difference covers exactly the one frame spent at
        // the last place.
        const float before = TargetX(camera);
        place(c.viewport);
        Frame();
        EXPECT_NEAR(TargetX(camera) - before, c.push, Tolerance) << c.name;
        // Targets are kept through static methods, apart from this scene's controller, so the
        // crate is taken off the list before its scene goes.
        CameraController::RemoveDynamicTarget(crate);
        EXPECT_FALSE(CameraController::HasAnyDynamicTarget());
        TearDown();
    }
}

TEST_F(CameraControllerTest, ADragHeldAtTheScreensSideLeadsTheCameraUntilTheFloorEnds) {
    CameraController& camera = LoadScene();
    auto& crate = *Find("Crate").GetComponent<FixtureNavigable>();
    CameraController::AddDynamicTarget(crate);
    // Picked up in the middle, then taken to the side.
    Frame();
    float last = X(camera);
    bool alwaysLeft = true;
    // At about 0.1 units a frame the target needs some 180 frames for the 18.111 units to the
    // edge; 600 leave the camera ample time to catch up and rest there.
    for (int frame = 0; frame < 600; ++frame) {
        // The finger keeps the crate at viewport x 0.1 as the view moves.
        crate.GetTransform().SetPosition({X(camera) - 0.4f * 1280.0f / Unit, 0, 0});
        Frame();
        // The small allowance lets rounding pass once the camera rests at the edge; a real step to
        // the right still fails the test.
        if (X(camera) > last + 1e-6f) alwaysLeft = false;
        last = X(camera);
    }
    EXPECT_TRUE(alwaysLeft);
    EXPECT_NEAR(X(camera), -FloorReach, Tolerance);

    // Let go: the camera stays.
    CameraController::RemoveDynamicTarget(crate);
    Frames(60);
    EXPECT_NEAR(X(camera), -FloorReach, Tolerance);
}

TEST_F(CameraControllerTest, AFingerDraggingABoxToTheScreensSideLeadsTheCameraWithoutPanningIt) {
    CameraController& camera = LoadScene();
    engine::Transform& box = Find("Box").GetTransform();
    Frame();
    // The box stands at (-2, -2); the finger takes it to the left side of the screen and holds it there.
    Vector2 at = Middle + Vector2{-2, -2} * Unit;
    Down(0, at);
    for (int step = 0; step < 10; ++step) {
        // Ten steps of 40 pixels take the finger from x 496 to 96. That is viewport x 0.075,
        // inside the left band that begins at 0.2.
        at.x -= 40.0f;
        Move(0, at);
    }
    EXPECT_TRUE(CameraController::HasAnyDynamicTarget()) << "the drag started";
    float heldAt = X(camera);
    Frames(600);
    EXPECT_NEAR(X(camera), -FloorReach, Tolerance) << "led to the floor's edge";
    EXPECT_LT(X(camera), heldAt);
    // The finger stands still on the screen, so the box has to travel through the world with the
    // view, (96 - 640) / 72 = -7.556 units from the camera's x.
    EXPECT_NEAR(box.Position().x, X(camera) + (at.x - 640.0f) / Unit, 0.05f) << "the box stays under the finger";

    Up(0, at);
    EXPECT_FALSE(CameraController::HasAnyDynamicTarget());
    Frames(60);
    EXPECT_NEAR(X(camera), -FloorReach, Tolerance) << "a drag is no pan: nothing rolls on";
}

TEST_F(CameraControllerTest, TheIntroSlidesFromItsStartIntoTheFloorAndThenHandsOverToTheGuide) {
    // Raised before the scene is loaded, as the intro depends on it. With the flag down the
    // controller stays Idle, which the second half of the next test shows.
    logoFlag = true;
    CameraController& camera = LoadScene();
    // Made at the start point (2, 30), then pulled into the floor's range.
    EXPECT_NEAR(camera.CameraTransform().Position().y, 0.0f, Tolerance);
    EXPECT_NEAR(X(camera), 2.0f, Tolerance);

    // Plays the scene root's part. The rooms are switched before the logo starts, and the recorded
    // order of calls pins that down.
    sceneInitialized.Invoke();
    EXPECT_EQ(calls, (Strings{"room Porch on", "room Hall on", "room Attic off", "logo"}));
    EXPECT_FALSE(logoFlag);
    EXPECT_FALSE(firstTimeInSession);
    EXPECT_TRUE(camera.IsSlidingDown);
    EXPECT_EQ(camera.State(), CameraControllerState::ForceFollow);
    EXPECT_NEAR(camera.CameraTransform().Position().y, 30.0f, Tolerance);

    // Touches start no pan during the intro.
    Drag(0, {{-3, 0}});
    Frames(60);
    EXPECT_NEAR(camera.CameraTransform().Position().y, 30.0f, Tolerance) << "still waiting for the slide";
    EXPECT_NEAR(X(camera), 2.0f, Tolerance);

    // The frame counts follow the intro's timing: after the first 60 the slide has not begun,
    // after 210 it is under way and after 300 it is over. Changing its delay or duration means
    // changing these counts.
    Frames(60 + 30 + 60);
    float halfway = camera.CameraTransform().Position().y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 30.0f);
    Frames(90);
    EXPECT_FALSE(camera.IsSlidingDown);
    EXPECT_EQ(camera.State(), CameraControllerState::Idle);
    // Compared exactly: the slide has to land on the resting point itself, and the drag made
    // during the intro must have left no trace in x.
    EXPECT_EQ(camera.CameraTransform().Position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(calls, (Strings{"room Porch on", "room Hall on", "room Attic off", "logo", "guide 1001"}))
        << "a new player meets the guide; the buttons wait";
    EXPECT_EQ(sceneInitialized.Count(), 1) << "only the room preset stays on the list";

    Drag(0, {{-1, 0}});
    Frames(240);
    // From 2 the drag adds 1 and the roll-on 10.
    EXPECT_NEAR(X(camera), 13.0f, Tolerance) << "free to pan after the slide";
}

TEST_F(CameraControllerTest, AfterTheGuideOrWithoutTheIntroTheMainButtonsShowAndTheDailyRewardIsChecked) {
    // A player past the watering step, the intro due.
    logoFlag = true;
    // With both steps done the controller shows the main buttons and checks the daily reward where
    // the test above got the guide dialog.
    finishedGuides = {CameraController::GuideWelcome, CameraController::GuideWaterDoneAndLetsStartNextStep};
    CameraController& camera = LoadScene();
    sceneInitialized.Invoke();
    Frames(300);
    EXPECT_FALSE(camera.IsSlidingDown);
    EXPECT_EQ(calls, (Strings{"room Porch on", "room Hall on", "room Attic off", "logo", "main buttons on", "daily"}));

    // A later scene with a root of its own: the flag is down, so nothing slides.
    calls.clear();
    // The list belongs to the fixture and outlives the scene, so it is emptied before the second
    // load. Otherwise the entries of the first scene would be invoked along with the new ones.
    sceneInitialized = {};
    CameraController& later = LoadScene();
    sceneInitialized.Invoke();
    EXPECT_EQ(later.State(), CameraControllerState::Idle);
    EXPECT_FALSE(later.IsSlidingDown);
    EXPECT_EQ(calls, (Strings{"room Porch on", "room Hall on", "room Attic off", "main buttons on", "daily"}));
    EXPECT_FALSE(firstTimeInSession);
}

TEST_F(CameraControllerTest, RoomPresetsResizeTheFloorTheCameraKeepsTo) {
    CameraController& camera = LoadScene();
    auto& collider = *Find("Floor").GetComponent<engine::BoxCollider2D>();
    sceneInitialized.Invoke();
    EXPECT_EQ(calls, (Strings{"room Porch on", "room Hall on", "room Attic off", "main buttons on", "daily"}));

    // Of the two presets named so, the first counts.
    auto& container = *Find("Controller").GetComponent<CameraMovementContainer>();
    container.ChangeColliderToTargetName("Wide");
    EXPECT_EQ(collider.Size(), (Vector2{94, 30}));
    EXPECT_EQ(collider.Offset(), (Vector2{20, 0}));
    // The wide floor ends at 20 + 94 / 2 = 67, so 60 is pulled back to 58.111. Its height of 30
    // leaves y a range of 10 either way, in which 7 would fit, so the 0 below does not come from
    // the clamp.
    camera.SetCameraPosition({60, 7});
    EXPECT_NEAR(X(camera), 67.0f - 640.0f / 72.0f, Tolerance);
    EXPECT_EQ(camera.CameraTransform().Position().y, 0.0f) << "the height given is not used";

    container.ChangeColliderToTargetName("Cellar");
    EXPECT_EQ(collider.Size(), (Vector2{94, 30})) << "an unknown preset changes nothing";

    // The floor positions of sorting keep to the floor as authored.
    struct Case {
        Vector2 world, normalized;
    };
    // On the authored 54 by 10 floor, (54, 10) gives (54 + 27) / 54 = 1.5 and (10 + 5) / 10 = 1.5;
    // values past the edge are not cut to 1. Measured on the wide floor, (0, 0) would give x 27 /
    // 94 instead of 0.5.
    for (Case c : {Case{{0, 0}, {0.5f, 0.5f}}, Case{{-27, -5}, {0, 0}}, Case{{54, 10}, {1.5f, 1.5f}}}) {
        Vector2 got = camera.WorldToClosestFloorNormalizedPosition(c.world);
        EXPECT_NEAR(got.x, c.normalized.x, Tolerance);
        EXPECT_NEAR(got.y, c.normalized.y, Tolerance);
    }
}

TEST_F(CameraControllerTest, TheCameraPicksAllButUnclickableLayersAndLeavesTheOverUIWorldToItsOwnCamera) {
    LoadScene();
    const LayerMaskConstants& layers = LayerMaskConstants::Instance();
    // If the two masks were equal, the check of the main camera's mask below could not tell which
    // one it was given.
    ASSERT_NE(layers.MainCameraCullingMaskWithoutOverUIWorldLayer, layers.MainCameraCullingMaskWithOverUIWorldLayer);
    EXPECT_EQ(Find("Controller/Main").GetComponent<QVCommon::QVRaycastCamera>()->mask,
              ~static_cast<uint32_t>(layers.NotClickableMask));
    EXPECT_EQ(Find("Controller/Main").GetComponent<engine::Camera>()->CullingMask(),
              static_cast<uint32_t>(layers.MainCameraCullingMaskWithoutOverUIWorldLayer));
    EXPECT_EQ(Find("Controller/OverUI").GetComponent<engine::Camera>()->CullingMask(),
              static_cast<uint32_t>(layers.OverUIWorldCullingMask));
}

TEST_F(CameraControllerTest, AZoomTakesEffectOnTheClampOnlyWhenAskedAndSurvivesAMissingOverUICamera) {
    CameraController& camera = LoadScene();
    auto& overUI = *Find("Controller/OverUI").GetComponent<engine::Camera>();
    camera.SetCameraOrthographicSize(2.5f);
    EXPECT_EQ(camera.CameraOrthographicSize(), 2.5f);
    EXPECT_EQ(overUI.OrthographicSize(), 2.5f);

    Drag(0, {{20, 0}, {20, 0}});
    EXPECT_NEAR(TargetX(camera), -FloorReach, Tolerance) << "the old range stays in force";
    // Half the height is now 2.5 and half the width 320 / 72 = 4.444, so the limit grows from
    // 18.111 to 22.556. Setting the size alone leaves the old limit, so whoever zooms has to ask
    // for the new one.
    camera.UpdateCameraClamp();
    Drag(0, {{20, 0}});
    EXPECT_NEAR(TargetX(camera), -(27.0f - 320.0f / 72.0f), Tolerance);

    engine::Runtime::Destroy(overUI.GetEntity());
    // Lets the destruction take effect, so the next call really finds the second camera gone and
    // still has to set the main one.
    Frame();
    camera.SetCameraOrthographicSize(4.0f);
    EXPECT_EQ(camera.CameraOrthographicSize(), 4.0f);
}

TEST_F(CameraControllerTest, ACoveredBottomTakesTheCameraDownUntilTheFloorsEdgeShowsAboveTheCoverAndBackWithout) {
    CameraController& camera = LoadScene();
    Frame();
    auto y = [&] { return camera.CameraTransform().Position().y; };
    // The cover is given in pixels, here 144. The floor ends at y -5 and the view reaches 5 below
    // the camera, so at -2 the view ends at -7 and the floor's edge lies just on top of the cover.
    camera.SetCoveredBottom(2.0f * Unit);
    EXPECT_NEAR(camera.CameraTarget().Position().y, -2.0f, Tolerance);
    Frames(240);
    EXPECT_NEAR(y(), -2.0f, Tolerance) << "the floor's lower edge now sits two units above the screen's bottom";

    // Six units of finger travel downwards would lift the target from -2 to 4. The range is now -2
    // to 0, so both drags end at a limit.
    Drag(0, {{0, -3}, {0, -3}});
    EXPECT_NEAR(camera.CameraTarget().Position().y, 0.0f, Tolerance) << "the finger may look up to the floor's top";
    Drag(0, {{0, 3}, {0, 3}});
    EXPECT_NEAR(camera.CameraTarget().Position().y, -2.0f, Tolerance) << "and no lower than the cover allows";

    camera.SetCoveredBottom(0.0f);
    EXPECT_NEAR(camera.CameraTarget().Position().y, 0.0f, Tolerance);
    Frames(240);
    EXPECT_NEAR(y(), 0.0f, Tolerance);
}

// The scene's controller is remembered between look-ups, and what the look-up finds first follows every change.
TEST_F(CameraControllerTest, TheScenesControllerIsTheFirstInTheSceneThroughNewOnesReordersAndLoads) {
    CameraController& first = LoadScene();
    EXPECT_EQ(CameraController::SceneInstance().Get(), &first);
    // Created without a parent, it goes behind the scene's own roots, so the first controller
    // still wins.
    engine::Entity& other = engine::Entity::Create("Other controller");
    CameraController& second = other.AddComponent<CameraController>();
    EXPECT_EQ(CameraController::SceneInstance().Get(), &first) << "a later one stands behind it";
    other.SetSiblingIndex(0);
    EXPECT_EQ(CameraController::SceneInstance().Get(), &second) << "moved to the front";
    engine::Runtime::Destroy(other);
    // Checked before any frame has run: the look-up already skips an entity that is marked for
    // destruction but has not gone yet.
    EXPECT_EQ(CameraController::SceneInstance().Get(), &first) << "a doomed one is passed over";
    Frame();
    // Taken before the reload, because `first` dangles afterwards and must not be used, while the
    // Ref can still be asked whether its object lives.
    const engine::Ref<CameraController> old(&first);
    CameraController& reloaded = LoadScene();
    EXPECT_FALSE(old) << "the scene was loaded anew";
    EXPECT_EQ(CameraController::SceneInstance().Get(), &reloaded);
}

} // namespace
} // namespace QV::Brel::Core::test
