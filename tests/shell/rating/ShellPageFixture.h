/*
 * Prepares the shell for one page test at a time and undoes it afterwards, since most of what it
 * touches is shared by the whole process. Time comes from two members that only Frames or the test
 * itself changes, so delays and time stamps are exact. Errors logged after the set-up gather in a
 * list that tests check at their end.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../clock/ClockInjection.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/kernel/PersistentData.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/base/StoredPrefs.h"
#include "shell/clock/time/GameTimeManager.h"
#include "support/GameContent.h"

namespace JX::Shell::PageTest {

/// The game's content and texts, a scene to open pages in, stored preferences of their own, an iOS build (where
/// every prompt may show) and a device clock the test moves; errors logged meanwhile are kept.
class ShellPageFixture : public ::testing::Test {
protected:
    // The order matters: the folder is set before the preferences are reopened so that they are
    // read from it, and the content is mounted before the languages are loaded out of it.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
        FromBrel::Utils::PersistentData::SetFolder(_folder.Path());
        StoredPrefs::Reopen();
        ::test::MountGameContent();
        engine::Languages::LoadFromContent(std::vector<std::string>{"en", "zh-Hans"});
        engine::Languages::Active().Select("en");
        engine::SceneManager::Create("Farm", engine::LoadMode::Single);
        // The old instance is dropped first, so that the platform is set on a fresh one.
        QV::Brel::Core::BuildConfig::DestroySingleton();
        QV::Brel::Core::BuildConfig::Instance().CurrentPlatform = QV::Brel::Core::Platform::IOS;
        GameTimeManager::UseNtpTime = false;
        ClockTest::InjectClocks([this] { return utc; }, [this] { return real; });
        _listener = engine::Log::AddListener([this](const engine::LogMessage& message) {
            if (message.level == engine::LogLevel::Error) errors.emplace_back(message.text);
        });
    }
    // The listener and the clocks capture this fixture, so both must be taken out before it is
    // destroyed.
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        ClockTest::InjectClocks({}, {});
        GameTimeManager::UseNtpTime = true;
        QV::Brel::Core::BuildConfig::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        StoredPrefs::Reopen();
    }
    // Frames of 0.1 s, with the device's clocks moving along.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            // Both clocks move before the frame runs, so code in that frame already sees the new
            // time.
            utc = utc + engine::TimeSpan::FromSeconds(seconds);
            real += seconds;
            engine::Runtime::Frame(seconds);
        }
    }

    engine::DateTime utc{2027, 3, 10, 9, 0, 0, 0, engine::DateTimeKind::Utc};
    double real = 100.0;
    std::vector<std::string> errors;

private:
    test::TemporaryFolder _folder;
    int _listener = -1;
};

} // namespace JX::Shell::PageTest
