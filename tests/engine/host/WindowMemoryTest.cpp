#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/host/Window.h"

namespace engine {
namespace {

// glibc's own allocator only: a sanitizer's allocator takes the blocks instead and keeps its own rules.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// A block of `megabytes`, every page of it written, then freed; the resident size while it was held.
double HoldAndFree(int megabytes) {
    const size_t bytes = size_t(megabytes) << 20;
    char* block = static_cast<char*>(std::malloc(bytes));
    if (!block) return 0.0;
    std::memset(block, 1, bytes);
    // The writes must happen: nothing else reads the block before it is freed.
    asm volatile("" : : "r"(block) : "memory");
    const double held = ResidentMb();
    std::free(block);
    return held;
}

// The software renderer's textures come from the C heap, and a repack's spare is freed a moment after it is made.
TEST(WindowMemory, AFreedBlockOfMegabytesLeavesTheProcessAlsoAfterALargerOneWent) {
    std::unique_ptr<Window> window = Window::Headless(64, 64);
    // Left to itself the allocator would keep blocks up to this one's size in its heap from now on, and trim that
    // only when twice as much lay free.
    HoldAndFree(24);
    for (int megabytes : {6, 8, 12}) {
        const double before = ResidentMb();
        const double held = HoldAndFree(megabytes);
        ASSERT_GT(held - before, megabytes * 0.9) << megabytes << " MB were not all touched";
        EXPECT_LT(ResidentMb() - before, 1.0) << megabytes << " MB stayed resident after they were freed";
    }
}
#endif

} // namespace
} // namespace engine
