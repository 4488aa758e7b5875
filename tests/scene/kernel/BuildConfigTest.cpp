/*
 * Checks which platforms count as Android and that the build settings load from the mounted game
 * content.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "scene/kernel/BuildConfig.h"
#include "support/GameContent.h"

namespace QV::Brel::Core {
namespace {

class BuildConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        // The instance is dropped before the content is mounted, so that the first Instance() call
        // in a test cannot return one left over from an earlier test.
        BuildConfig::DestroySingleton();
        ::test::MountShippedContent();
    }
    void TearDown() override {
        BuildConfig::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
};

TEST_F(BuildConfigTest, OnlyTheThreeAndroidStoresCountAsAndroid) {
    const std::pair<Platform, bool> cases[] = {{Platform::None, false},
                                               {Platform::IOS, false},
                                               {Platform::Google, true},
                                               {Platform::TapTap, true},
                                               {Platform::Amazon, true}};
    // A local object takes the changing platform, which leaves the shared instance alone.
    BuildConfig config;
    for (auto [platform, android] : cases) {
        config.CurrentPlatform = platform;
        EXPECT_EQ(config.IsCurrentPlatformAndroid(), android) << PlatformName(platform);
    }
}

TEST_F(BuildConfigTest, TheShippedTableLoadsByItsTypeName) {
    BuildConfig& config = BuildConfig::Instance();
    // The path ends in the type's name, so renaming the type or moving the table breaks this
    // lookup. The platform expected next comes from the shipped data, not from code.
    EXPECT_EQ(config.ResourcePath(), "tables/BuildConfig");
    EXPECT_EQ(config.CurrentPlatform, Platform::Google);
    EXPECT_FALSE(config.BuildAndBundleNumber.empty());
}

} // namespace
} // namespace QV::Brel::Core
