#pragma once

#include "engine/async/TaskCore.h"

namespace engine {

template <class T>
class Task;

namespace detail {
template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool canceled = false;

    bool await_ready() const noexcept { return state->IsDone(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        auto node = NodeFor(handle, {}, &canceled);
        if (canceled) return false;
        state->awaiters.push_back(std::move(node));
        return true;
    }
    T await_resume() {
        if (canceled) throw TaskCanceled();
        state->ThrowIfNotSucceeded();
        if constexpr (!std::is_void_v<T>) return *state->value;
    }
};

template <class T>
struct TaskPromise : PromiseBase {
    template <class... A>
    explicit TaskPromise(A&... arguments) {
        state = std::make_shared<TaskState<T>>();
        Bind(arguments...);
    }
    TaskState<T>& Typed() { return static_cast<TaskState<T>&>(*state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
};

template <class T>
struct TaskPromiseReturn : TaskPromise<T> {
    using TaskPromise<T>::TaskPromise;
    template <class V>
    void return_value(V&& value) {
        this->Typed().value.emplace(std::forward<V>(value));
        this->state->Finish(TaskStatus::Succeeded);
    }
};
template <>
struct TaskPromiseReturn<void> : TaskPromise<void> {
    using TaskPromise<void>::TaskPromise;
    void return_void() { state->Finish(TaskStatus::Succeeded); }
};
} // namespace detail

/// A coroutine that runs at once up to its first wait and then resumes on the main thread, in the routines phase.
/// A first parameter that is an Object (the object of a member coroutine) owns it: once the owner is destroyed the
/// coroutine is dropped at its next resumption, silently, and the task reports Canceled. A CancellationToken
/// parameter makes its waits throw TaskCanceled when cancelled. Results and exceptions reach every awaiter.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromiseReturn<T> {
        using detail::TaskPromiseReturn<T>::TaskPromiseReturn;
        Task get_return_object() { return Task(std::static_pointer_cast<detail::TaskState<T>>(this->state)); }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool Valid() const { return _state != nullptr; }
    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Canceled; }
    bool IsDone() const { return !_state || _state->IsDone(); }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The result of a finished task; rethrows its exception, throws TaskCanceled, or logic_error while it runs.
    T Result() const {
        if (!_state) throw TaskCanceled();
        if (!_state->IsDone()) throw std::logic_error("The task has not finished");
        _state->ThrowIfNotSucceeded();
        return *_state->value;
    }
    // The owner from now on: the coroutine is dropped at its next resumption once the owner is gone.
    Task& OwnedBy(const Object& owner) {
        if (_state) _state->SetOwner(&owner);
        return *this;
    }
    // Lets the task run on unobserved; an exception that ends it is logged.
    void Forget() const;

    detail::TaskAwaiter<T> operator co_await() const { return {_state}; }
    const std::shared_ptr<detail::TaskState<T>>& State() const { return _state; }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <>
inline void Task<void>::Result() const {
    if (!_state) throw TaskCanceled();
    if (!_state->IsDone()) throw std::logic_error("The task has not finished");
    _state->ThrowIfNotSucceeded();
}

namespace detail {
void ForgetState(const std::shared_ptr<TaskStateBase>& state);
}

template <class T>
void Task<T>::Forget() const {
    if (_state) detail::ForgetState(_state);
}

/// A task that has already succeeded.
inline Task<void> CompletedTask() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->status = TaskStatus::Succeeded;
    return Task<void>(std::move(state));
}
template <class T>
Task<T> FromResult(T value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->value.emplace(std::move(value));
    state->status = TaskStatus::Succeeded;
    return Task<T>(std::move(state));
}

} // namespace engine
