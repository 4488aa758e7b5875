/*
 * Each Execute method builds one of the coroutines below and starts it on the host, whose handle
 * the caller gets back. The coroutines take their callbacks by value, so these live in the
 * coroutine frame across every wait; a reference could dangle once the starting call returns.
 */
#include "framework/helpers/RoutineExtensions.h"

#include "engine/async/Waits.h"
#include "engine/core/Time.h"

namespace JX::FromBrel::Utils {

// The actions are called untested: a missing one fails where it would run, and that ends the routine.

engine::Routine RoutineExtensions::NextFrame(int frame, Action action) {
    // The count is tested before the wait: 2 lets two waits pass before the action, while zero or
    // a negative count runs it in the first step.
    for (int remaining = frame;; --remaining) {
        if (remaining <= 0) {
            action();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine RoutineExtensions::Delay(float delayTime, Action action) {
    // Zero or a negative delay skips the wait, so the action runs inside the starting call.
    if (delayTime > 0.0f) co_await engine::Delay(delayTime);
    action();
}

engine::Routine RoutineExtensions::When(Predicate predicate, Action action) {
    // Asked once a frame with no time limit; a condition that already holds never waits.
    while (!predicate())
        co_await engine::NextFrame();
    action();
}

engine::Routine RoutineExtensions::When(Predicate predicate, Action action, float timeout, Action onTimeout) {
    // Kept in double, as float would lose fine steps once the clock has grown large.
    const double deadline = engine::Time::RealTime() + timeout;
    for (;;) {
        // The condition is tested first, so one that holds in the step past the deadline still wins.
        if (predicate()) {
            action();
            co_return;
        }
        // Looked at once a frame, so the timeout is noticed in the first step past the deadline,
        // not at the exact moment.
        if (engine::Time::RealTime() > deadline) {
            if (onTimeout) onTimeout();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine RoutineExtensions::EndOfFrame(Action action) {
    co_await engine::EndOfFrame();
    action();
}

engine::Routine RoutineExtensions::Loop(Action action, float repeatDuration) {
    // Each period counts from the frame the previous step ran in, so lateness adds up over the periods.
    for (;;) {
        // The first call comes before any wait. Without an action the loop still goes on waiting,
        // and it has no exit of its own, so the returned handle matters to whoever wants to end
        // it.
        if (action) action();
        co_await engine::Delay(repeatDuration);
    }
}

engine::RoutineHandle RoutineExtensions::ExecuteOnFrame(engine::Component& host, int frame, Action action) {
    return engine::StartRoutine(host, NextFrame(frame, std::move(action)));
}

engine::RoutineHandle RoutineExtensions::ExecuteNextFrame(engine::Component& host, Action action) {
    return ExecuteOnFrame(host, 1, std::move(action));
}

engine::RoutineHandle RoutineExtensions::ExecuteDelay(engine::Component& host, float delayTime, Action action) {
    return engine::StartRoutine(host, Delay(delayTime, std::move(action)));
}

engine::RoutineHandle RoutineExtensions::ExecuteWhen(engine::Component& host, Predicate predicate, Action action) {
    return engine::StartRoutine(host, When(std::move(predicate), std::move(action)));
}

engine::RoutineHandle RoutineExtensions::ExecuteWhen(engine::Component& host, Predicate predicate, Action action,
                                                     float timeout, Action onTimeout) {
    return engine::StartRoutine(host, When(std::move(predicate), std::move(action), timeout, std::move(onTimeout)));
}

engine::RoutineHandle RoutineExtensions::ExecuteEndOfFrame(engine::Component& host, Action action) {
    return engine::StartRoutine(host, EndOfFrame(std::move(action)));
}

engine::RoutineHandle RoutineExtensions::ExecuteRepeat(engine::Component& host, Action method, float repeatDuration) {
    return engine::StartRoutine(host, Loop(std::move(method), repeatDuration));
}

} // namespace JX::FromBrel::Utils
