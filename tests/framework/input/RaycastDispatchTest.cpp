/*
 * Checks which receiver a touch reaches, and with which event, when targets overlap, cameras
 * compete or UI lies on top. A test builds cameras and box targets, and Hear records whatever the
 * receivers raise as "name.event". A finger placed with Pixel then travels through the input
 * component to the raycaster, which asks the cameras in order of depth and passes the hit on.
 * Components need a frame after they are made before the tests touch them.
 */
#include <fmt/format.h>

#include "InputFixture.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"
#include "framework/input/raycast/QVRaycastCamera.h"
#include "framework/input/raycast/QVRaycastReceiver.h"
#include "framework/input/raycast/QVRaycaster.h"
#include "support/SourceFolder.h"

namespace framework::test {

/// A fixed drawing order for sorted picking.
class FixtureSortingOrder : public engine::Component, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<FixtureSortingOrder>& type) {
        type.Field("layer", &FixtureSortingOrder::layer).Field("order", &FixtureSortingOrder::order);
    }
    // Read from the field at each call, so a test may set the values after the component has been
    // added.
    int GetSortingLayerValue() override { return layer; }
    int GetOrderInLayer() override { return order; }
    int layer = 0;
    int order = 0;
};

} // namespace framework::test

ENGINE_REGISTER(framework::test::FixtureSortingOrder)

namespace framework::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using QVCommon::QVRaycastCamera;
using QVCommon::QVRaycaster;
using QVCommon::QVRaycastHit;
using QVCommon::QVRaycastMode;
using QVCommon::QVRaycastReceiver;
using Strings = std::vector<std::string>;

// The screen pixel of a world point seen by a camera at the origin with size 5 on 1280x720: 72 pixels a unit.
Vector2 Pixel(float x, float y) {
    // Size 5 is half the view's height, so 720 / 10 = 72 pixels a unit, and the origin falls in
    // the middle of the screen. Pixel(1, 0.5) is {712, 396}.
    return {640.0f + 72.0f * x, 360.0f + 72.0f * y};
}

class RaycastDispatch : public InputFixture {
protected:
    void Hear(QVRaycastReceiver& receiver) {
        // The handlers keep a copy of the name, so they do not depend on the receiver to tell who
        // spoke.
        std::string name = receiver.Name();
        receiver.OnTouch.Add(nullptr, [this, name](QVRaycastHit hit) { Note(name, "touch", hit); });
        receiver.OnTouching.Add(nullptr, [this, name](QVRaycastHit hit) { Note(name, "touching", hit); });
        receiver.OnRelease.Add(nullptr, [this, name](QVRaycastHit hit) { Note(name, "release", hit); });
        receiver.OnTouchAndRelease.Add(nullptr, [this, name](QVRaycastHit hit) { Note(name, "tap", hit); });
    }
    void Note(const std::string& name, const char* event, const QVRaycastHit& hit) {
        log.push_back(name + "." + event);
        hits.push_back(hit);
    }

    QVRaycastCamera& MakeCamera(const char* name, float depth, QVRaycastMode mode, uint32_t mask = 0xFFFFFFFFu) {
        engine::Entity& entity = engine::Entity::Create(name);
        // Targets lie at z = 0, so the camera has to stand back from them to have them in view.
        entity.GetTransform().SetPosition({0, 0, -10});
        QVRaycastCamera& camera = entity.AddComponent<QVRaycastCamera>();
        // No camera is added by hand: it comes with the raycast camera, so this lookup must follow
        // that line.
        entity.GetComponent<engine::Camera>()->SetDepth(depth);
        camera.raycastMode = mode;
        camera.mask = mask;
        return camera;
    }
    // layer and order feed the sorting proxy, while physicsLayer is what a camera's mask selects.
    // The two kinds of layer are independent of each other.
    QVRaycastReceiver& MakeTarget(const char* name, Vector2 centre, Vector2 size, int layer = 0, int order = 0,
                                  int physicsLayer = 0) {
        engine::Entity& entity = engine::Entity::Create(name);
        entity.SetLayer(physicsLayer);
        entity.GetTransform().SetPosition({centre.x, centre.y, 0});
        // The collider goes on before the receiver, which logs an error when it is made on an
        // entity without one.
        entity.AddComponent<engine::BoxCollider2D>().SetSize(size);
        auto& proxy = entity.AddComponent<FixtureSortingOrder>();
        proxy.layer = layer;
        proxy.order = order;
        QVRaycastReceiver& receiver = entity.AddComponent<QVRaycastReceiver>();
        Hear(receiver);
        return receiver;
    }

