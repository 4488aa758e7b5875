/*
 * Runs actions later, or repeatedly, as routines started on a host component. The Invoke methods
 * check the host, then pass the action by value into a DelayRun or Loop coroutine, which keeps it
 * alive across its waits. An empty action is skipped rather than called, since calling an empty
 * std::function throws.
 */
#include "framework/helpers/InvokeExtensions.h"

#include "engine/async/Waits.h"
#include "engine/core/Component.h"

namespace JX::Core {

engine::Routine InvokeExtensions::DelayRun(Action action, int frame) {
    // A frame count of zero or less skips the loop, so the action runs without a wait.
    for (int remaining = frame; remaining > 0; --remaining)
        co_await engine::NextFrame();
    if (action) action();
}

engine::Routine InvokeExtensions::DelayRun(Action action, float delayTime) {
    // Always one wait, so a time of zero or less runs in the next frame.
    co_await engine::Delay(delayTime);
    if (action) action();
}

// Calls the action before the first wait and never finishes by itself; the handle from
// InvokeRepeat can stop it.
engine::Routine InvokeExtensions::Loop(Action action, float repeatDuration) {
    for (;;) {
        if (action) action();
        co_await engine::Delay(repeatDuration);
    }
}

engine::RoutineHandle InvokeExtensions::InvokeFrame(engine::Component& host, Action method, int frame) {
    if (!host.IsActiveAndEnabled()) return {};
    return engine::StartRoutine(host, DelayRun(std::move(method), frame));
}

engine::RoutineHandle InvokeExtensions::Invoke(engine::Component& host, Action method, float waitingTime) {
    if (!host.IsActiveAndEnabled()) return {};
    return engine::StartRoutine(host, DelayRun(std::move(method), waitingTime));
}

engine::RoutineHandle InvokeExtensions::InvokeRepeat(engine::Component& host, Action method, float repeatDuration) {
    if (!host.IsActiveAndEnabled()) return {};
    return engine::StartRoutine(host, Loop(std::move(method), repeatDuration));
}

// The handle alone decides what stops; the host is ignored.
void InvokeExtensions::StopIEnumerator(engine::Component& /*host*/, const engine::RoutineHandle& routine) {
    routine.Stop();
}

} // namespace JX::Core
