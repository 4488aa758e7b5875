/*
 * Exercises a ring buffer, the in-memory log entries, a stopwatch that logs a duration, and a
 * writer component that puts chosen kinds of log message into a file. A message given to Lg
 * becomes an entry there and, once a writer is placed in the scene, a line on disk if its kind is
 * tracked. Lg is a singleton, so the fixture destroys it before and after each test. The writer's
 * fixture builds on that one and adds a temporary folder and the content with the writer
 * templates.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/kernel/Lg.h"
#include "framework/kernel/LogWriter.h"
#include "framework/kernel/PersistentData.h"
#include "framework/kernel/StopwatchUtil.h"
#include "support/SourceFolder.h"

namespace JX::FromBrel::Utils {
namespace {

using engine::Entity;
using engine::Runtime;

// Copies with a range-for, so it exercises the buffer's own iteration, which runs from oldest to
// newest.
std::vector<int> Elements(const RingBuffer<int>& buffer) {
    std::vector<int> out;
    for (int value : buffer)
        out.push_back(value);
    return out;
}

TEST(RingBufferTest, KeepsTheNewestInOrderAndRefusesMisuse) {
    EXPECT_THROW(RingBuffer<int>(1), std::invalid_argument);
    RingBuffer<int> buffer(2);
    EXPECT_THROW(buffer.Last(), std::logic_error);
    buffer.Add(1);
    EXPECT_EQ(Elements(buffer), (std::vector<int>{1}));
    buffer.Add(2);
    // The capacity is 2, so this third value pushes out the oldest: {1, 2} becomes {2, 3}.
    buffer.Add(3);
    EXPECT_EQ(Elements(buffer), (std::vector<int>{2, 3}));
    EXPECT_EQ(buffer.Last(), 3);
    // Replaces the newest value in place: nothing is pushed out and the count stays at 2.
    buffer.SetLast(4);
    EXPECT_EQ(Elements(buffer), (std::vector<int>{2, 4}));

    auto enumerator = buffer.GetEnumerator();
    std::vector<int> walked;
    while (enumerator.MoveNext())
        walked.push_back(enumerator.Current());
    // After Reset the enumerator stands before the first element, so MoveNext has to succeed
    // before Current is read.
    enumerator.Reset();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 2);
    EXPECT_EQ(walked, (std::vector<int>{2, 4}));

    buffer.Clear();
    EXPECT_EQ(buffer.Count(), 0);
    // More values had been added than fit before the Clear, so this also shows that reading starts
    // at the right slot again.
    buffer.Add(9);
    EXPECT_EQ(Elements(buffer), (std::vector<int>{9}));
}

class LgTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
    }
    void TearDown() override {
        Lg::DestroySingleton();
        engine::Log::SetEcho(false, true);
        Runtime::Reset();
    }
};

TEST_F(LgTest, FoldsOnlyConsecutiveRepeatsOfOneLevel) {
    int changes = 0;
    Lg::Instance().OnLogChanged.Add(nullptr, [&] { ++changes; });
    Lg::Log("a");
    Lg::Log("a");
    Lg::Log("a");
    Lg::LogWarning("a");
    Lg::Log("b");
    Lg::Log("a");
    // A message is compared with the latest entry alone, by text and level. Three "a" become "a
    // (3)", the warning "a" differs in level, and the last "a" stands alone because "b" lies
    // between.
    EXPECT_EQ(Lg::Instance().AllLogEntries(), (std::vector<std::string>{"a (3)", "a", "b", "a"}));
    EXPECT_EQ(changes, 6) << "a folded repeat still tells the listeners";
}

TEST_F(LgTest, KeepsTheLastFiftyEntries) {
    // The number keeps the texts different; equal ones would fold into a single entry. With m0 to
    // m50 there are 51 messages, so m0 drops out.
    for (int i = 0; i < 51; ++i)
        Lg::LogError("m" + std::to_string(i));
    auto entries = Lg::Instance().AllLogEntries();
    ASSERT_EQ(entries.size(), 50u);
    EXPECT_EQ(entries.front(), "m1");
    EXPECT_EQ(entries.back(), "m50");
}

TEST_F(LgTest, ExceptionIsOneErrorEntryWithItsTypeAndText) {
    std::vector<std::string> engineLines;
    int listener = engine::Log::AddListener([&](const engine::LogMessage& m) { engineLines.emplace_back(m.text); });
    Lg::LogException(std::runtime_error("pipe burst"));
    engine::Log::RemoveListener(listener);
    // The entry carries the type in front of the text, while the engine's log receives the bare
    // text, and just once.
    EXPECT_EQ(Lg::Instance().AllLogEntries(), (std::vector<std::string>{"std::runtime_error: pipe burst"}));
    EXPECT_EQ(engineLines, (std::vector<std::string>{"pipe burst"}));
}

TEST_F(LgTest, StringifyUsesTwoDecimals) {
    EXPECT_EQ(Lg::Stringify(1.0f), "1.00");
    EXPECT_EQ(Lg::Stringify(engine::Vector2(0.5f, -2.0f)), "(0.50, -2.00)");
    EXPECT_EQ(Lg::Stringify(engine::Vector3(1, 2, 3.456f)), "(1.00, 2.00, 3.46)");
}

TEST_F(LgTest, StopwatchLogsTheTimeAndLetsFailuresThrough) {
    std::vector<std::string> lines;
    int listener = engine::Log::AddListener([&](const engine::LogMessage& m) { lines.emplace_back(m.text); });
    int runs = 0;
    Common::Diagnostics::StopwatchUtil::ExecuteMethod("build", [&] { ++runs; });
    EXPECT_THROW(Common::Diagnostics::StopwatchUtil::ExecuteMethod("fail", [] { throw std::runtime_error("x"); }),
                 std::runtime_error);
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(runs, 1);
    // One line for two calls: the run that threw passed its exception on and logged no time.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "build costs: 0ms");
}

class LogWriterTest : public LgTest {
protected:
    void SetUp() override {
        LgTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _folder = std::filesystem::temp_directory_path() / ("kernel-logs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        PersistentData::SetFolder(_folder.string());
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/framework/kernel");
        engine::InstallContentLayer();
    }
    void TearDown() override {
        LgTest::TearDown();
        // The folder goes last, after the reset of the runtime, so it is not deleted under a
        // writer that is still in the scene.
        std::filesystem::remove_all(_folder);
    }
    // Reads from disk while the writer may still be alive, so the tests depend on each line being
    // written out as it is logged. A file that cannot be opened gives an empty string.
    std::string FileText() const {
        std::ifstream file(_folder / LogWriter::FileName);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static Entity& PlaceWriter(const char* path) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
    }
    std::filesystem::path _folder;
};

TEST_F(LogWriterTest, WritesOnlyTrackedKindsToAnEmptiedFile) {
    // The temporary stream closes at the end of the statement, so the old text is on disk before
    // the writer starts.
    std::ofstream(_folder / LogWriter::FileName) << "last run\n";
    PlaceWriter("templates/ErrorLogWriter");
    EXPECT_EQ(FileText(), "") << "every run starts with an empty file";

    Lg::Log("hello");
    Lg::LogError("<color=red>broken</color>");
    Lg::LogException(std::runtime_error("bad pot"));
    std::string text = FileText();
    EXPECT_EQ(text.find("hello"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves open what follows the exception line. The markup goes to the file unchanged.
    EXPECT_EQ(text.rfind("<color=red>broken</color>\nbad pot\n  std::runtime_error: bad pot", 0), 0u) << text;
}

TEST_F(LogWriterTest, ASecondWriterRemovesItselfAndLeavesTheFile) {
    engine::Ref<LogWriter> first = PlaceWriter("templates/PlainLogWriter").GetComponent<LogWriter>();
    Lg::Log("kept");
    engine::SceneManager::Create("Next", engine::LoadMode::Single);
    engine::Ref<Entity> second(PlaceWriter("templates/PlainLogWriter"));
    // The second writer is gone after this frame, which turns its Ref false. It must not empty the
    // file on the way, or "kept" would be lost.
    Runtime::Frame(0.016);
    EXPECT_FALSE(second);
    Lg::Log("again");
    EXPECT_EQ(FileText(), "kept\nagain\n");
    EXPECT_EQ(first->LogPath(), (_folder / "GameLogs.txt").string());
}

TEST_F(LogWriterTest, AWriterBuiltOutsidePlayLeavesTheFileAndWritesNothing) {
    std::ofstream(_folder / LogWriter::FileName) << "last run\n";
    // The flag has to be off both when the template is instantiated and when the message is
    // logged. It is switched back on before the test ends.
    engine::Application::SetIsPlaying(false);
    PlaceWriter("templates/PlainLogWriter");
    Lg::Log("built by the export");
    engine::Application::SetIsPlaying(true);
    EXPECT_EQ(FileText(), "last run\n");
}

} // namespace
} // namespace JX::FromBrel::Utils