    Strings log;
    // Runs parallel to log until a test clears log alone. After that the indexes no longer match,
    // so look at hits before the first clear.
    std::vector<QVRaycastHit> hits;
};

TEST_F(RaycastDispatch, InTheFixtureSceneATapReachesOnlyTheFrontTargetAndATapOnUiReachesNeither) {
    // Mounted content is not part of what the fixture resets. The test therefore drops old mounts
    // before it adds its own, and drops that one again at the end.
    engine::Content::UnmountAll();
    engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/content");
    engine::InstallContentLayer();
    engine::SceneManager::Load("scenes/TouchTargets");
    Frame();
    Frame();
    engine::Scene& scene = engine::SceneManager::Active();
    // Stops here if another scene is active, since the lookups below use what Find returns without
    // a check.
    ASSERT_EQ(scene.Name(), "TouchTargets");
    for (const char* name : {"Back", "Front"})
        Hear(*scene.Find(name)->GetComponent<QVRaycastReceiver>());

    Tap(0, Pixel(0, 0));
    EXPECT_EQ(log, (Strings{"Front.touch", "Front.release", "Front.tap"}));
    log.clear();
    Tap(0, Pixel(1, 0.5f));
    EXPECT_EQ(log, Strings{}) << "the panel covers both targets there";
    // Still inside the back target but beyond the edge of the front one, which shows that the back
    // one does listen.
    Tap(0, Pixel(-1.5f, 0));
    EXPECT_EQ(log, (Strings{"Back.touch", "Back.release", "Back.tap"})) << "where only the back one lies";
    engine::Content::UnmountAll();
}

TEST_F(RaycastDispatch, AFingerThatSlidesFromOneTargetToAnotherFeedsTheSecondButTapsNeither) {
    MakeCamera("Camera", 0, QVRaycastMode::Raycast2D);
    QVRaycastReceiver& a = MakeTarget("A", {-2, 0}, {2, 2});
    MakeTarget("B", {2, 0}, {2, 2});
    Frame();
    Down(0, Pixel(-2, 0));
    QVCommon::QVTouch* touch = QVCommon::QVInput::GetTouch(0);
    EXPECT_EQ(touch->raycastReceiver, engine::Ref<QVRaycastReceiver>(&a)) << "the touch remembers where it began";
    Frame();
    // The touching event goes to whatever lies under the finger now, so B hears it without ever
    // having had a touch.
    Move(0, Pixel(2, 0));
    // B gets the release, but a tap also needs the touch to have begun on the same receiver. A,
    // where it began, hears nothing more.
    Up(0, Pixel(2, 0));
    EXPECT_EQ(log, (Strings{"A.touch", "A.touching", "B.touching", "B.release"}));
    EXPECT_NEAR(hits[0].worldPosition.x, -2.0f, 1e-4f);
    EXPECT_EQ(hits[0].worldPosition.z, 0.0f);

    log.clear();
    Down(0, Pixel(-2, 0));
    // A cancelled end is passed on as one more touching event, so neither release nor tap follows.
    Up(0, Pixel(-2, 0), true);
    EXPECT_EQ(log, (Strings{"A.touch", "A.touching"})) << "a cancelled touch is no release";
}

TEST_F(RaycastDispatch, TheDeepestCameraThatHitsAReceiverTakesTheTouchAndUiBlocksOnlyCamerasThatSaySo) {
    // Each camera sees one physics layer; both targets lie under the finger.
    QVRaycastCamera& low = MakeCamera("Low", 0, QVRaycastMode::Raycast2D, 1u << 8);
    MakeCamera("High", 5, QVRaycastMode::Raycast2D, 1u << 9);
    MakeTarget("Seen by low", {0, 0}, {2, 2}, 0, 0, 8);
    QVRaycastReceiver& high = MakeTarget("Seen by high", {0, 0}, {2, 2}, 0, 0, 9);
    Frame();
    Tap(0, Pixel(0, 0));
    EXPECT_EQ(log, (Strings{"Seen by high.touch", "Seen by high.release", "Seen by high.tap"}));
    // The list is kept with the highest depth first, although this camera was made second.
    EXPECT_EQ(QVRaycaster::RaycastCameraList.front()->Name(), "High");

    // A disabled receiver still ends the walk, and raises nothing.
    log.clear();
    // The camera in front still hits the collider, and that hit settles the touch, so the lower
    // camera is not asked.
    high.SetEnabled(false);
    Tap(0, Pixel(0, 0));
    EXPECT_EQ(log, Strings{});

    // Over UI, only a camera that is not blocked by it sees the touch.
    high.SetEnabled(true);
    engine::Entity& canvas = engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
    canvas.AddComponent<engine::Canvas>();
    engine::Entity& panel = engine::Entity::Create("Panel", &canvas, &engine::Registry::Of<engine::RectTransform>());
    // 100 pixels square in the middle of the canvas, enough to lie under the tap.
    dynamic_cast<engine::RectTransform&>(panel.GetTransform()).SetSizeDelta({100, 100});
    panel.AddComponent<engine::Image>();
    // The higher camera keeps its default and is blocked by the panel, so the touch falls through
    // to this one.
    low.blockedByUI = false;
    Tap(0, Pixel(0, 0));
    EXPECT_EQ(log, (Strings{"Seen by low.touch", "Seen by low.release", "Seen by low.tap"}));
}

