/*
 * Checks with the shipped content that the two shell services are made from their templates and
 * survive a scene change, and that the font table loads without logging an error. It has no
 * fixture, so it sets up and clears the runtime, content and log listener itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "shell/locale/LocalizationLut.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/pages/GlobalEventSystem.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

TEST(ShippedServicesTest, TheServicesComeFromTheirTemplatesAndTheFontTableLoadsStrictly) {
    engine::Runtime::Reset();
    ::test::MountShippedContent();
    std::vector<std::string> errors;
    // Installed before the services and the table are first asked for, so errors from loading them
    // are caught.
    int listener = engine::Log::AddListener([&](const engine::LogMessage& message) {
        if (message.level == engine::LogLevel::Error) errors.emplace_back(message.text);
    });
    engine::SceneManager::Create("GorbStarter", engine::LoadMode::Single);

    engine::Ref<BackButtonManager> back = BackButtonManager::Instance();
    engine::Ref<GlobalEventSystem> events = GlobalEventSystem::Instance();
    ASSERT_TRUE(back && events);
    EXPECT_EQ(back->GetEntity().Name(), "BackButtonManager") << "made from the template, not a bare entity";
    EXPECT_EQ(events->GetEntity().Name(), "GlobalEventSystem");
    engine::SceneManager::Create("Farm", engine::LoadMode::Single);
    // Runs a frame in the new scene; a service destroyed with the old one would leave its Ref
    // empty.
    engine::Runtime::Frame(0.02);
    EXPECT_TRUE(back && events) << "both are kept for the whole run";

    LocalizationLut& lut = LocalizationLut::Instance();
    EXPECT_TRUE(lut.FontSettings.contains("en"));
    EXPECT_TRUE(lut.FontSettings.contains("zh-Hans"));
    EXPECT_EQ(lut.DefaultFont().Family, "Quicksand");

    // The listener writes to a local vector, so it must go before the test returns.
    engine::Log::RemoveListener(listener);
    EXPECT_TRUE(errors.empty()) << errors.front();
    LocalizationLut::DestroySingleton();
    engine::Runtime::Reset();
    engine::Content::UnmountAll();
}

} // namespace
} // namespace JX::Shell
