/*
 * Checks in which builds and languages the region notice asks to be shown. One component is asked
 * again for each pair of platform and locale; its page is never run.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/kernel/Lg.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/startscreens/ChineseGameStartScene.h"
#include "shell/startup/RunnerConfig.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

TEST(RegionNoticeTest, ShowsOnIosInSimplifiedChineseAndOnEveryTapTapBuild) {
    using QV::Brel::Core::Platform;
    engine::Runtime::Reset();
    engine::Log::SetEcho(false, false);
    ::test::MountShippedContent();
    struct Case {
        Platform platform;
        const char* locale;
        bool shows;
    };
    const RunnerConfig config;
    auto& notice = engine::Entity::Create("Notice").AddComponent<ChineseGameStartScene>();
    // On iOS the language decides, on TapTap it makes no difference, and the last two rows show
    // that Chinese alone is not enough on other platforms.
    for (const Case& c : {Case{Platform::IOS, "zh_CN.UTF-8", true}, Case{Platform::IOS, "en_US.UTF-8", false},
                          Case{Platform::IOS, "ja_JP.UTF-8", false}, Case{Platform::TapTap, "en_US.UTF-8", true},
                          Case{Platform::TapTap, "zh_CN.UTF-8", true}, Case{Platform::Google, "zh_CN.UTF-8", false},
                          Case{Platform::None, "zh_CN.UTF-8", false}}) {
        SCOPED_TRACE(std::string(QV::Brel::Core::PlatformName(c.platform)) + " " + c.locale);
        // Platform and locale are process-wide and are both set before each question, so an answer
        // remembered from an earlier row would fail here.
        QV::Brel::Core::BuildConfig::Instance().CurrentPlatform = c.platform;
        ::setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(notice.ShouldRun(config), c.shows);
    }
    ::unsetenv("LC_ALL");
    // The singleton, the echo and the content are put back for the tests that follow in this
    // process.
    FromBrel::Utils::Lg::DestroySingleton();
    engine::Runtime::Reset();
    engine::Log::SetEcho(false, true);
    engine::Content::UnmountAll();
}

} // namespace
} // namespace JX::Shell
