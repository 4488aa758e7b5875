/*
 * Feeds typed lines to ConsoleCommands and checks the Ran flag and message of each result,
 * covering argument parsing, name lookup, failures and help. The registered commands are plain
 * functions without state, so they leave what they received in the static fields of Seen for the
 * tests to read. SetUp resets only the call count; the other fields keep what the last command
 * wrote, even from an earlier test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "shell/qa/ConsoleCommands.h"

namespace JX::Shell {
namespace {

struct Seen {
    static inline int Amount = 0;
    static inline float Scale = 0.0f;
    static inline bool Flag = false;
    static inline std::string Name;
    static inline int Calls = 0;
};

void Give(int amount, float scale, bool flag, const std::string& name) {
    Seen::Amount = amount;
    Seen::Scale = scale;
    Seen::Flag = flag;
    Seen::Name = name;
    ++Seen::Calls;
}

void Fail() {
    throw std::runtime_error("the record has not been read yet");
}

class ConsoleCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Seen::Calls = 0;
        // The template types, the argument names and the function's parameters must line up one to
        // one. The names come back in refusals and in the help text.
        commands.Add<int, float, bool, const std::string&>("Give", "gives", {"amount", "scale", "flag", "name"}, &Give);
        commands.Add("Fail", "fails", {}, &Fail);
        // The unary plus turns the lambda into a plain function pointer. FPS and fps differ only
        // in case, which sets up the ambiguous lookup tested below.
        commands.Add(
            "FPS", "monitor", {}, +[] { Seen::Name = "FPS"; });
        commands.Add(
            "fps", "rate", {}, +[] { Seen::Name = "fps"; });
    }
    ConsoleCommands commands;
};

TEST_F(ConsoleCommandsTest, RunsACommandWithItsArgumentsReadByKind) {
    // Extra spaces are skipped, TRUE is read without regard to case, and the quotes keep "Cosy
    // Room" together as one argument.
    ConsoleResult result = commands.Execute(R"(  Give  -40 2.5 TRUE "Cosy Room" )");
    EXPECT_TRUE(result.Ran) << result.Message;
    EXPECT_EQ(Seen::Amount, -40);
    EXPECT_FLOAT_EQ(Seen::Scale, 2.5f);
    EXPECT_TRUE(Seen::Flag);
    EXPECT_EQ(Seen::Name, "Cosy Room");
    EXPECT_EQ(result.Message, "Give done.");
    // A command's name is found without regard to case when only one matches.
    EXPECT_TRUE(commands.Execute("give +3 1 0 x").Ran);
    // An explicit plus sign is accepted for a whole number, and 0 is read as false.
    EXPECT_EQ(Seen::Amount, 3);
    EXPECT_FALSE(Seen::Flag);
}

TEST_F(ConsoleCommandsTest, RefusesAWrongLineWithWhatItExpectedAndRunsNothing) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The number 99999999999 is above the int limit of 2147483647, so it is refused instead of
    // being wrapped or cut.
    for (const Case& refused : {
             Case{"Take 1", "No command is called Take. Type help for the list."},
             Case{"Give 1 2 true", "Give takes 4 arguments, not 3: Give amount:whole number scale:number "
                                   "flag:true or false name:text"},
             Case{"Give 1.5 2 true x", "Give: '1.5' is not a whole number (amount)"},
             Case{"Give 99999999999 2 true x", "Give: '99999999999' is not a whole number (amount)"},
             Case{"Give 1 lots true x", "Give: 'lots' is not a number (scale)"},
             Case{"Give 1 2 yes x", "Give: 'yes' is not a true or false (flag)"},
             Case{"Give 1 2 true \"x", "A quote is left open."},
             Case{"   ", "Type a command, or help for the list."},
             // Two commands differ only in case: the exact name is needed.
             Case{"Fps", "No command is called Fps."},
         }) {
        ConsoleResult result = commands.Execute(refused.line);
        EXPECT_FALSE(result.Ran) << refused.line;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the message may continue after the expected text.
        EXPECT_EQ(result.Message.rfind(refused.message, 0), 0u) << refused.line << " -> " << result.Message;
    }
    // Give did not run even for lines where only its last checked argument was wrong, so every
    // argument is read before the call.
    EXPECT_EQ(Seen::Calls, 0);
    EXPECT_TRUE(commands.Execute("fps").Ran);
    EXPECT_EQ(Seen::Name, "fps");
}

TEST_F(ConsoleCommandsTest, ReportsACommandThatFailsAndListsEveryCommandOnHelp) {
    ConsoleResult failed = commands.Execute("Fail");
    EXPECT_FALSE(failed.Ran);
    // The exception does not leave Execute: its text is joined to the command's name in the
    // result.
    EXPECT_EQ(failed.Message, "Fail failed: the record has not been read yet");

    ConsoleResult help = commands.Execute("help");
    EXPECT_TRUE(help.Ran);
    // The names stand in the order in which they were added, not alphabetically.
    EXPECT_EQ(help.Message, "Commands:  Give  Fail  FPS  fps\nType help NAME for what a command takes.");
    ConsoleResult one = commands.Execute("help give");
    EXPECT_TRUE(one.Ran);
    EXPECT_EQ(one.Message, "Give amount:whole number scale:number flag:true or false name:text  (gives)");
    EXPECT_FALSE(commands.Execute("help Take").Ran);
}

// However many commands there are, the list of names stays within the console's width.
TEST_F(ConsoleCommandsTest, HelpWrapsTheNamesIntoShortLines) {
    for (int i = 0; i < 40; ++i)
        commands.Add(
            "Command" + std::to_string(i), "", {}, +[] {});
    std::string message = commands.Execute("help").Message;
    size_t lines = 0;
    for (size_t start = 0; start < message.size(); ++lines) {
        // The last line has no newline, so find returns npos and min brings it back to the
        // message's end. The start then moves past the end and the loop stops.
        size_t end = std::min(message.find('\n', start), message.size());
        EXPECT_LE(end - start, ConsoleCommands::HelpLineWidth) << message.substr(start, end - start);
        start = end + 1;
    }
    // Unwrapped, the message would have two lines, the names and the hint. Finding the last name
    // added shows that wrapping dropped nothing from the end.
    EXPECT_GT(lines, 3u);
    EXPECT_NE(message.find("Command39"), std::string::npos);
}

} // namespace
} // namespace JX::Shell
