/*
 * Starts coroutines bound to a host component and timed callbacks, handing out handles that hold
 * weak references. Dropping a handle therefore stops nothing, and one whose target is gone answers
 * false. A started coroutine frees its own frame at the end, while a refused one is destroyed with
 * its Routine.
 */
#include "engine/async/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace engine {

namespace detail {
void RegisterRoutine(const std::shared_ptr<TaskStateBase>& routine);
std::vector<std::shared_ptr<TaskStateBase>> RoutinesOf(ObjectId host);
} // namespace detail

RoutineHandle StartRoutine(Component& host, Routine routine) {
    if (!routine._handle) return {};
    if (host.IsDoomed() || !host.GetEntity().ActiveInHierarchy()) {
        Log::Error("{}: a routine cannot start while the entity is inactive", host.DebugName());
        return {};
    }
    // Emptying the Routine keeps its destructor from destroying a frame that is now running.
    auto handle = std::exchange(routine._handle, {});
    auto state = std::static_pointer_cast<detail::TaskState<void>>(handle.promise().state);
    state->SetOwner(&host);
    state->requireActive = true;
    state->activation = host.GetEntity().ActivationCount();
    // An exception ends the routine only; the host reports it.
    detail::ForgetState(state);
    detail::RegisterRoutine(state);
    RoutineHandle started;
    started._state = state;
    // The first step may run to the end and free the frame, so handle must not be used afterwards.
    handle.resume();
    return started;
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->IsDone();
}

void RoutineHandle::Stop() const {
    if (auto state = _state.lock()) state->Stop();
}

bool DelayedCall::IsPending() const {
    auto node = _node.lock();
    if (!node || node->fired || !node->callback) return false;
    Object* owner = FindObject(node->owner);
    return owner && !owner->IsDoomed();
}

void DelayedCall::Cancel() const {
    if (auto node = _node.lock()) {
        node->fired = true;
        node->callback = {};
    }
}

DelayedCall Invoke(const Object& owner, float seconds, std::function<void()> callback) {
    auto node = std::make_shared<detail::WaitNode>();
    node->callback = std::move(callback);
    // The id, unlike a pointer, can still be looked up after the owner is destroyed.
    node->owner = owner.Id();
    node->owned = true;
    DelayedCall call;
    // Must come before the move below, which leaves node empty.
    call._node = node;
    detail::AddTimer(std::move(node), detail::WaitKind::Scaled, seconds);
    return call;
}

} // namespace engine