TEST_F(RaycastDispatch, SortedHitsGoByLayerThenOrderThenNearnessOfTheObjectsOrigin) {
    struct Case {
        const char* name;
        int layerA, orderA;
        Vector2 centreA;
        int layerB, orderB;
        Vector2 centreB;
        const char* winner;
    };
    // Nearness is measured from the touched point to the object's origin, here along x: 0.2 beats
    // 0.5 and 0.1 beats 0.6. The boxes reach 1.5 units to each side, so both targets are hit in
    // every case.
    const Case cases[] = {
        {"a higher layer wins whatever the order", 2, -50, {0, 0}, 1, 50, {0, 0}, "A"},
        {"on one layer the higher order wins", 1, 3, {0, 0}, 1, 4, {0, 0}, "B"},
        {"then the nearer origin wins", 1, 3, {0.5f, 0}, 1, 3, {0.2f, 0}, "B"},
        {"then the nearer origin wins, either way round", 1, 3, {0.1f, 0}, 1, 3, {-0.6f, 0}, "A"},
    };
    for (const Case& c : cases) {
        // Every case needs an empty runtime, or the targets of the case before would take part.
        // The framework calls SetUp and TearDown around the loop as well, so both have to bear
        // being run twice in a row.
        SetUp();
        log.clear();
        MakeCamera("Camera", 0, QVRaycastMode::Raycast2DSorted);
        MakeTarget("A", c.centreA, {3, 3}, c.layerA, c.orderA);
        MakeTarget("B", c.centreB, {3, 3}, c.layerB, c.orderB);
        Frame();
        Down(0, Pixel(0, 0));
        // Has to be fatal, since front on an empty log is undefined.
        ASSERT_FALSE(log.empty()) << c.name;
        EXPECT_EQ(log.front(), std::string(c.winner) + ".touch") << c.name;
        TearDown();
    }
}

// What each collider's entity offers a touch is remembered between touches; a receiver or a sorting order taken away
// or added is heard at the next touch all the same.
TEST_F(RaycastDispatch, ASortedTouchHearsOfReceiversAndOrdersAddedAndTakenAway) {
    MakeCamera("Camera", 0, QVRaycastMode::Raycast2DSorted);
    QVRaycastReceiver& front = MakeTarget("Front", {0, 0}, {3, 3}, 1, 5);
    MakeTarget("Back", {0, 0}, {3, 3}, 1, 2);
    // Fetched now because the receiver is destroyed below, and its reference cannot be used after
    // that.
    engine::Entity& entity = front.GetEntity();
    Frame();
    auto winner = [&] {
        // Clears and taps anew for each question. The first entry names the winner, because a
        // touch comes before its release and tap.
        log.clear();
        Tap(0, Pixel(0, 0));
        return log.empty() ? std::string("nobody") : log.front();
    };
    EXPECT_EQ(winner(), "Front.touch");
    // Only the receiver goes. The collider and the sorting order stay, so the ray still hits this
    // entity.
    engine::Runtime::DestroyImmediate(front);
    EXPECT_EQ(winner(), "Back.touch") << "without its receiver the front one hides nothing";
    // The new receiver has no handlers yet; without Hear it would win the touch and the log would
    // stay empty.
    Hear(entity.AddComponent<QVRaycastReceiver>());
    EXPECT_EQ(winner(), "Front.touch") << "a new receiver";
    engine::Runtime::DestroyImmediate(*entity.GetComponent<FixtureSortingOrder>());
    entity.AddComponent<FixtureSortingOrder>().order = 1;
    // Without this the layer would be 0 and the target would lose on layer alone. On the shared
    // layer 1 it is order 1 against 2 that decides.
    entity.GetComponent<FixtureSortingOrder>()->layer = 1;
    EXPECT_EQ(winner(), "Back.touch") << "a new, lower order";
}

