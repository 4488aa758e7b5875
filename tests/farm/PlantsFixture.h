#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/time/DateTime.h"
#include "farm/plants/PlantLut.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/services/RealTime.h"
#include "support/GameContent.h"
#include "support/LogLines.h"

namespace MyGame::Farm::test {

/// The game's content with the plant table of the fixture over it, a loaded player record, and a game clock that
/// moves only when the test says so. The log is kept for the test to read.
class PlantsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
        ::test::MountShippedContent({"/tests/fixtures/farm/plants"});
        engine::SceneManager::Create("Plants", engine::LoadMode::Single);
        PlantLut::DestroySingleton();
        Seconds() = 0.0;
        JX::Shell::ServicesTest::SetRealTimeSource([] { return Seconds(); });
        JX::Shell::GameTimeManager::UseNtpTime = true;
        JX::Shell::GameTimeManager::ValidatedStartUtcDateTime = Start();
        JX::Data::GeneralDataManager::Data.emplace();
        _log.emplace();
    }
    void TearDown() override {
        _log.reset();
        JX::Data::GeneralDataManager::Data.reset();
        JX::Shell::GameTimeManager::ValidatedStartUtcDateTime = {};
        JX::Shell::ServicesTest::SetRealTimeSource({});
        PlantLut::DestroySingleton();
        engine::Runtime::Reset();
    }

    // 2030-05-05 10:00:00 UTC.
    static engine::DateTime Start() { return engine::DateTime::FromUnixSeconds(1'904'205'600); }
    static engine::DateTime Now() { return JX::Shell::GameTimeManager::UtcNow(); }
    static void Pass(double seconds) { Seconds() += seconds; }

    bool Logged(const std::string& text) const { return _log->Has(text); }

    std::optional<::test::LogLines> _log;

private:
    static double& Seconds() {
        static double seconds = 0.0;
        return seconds;
    }
};

} // namespace MyGame::Farm::test
