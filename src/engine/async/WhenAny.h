#pragma once

#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace detail {
std::shared_ptr<TaskState<int>> WhenAnyOf(std::vector<std::shared_ptr<TaskStateBase>> tasks);
std::shared_ptr<TaskState<void>> WhenAllOf(std::vector<std::shared_ptr<TaskStateBase>> tasks);
// Decides the race of `task` against a delay; `succeed` copies the task's result into the outcome.
void RaceTimeout(std::shared_ptr<TaskStateBase> task, std::shared_ptr<TaskStateBase> outcome, double seconds,
                 TimeoutClock clock, std::function<void()> succeed);
} // namespace detail

/// The index of the first task to finish, however it finished. Tasks that finish in the same routines pass, or are
/// already finished, tie, and the tie goes to the one listed first.
template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
    return Task<int>(detail::WhenAnyOf({tasks.State()...}));
}
template <class T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    for (const Task<T>& task : tasks)
        states.push_back(task.State());
    return Task<int>(detail::WhenAnyOf(std::move(states)));
}

/// Finishes when every task has: with the first failure in list order, else Canceled if any was, else success.
template <class... T>
Task<void> WhenAll(const Task<T>&... tasks) {
    return Task<void>(detail::WhenAllOf({tasks.State()...}));
}
template <class T>
Task<void> WhenAll(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<detail::TaskStateBase>> states;
    for (const Task<T>& task : tasks)
        states.push_back(task.State());
    return Task<void>(detail::WhenAllOf(std::move(states)));
}

/// The task's outcome, or TimeoutError once `milliseconds` have passed on `clock` first. The task that loses keeps
/// running on its own state; what it yields later is dropped. An already finished task wins, even against 0.
template <class T>
Task<T> WithTimeout(const Task<T>& task, int milliseconds, TimeoutClock clock = TimeoutClock::Scaled) {
    auto outcome = std::make_shared<detail::TaskState<T>>();
    std::function<void()> succeed;
    if constexpr (!std::is_void_v<T>) {
        succeed = [inner = task.State().get(), target = outcome.get()] { target->value = inner->value; };
    }
    detail::RaceTimeout(task.State(), outcome, milliseconds / 1000.0, clock, std::move(succeed));
    return Task<T>(std::move(outcome));
}

} // namespace engine
