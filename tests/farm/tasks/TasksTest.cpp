/*
 * Runs item and keyed tasks from start to completion, then the table that chains them, on a scene
 * made in code. A task owns an adapter that holds its progress; game events reach the adapter, the
 * panel shows the progress, and a tap on the panel reports a complete task through the callback
 * given to StartTask. The finished keys, the panel and the task table are shared between tests, so
 * the fixture clears the keys and resets the runtime on both sides of each test.
 */
#include <gtest/gtest.h>
#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "farm/tasks/TaskCollectItem.h"
#include "farm/tasks/TaskFinishKey.h"
#include "farm/tasks/TaskHolders.h"
#include "farm/tasks/TaskLut.h"
#include "farm/tasks/TaskManager.h"
#include "farm/tasks/TaskMessageCenter.h"
#include "farm/tasks/UITaskView.h"
#include "support/LogLines.h"
#include "support/SourceFolder.h"

namespace MyGame::Tasks {
namespace {

/// Tasks made in code on a bare scene, whose task panel is made on first use; the log is kept.
class TasksTest : public ::testing::Test {
protected:
    // The runtime is reset first, because the scene created next has to belong to the fresh one.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
        engine::SceneManager::Create("Tasks", engine::LoadMode::Single);
        FinishedEventManager::Clear();
        _log.emplace();
    }
    void TearDown() override {
        _log.reset();
        FinishedEventManager::Clear();
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, true);
    }

    // The last part of the asset path serves as the task's name: Task("Carrots") gets the path
    // tables/tasks/Carrots, and its save data then reads "Carrots".
    template <class T>
    static std::shared_ptr<T> Task(const std::string& name) {
        auto task = std::make_shared<T>();
        engine::ResourceAccess::SetPath(*task, "tables/tasks/" + name);
        return task;
    }
    static UITaskView& Panel() { return *UITaskView::Instance(); }
    bool Logged(const std::string& text) const { return _log->Has(text); }

    // Optional, so that the log is kept from the end of SetUp to the start of TearDown and not for
    // the fixture's whole life.
    std::optional<::test::LogLines> _log;
};

TEST_F(TasksTest, AnItemTaskCountsItsOwnItemUpToTheTargetAndIgnoresTheRest) {
    auto task = Task<TaskCollectItem>("Carrots");
    task->Set("Carrot", 5);
    task->TaskDescription = "Harvest five carrots";
    auto& adapter = static_cast<TaskCollectItemAdapter&>(task->TaskAdapter());
    // Progress lives in the adapter, so a second adapter for the same task would start again from
    // nothing.
    EXPECT_EQ(&adapter, &task->TaskAdapter()) << "made once";
    int done = 0;
    adapter.StartTask([&] { ++done; }, true);
    EXPECT_EQ(Panel().ProgressText(), "0/5");
    EXPECT_EQ(Panel().Description(), "Harvest five carrots");

    adapter.OnGetItem("Carrot", 3);
    adapter.OnGetItem("Tomato", 9);
    EXPECT_EQ(Panel().ProgressText(), "3/5");
    Panel().OnButtonClicked();
    EXPECT_EQ(done, 0) << "a tap before the target does nothing";

    // The count goes from 3 to 7, past the target of 5. The panel caps its text at 5/5 while
    // CurrentCount keeps the 7, and the further carrot below leaves it there.
    adapter.OnGetItem("Carrot", 4);
    EXPECT_EQ(Panel().ProgressText(), "5/5");
    EXPECT_EQ(Panel().Description(), TaskCollectItemAdapter::CompletedText);
    adapter.OnGetItem("Carrot", 1);
    EXPECT_EQ(adapter.CurrentCount(), 7) << "a complete task takes no more";

    // The first tap runs the callback and the second must not, or one task would be reported
    // twice.
    Panel().OnButtonClicked();
    Panel().OnButtonClicked();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(adapter.GetSaveData().CurrentTaskName, "Carrots");
    EXPECT_EQ(adapter.GetSaveData().TaskType, "CurrentTask");
}

