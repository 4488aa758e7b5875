/*
 * Plays touch scripts through the player's driver instead of calling the host input directly, so
 * that scene loading, UI, raycasts and gestures work together. SetUp starts the driver on the
 * fixture content, a test hooks receivers or gestures, and Play runs a script to its end before
 * the log is compared. When a script fails, the driver's own failure text becomes the test
 * message.
 */
#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "framework/input/gestures/QVGestureRecognizer.h"
#include "framework/input/gestures/QVPinch.h"
#include "framework/input/gestures/QVTwist.h"
#include "framework/input/raycast/QVRaycastReceiver.h"
#include "play/Driver.h"
#include "support/SourceFolder.h"

namespace framework::test {
namespace {

using namespace QVCommon;
using Strings = std::vector<std::string>;

/// The fixture scene of two overlapping targets under a panel, played through the driver as a player would.
class PlayedTouches : public ::testing::Test {
protected:
    void SetUp() override {
        play::DriverOptions options;
        options.ContentFolders = {{::test::SourceFolder() + "/tests/fixtures/content"}};
        options.Start = [](const std::string&) { engine::SceneManager::Load("scenes/TouchTargets"); };
        options.Out = &out;
        driver = std::make_unique<play::Driver>(options);
        driver->Start();
        // Gives the scene time to run before a test looks anything up in it. A fatal failure here
        // makes the framework skip the test body, so no test runs without its scene.
        ASSERT_TRUE(driver->RunText("wait 0.1s\n", "touches.play", "")) << driver->Failure();
    }
    // The gestures sit in a static list that outlives the driver, and their callbacks point at
    // locals of the test.
    void TearDown() override { QVGestureRecognizer::RemoveAllGestures(); }
    bool Play(const std::string& script) { return driver->RunText(script, "touches.play", ""); }

    // Declared before the driver, which holds its address, and therefore destroyed after it.
    std::ostringstream out;
    std::unique_ptr<play::Driver> driver;
};

TEST_F(PlayedTouches, ATapOnOverlappingTargetsReachesOnlyTheFrontOneAndATapOnUiReachesNeither) {
    Strings log;
    for (const char* name : {"Back", "Front"}) {
        auto receiver = engine::SceneManager::Active().Find(name)->GetComponent<QVRaycastReceiver>();
        // Copied into each handler, since this string ends with the loop round while the handlers
        // stay on the receiver.
        std::string who = name;
        receiver->OnTouch.Add(nullptr, [&log, who](QVRaycastHit) { log.push_back(who + ".touch"); });
        receiver->OnTouchAndRelease.Add(nullptr, [&log, who](QVRaycastHit) { log.push_back(who + ".tap"); });
    }
    ASSERT_TRUE(Play("tap Front\n")) << driver->Failure();
    // The order matters as well: the touch is raised at the press and the tap at the release.
    EXPECT_EQ(log, (Strings{"Front.touch", "Front.tap"}));
    log.clear();
    ASSERT_TRUE(Play("tap Panel\n")) << driver->Failure();
    EXPECT_EQ(log, Strings{});
}

TEST_F(PlayedTouches, TwoFingersPinchAndTwist) {
    auto pinch = std::make_shared<QVPinch>(0.5f);
    auto twist = std::make_shared<QVTwist>(10.0f);
    QVGestureRecognizer::AddGesture(pinch);
    QVGestureRecognizer::AddGesture(twist);
    Strings log;
    // Both start at zero, so a pinch or twist that never reports fails the checks below.
    float scale = 0.0f, angle = 0.0f;
    pinch->OnPinchStart.Add(nullptr, [&](QVPinchResult) { log.push_back("pinch start"); });
    pinch->OnPinch.Add(nullptr, [&](QVPinchResult r) { scale = r.accumulatedScale; });
    pinch->OnPinchEnd.Add(nullptr, [&](QVPinchResult) { log.push_back("pinch end"); });
    twist->OnTwistStart.Add(nullptr, [&](QVTwistResult) { log.push_back("twist start"); });
    twist->OnTwist.Add(nullptr, [&](QVTwistResult r) { angle = r.accumulatedAngle; });
    twist->OnTwistEnd.Add(nullptr, [&](QVTwistResult) { log.push_back("twist end"); });

    // Apart along a line, then the second finger swings a quarter turn about the first at twice the distance, a step a
    // frame.
    ASSERT_TRUE(Play("press 300,200 0\n"
                     "press 400,200 1\n"
                     "move 500,200 1\n"
                     "wait 0.1s\n"))
        << driver->Failure();
    EXPECT_EQ(log, (Strings{"pinch start"}));
    EXPECT_NEAR(scale, 1.0f, 1e-4f);
    // It starts 15 degrees round, so it has twisted 75 degrees by the end.
    ASSERT_TRUE(Play("move 493,252 1\n"
                     "move 473,300 1\n"
                     "move 441,341 1\n"
                     "move 400,373 1\n"
                     "move 352,393 1\n"
                     "move 300,400 1\n"
                     "wait 0.1s\n"
                     "release 1\n"
                     "release 0\n"))
        << driver->Failure();
    // Each gesture ends once although two fingers are released, and the ends come in the order in
    // which the gestures were added.
    EXPECT_EQ(log, (Strings{"pinch start", "twist start", "pinch end", "twist end"}));
    // The sign depends on which way the script's y axis runs, so only the size of the angle is
    // checked.
    EXPECT_NEAR(std::abs(angle), 75.0f, 0.5f);
    EXPECT_NEAR(scale, 1.0f, 0.01f) << "the fingers kept their distance while they twisted";
}

} // namespace
} // namespace framework::test
