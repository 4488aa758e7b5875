/*
 * Plays scripted pointer input against a crate in a loaded scene and checks what its drag
 * component reports and where the crate ends up. SetUp starts the driver, waits for the scene and
 * hooks handlers that log starts and ends and count the moves between them. The tests then run
 * script text in stages and compare the log, the crate's position and the drag manager's list
 * between stages.
 */
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/drag/QVDrag2D.h"
#include "framework/drag/QVDragManager.h"
#include "play/Driver.h"
#include "support/SourceFolder.h"

namespace framework::test {
namespace {

using namespace QVCommon;
using Strings = std::vector<std::string>;

/// The fixture scene of a crate on a table, played through the driver as a player would. The driver's screen reports
/// no density, so a centimetre is 160 / 2.54 = 63 pixels; the camera shows 72 pixels a unit round the centre.
class PlayedDrag : public ::testing::Test {
protected:
    void SetUp() override {
        play::DriverOptions options;
        options.ContentFolders = {{::test::SourceFolder() + "/tests/fixtures/content"}};
        options.Start = [](const std::string&) { engine::SceneManager::Load("scenes/DragTargets"); };
        options.Out = &out;
        driver = std::make_unique<play::Driver>(options);
        driver->Start();
        // The crate is looked up only after this short wait, when the scene requested by Start is
        // active.
        ASSERT_TRUE(Play("wait 0.1s\n")) << driver->Failure();
        drag = engine::SceneManager::Active().Find("Crate")->GetComponent<QVDrag2D>().Get();
        ASSERT_NE(drag, nullptr);
        drag->OnDragStart.Add(nullptr, [this](QVDrag&) { log.push_back("start"); });
        drag->OnDragging.Add(nullptr, [this](QVDrag&) { ++dragging; });
        drag->OnDragEnd.Add(nullptr, [this](QVDrag&) { log.push_back("end"); });
    }
    bool Play(const std::string& script) { return driver->RunText(script, "drag.play", ""); }
    engine::Vector3 Crate() const { return drag->MyTransform().Position(); }
    // True while the drag manager still holds this drag in its update list; a finished drag must
    // have left it.
    bool Listed() const {
        const auto& list = QVDragManager::Instance().ListQVUpdate();
        return std::find(list.begin(), list.end(), engine::Ref<QVDrag>(drag)) != list.end();
    }

    // The driver is given this stream's address, so the stream is declared before the driver and
    // destroyed after it.
    std::ostringstream out;
    std::unique_ptr<play::Driver> driver;
    QVDrag2D* drag = nullptr;
    Strings log;
    int dragging = 0;
};

TEST_F(PlayedDrag, StartsAfterItsThresholdFollowsStopsAtTheTablesEdgeAndEndsOnce) {
    ASSERT_TRUE(Play("press Crate\n"
                     "move 660,360\n"))
        << driver->Failure();
    EXPECT_EQ(log, Strings{}) << "20 pixels are less than half a centimetre";
    EXPECT_EQ(Crate(), engine::Vector3::Zero());
    // 36 pixels from the press exceed half a centimetre (31.5), so the drag starts. The pointer
    // then rests 72 pixels right and 36 up, which at 72 pixels a unit is (1, 0.5), counted from
    // the press and not from where the threshold was crossed.
    ASSERT_TRUE(Play("move 676,360\n"
                     "move 712,396\n"
                     "wait 0.1s\n"))
        << driver->Failure();
    EXPECT_EQ(log, Strings{"start"});
    EXPECT_NEAR(Crate().x, 1.0f, 1e-3f);
    EXPECT_NEAR(Crate().y, 0.5f, 1e-3f);
    // Unclamped, the pointer would take the crate to about (6.4, 3.3); half the table's size stops
    // it at (3, 2).
    ASSERT_TRUE(Play("move 1100,600\n"
                     "wait 0.1s\n"
                     "release\n"
                     "wait 0.1s\n"))
        << driver->Failure();
    EXPECT_NEAR(Crate().x, 3.0f, 1e-3f) << "the table is 6 units wide";
    EXPECT_NEAR(Crate().y, 2.0f, 1e-3f) << "and 4 high";
    EXPECT_EQ(log, (Strings{"start", "end"}));
    EXPECT_GT(dragging, 0);
    EXPECT_FALSE(Listed());
}

TEST_F(PlayedDrag, APauseInMidDragEndsItOnceAndLeavesTheCrateWhereItWas) {
    ASSERT_TRUE(Play("press Crate\n"
                     "move 712,360\n"
                     "move 748,360\n"))
        << driver->Failure();
    ASSERT_EQ(log, Strings{"start"});
    engine::Vector3 before = Crate();
    // The button is still down when the pause comes, so the end must come from the pause itself,
    // and no later frame may move the crate.
    ASSERT_TRUE(Play("away 10m\n"
                     "wait 0.5s\n"))
        << driver->Failure();
    EXPECT_EQ(log, (Strings{"start", "end"}));
    EXPECT_EQ(Crate(), before);
    EXPECT_FALSE(Listed());
    EXPECT_EQ(drag->State(), QVDrag::DragState::Idle);
    ASSERT_TRUE(Play("drag Crate 640,300\n"
                     "wait 0.1s\n"))
        << driver->Failure();
    EXPECT_EQ(log, (Strings{"start", "end", "start", "end"})) << "the crate is dragged again after the pause";
}

} // namespace
} // namespace framework::test