TEST_F(TasksTest, APausedTaskNeverReportsCompletion) {
    auto task = Task<TaskCollectItem>("One");
    task->Set("Corn", 1);
    auto& adapter = static_cast<TaskCollectItemAdapter&>(task->TaskAdapter());
    int done = 0;
    adapter.StartTask([&] { ++done; }, false);
    adapter.OnGetItem("Corn", 1);
    // The count already stands at 1 of 1, so the pause is all that keeps the tap from reporting.
    adapter.PauseTask();
    Panel().OnButtonClicked();
    EXPECT_EQ(done, 0);
}

TEST_F(TasksTest, AKeyedTaskFinishesOnceItsKeyIsRecordedAndThePanelIsTapped) {
    auto task = Task<TaskFinishKey>("Gate");
    task->Set("Land2");
    int done = 0;
    task->TaskAdapter().StartTask([&] { ++done; }, true);
    // Another land's key leaves the task open, so the tap has nothing to report.
    TaskMessageCenter::FinishLandUnlockKey("Land1");
    Panel().OnButtonClicked();
    EXPECT_EQ(done, 0);
    // Recording the key completes the task, but the callback still waits for a tap; of the two
    // taps below only the first counts.
    TaskMessageCenter::FinishLandUnlockKey("Land2");
    EXPECT_TRUE(task->TaskAdapter().HasCompleted());
    Panel().OnButtonClicked();
    Panel().OnButtonClicked();
    EXPECT_EQ(done, 1);
}

TEST_F(TasksTest, TheChainNamesTheNextTaskAndLogsTheEnds) {
    TaskLut lut;
    auto first = Task<TaskCollectItem>("First");
    auto second = Task<TaskFinishKey>("Second");
    // The order of this list is the chain: the task after First is the one stored behind it.
    lut.MutableTasks() = {engine::Asset<TaskBase>(first), engine::Asset<TaskBase>(second)};
    EXPECT_EQ(lut.GetNextTask("First").Get(), second.get());
    EXPECT_FALSE(lut.GetNextTask("Second"));
    EXPECT_TRUE(Logged("Task Second is the last task"));
    // An unknown name gives the same empty result as the last task, so only the log line tells the
    // two apart.
    EXPECT_FALSE(lut.GetNextTask("Third"));
    EXPECT_TRUE(Logged("Task Third not found"));
}

TEST_F(TasksTest, TheWorldChainWalksTheAuthoredTableInOrder) {
    // Only the test's own tables stay mounted, and the table singleton is dropped afterwards so
    // that its next use starts from this content.
    engine::Content::UnmountAll();
    engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/farm/tasks");
    engine::InstallContentLayer();
    TaskLut::DestroySingleton();
    WorldTaskHolder& holder = engine::Entity::Create("World").AddComponent<WorldTaskHolder>();
    holder.StartTask();
    engine::Ref<TaskManager> manager = TaskManager::Instance();
    ASSERT_TRUE(manager && manager->CurrentTask());
    EXPECT_EQ(manager->CurrentTask()->Name(), "HarvestCarrots");
    EXPECT_EQ(Panel().Description(), "Harvest two carrots");

    // The cast is to a reference, so a first task of another kind throws and fails the test here.
    auto& harvest = dynamic_cast<TaskCollectItemAdapter&>(manager->CurrentTask()->TaskAdapter());
    harvest.OnGetItem("Carrot", 2);
    Panel().OnButtonClicked();
    EXPECT_EQ(manager->CurrentTask()->Name(), "OpenGate");

    // The key is marked as finished directly, without TaskMessageCenter; the tap that follows
    // completes OpenGate and moves the chain on to its end.
    FinishedEventManager::MarkFinished("Gate");
    Panel().OnButtonClicked();
    EXPECT_TRUE(Logged("Task OpenGate is the last task")) << "the chain ends after the last";
    // Dropped again so that no later test finds this authored table in place.
    TaskLut::DestroySingleton();
}

} // namespace
} // namespace MyGame::Tasks
