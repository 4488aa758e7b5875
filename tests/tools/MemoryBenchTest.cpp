/*
 * Checks that the process's memory sizes can be read and that the walk between scenes runs to its
 * end and writes its four lines in order.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bench/Memory.h"

namespace bench::test {

// Sizes are never checked, only that the process has one and that the walk gets through.

TEST(MemoryBench, TheProcessHasAResidentSizeAndAPeakNoSmaller) {
    // The current size is read before the peak, so growth between the two calls cannot put it
    // above the peak.
    const double now = ResidentMb(), peak = PeakResidentMb();
    EXPECT_GT(now, 0.0);
    EXPECT_GE(peak, now);
}

TEST(MemoryBench, WalksToTheHomeAndBackByTheButtonsAndWritesTheGrowth) {
    std::ostringstream out;
    ASSERT_NO_THROW(MemoryOverSceneChanges(out, {.Changes = 3, .Settle = 1}));
    // Only the growth may be negative, hence its optional minus.
    EXPECT_THAT(out.str(), testing::MatchesRegex("memory-scene-changes -?[0-9]+\\.[0-9]+ MB \\(budget [0-9.]+ MB, "
                                                 "(met|over)\\)\n"
                                                 "memory-scene-changes-after-1 [0-9]+\\.[0-9] MB\n"
                                                 "memory-scene-changes-after-3 [0-9]+\\.[0-9] MB\n"
                                                 "memory-scene-changes-peak [0-9]+\\.[0-9] MB\n"));
}

} // namespace bench::test
