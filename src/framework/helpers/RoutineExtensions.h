#pragma once

#include "engine/async/Routine.h"

#include <functional>

namespace JX::FromBrel::Utils {

/// Runs an action later on a host component's routines: after frames, after game time, when a condition holds, at
/// the end of the frame, or repeatedly. The first step runs inside the starting call.
struct RoutineExtensions {
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    static engine::RoutineHandle ExecuteOnFrame(engine::Component& host, int frame, Action action);
    static engine::RoutineHandle ExecuteNextFrame(engine::Component& host, Action action);
    static engine::RoutineHandle ExecuteDelay(engine::Component& host, float delayTime, Action action);
    static engine::RoutineHandle ExecuteWhen(engine::Component& host, Predicate predicate, Action action);
    // Gives up after `timeout` seconds of real time, and then runs `onTimeout` when there is one.
    static engine::RoutineHandle ExecuteWhen(engine::Component& host, Predicate predicate, Action action, float timeout,
                                             Action onTimeout = {});
    static engine::RoutineHandle ExecuteEndOfFrame(engine::Component& host, Action action);
    static engine::RoutineHandle ExecuteRepeat(engine::Component& host, Action method, float repeatDuration);

    static engine::Routine NextFrame(int frame, Action action);
    static engine::Routine Delay(float delayTime, Action action);
    static engine::Routine When(Predicate predicate, Action action);
    static engine::Routine When(Predicate predicate, Action action, float timeout, Action onTimeout);
    static engine::Routine EndOfFrame(Action action);
    static engine::Routine Loop(Action action, float repeatDuration);
};

} // namespace JX::FromBrel::Utils
