#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAny.h"

#include <functional>

namespace JX::HubServices::HubServicesImp {

/// Races an operation against a delay in milliseconds, so that nobody waits on an answer for longer. The loser is
/// not stopped: an operation that loses runs on and what it yields later is dropped.
struct TaskExtensions {
    // Counts wall-clock time; fails with "The task timed out." when the delay wins.
    template <class T>
    static engine::Task<T> ExecuteWithTimeout(const engine::Task<T>& task, int timeoutMilliseconds) {
        return engine::WithTimeout(task, timeoutMilliseconds, engine::TimeoutClock::Real);
    }

    // Counts scaled game time; fails with "The task timed out." when the delay wins.
    template <class T>
    static engine::Task<T> AwaitWithTimeout(const engine::Task<T>& task, int timeoutMs) {
        return engine::WithTimeout(task, timeoutMs, engine::TimeoutClock::Scaled);
    }

    // Calls `success` with the result, or `timeout`, each when given; a failed operation fails the task instead.
    template <class T>
    requires(!std::is_void_v<T>) static engine::Task<void> AwaitWithTimeout(engine::Task<T> task, int timeoutMs,
                                                                            std::function<void(T)> success,
                                                                            std::function<void()> timeout) {
        const int winner = co_await engine::WhenAny(task, DelayOf(timeoutMs));
        if (winner == 0) {
            T result = task.Result();
            if (success) success(std::move(result));
        } else if (timeout) {
            timeout();
        }
    }

    static engine::Task<void> AwaitWithTimeout(engine::Task<void> task, int timeoutMs, std::function<void()> success,
                                               std::function<void()> timeout) {
        const int winner = co_await engine::WhenAny(task, DelayOf(timeoutMs));
        if (winner == 0) {
            task.Result();
            if (success) success();
        } else if (timeout) {
            timeout();
        }
    }

private:
    static engine::Task<void> DelayOf(int milliseconds) { co_await engine::Delay(milliseconds / 1000.0f); }
};

} // namespace JX::HubServices::HubServicesImp
