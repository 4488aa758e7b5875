#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/graph/GraphEvents.h"
#include "engine/reflect/Json.h"
#include "farm/ui/RespawnTimer.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/services/RealTime.h"

namespace InGame::Core::Timer::test {
namespace {

class RespawnTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::GraphEvents::Clear();
        JX::Shell::GameTimeManager::ValidatedStartUtcDateTime = engine::DateTime(2026, 5, 1, 12, 0, 0);
        At(0.0);
        engine::Entity& entity = engine::Entity::Create("Timer");
        _timer = entity.AddComponent<RespawnTimer>();
        engine::GraphEvents::Hook(entity, "OnRespawn", nullptr, [this](auto) { ++_graphRespawns; });
        engine::GraphEvents::Hook(entity, "OnReset", nullptr, [this](auto) { ++_graphResets; });
        _timer->OnRespawn.Add(nullptr, [this] { ++_respawns; });
    }
    void TearDown() override {
        engine::GraphEvents::Clear();
        engine::Runtime::Reset();
        JX::Shell::ServicesTest::SetRealTimeSource({});
        JX::Shell::GameTimeManager::ValidatedStartUtcDateTime = {};
    }
    // Seconds after 12:00:00 UTC.
    static void At(double seconds) {
        JX::Shell::ServicesTest::SetRealTimeSource([seconds] { return seconds; });
    }
    static void Frame() { engine::Runtime::Frame(1.0 / 60.0); }
    // Half an hour, set as content sets it.
    void ThirtyMinutes() {
        engine::Json::ReadText(R"({ "_coolDownTimeSpan": [0, 30, 0] })", "timer", [&](engine::Reader& r) {
            engine::Registry::Of<RespawnTimer>().ReadFields(r, _timer.Get());
        });
    }

    engine::Ref<RespawnTimer> _timer;
    int _respawns = 0;
    int _graphRespawns = 0;
    int _graphResets = 0;
};

// A new timer is due at once; reset at 12:00 with half an hour, it is half way at 12:15 and tells its graph once,
// at the first frame after 12:30, and never again until the next reset.
TEST_F(RespawnTimerTest, ItTellsOnceWhenTheTimeIsUp) {
    ThirtyMinutes();
    Frame();
    EXPECT_EQ(_respawns, 1) << "a new timer is due";
    _timer->Reset();
    EXPECT_EQ(_graphResets, 1);
    EXPECT_TRUE(_timer->IsCoolingDown());
    EXPECT_FLOAT_EQ(_timer->Progress(), 1.0f);
    At(15 * 60);
    Frame();
    EXPECT_FLOAT_EQ(_timer->Progress(), 0.5f);
    EXPECT_EQ(_timer->LeftTimeSpan(), engine::TimeSpan::FromSeconds(15 * 60));
    At(30 * 60 - 1);
    Frame();
    EXPECT_EQ(_respawns, 1);
    At(30 * 60 + 1);
    Frame();
    Frame();
    At(3 * 3600);
    Frame();
    EXPECT_EQ(_respawns, 2);
    EXPECT_EQ(_graphRespawns, 2);
    EXPECT_EQ(_timer->LeftTimeSpan(), engine::TimeSpan());
}

// A listener that resets the timer from the notice re-arms it: the notice marks itself before it is raised.
TEST_F(RespawnTimerTest, AResetFromTheNoticeArmsTheNextOne) {
    ThirtyMinutes();
    _timer->OnRespawn.Add(nullptr, [this] { _timer->Reset(); });
    Frame();
    EXPECT_EQ(_respawns, 1);
    At(31 * 60);
    Frame();
    EXPECT_EQ(_respawns, 2) << "the second period ends with a second notice";
}

// Moving the target does not re-arm a timer that already told.
TEST_F(RespawnTimerTest, MovingTheTargetStaysQuiet) {
    ThirtyMinutes();
    Frame();
    _timer->SetNextRespawnTime(JX::Shell::GameTimeManager::UtcNow() + engine::TimeSpan::FromSeconds(60));
    At(120);
    Frame();
    EXPECT_EQ(_respawns, 1);
}

} // namespace
} // namespace InGame::Core::Timer::test
