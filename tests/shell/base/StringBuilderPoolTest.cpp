/*
 * Checks that the pool reuses a released builder, emptied, and that a lease gives its builder back
 * when it goes out of scope.
 */
#include <gtest/gtest.h>

#include "shell/base/StringBuilderPool.h"

namespace JX::Shell {
namespace {

TEST(StringBuilderPoolTest, AReleasedBuilderComesBackEmptyAndALeaseReleasesItsOwn) {
    StringBuilderPool::Builder first = StringBuilderPool::Get();
    *first = "87%";
    std::string* kept = first.get();
    StringBuilderPool::Release(std::move(first));
    StringBuilderPool::Builder again = StringBuilderPool::Get();
    EXPECT_EQ(again.get(), kept) << "the kept builder is handed out again";
    EXPECT_TRUE(again->empty());
    StringBuilderPool::Release(std::move(again));

    // At least one builder lies in the pool here, the one just released, so before - 1 cannot wrap
    // below zero.
    std::size_t before = StringBuilderPool::CountInactive();
    {
        std::string* builder = nullptr;
        StringBuilderPool::Lease lease = StringBuilderPool::Get(builder);
        *builder += "speed";
        EXPECT_EQ(StringBuilderPool::CountInactive(), before - 1);
    }
    EXPECT_EQ(StringBuilderPool::CountInactive(), before);
}

} // namespace
} // namespace JX::Shell
