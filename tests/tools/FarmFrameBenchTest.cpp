#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/FarmFrame.h"

namespace bench::test {

// Times are never checked: the case gets through its set-up (the can still pouring when it ends) and writes its
// figures.
TEST(FarmFrameBench, RunsTheFarmAndWritesTheFrameAndItsLogic) {
    std::ostringstream out;
    ASSERT_NO_THROW(FarmFrame(out, {.WarmUp = 2, .Frames = 3}));
    EXPECT_THAT(out.str(), testing::MatchesRegex("farm-frame [0-9]+\\.[0-9]+ ms \\(budget 8.3 ms, (met|over)\\)\n"
                                                 "farm-frame-logic [0-9]+\\.[0-9]+ ms \\(budget 1 ms, (met|over)\\)\n"
                                                 "farm-frame-cpu [0-9]+\\.[0-9]+ ms\n"
                                                 "farm-frame-redrawn [0-9]+\\.[0-9]+ %\n"));
}

} // namespace bench::test
