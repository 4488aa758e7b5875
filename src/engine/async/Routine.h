#pragma once

#include "engine/async/Task.h"
#include "engine/async/Waits.h"

namespace engine {

class Component;
class Routine;
class RoutineHandle;
RoutineHandle StartRoutine(Component& host, Routine routine);

/// A procedure that a component hosts, written as a coroutine that waits with NextFrame(), Delay(seconds) and
/// EndOfFrame() (or awaits a task). It does nothing until StartRoutine runs its first step.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        template <class... A>
        explicit promise_type(A&... arguments) {
            state = std::make_shared<detail::TaskState<void>>();
            Bind(arguments...);
        }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() { state->Finish(TaskStatus::Succeeded); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RoutineHandle;
    friend RoutineHandle StartRoutine(Component& host, Routine routine);
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

/// A started routine, to stop it or to ask whether it still runs; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    // A stopped routine never resumes; its locals are destroyed at once when it is waiting.
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }
    // Awaits the routine's end (Canceled when it was stopped).
    Task<void> AsTask() const { return Task<void>(_state.lock()); }

private:
    friend RoutineHandle StartRoutine(Component& host, Routine routine);
    std::weak_ptr<detail::TaskState<void>> _state;
};

/// Runs the routine's first step inside this call. It stops when the host's entity is deactivated or destroyed, not
/// when the host component is only disabled. On an inactive entity the start is refused with a logged error.
RoutineHandle StartRoutine(Component& host, Routine routine);

/// A call after `seconds` of scaled game time (in a later frame's routines pass), dropped if its owner is destroyed.
class DelayedCall {
public:
    DelayedCall() = default;
    bool IsPending() const;
    void Cancel() const;

private:
    friend DelayedCall Invoke(const Object& owner, float seconds, std::function<void()> callback);
    std::weak_ptr<detail::WaitNode> _node;
};
DelayedCall Invoke(const Object& owner, float seconds, std::function<void()> callback);

} // namespace engine
