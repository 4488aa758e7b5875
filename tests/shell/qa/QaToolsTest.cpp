/*
 * Exercises the runtime inspector, its button, the in-game console and the frame-rate monitor on
 * live entities. The inspector and console are singletons switched by static toggles, so TearDown
 * turns both off before the base fixture goes. Switching the console off takes a frame to remove
 * its instance, which is why a frame is run before its absence is checked.
 */
#include "../rating/ShellPageFixture.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "shell/qa/FpsMonitor.h"
#include "shell/qa/InGameConsoleManager.h"
#include "shell/qa/RuntimeInspectorButton.h"
#include "shell/qa/RuntimeInspectorManager.h"

namespace JX::Shell::PageTest {
namespace {

/// The testers' tools from their shipped templates, over a small scene: a yard with a cottage in it, and the sky.
class QaToolsTest : public ShellPageFixture {
protected:
    void SetUp() override {
        ShellPageFixture::SetUp();
        yard = &engine::Entity::Create("Yard");
        cottage = &engine::Entity::Create("Cottage", yard);
        // Values such as -3.3 have no exact float form: widened to double it is about -3.29999995,
        // so a printer that widens first would show the long digits.
        cottage->GetTransform().SetLocalPosition({-3.3f, -2.45f, 0.0f});
        cottage->GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
        engine::Entity::Create("Sky");
    }
    void TearDown() override {
        InGameConsoleManager::ToggleConsole(false);
        RuntimeInspectorManager::ToggleRuntimeInspector(false);
        ShellPageFixture::TearDown();
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    engine::Entity* yard = nullptr;
    engine::Entity* cottage = nullptr;
};

TEST_F(QaToolsTest, TheInspectorWalksTheObjectsAndShowsTheirFieldsReadably) {
    RuntimeInspectorManager::ToggleRuntimeInspector(true);
    RuntimeInspectorManager& inspector = *RuntimeInspectorManager::Instance();
    inspector.Select(yard);
    // Into moves to the child, Up returns to the parent, and Next steps among siblings, here from
    // Yard to Sky at the top level.
    inspector.Into();
    ASSERT_EQ(inspector.Selected(), cottage);
    // Single-precision numbers in their short form, not as the doubles they widen to.
    std::vector<std::string> lines = RuntimeInspectorManager::Describe(*cottage);
    EXPECT_TRUE(Has(lines, "  position = [-3.3, -2.45, 0]")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has(lines, "  scale = [0.8, 0.8, 1]"));
    inspector.Up();
    EXPECT_EQ(inspector.Selected(), yard);
    inspector.Next(1);
    EXPECT_EQ(inspector.Selected()->Name(), "Sky");

    // A reference shows the path of what it points at; the page shows the chosen object's path.
    std::vector<std::string> own = RuntimeInspectorManager::Describe(inspector.GetEntity());
    auto path = std::find_if(own.begin(), own.end(), [](const std::string& l) { return l.starts_with("  _path = "); });
    ASSERT_NE(path, own.end());
    EXPECT_NE(path->find("Panel/Path (engine::Text)"), std::string::npos) << *path;
    // Only the start of the text is compared, so the page may show more after the path.
    EXPECT_EQ(inspector.GetEntity().Find("Panel/Path")->GetComponent<engine::Text>()->Value().rfind("Sky", 0), 0u);
}

TEST_F(QaToolsTest, TheInspectorButtonOpensOnATapButNotAtTheEndOfADrag) {
    auto& button = engine::Entity::Create("Inspect").AddComponent<RuntimeInspectorButton>();
    engine::PointerEventData data;
    button.OnBeginDrag(data);
    data.dragging = true;
    // The click arrives before the end of the drag, and this is the order in which it must be
    // ignored. Once OnEndDrag has run and the event no longer says dragging, the same click opens
    // the inspector.
    button.OnPointerClick(data);
    EXPECT_FALSE(RuntimeInspectorManager::HasInstance());
    button.OnEndDrag(data);
    EXPECT_FALSE(button.IsDragging());
    data.dragging = false;
    button.OnPointerClick(data);
    EXPECT_TRUE(RuntimeInspectorManager::HasInstance());
}

TEST_F(QaToolsTest, TheConsoleShowsTheLogAndTheAnswersToTypedLinesAndTheToggleFlipsIt) {
    InGameConsoleManager::ToggleConsole();
    ASSERT_TRUE(InGameConsoleManager::HasInstance());
    InGameConsoleManager& console = *InGameConsoleManager::Instance();
    engine::Log::Warning("<color=#FF0000>the well</color> is dry\nsecond line");
    console.Submit("Nope 1");
    const auto& lines = console.Lines();
    ASSERT_GE(lines.size(), 3u);
    // Counting from the end keeps earlier log lines out of the check. The warning gets its [W]
    // mark, loses its colour tags and keeps only its first line; the typed line is echoed before
    // its answer.
    EXPECT_EQ(lines[lines.size() - 3], "[W] the well is dry");
    EXPECT_EQ(lines[lines.size() - 2], "> Nope 1");
    EXPECT_EQ(lines.back(), "No command is called Nope. Type help for the list.");
    for (int i = 0; i < 40; ++i)
        engine::Log::Debug("line {}", i);
    // The forty new lines overflow the limit, so the oldest are dropped and the newest stays at
    // the back.
    EXPECT_EQ(console.Lines().size(), InGameConsoleManager::MaxLines);
    EXPECT_EQ(console.Lines().back(), "line 39");

    InGameConsoleManager::ToggleConsole();
    Frames(1);
    EXPECT_FALSE(InGameConsoleManager::HasInstance());
    EXPECT_FALSE(InGameConsoleManager::IsOn());

    // A console that went with the game's objects (as at a restart) comes back on the next toggle.
    InGameConsoleManager::ToggleConsole();
    engine::Runtime::Reset();
    // With its instance gone, the toggle must make a new console rather than merely flip the
    // remembered state to off.
    InGameConsoleManager::ToggleConsole();
    EXPECT_TRUE(InGameConsoleManager::HasInstance());
}

TEST_F(QaToolsTest, TheFrameRateMonitorCountsEachHalfSecondOfFrames) {
    FpsMonitor& monitor = engine::Entity::Create("Monitor").AddComponent<FpsMonitor>();
    int shown = 0;
    // Count returns true when a figure is due, which adds 1 to the sum. Twenty-nine frames take
    // about 0.483 seconds, just short of half a second; the next 0.1 brings 0.583 and the only
    // report, 30 / 0.583, or about 51.4 frames per second.
    for (int i = 0; i < 29; ++i)
        shown += monitor.Count(1.0 / 60.0);
    shown += monitor.Count(0.1);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(monitor.FramesPerSecond(), 30.0 / (29.0 / 60.0 + 0.1), 0.01);
    // Counting starts afresh after a report, so one short frame is not enough for another.
    EXPECT_FALSE(monitor.Count(1.0 / 60.0));
}

} // namespace
} // namespace JX::Shell::PageTest
