#pragma once

#include "engine/async/Task.h"

namespace engine {

/// The producing side of a task, for callback APIs: the callback sets the result, the coroutine awaits GetTask().
/// Copies share one task; when the last copy goes away unset, the task ends Canceled, so nothing waits forever.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

    Task<T> GetTask() const { return Task<T>(_producer->state); }
    bool IsDone() const { return _producer->state->IsDone(); }

    // Each returns false, and changes nothing, once the task has finished.
    template <class V = T>
    requires(!std::is_void_v<V>) bool SetResult(V value) const {
        if (IsDone()) return false;
        _producer->state->value.emplace(std::move(value));
        _producer->state->Finish(TaskStatus::Succeeded);
        return true;
    }
    template <class V = T>
    requires std::is_void_v<V>
    bool SetResult() const {
        if (IsDone()) return false;
        _producer->state->Finish(TaskStatus::Succeeded);
        return true;
    }
    bool SetException(std::exception_ptr error) const {
        if (IsDone()) return false;
        _producer->state->Finish(TaskStatus::Faulted, std::move(error));
        return true;
    }
    template <class E>
    bool SetException(E error) const {
        return SetException(std::make_exception_ptr(std::move(error)));
    }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        ~Producer() {
            if (!state->IsDone()) state->Finish(TaskStatus::Canceled);
        }
    };
    std::shared_ptr<Producer> _producer;
};

} // namespace engine
