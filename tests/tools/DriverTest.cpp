/*
 * Runs short play scripts against a small yard scene and checks the failure text, printed output,
 * clock and clicks that come of them. The fixture gives its tests a Driver that loads the yard
 * through StartYard and prints into `out`. ClickCounter lives in the scene and records what
 * reached the game, so a test can compare that with what the script asked for. Scripts played in
 * turn on one driver go on in the same game until a restart. The last test goes through RunProgram
 * instead and checks exit statuses.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Text.h"
#include "play/Driver.h"
#include "play/Program.h"
#include "shell/data/GeneralDataManager.h"
#include "support/SourceFolder.h"

namespace play::test {

/// Counts the clicks that content wires to it, shows them in its label, and notes touches and pauses.
class ClickCounter : public engine::Component {
public:
    // Content can reach only what is registered here by name, so renaming an entry breaks the
    // wiring in the yard's scene even though the C++ still compiles.
    static void Describe(engine::Type<ClickCounter>& type) {
        type.Field("label", &ClickCounter::label)
            .Method("Count", &ClickCounter::Count)
            .Method("Complain", &ClickCounter::Complain);
    }
    // Counts even without a label, so `clicks` holds the truth and the label is only what scripts
    // can see.
    void Count() {
        ++clicks;
        if (label) label->SetText(fmt::format("Clicked {}", clicks));
    }
    // Gives the tests an error in the log on demand: a script that causes one fails unless
    // allow-error covers its text.
    void Complain() { engine::Log::Error("the alarm went off"); }

    int clicks = 0;
    engine::Ref<engine::Text> label;
    std::vector<std::string> touches;
    std::vector<bool> pauses;

private:
    // Skips the phases in between, so a drag leaves two entries however many frames it takes, such
    // as "0 down 340,360" and "0 up 940,360". Whatever is neither a start nor one of the skipped
    // phases is written as "up".
    void OnUpdate() override {
        for (const engine::Touch& touch : engine::Input::Touches())
            if (touch.phase != engine::TouchPhase::Stationary && touch.phase != engine::TouchPhase::Moved)
                touches.push_back(fmt::format("{} {} {},{}", touch.fingerId,
                                              touch.phase == engine::TouchPhase::Began ? "down" : "up",
                                              touch.position.x, touch.position.y));
    }
    void OnPause(bool paused) override { pauses.push_back(paused); }
};

} // namespace play::test

ENGINE_REGISTER(play::test::ClickCounter)

namespace play::test {
namespace {

std::string Fixture(const std::string& name = "") {
    return ::test::SourceFolder() + "/tests/fixtures/play/" + name;
}

// The driver hands its data folder to the start function; the yard saves nothing, so it is dropped
// here.
void StartYard(const std::string&) {
    engine::SceneManager::Load("scenes/Yard");
}

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override { driver = Make(); }

    // A test that wants another driver resets the old one before calling this, because the scene,
    // clock and input are reached through static calls and two drivers would share them.
    std::unique_ptr<Driver> Make(std::optional<uint64_t> seed = std::nullopt) {
        DriverOptions options;
        options.ContentFolders = {{Fixture("content")}};
        options.Start = StartYard;
        options.Out = &out;
        options.Seed = seed;
        return std::make_unique<Driver>(options);
    }
    // "yard.play" is only the name that failures carry; no such file is read. The folder is where
    // the script's includes are looked up.
    bool Play(const std::string& script) { return driver->RunText(script, "yard.play", Fixture("scripts")); }
    // Look the counter up again after a restart or a new driver, since the reference belongs to
    // the scene that was loaded at the time. Throwing fails the test with a message instead of
    // going through an empty reference.
    ClickCounter& Counter() {
        auto counter = engine::SceneManager::FindFirst<ClickCounter>();
        if (!counter) throw std::runtime_error("no counter in the yard");
        return *counter;
    }

    // Declared before the driver so that it is destroyed after it, as the driver is given a
    // pointer to this stream.
    std::ostringstream out;
    std::unique_ptr<Driver> driver;
};

// One tap for each way to name a target, so four clicks prove that all of them landed. The pixel
// is the button's middle: it starts at 520,120 and measures 240x80, which gives 520 + 120 = 640
// and 120 + 40 = 160.
TEST_F(DriverTest, TapsReachTheButtonByNamePathTextAndPixel) {
    ASSERT_TRUE(Play("tap CountButton\n"
                     "tap Hud/CountButton  # a path from the scene root\n"
                     "tap \"Count\"\n"
                     "tap 640,160\n"
                     "expect visible \"Clicked 4\"\n"))
        << driver->Failure();
    EXPECT_EQ(Counter().clicks, 4);
    EXPECT_EQ(out.str(), "");
}

// An object that does not exist counts as hidden, although tapping it is a failure. The last line
// also shows that the tap on Crate did not click the counter, as the label still reads "No
// clicks".
TEST_F(DriverTest, ChecksThatHoldPass) {
    EXPECT_TRUE(Play("expect hidden Secret\n"
                     "expect hidden \"Secret\"\n"
                     "expect hidden Hud/Secret/Hint\n"
                     "expect hidden Nobody\n"
                     "expect visible Crate\n"
                     "expect at 340,610 Sign  # a picture with nothing to touch still shows\n"
                     "expect visible \"No clicks\"\n"
                     "tap Crate\n"
                     "wait 2.5\n"
                     "until \"No clicks\"\n"))
        << driver->Failure();
}

TEST_F(DriverTest, FailuresNameTheLineAndWhatWentWrong) {
    struct Case {
        std::string script;
        std::string failure;
    };
    const Case cases[] = {
        {"wait 1\ntap Shelf", "yard.play:2: Shelf is covered by Hud/Curtain"},
        {"tap Rock", "yard.play:1: Rock is covered by Moss"},
        {"tap Secret", "yard.play:1: Secret is hidden"},
        {"tap \"Secret\"", "yard.play:1: \"Secret\" is hidden"},
        {"tap Nobody", "yard.play:1: no object Nobody exists"},
        {"tap \"Nothing here\"", "yard.play:1: no text \"Nothing here\" exists"},
        {"tap 2000,10", "yard.play:1: 2000,10 is off the screen"},
        {"expect visible Secret", "yard.play:1: Secret is not visible"},
        {"expect hidden CountButton", "yard.play:1: CountButton is visible"},
        {"expect at 340,500 Sign", "yard.play:1: no Sign shows at 340,500"},
        {"\n# only a comment\nuntil \"Clicked 1\"", "yard.play:3: \"Clicked 1\" did not show within 30 s"},
        {"release", "yard.play:1: finger 0 is not down"},
        {"press Crate 1\npress Crate 1", "yard.play:2: finger 1 is down already"},
        {"key Nope", "yard.play:1: no key is called Nope"},
        {"wait 5x", "yard.play:1: '5x' is not a time (like 30s, 10m, 2h or 1d)"},
        {"tap", "yard.play:1: usage: tap TARGET"},
        {"frobnicate now", "yard.play:1: no command is called frobnicate"},
        {"tap \"Count", "yard.play:1: the quote is not closed"},
        {"include missing.play", "yard.play:1: cannot read " + Fixture("scripts/missing.play")},
        {"to-farm now", "yard.play:1: usage: to-farm"},
        {"expect record /Coins 1000", "yard.play:1: no player record has been read yet"},
        {"console give coins", "yard.play:1: the console is not open: start with qa page, then switch it on"},
        {"wait 1\nqa page", "yard.play:2: qa page comes before the game starts"},
    };
    for (const Case& c : cases) {
        // Each case needs a game that has not started: a finger left down or a scene already
        // running would change the next result. The old driver has to go before Make builds its
        // successor.
        driver.reset();
        driver = Make();
        EXPECT_FALSE(Play(c.script)) << c.script;
        EXPECT_EQ(driver->Failure(), c.failure) << c.script;
    }
}

TEST_F(DriverTest, ExpectRecordReadsTheLiveRecordAtAJsonPointer) {
    using JX::Data::GeneralDataManager;
    // Sets the live record by hand, as the yard never reads one and the command fails without it.
    GeneralDataManager::Data = GeneralDataManager::GetDefaultStartUserData();
    EXPECT_TRUE(Play("expect record /Coins 1000\nexpect record /UserShopData/DailySeedList []\n"
                     "expect record /UserDataVersion null\n"))
        << driver->Failure();
    struct Case {
        std::string script;
        std::string failure;
    };
    // Values are compared as JSON, so the number 1000 does not equal the string "1000". The driver
    // is kept between these cases, because a failed script does not stop it from running the next
    // one.
    for (const Case& c :
         {Case{"expect record /Coins 999", "yard.play:1: the record holds 1000 at /Coins, not 999"},
          Case{"expect record /Coins \"1000\"", "yard.play:1: the record holds 1000 at /Coins, not \"1000\""},
          Case{"expect record /Nope 1", "yard.play:1: the record holds nothing at /Nope"},
          Case{"expect record Coins 1", "yard.play:1: 'Coins' is not a JSON pointer (like /Coins)"},
          Case{"expect record /Coins", "yard.play:1: usage: expect record /POINTER VALUE"}}) {
        EXPECT_FALSE(Play(c.script)) << c.script;
        EXPECT_EQ(driver->Failure(), c.failure) << c.script;
    }
    // A step may pick a list's element by a field, wherever the element sits; the pick must be the only match.
    auto& pack = GeneralDataManager::Data->UserInventoryPackData;
    // The chair stands second with a count of its own, so a pick that merely took the first
    // element would read 1 instead of 2.
    pack.InventoryData = {{.ID = "Furniture/OvalRug", .Cnt = 1}, {.ID = "Furniture/WoodenChair", .Cnt = 2}};
    // Two BeanSprout entries make a pick by that name ambiguous, while Carrot matches once.
    pack.SeedData = {{.Guid = "a", .SeedName = "BeanSprout"},
                     {.Guid = "b", .SeedName = "BeanSprout"},
                     {.Guid = "c", .SeedName = "Carrot", .IsSeedBag = true}};
    EXPECT_TRUE(Play("expect record /UserInventoryPackData/InventoryData/[ID=Furniture/WoodenChair]/Cnt 2\n"
                     "expect record /UserInventoryPackData/SeedData/[SeedName=Carrot]/IsSeedBag true\n"))
        << driver->Failure();
    // In turn: a wrong value behind a good pick, a pick with no match, one with two matches, a
    // pick on something that is no list, and a pick without a value.
    for (const Case& c :
         {Case{
              "expect record /UserInventoryPackData/InventoryData/[ID=Furniture/WoodenChair]/Cnt 1",
              "yard.play:1: the record holds 2 at /UserInventoryPackData/InventoryData/[ID=Furniture/WoodenChair]/Cnt, "
              "not 1"},
          Case{"expect record /UserInventoryPackData/InventoryData/[ID=Furniture/Throne]/Cnt 1",
               "yard.play:1: the record's list at /UserInventoryPackData/InventoryData holds no [ID=Furniture/Throne]"},
          Case{"expect record /UserInventoryPackData/SeedData/[SeedName=BeanSprout]/IsSeedBag true",
               "yard.play:1: the record's list at /UserInventoryPackData/SeedData holds 2 elements "
               "[SeedName=BeanSprout]"},
          Case{"expect record /Coins/[ID=1] 1", "yard.play:1: the record holds no list at /Coins"},
          Case{"expect record /UserInventoryPackData/InventoryData/[ID]/Cnt 1",
               "yard.play:1: '[ID]' in /UserInventoryPackData/InventoryData/[ID]/Cnt is not a pick (like "
               "[ID=Chair])"}}) {
        EXPECT_FALSE(Play(c.script)) << c.script;
        EXPECT_EQ(driver->Failure(), c.failure) << c.script;
    }
    // A new process has read no record yet.
    EXPECT_FALSE(Play("restart\nexpect record /Coins 1000"));
    EXPECT_EQ(driver->Failure(), "yard.play:2: no player record has been read yet");
}

TEST_F(DriverTest, StopsAtTheFirstFailure) {
    EXPECT_FALSE(Play("tap CountButton\ntap Shelf\ntap CountButton\n"));
    // A count of 1 shows that the first tap ran and the third did not.
    EXPECT_EQ(Counter().clicks, 1);
}

TEST_F(DriverTest, IncludesAreFoundBesideTheFileThatIncludesThem) {
    // RunFile is given no include folder, unlike RunText, so the file's own place has to serve.
    ASSERT_TRUE(driver->RunFile(Fixture("scripts/main.play"))) << driver->Failure();
    EXPECT_EQ(Counter().clicks, 3);
}

TEST_F(DriverTest, AnIncludeCycleFailsBeforeAnythingRuns) {
    EXPECT_FALSE(driver->RunFile(Fixture("scripts/loop-a.play")));
    std::string a = Fixture("scripts/loop-a.play"), b = Fixture("scripts/loop-b.play");
    // The failure sits on the include that closes the circle, in the second file, and the chain
    // starts and ends with the file that was run.
    EXPECT_EQ(driver->Failure(), b + ":2: include cycle: " + a + " -> " + b + " -> " + a);
    EXPECT_FALSE(engine::SceneManager::FindFirst<ClickCounter>()) << "the game started";
}

TEST_F(DriverTest, AnUnannouncedErrorInTheLogFailsOnItsLine) {
    EXPECT_FALSE(Play("tap CountButton\nwait 1\ntap Alarm\ntap CountButton\n"));
    EXPECT_EQ(driver->Failure(), "yard.play:3: the game logged an error: the alarm went off");
}

TEST_F(DriverTest, AnAnnouncedErrorPasses) {
    // "alarm went" is only part of the logged text, so an announcement matches by substring. The
    // second tap shows that one announcement covers repeated errors.
    EXPECT_TRUE(Play("allow-error \"alarm went\"\ntap Alarm\ntap Alarm\n")) << driver->Failure();
    // An announcement covers that text only, and only in its own script.
    EXPECT_FALSE(Play("allow-error something else\ntap Alarm\n"));
    EXPECT_FALSE(Play("tap Alarm\n"));
}

TEST_F(DriverTest, FingersArriveThroughTheHost) {
    // Drag uses finger 0 when none is named; press, move and release then do the same in separate
    // steps with finger 2. Both must leave the same pair of down and up, from 640 - 300 = 340 to
    // 640 + 300 = 940.
    ASSERT_TRUE(Play("drag Crate Rock 0.1\n"
                     "press Crate 2\n"
                     "move Rock 2\n"
                     "release 2\n"))
        << driver->Failure();
    // Crate and Rock stand 3 units left and right of the centre; 100 pixels a unit.
    EXPECT_THAT(Counter().touches,
                testing::ElementsAre("0 down 340,360", "0 up 940,360", "2 down 340,360", "2 up 940,360"));
}

TEST_F(DriverTest, AwayPausesMovesTheClockAndResumes) {
    // Gets the game going first, so that the times read below belong to a running clock.
    ASSERT_TRUE(Play("wait 0.1")) << driver->Failure();
    engine::DateTime before = engine::Clock::UtcNow();
    double realBefore = engine::Clock::RealTimeSinceStart();
    ASSERT_TRUE(Play("away 2h")) << driver->Failure();
    EXPECT_GE((engine::Clock::UtcNow() - before).Ticks(), engine::TimeSpan::FromHours(2).Ticks());
    // The upper bound leaves 0.01 h, or 36 seconds, for the frames that run around the jump.
    EXPECT_LT((engine::Clock::UtcNow() - before).Ticks(), engine::TimeSpan::FromHours(2.01).Ticks());
    // Time since the start has to jump as well, by 2 * 3600 = 7200 seconds, not only the calendar.
    EXPECT_GE(engine::Clock::RealTimeSinceStart() - realBefore, 7200.0);
    EXPECT_THAT(Counter().pauses, testing::ElementsAre(true, false));
}

TEST_F(DriverTest, RestartStartsTheGameAfreshWithTheClockMovedOn) {
    ASSERT_TRUE(Play("tap CountButton\nexpect visible \"Clicked 1\"")) << driver->Failure();
    engine::DateTime before = engine::Clock::UtcNow();
    ASSERT_TRUE(Play("restart 10m\nexpect visible \"No clicks\"\ntap CountButton\nexpect visible \"Clicked 1\""))
        << driver->Failure();
    EXPECT_GE((engine::Clock::UtcNow() - before).Ticks(), engine::TimeSpan::FromMinutes(10).Ticks());
    // The click from before the restart is gone: a counter that survived would stand at 2.
    EXPECT_EQ(Counter().clicks, 1);
}

TEST_F(DriverTest, RestartKeepsTheDataFolder) {
    std::vector<std::string> folders;
    DriverOptions options;
    options.ContentFolders = {{Fixture("content")}};
    // Each start notes its folder and appends one byte to the same file, which makes the number of
    // starts visible on disk.
    options.Start = [&](const std::string& folder) {
        folders.push_back(folder);
        std::ofstream(folder + "/save", std::ios::app) << "x";
        StartYard(folder);
    };
    driver.reset();
    driver = std::make_unique<Driver>(options);
    ASSERT_TRUE(Play("wait 1\nrestart\nrestart 1d")) << driver->Failure();
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_THAT(folders, testing::Each(driver->DataFolder()));
    // Three starts, one for the first line and one for each restart, leave 3 bytes. A folder
    // emptied in between would hold fewer.
    EXPECT_EQ(std::filesystem::file_size(driver->DataFolder() + "/save"), 3u);
}

TEST_F(DriverTest, TreeListsWhatShowsWithItsPlace) {
    ASSERT_TRUE(Play("tree")) << driver->Failure();
    std::string tree = out.str();
    // Depth shows as two spaces a level, and the line break in front pins CountButton to the first
    // level. The place is the top left corner and then the size: Crate, centred on 340,360 and 100
    // wide, starts at 290,310.
    EXPECT_THAT(tree, testing::HasSubstr("\n  CountButton  520,120 240x80\n    Label  520,120 240x80  \"Count\"\n"));
    EXPECT_THAT(tree, testing::HasSubstr("Crate  290,310 100x100\n"));
    EXPECT_THAT(tree, testing::Not(testing::HasSubstr("Secret")));
    EXPECT_THAT(tree, testing::Not(testing::HasSubstr("Counter")));
}

TEST_F(DriverTest, AStepCountGivenToTheDriverReplacesTheScripts) {
    driver.reset();
    DriverOptions options;
    options.ContentFolders = {{Fixture("content")}};
    options.Start = StartYard;
    options.Out = &out;
    // Takes the place of both counts in the script, the larger and the smaller: 2 runs of 9 steps
    // make the 18 entries, as the log gathers over the whole script.
    options.MonkeySteps = 9;
    driver = std::make_unique<Driver>(options);
    EXPECT_TRUE(Play("allow-error the alarm went off\nmonkey 200\nmonkey 1")) << driver->Failure();
    EXPECT_EQ(driver->MonkeyLog().size(), 18u);
}

TEST_F(DriverTest, TheMonkeyRepeatsWithTheSameSeed) {
    // Builds a new driver for each run, so that the seed is the only difference between runs and
    // the log starts empty.
    auto run = [&](uint64_t seed) {
        driver.reset();
        driver = Make(seed);
        // The alarm button logs an error by design.
        EXPECT_TRUE(Play("allow-error the alarm went off\nmonkey 200")) << driver->Failure();
        return driver->MonkeyLog();
    };
    std::vector<std::string> first = run(7);
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    // It did more than one kind of thing, and reached the buttons.
    auto count = [&](const char* prefix) {
        return std::count_if(first.begin(), first.end(), [&](const std::string& a) { return a.starts_with(prefix); });
    };
    // These floors sit loosely under what 200 steps should give, so they catch a monkey stuck on
    // one kind of action, not a small shift in the mix.
    EXPECT_GT(count("tap "), 50);
    EXPECT_GT(count("drag "), 10);
    EXPECT_GT(count("key Escape"), 5);
    EXPECT_GT(count("away "), 1);
    EXPECT_GT(std::count_if(first.begin(), first.end(),
                            [](const std::string& a) { return a.find("(Hud/CountButton)") != std::string::npos; }),
              0);
}

TEST_F(DriverTest, ShotWritesWhatTheScreenShows) {
    ::test::TemporaryFolder folder;
    ASSERT_TRUE(Play("tap CountButton\nshot " + (folder / "yard.png"))) << driver->Failure();
    std::ifstream file(folder / "yard.png", std::ios::binary);
    // A PNG opens with an 8-byte signature, then the length and type of its header chunk, 4 bytes
    // each. The width therefore starts at byte 16 and the height at byte 20, and the size check
    // keeps both reads in range.
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // PNG stores numbers with the highest byte first: 1280 is 00 00 05 00, and 5 << 8 gives 1280.
    auto word = [&](size_t at) {
        return (uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) | (uint8_t(bytes[at + 2]) << 8) |
               uint8_t(bytes[at + 3]);
    };
    EXPECT_EQ(word(16), 1280u);
    EXPECT_EQ(word(20), 720u);
    // Set GORB_KEEP_SHOT to a file path to keep the picture, which otherwise goes with the
    // temporary folder.
    if (const char* keep = std::getenv("GORB_KEEP_SHOT"))
        std::filesystem::copy_file(folder / "yard.png", keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(DriverTest, ATemporaryDataFolderGoesWithTheDriver) {
    // Copies the path, as the driver is gone when it is checked again.
    std::string folder = driver->DataFolder();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    driver.reset();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// The command line: what a good run prints, and the exit statuses.
TEST(DriverProgramTest, ExitStatusesAndOutput) {
    ::test::TemporaryFolder folder;
    struct Case {
        std::vector<std::string> arguments;
        std::string script;
        int status;
        std::string err;
    };
    // Status 0 is a script that passed, 1 a script that failed and 2 a command line that was
    // turned down.
    const Case cases[] = {
        {{"--seed", "3"}, "tap CountButton\nexpect visible \"Clicked 1\"\n", 0, ""},
        {{}, "tap CountButton\ntap Shelf\n", 1, "run.play:2: Shelf is covered by Hud/Curtain\n"},
        {{"--data-dir", folder / "save"},
         "tap Alarm\n",
         1,
         "run.play:1: the game logged an error: the alarm went off\n"},
        {{"--window", "10x10"}, "", 2, ""},
        {{"--seed", "many"}, "", 2, ""},
        {{"--monkey-steps", "0"}, "", 2, ""},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before RunProgram opens it.
        std::ofstream(folder / "run.play") << c.script;
        std::vector<std::string> words{"gorb-play"};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        words.push_back("run.play");
        // Points into the strings of `words`, which must not grow or change from here until
        // RunProgram returns.
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        // Runs inside the temporary folder so that a bare "run.play" is found and failures start
        // with that name, not with a path that differs from run to run. The old folder is restored
        // before the checks.
        std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        std::ostringstream out, err;
        DriverOptions game;
        game.ContentFolders = {{Fixture("content")}};
        game.Start = StartYard;
        int status = RunProgram(static_cast<int>(argv.size()), argv.data(), game, out, err);
        std::filesystem::current_path(here);
        EXPECT_EQ(status, c.status) << c.script << err.str();
        EXPECT_EQ(out.str(), "") << c.script;
        // For a rejected command line only the status is fixed; its message may change freely.
        if (c.status != 2) {
            EXPECT_EQ(err.str(), c.err) << c.script;
        }
    }
}

} // namespace
} // namespace play::test
