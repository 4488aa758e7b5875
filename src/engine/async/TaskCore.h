#pragma once

// The machinery under Task, Routine and the waits: who owns a suspended coroutine, and when it runs again.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Object.h"

namespace engine {

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

/// Which clock a wait counts: scaled game time (stops at time scale 0) or real time.
enum class TimeoutClock { Scaled, Real };

namespace detail {

struct TaskStateBase;

// A suspended coroutine or a pending callback. The node owns the coroutine until it resumes it: a node that is
// dropped unrun destroys the coroutine, running the destructors of its locals.
struct WaitNode {
    std::coroutine_handle<> handle;
    std::function<void()> callback;
    // Internal callbacks (the combinators' bookkeeping) also run while everything is cleared.
    bool internal = false;
    // The task of the waiting coroutine: its owner and its stop flag are checked before it resumes.
    std::shared_ptr<TaskStateBase> context;
    // A callback's owner.
    ObjectId owner;
    bool owned = false;
    bool fired = false;
    bool canceled = false;
    // The awaiter's own flag, in the suspended coroutine's frame.
    bool* canceledOut = nullptr;

    WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    ~WaitNode();
    // Destroys the coroutine without resuming it.
    void Drop();
};

// The shared part of a task: its outcome, the coroutines awaiting it and the owner of the coroutine behind it.
struct TaskStateBase {
    TaskStatus status = TaskStatus::Running;
    std::exception_ptr error;
    ObjectId owner;
    bool owned = false;
    // A routine: its owner is a component, and the routine stops once the component's entity is inactive.
    bool requireActive = false;
    // The entity's activation the routine started in; it stops once that activation ends.
    uint32_t activation = 0;
    bool stopped = false;
    // The wait the coroutine is suspended on, if any.
    std::weak_ptr<WaitNode> current;
    std::vector<std::shared_ptr<WaitNode>> awaiters;
    std::vector<std::function<void()>> onDone;

    virtual ~TaskStateBase() = default;
    bool IsDone() const { return status != TaskStatus::Running; }
    void SetOwner(const Object* object);
    bool OwnerAlive() const;
    // Awaiters resume in the next routines pass; onDone callbacks run at once.
    void Finish(TaskStatus outcome, std::exception_ptr failure = nullptr);
    // Ends the coroutine behind this task without resuming it: at once when it is suspended, else at its next wait.
    void Stop();
    // Rethrows the failure, or TaskCanceled.
    void ThrowIfNotSucceeded() const;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Every promise of ours: the task state and the cancellation token of the coroutine.
struct PromiseBase {
    std::shared_ptr<TaskStateBase> state;
    CancellationToken token;

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();
    void unhandled_exception() noexcept;

    // The coroutine's parameters: a first parameter that is an Object (a member coroutine's object) owns the
    // coroutine, and a CancellationToken parameter cancels its waits.
    template <class First, class... Rest>
    void Bind(First& first, Rest&... rest) {
        using F = std::remove_cvref_t<First>;
        if constexpr (std::is_base_of_v<Object, F>) state->SetOwner(&first);
        BindToken(first);
        (BindToken(rest), ...);
    }
    void Bind() {}

private:
    template <class A>
    void BindToken(A& argument) {
        if constexpr (std::is_same_v<std::remove_cvref_t<A>, CancellationToken>) token = argument;
    }
};

// A node for a coroutine about to suspend; when it is already cancelled the node holds nothing and says so.
std::shared_ptr<WaitNode> MakeNode(std::coroutine_handle<> handle, PromiseBase* promise,
                                   const CancellationToken& explicitToken, bool* canceledOut);
template <class P>
std::shared_ptr<WaitNode> NodeFor(std::coroutine_handle<P> handle, const CancellationToken& explicitToken,
                                  bool* canceledOut) {
    PromiseBase* promise = nullptr;
    if constexpr (std::is_base_of_v<PromiseBase, P>) promise = &handle.promise();
    return MakeNode(handle, promise, explicitToken, canceledOut);
}

enum class WaitKind { Frame, Scaled, Real, EndOfFrame };
// Wakes the node after the wait; every wait lasts at least until the next frame, end-of-frame waits excepted.
void AddTimer(std::shared_ptr<WaitNode> node, WaitKind kind, double seconds);
// Queues the node for the routines pass (a no-op for a node that already fired).
void Wake(const std::shared_ptr<WaitNode>& node, bool canceled = false);
// Queues an internal callback for the routines pass.
void Post(std::function<void()> callback);
void LogFailure(std::exception_ptr error, const char* where);

} // namespace detail

/// The scheduler of every task, routine and delayed call, run in the routines and end-of-frame phases.
class TaskScheduler {
public:
    // Drops every waiting task, routine and delayed call, for a fresh start in tests.
    static void Reset();
    // Waiting coroutines and callbacks, for tests that check nothing is left behind.
    static int PendingCount();
};

} // namespace engine
