#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/Lg.h"
#include "shell/startup/CoreStarter.h"
#include "shell/startup/UIProgressBar.h"
#include "support/SourceFolder.h"

namespace JX::Shell::StartupTest {

// What the steps and the starter did, in order.
inline std::vector<std::string> Journal;

// A step whose answers come from content; it notes its run and, when asked, completes inside it.
class Step : public RunnerBase {
public:
    // Makes the three answers settable by field name, so the FiveSteps template can give each step
    // its own.
    static void Describe(engine::Type<Step>& type) {
        type.Base<RunnerBase>()
            .Field("shouldRun", &Step::shouldRun)
            .Field("completesAtOnce", &Step::completesAtOnce)
            .Field("skipForReload", &Step::skipForReload);
    }
    bool ShouldRun(const RunnerConfig&) override { return shouldRun; }
    bool SkipForReload() const override { return skipForReload; }

    // A step for which the template sets nothing runs, completes at once and is left out of a
    // reload.
    bool shouldRun = true, completesAtOnce = true, skipForReload = true;
    // Raised once per accepted completion, so a value of 1 after two calls proves that the second
    // was ignored.
    int cleanUps = 0;

protected:
    // The "back" line is written after CompleteRunner returns. Whatever the completion sets off,
    // such as the next step's run, is therefore journalled between this step's "run" and "back".
    void OnRun() override {
        Journal.push_back("run " + Name());
        if (completesAtOnce) CompleteRunner();
        Journal.push_back("back " + Name());
    }
    void OnCompleteRunner() override { ++cleanUps; }
};

} // namespace JX::Shell::StartupTest

ENGINE_REGISTER(JX::Shell::StartupTest::Step)

