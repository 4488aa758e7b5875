/*
 * Checks that --platform, parsed into GameOptions and passed to StartGame, sets the platform in
 * BuildConfig and with it whether there is a back key. Both are shared by the process, so the
 * fixture drops the BuildConfig singleton before and after the test and turns the back key on
 * again.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "app/GameOptions.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/storage/TemporaryFolder.h"
#include "scene/kernel/BuildConfig.h"
#include "support/GameContent.h"

namespace {

using QV::Brel::Core::BuildConfig;
using QV::Brel::Core::Platform;

class PlatformOptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        BuildConfig::DestroySingleton();
        ::test::MountShippedContent();
    }
    void TearDown() override {
        BuildConfig::DestroySingleton();
        engine::Application::SetHasBackKey(true);
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
};

TEST_F(PlatformOptionTest, ThePlatformOptionSetsTheTableAndTheBackKeyFollowsIt) {
    const std::pair<const char*, Platform> cases[] = {{"google", Platform::Google},
                                                      {"ios", Platform::IOS},
                                                      {"taptap", Platform::TapTap},
                                                      {"amazon", Platform::Amazon}};
    test::TemporaryFolder folder;
    for (auto [option, platform] : cases) {
        gorb::GameOptions options;
        CLI::App app;
        gorb::AddGameOptions(app, options, "");
        // The value stands before its option because CLI11 takes a vector in reverse: {"ios",
        // "--platform"} parses as --platform ios.
        std::vector<std::string> arguments{option, "--platform"}; // read from the back
        app.parse(arguments);
        gorb::StartGame(options, folder.Path());
        EXPECT_EQ(BuildConfig::Instance().CurrentPlatform, platform) << option;
        // Only ios goes without a back key. Since taptap follows it in the list, the start also
        // has to turn the key on again.
        EXPECT_EQ(engine::Application::HasBackKey(), platform != Platform::IOS) << option;
    }
}

} // namespace
