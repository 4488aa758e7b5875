/*
 * Times an action with a stopwatch borrowed from a shared pool, logs the milliseconds and gives
 * the stopwatch back. The pool hands out the most recently returned one and makes a new one when
 * it has none.
 */
#include "framework/kernel/StopwatchUtil.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace JX::Common::Diagnostics {

std::unique_ptr<Stopwatch> StopwatchUtil::StopwatchPool::Get() {
    if (_free.empty()) return std::make_unique<Stopwatch>();
    std::unique_ptr<Stopwatch> stopwatch = std::move(_free.back());
    _free.pop_back();
    return stopwatch;
}

void StopwatchUtil::StopwatchPool::Release(std::unique_ptr<Stopwatch> stopwatch) {
    if (!stopwatch) return;
    if (std::any_of(_free.begin(), _free.end(), [&](const auto& held) { return held.get() == stopwatch.get(); }))
        throw std::logic_error("Trying to release an object that has already been released to the pool.");
    // Stop adds to the elapsed time, so without this the next borrower would start from the old
    // total.
    stopwatch->Reset();
    // Beyond MaxSize the stopwatch is destroyed with the parameter.
    if (_free.size() < MaxSize) _free.push_back(std::move(stopwatch));
}

StopwatchUtil::StopwatchPool& StopwatchUtil::Pool() {
    static StopwatchPool pool;
    return pool;
}

void StopwatchUtil::ExecuteMethod(std::string_view msg, const std::function<void()>& action) {
    // Taken out of the pool while in use, so an action that calls ExecuteMethod itself gets a
    // different stopwatch.
    std::unique_ptr<Stopwatch> stopwatch = Pool().Get();
    stopwatch->Start();
    // A failing action passes to the caller; its stopwatch is simply not returned.
    action();
    stopwatch->Stop();
    engine::Log::Debug("{} costs: {}ms", msg, stopwatch->ElapsedMilliseconds());
    Pool().Release(std::move(stopwatch));
}

} // namespace JX::Common::Diagnostics
