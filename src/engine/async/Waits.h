#pragma once

#include "engine/async/TaskCore.h"

namespace engine {

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    CancellationToken token;
    bool canceled = false;

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        auto node = NodeFor(handle, token, &canceled);
        if (canceled) return false;
        AddTimer(std::move(node), kind, seconds);
        return true;
    }
    void await_resume() const {
        if (canceled) throw TaskCanceled();
    }
};
} // namespace detail

// Waits that a Task or a Routine awaits. Every one lasts at least until the next frame's routines pass, except the
// end-of-frame wait, which resumes after this frame was drawn. A token, or the coroutine's own, cancels them.

// Seconds of scaled game time: at time scale 0 it never ends.
inline detail::WaitAwaiter Delay(float seconds, CancellationToken token = {}) {
    return {detail::WaitKind::Scaled, seconds, std::move(token)};
}
// Seconds of real time, which runs on whatever the time scale.
inline detail::WaitAwaiter RealDelay(float seconds, CancellationToken token = {}) {
    return {detail::WaitKind::Real, seconds, std::move(token)};
}
inline detail::WaitAwaiter NextFrame(CancellationToken token = {}) {
    return {detail::WaitKind::Frame, 0.0, std::move(token)};
}
inline detail::WaitAwaiter EndOfFrame(CancellationToken token = {}) {
    return {detail::WaitKind::EndOfFrame, 0.0, std::move(token)};
}

} // namespace engine
