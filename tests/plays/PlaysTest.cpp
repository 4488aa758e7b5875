#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/GameOptions.h"
#include "play/Driver.h"
#include "support/SourceFolder.h"

namespace {

std::vector<std::string> Plays() {
    std::vector<std::string> plays;
    for (const auto& item : std::filesystem::directory_iterator(test::SourceFolder() + "/tests/plays"))
        if (item.path().extension() == ".play") plays.push_back(item.path().stem().string());
    std::sort(plays.begin(), plays.end());
    return plays;
}

class PlaysTest : public ::testing::TestWithParam<std::string> {};

// Each whole-game script plays the real game, as gorb-play would, and must pass with no unannounced error.
TEST_P(PlaysTest, PlaysThrough) {
    play::DriverOptions options;
    options.Seed = 1;
    options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
    play::Driver driver(options);
    EXPECT_TRUE(driver.RunFile(test::SourceFolder() + "/tests/plays/" + GetParam() + ".play")) << driver.Failure();
}

// Test names take letters, digits and underscores only; scripts are named with dashes.
INSTANTIATE_TEST_SUITE_P(Scripts, PlaysTest, ::testing::ValuesIn(Plays()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace
