#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace JX::Common::Diagnostics {

/// A restartable measure of elapsed real time.
class Stopwatch {
public:
    void Start() { _started = std::chrono::steady_clock::now(); }
    void Stop() { _elapsed += std::chrono::steady_clock::now() - _started; }
    void Reset() { _elapsed = {}; }
    long long ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(_elapsed).count();
    }

private:
    std::chrono::steady_clock::time_point _started;
    std::chrono::steady_clock::duration _elapsed{};
};

/// Times an action and logs how long it took.
class StopwatchUtil {
public:
    static void ExecuteMethod(std::string_view msg, const std::function<void()>& action);

    /// Spare stopwatches: a returned one is reset, one returned twice is refused.
    class StopwatchPool {
    public:
        static constexpr size_t DefaultCapacity = 10;
        static constexpr size_t MaxSize = 10000;
        StopwatchPool() { _free.reserve(DefaultCapacity); }
        std::unique_ptr<Stopwatch> Get();
        // Throws std::logic_error for a stopwatch that is already back.
        void Release(std::unique_ptr<Stopwatch> stopwatch);
        size_t CountInactive() const { return _free.size(); }

    private:
        std::vector<std::unique_ptr<Stopwatch>> _free;
    };
    static StopwatchPool& Pool();
};

} // namespace JX::Common::Diagnostics
