#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "bench/Home.h"

namespace bench::test {

// Times are never checked: each case furnishes a small home through the designer, gets through its own checks (a
// piece still dragged, every piece back after a load) and writes its figures.

constexpr const char* Figure = "[0-9]+\\.[0-9]+";
// A figure with its budget: whether it was met is the machine's business.
constexpr const char* Budgeted = "[0-9]+\\.[0-9]+ (ms|x) \\(budget [0-9.]+ (ms|x), (met|over)\\)";

TEST(HomeBench, FrameDragsAPieceInTheFurnishedHomeAndWritesTheFrameAndItsLogic) {
    std::ostringstream out;
    ASSERT_NO_THROW(HomeFrame(out, {.Pieces = 6, .WarmUp = 2, .Frames = 3}));
    EXPECT_THAT(out.str(),
                testing::MatchesRegex(fmt::format("home-frame {0}\nhome-frame-logic {0}\nhome-frame-logic-cpu {1} ms\n"
                                                  "home-frame-cpu {1} ms\nhome-frame-redrawn {1} %\nhome-frame-pieces "
                                                  "6 pieces\nhome-frame-characters 4 characters\n",
                                                  Budgeted, Figure)));
}

TEST(HomeBench, GrowthSetsOutTenTimesThePiecesAndWritesTheRatioOfTheLogic) {
    std::ostringstream out;
    ASSERT_NO_THROW(HomeGrowth(out, {.Pieces = 3, .WarmUp = 2, .Frames = 3}));
    EXPECT_THAT(out.str(),
                testing::MatchesRegex(fmt::format(
                    "home-growth {1}\nhome-growth-cpu {0} x\nhome-growth-logic-3 {0} ms\nhome-growth-logic-30 {0} ms\n",
                    Figure, Budgeted)));
}

TEST(HomeBench, SaveWritesTheFurnishedHomesSaveTime) {
    std::ostringstream out;
    ASSERT_NO_THROW(Save(out, {.Pieces = 6, .Repeats = 2}));
    EXPECT_THAT(out.str(), testing::MatchesRegex(
                               fmt::format("save {0}\nsave-cpu {1} ms\nsave-pieces 6 pieces\n", Budgeted, Figure)));
}

TEST(HomeBench, LoadBringsEveryPieceBackAndWritesTheLoadTime) {
    std::ostringstream out;
    ASSERT_NO_THROW(HomeLoad(out, {.Pieces = 6, .Repeats = 2}));
    EXPECT_THAT(out.str(), testing::MatchesRegex(fmt::format(
                               "home-load {0}\nhome-load-cpu {1} ms\nhome-load-pieces 6 pieces\n", Budgeted, Figure)));
}

} // namespace bench::test
