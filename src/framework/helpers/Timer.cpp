#include "framework/helpers/Timer.h"

#include "framework/kernel/Lg.h"

#include "engine/core/Time.h"
#include <fmt/format.h>

namespace JX::FromBrel::Utils {

int Timer::Add(float due, std::function<void()> onTimer) {
    const int id = _nextTimerID++;
    AddInternal(id, due, std::move(onTimer));
    return id;
}

void Timer::Add(int timerID, float due, std::function<void()> onTimer) {
    if (timerID >= InvalidTimerID) {
        Lg::LogError(fmt::format("custom TimerID should be less than {}", InvalidTimerID));
        return;
    }
    AddInternal(timerID, due, std::move(onTimer));
}

void Timer::AddInternal(int timerID, float due, std::function<void()> onTimer) {
    if (timerID == InvalidTimerID) {
        Lg::LogError(fmt::format("TimerID should not be equal to {}", InvalidTimerID));
        return;
    }
    const float now = static_cast<float>(engine::Time::GameTime());
    _entries.push_back({timerID, now + due, std::move(onTimer)});
}

void Timer::Remove(int timerID) {
    _toRemove.insert(timerID);
}

void Timer::Tick() {
    // A callback that ticks its own timer would walk the lists this tick is using.
    if (_ticking) return;
    _ticking = true;

    if (!_toRemove.empty()) {
        std::erase_if(_entries, [this](const Entry& entry) { return _toRemove.contains(entry.TimerID); });
        _toRemove.clear();
    }
    const float now = static_cast<float>(engine::Time::GameTime());

    // The walk goes over its own list: timers added by callbacks land in _entries and fire in a later tick.
    _walking.swap(_entries);
    _entries.clear();
    _kept.clear();
    for (Entry& entry : _walking) {
        if (now > entry.Time) {
            if (!entry.OnTimer) continue;
            try {
                entry.OnTimer();
            } catch (const std::exception& error) {
                Lg::LogException(error);
            } catch (...) {
                Lg::LogError("A timer callback threw something that is not an exception");
            }
        } else {
            _kept.push_back(std::move(entry));
        }
    }
    // Carried-over entries keep their place before those added during the walk.
    for (Entry& added : _entries)
        _kept.push_back(std::move(added));
    _entries.swap(_kept);
    _kept.clear();
    _walking.clear();
    _ticking = false;
}

} // namespace JX::FromBrel::Utils
