#pragma once

#include "engine/async/Routine.h"

#include <functional>

namespace JX::Core {

/// The older kind of delayed call: it starts nothing on a host that is not active and enabled, and gives an empty
/// handle then.
struct InvokeExtensions {
    using Action = std::function<void()>;

    static engine::RoutineHandle InvokeFrame(engine::Component& host, Action method, int frame);
    static engine::RoutineHandle Invoke(engine::Component& host, Action method, float waitingTime);
    static engine::RoutineHandle InvokeRepeat(engine::Component& host, Action method, float repeatDuration);
    static void StopIEnumerator(engine::Component& host, const engine::RoutineHandle& routine);

    static engine::Routine DelayRun(Action action, int frame);
    static engine::Routine DelayRun(Action action, float delayTime);
    static engine::Routine Loop(Action action, float repeatDuration);
};

} // namespace JX::Core