namespace JX::Shell::StartupTest {
namespace {

class CoreStarterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/shell/startup");
        engine::InstallContentLayer();
        engine::SceneManager::Create("Starter", engine::LoadMode::Single);
        Journal.clear();
        CoreStarter::IsReloading = false;
        // The starter's messages go into the same Journal as the steps' own notes, which gives one
        // common order. Completion lines are cut before their cost, the ignored ones are shortened
        // to one word, and other messages are left out. Nothing is captured, since Journal is a
        // global.
        _listener = engine::Log::AddListener([](const engine::LogMessage& m) {
            std::string text(m.text);
            // Only the pipeline's own lines; the cost of a step varies.
            if (text.find("Running") != std::string::npos || text.find("SkipRunner") != std::string::npos)
                Journal.push_back(text);
            else if (auto at = text.find("▲ Complete</color>: "); at != std::string::npos)
                Journal.push_back(text.substr(0, text.find(",cost: <color=#77C677>")));
            else if (text.find("completed again") != std::string::npos)
                Journal.push_back("ignored");
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        engine::Log::SetEcho(false, true);
        CoreStarter::IsReloading = false;
        CoreStarter::DestroySingleton();
        FromBrel::Utils::Lg::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    // Only builds the starter from its template; the tests run a frame afterwards, so there is
    // time in between to change a step's answers.
    engine::Entity& Load() {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/FiveSteps"));
    }
    // The name has to be a step of the template, as neither lookup is checked for null.
    static Step& StepOf(engine::Entity& starter, const std::string& name) {
        return *starter.Find(name)->GetComponent<Step>();
    }

private:
    int _listener = 0;
};

// The journal is compared line by line as a whole, so these prefixes must match the logged text
// exactly, colour tags included.
const std::string Skip = "<color=#A4A4A5>SkipRunner ▶</color>: ";
const std::string Running = "<color=#22C677>▼ Running</color>: ";
const std::string Complete = "<color=#77C677>▲ Complete</color>: ";

TEST_F(CoreStarterTest, RunsStepsInOrderSkipsThoseThatShouldNotRunAndWaitsForEach) {
    engine::Entity& starter = Load();
    auto& bar = *starter.Find("Bar")->GetComponent<UIProgressBar>();
    engine::Runtime::Frame(1.0 / 60.0);

    // Init completes inside its own run, so Survey is passed over and Login started before Init's run returns.
    EXPECT_EQ(Journal,
              (std::vector<std::string>{Skip + "Logo", Running + "Init", "run Init", Complete + "Init", Skip + "Survey",
                                        Running + "Login", "run Login", "back Login", "back Init"}));
    // Five steps share 100 percent, 20 each, and skipped ones count too: Logo, Init, Survey and
    // Login have been taken from the queue, which makes 80.
    EXPECT_FLOAT_EQ(bar.AchievedProgress(), 80.0f);
    EXPECT_EQ(CoreStarter::Instance()->CurrentRunner(), &StepOf(starter, "Login"));

    Journal.clear();
    Step& login = StepOf(starter, "Login");
    // Login does not complete by itself; the test does it from outside, as a page's button would.
    login.CompleteRunner();
    EXPECT_EQ(Journal, (std::vector<std::string>{Complete + "Login", Running + "Load", "run Load", Complete + "Load",
                                                 "back Load"}));
    // The call that finds the queue empty takes the target one share past the end.
    EXPECT_FLOAT_EQ(bar.AchievedProgress(), 120.0f);

    // A second press on the step's button moves nothing on.
    Journal.clear();
    login.CompleteRunner();
    EXPECT_EQ(Journal, (std::vector<std::string>{"ignored"}));
    EXPECT_EQ(login.cleanUps, 1);
    EXPECT_FLOAT_EQ(bar.AchievedProgress(), 120.0f);
}

TEST_F(CoreStarterTest, ASecondCompletionWhileTheNextStepRunsIsIgnored) {
    engine::Entity& starter = Load();
    Step& init = StepOf(starter, "Init");
    Step& login = StepOf(starter, "Login");
    Step& load = StepOf(starter, "Load");
    // Has to be changed before Load is reached, since OnRun reads it. With the default, Load would
    // complete at once and there would be no running step left to disturb.
    load.completesAtOnce = false;
    engine::Runtime::Frame(1.0 / 60.0);
    login.CompleteRunner();
    ASSERT_TRUE(load.IsRunning());

    Journal.clear();
    // Both steps are finished while Load runs. Were either call accepted, it would end Load's turn
    // and move the queue on.
    init.CompleteRunner();
    login.CompleteRunner();
    EXPECT_EQ(Journal, (std::vector<std::string>{"ignored", "ignored"}));
    EXPECT_TRUE(load.IsRunning());
    // Five shares of 20: Load is the last step, and the ignored calls added nothing.
    EXPECT_FLOAT_EQ(CoreStarter::Instance()->CurrentProgress(), 100.0f);

    // The step counts again from its next run.
    load.CompleteRunner();
    EXPECT_FALSE(load.IsRunning());
    EXPECT_EQ(load.cleanUps, 1);
}

TEST_F(CoreStarterTest, AReloadRunsOnlyTheStepsKeptForIt) {
    // Set before the starter is built and run, so the whole queue is judged as a reload.
    CoreStarter::IsReloading = true;
    engine::Entity& starter = Load();
    engine::Runtime::Frame(1.0 / 60.0);
    StepOf(starter, "Login").CompleteRunner();

    // Survey stays for a reload but still answers that it should not run.
    EXPECT_EQ(Journal, (std::vector<std::string>{Skip + "Logo", Skip + "Init", Skip + "Survey", Running + "Login",
                                                 "run Login", "back Login", Complete + "Login", Running + "Load",
                                                 "run Load", Complete + "Load", "back Load"}));
}

TEST_F(CoreStarterTest, TheBarRunsTowardsItsTargetAndStopsPastTheEnd) {
    engine::Entity& bar = engine::Entity::Create("Bar");
    auto& progress = bar.AddComponent<UIProgressBar>();
    // The default speed is 100 percent a second.
    progress.SetAchievedProgress(30.0f);
    // One second in steps of 10 percent. The bar is at its target after about three frames and
    // must then stay there for the rest; one extra step is allowed, so 30 to 40 passes.
    for (int frame = 0; frame < 10; ++frame)
        engine::Runtime::Frame(0.1);
    EXPECT_NEAR(progress.CurrentPercent(), 30.0f, 10.0f + 0.01f);
    EXPECT_GE(progress.CurrentPercent(), 30.0f);

    progress.SetAchievedProgress(500.0f);
    // Three seconds would be enough for 300 percent at this speed, so only the stop at the end can
    // keep the value near 100.
    for (int frame = 0; frame < 30; ++frame)
        engine::Runtime::Frame(0.1);
    // It may pass 100 by one frame's step, then stands still.
    EXPECT_GT(progress.CurrentPercent(), 100.0f);
    EXPECT_LE(progress.CurrentPercent(), 110.0f + 0.01f);
}

TEST_F(CoreStarterTest, TheBarsLabelShowsTheWholePercentAndTheFillFollows) {
    engine::Entity& bar = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/LabelledBar"));
    auto& progress = *bar.GetComponent<UIProgressBar>();
    const engine::Text& label = *bar.Find("Percent")->GetComponent<engine::Text>();
    const engine::Image& fill = *bar.Find("Fill")->GetComponent<engine::Image>();
    // Half a percent a frame: the value passes 100.2 by part of a step and stops at 100.5.
    progress.SetAchievedProgress(57.2f);
    for (int frame = 0; frame < 400; ++frame)
        engine::Runtime::Frame(0.005);
    // In steps of 0.5 the value passes 57.2 and stops at 57.5. The label drops the fraction and
    // shows 57, while the fill keeps it as 0.575.
    EXPECT_EQ(label.Value(), "57%");
    EXPECT_NEAR(fill.FillAmount(), 0.575f, 0.001f);
    progress.SetAchievedProgress(100.2f);
    for (int frame = 0; frame < 400; ++frame)
        engine::Runtime::Frame(0.005);
    EXPECT_EQ(label.Value(), "100%");
    // The value stands at 100.5, but the fill is held at 1 and does not become 1.005.
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
}

} // namespace
} // namespace JX::Shell::StartupTest