TEST_F(RaycastDispatch, HitsWithoutASortingOrderAreReportedAndStillSortSafely) {
    MakeCamera("Camera", 0, QVRaycastMode::Raycast2DSorted);
    for (int i = 0; i < 6; ++i) {
        // The origins run from x = 0 to 0.5 and the boxes reach 1.5 to each side, so all six lie
        // under the finger.
        QVRaycastReceiver& target = MakeTarget("T", {0.1f * i, 0}, {3, 3}, i % 3, i);
        // Every other one has no sorting order, so the comparer is no ordering at all.
        if (i % 2) engine::Runtime::DestroyImmediate(*target.GetComponent<FixtureSortingOrder>());
    }
    Frame();
    int errors = 0;
    int listener = engine::Log::AddListener([&](const engine::LogMessage& message) {
        if (message.text == "Raycast receiver: T doesn't implement IQVRaycastReceiverSortingProxy.") ++errors;
    });
    Down(0, Pixel(0, 0));
    engine::Log::RemoveListener(listener);
    // The number of messages depends on how the sort compares its items, so only their presence is
    // checked.
    EXPECT_GT(errors, 0);
    // All targets share a name, so the check is that exactly one of them is touched, whichever it
    // is.
    EXPECT_EQ(log, (Strings{"T.touch"}));
}

TEST_F(RaycastDispatch, AReceiverWithoutAColliderSaysSoWhenItIsMade) {
    std::vector<std::string> errors;
    int listener = engine::Log::AddListener([&](const engine::LogMessage& message) {
        if (message.level == engine::LogLevel::Error) errors.emplace_back(message.text);
    });
    // The message comes while the component is being added; no frame is run.
    engine::Entity::Create("Sign").AddComponent<QVRaycastReceiver>();
    // The listener writes to a local vector, so it must be gone before the test returns.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(errors, (Strings{"Raycast receiver: Sign needs a collider"}));
}

TEST_F(RaycastDispatch, ATouchEndedWhileItStillBeganReachesItsReceiverAsATouch) {
    MakeCamera("Camera", 0, QVRaycastMode::Raycast2D);
    QVRaycastReceiver& target = MakeTarget("A", {0, 0}, {2, 2});
    int endingTouches = 0;
    target.OnTouch.Add(nullptr, [&](QVRaycastHit hit) {
        // The phase alone cannot tell the two touches apart, as both are in Began. IsEnding is
        // true only for the one raised by the touch-up.
        if (QVCommon::QVInput::IsEnding(*hit.touch)) ++endingTouches;
    });
    Frame();
    for (bool pause : {true, false}) {
        log.clear();
        endingTouches = 0;
        Down(0, Pixel(0, 0));
        if (pause) {
            engine::Runtime::SetPaused(true);
            engine::Runtime::SetPaused(false);
        } else {
            Input().DisableInput();
            Input().EnableInput();
        }
        // The touch-up of a record still in Began is dispatched as a touch; the drag is the one that refuses it.
        EXPECT_EQ(log, (Strings{"A.touch", "A.touch"})) << (pause ? "paused" : "input turned off");
        EXPECT_EQ(endingTouches, 1);
        EXPECT_EQ(QVCommon::QVInput::TouchCount(), 0);
        // The host still holds the finger after the pause or the switch-off. Lifting it lets the
        // next round's Down begin a new touch.
        Up(0, Pixel(0, 0));
    }
}

TEST_F(RaycastDispatch, ATouchDownIsCastOnceAndRememberedUntilItsTouchUp) {
    QVCommon::QVTouch early;
    early.fingerId = 4;
    // The same finger id is cast with success further down, so this refusal must not stand in the
    // way of a later touch.
    EXPECT_FALSE(QVRaycaster::ProcessTouchDown(early)) << "nothing listens yet";
    MakeCamera("Camera", 0, QVRaycastMode::Raycast2D);
    MakeTarget("A", {0, 0}, {2, 2});
    Frame();
    // A component that hears the touch-down before the dispatcher asks for it.
    bool reached = false;
    Input().OnTouchDown.Add(nullptr, [&](QVCommon::QVTouch& touch) {
        // The cast itself raises the touch on the receiver. The finger's id is then remembered,
        // which is how the dispatcher knows that its turn is already done.
        if (touch.fingerId == 4) reached = QVRaycaster::ProcessTouchDown(touch);
    });
    Down(4, Pixel(0, 0));
    EXPECT_TRUE(reached);
    EXPECT_EQ(log, (Strings{"A.touch"})) << "the dispatcher's own handler does not cast it again";
    Up(4, Pixel(0, 0));
    // If the id stayed behind, the next touch of the same finger would be taken for one that was
    // already cast.
    EXPECT_FALSE(QVRaycaster::ProcessedTouchDown.contains(4));
}

} // namespace
} // namespace framework::test
