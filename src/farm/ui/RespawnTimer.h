#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeSpan.h"

namespace InGame::Core::Timer {

/// A wall-clock cool-down that graphs reset and that tells them, once, when the time is up.
class RespawnTimer : public engine::Component {
public:
    static void Describe(engine::Type<RespawnTimer>& type);

    static constexpr std::string_view RespawnTimerSaveKey = "RespawnTimerSaveKey";

    engine::Event<> OnRespawn;
    engine::Event<> OnReset;

    // Built from the hours, minutes and seconds on first use and kept.
    engine::TimeSpan GetCoolDownTimeSpan();
    bool IsCoolingDown() const;
    engine::TimeSpan LeftTimeSpan() const;
    // 1 right after a reset, falling to 0.
    float Progress();
    // Moves the target without re-arming the notice.
    void SetNextRespawnTime(engine::DateTime targetRespawnTime) { _targetRespawnTime = targetRespawnTime; }
    void Reset();

private:
    void OnUpdate() override;

    // Hours, minutes, seconds.
    std::array<int, 3> _coolDownTimeSpan{};
    bool _isOn = true;
    engine::DateTime _targetRespawnTime = engine::DateTime::MinValue();
    engine::TimeSpan _coolDown = engine::TimeSpan::MinValue();
    bool _hasNotified = false;
};

} // namespace InGame::Core::Timer
