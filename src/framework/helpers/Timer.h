#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

namespace JX::FromBrel::Utils {

/// One-shot callbacks due at moments of scaled game time, known by id; its owner ticks it every frame.
class Timer {
public:
    static constexpr int InvalidTimerID = -1;

    struct Entry {
        int TimerID = InvalidTimerID;
        // Scaled game time in seconds at which the entry is due.
        float Time = 0.0f;
        std::function<void()> OnTimer;
    };

    // An automatic id, counting up from 0.
    int Add(float due, std::function<void()> onTimer);
    // Custom ids lie below -1, apart from the automatic ones.
    void Add(int timerID, float due, std::function<void()> onTimer);
    void AddInternal(int timerID, float due, std::function<void()> onTimer);
    // Dropped at the next tick, before anything fires.
    void Remove(int timerID);
    void Tick();

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_set<int> _toRemove;
    int _nextTimerID = 0;
    // Working lists kept between ticks so that a warm tick allocates nothing.
    std::vector<Entry> _walking;
    std::vector<Entry> _kept;
    bool _ticking = false;
};

} // namespace JX::FromBrel::Utils
