/*
 * Schedules suspended coroutines and delayed callbacks, and settles the tasks behind them. A wait
 * becomes a WaitNode in MakeNode, AddTimer files it under a clock or the end of the frame, and
 * Wake moves it to the ready queue that the routines pass drains through Run. Finishing a task
 * wakes its awaiters through that same queue but runs its onDone callbacks immediately; the any,
 * all and timeout combinators are built on those callbacks and Post. The state is one static
 * SchedulerState, and a node's fired flag keeps timers, tokens and Stop from waking it twice.
 */
#include "engine/async/TaskCore.h"

#include <climits>
#include <deque>

#include "engine/async/Task.h"
#include "engine/async/WhenAny.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
namespace {

struct Timer {
    std::shared_ptr<WaitNode> node;
    WaitKind kind;
    double start;
    double seconds;
    long frame;
};

struct SchedulerState {
    std::vector<Timer> timers;
    std::vector<std::shared_ptr<WaitNode>> endOfFrame;
    std::deque<std::shared_ptr<WaitNode>> ready;
    // Weak, so that registering a routine does not keep it alive; PollRoutines clears out expired
    // entries.
    std::vector<std::weak_ptr<TaskStateBase>> routines;
    // Own clocks and frame count: the runtime's restart at zero between tests.
    double scaled = 0.0;
    double real = 0.0;
    long frame = 0;
    bool hooked = false;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

void Run(const std::shared_ptr<WaitNode>& node) {
    if (node->handle) {
        // The node gives up ownership first. Otherwise its destructor would destroy a coroutine
        // that has resumed and may already have ended.
        std::coroutine_handle<> handle = std::exchange(node->handle, {});
        if (node->context) {
            // Destroying the frame ends a stopped or orphaned coroutine: its promise's destructor
            // finishes the task as Canceled.
            if (node->context->stopped || !node->context->OwnerAlive()) {
                handle.destroy();
                return;
            }
            // While the coroutine runs it has no current wait, so a Stop from inside only sets the
            // flag and leaves the frame alone.
            node->context->current.reset();
        }
        // The flag lives in the coroutine's frame, so it is written before the resume, which may
        // free that frame.
        if (node->canceledOut) *node->canceledOut = node->canceled;
        handle.resume();
    } else if (node->callback) {
        if (node->owned) {
            Object* owner = FindObject(node->owner);
            if (!owner || owner->IsDoomed()) return;
        }
        std::function<void()> callback = std::move(node->callback);
        node->callback = {};
        Runtime::Guard("a delayed call", callback);
    }
}

// Nodes queued while this runs are handled in the same call, so a task that finishes here resumes
// its awaiters in the same pass. Past the limit, the rest stay queued for the next pass.
void Pump() {
    SchedulerState& state = State();
    // A coroutine that posts work for itself again and again would hang the frame.
    for (int guard = 0; guard < 1000000 && !state.ready.empty(); ++guard) {
        std::shared_ptr<WaitNode> node = std::move(state.ready.front());
        state.ready.pop_front();
        Run(node);
    }
}

void PollRoutines() {
    auto& routines = State().routines;
    // Stopping destroys coroutine frames, whose destructors may register routines, so it waits
    // until erase_if is done with the list. A stopped routine leaves the list at a later poll,
    // once IsDone is true.
    std::vector<std::shared_ptr<TaskStateBase>> stopping;
    std::erase_if(routines, [&](const std::weak_ptr<TaskStateBase>& weak) {
        auto routine = weak.lock();
        if (!routine || routine->IsDone()) return true;
        if (!routine->OwnerAlive()) stopping.push_back(routine);
        return false;
    });
    for (auto& routine : stopping)
        routine->Stop();
}

bool Due(const Timer& timer, const SchedulerState& state) {
    // A wait added in frame 7 is not due before frame 8, even with 0 seconds.
    if (state.frame <= timer.frame) return false;
    switch (timer.kind) {
    // With start 2.0 and 0.5 seconds, this turns true once the clock reaches 2.5.
    case WaitKind::Scaled: return state.scaled - timer.start >= timer.seconds;
    case WaitKind::Real: return state.real - timer.start >= timer.seconds;
    default: return true;
    }
}

void RoutinesPass() {
    SchedulerState& state = State();
    PollRoutines();
    // Timers that come due in the same pass wake in the order they were added, not by due time.
    std::vector<Timer> timers = std::move(state.timers);
    state.timers.clear();
    std::vector<Timer> waiting;
    for (Timer& timer : timers) {
        // Already woken by a cancellation or ended by Stop; only the entry was left.
        if (timer.node->fired) continue;
        if (Due(timer, state))
            Wake(timer.node);
        else
            waiting.push_back(std::move(timer));
    }
    waiting.insert(waiting.end(), std::make_move_iterator(state.timers.begin()),
                   std::make_move_iterator(state.timers.end()));
    state.timers = std::move(waiting);
    // Pumping comes last, with state.timers whole again, because resumed coroutines add new timers
    // to it.
    Pump();
}

void EndOfFramePass() {
    SchedulerState& state = State();
    PollRoutines();
    // A coroutine that awaits the end of frame again lands in the emptied list and resumes a frame
    // later, not in this loop.
    std::vector<std::shared_ptr<WaitNode>> due = std::move(state.endOfFrame);
    state.endOfFrame.clear();
    for (auto& node : due) {
        if (node->fired) continue;
        // Run directly, since Wake would hold the node back until the next routines pass.
        node->fired = true;
        Run(node);
    }
}

// MakeNode, AddTimer, Wake and RegisterRoutine call this, so the hooks go in on first use. The
// flag survives Reset, which keeps them from being added twice.
void EnsureHooks() {
    SchedulerState& state = State();
    if (state.hooked) return;
    state.hooked = true;
    Runtime::AddHook(
        FramePhase::Input,
        [] {
            SchedulerState& s = State();
            ++s.frame;
            s.scaled += Time::DeltaTime();
            s.real += Time::UnscaledDeltaTime();
        },
        INT_MIN);
    Runtime::AddHook(FramePhase::Routines, RoutinesPass);
    Runtime::AddHook(FramePhase::EndOfFrame, EndOfFramePass, INT_MIN);
}

} // namespace

WaitNode::~WaitNode() {
    Drop();
}

void WaitNode::Drop() {
    // Cleared before the destroy, because destructors in the frame can reach this node again and a
    // second destroy would be undefined.
    if (std::coroutine_handle<> owned = std::exchange(handle, {})) owned.destroy();
}

void TaskStateBase::SetOwner(const Object* object) {
    owned = object != nullptr;
    owner = object ? object->Id() : ObjectId{};
}

bool TaskStateBase::OwnerAlive() const {
    if (!owned) return true;
    Object* object = FindObject(owner);
    if (!object || object->IsDoomed()) return false;
    if (requireActive) {
        auto* component = dynamic_cast<Component*>(object);
        // The count catches an entity that was switched off and on again between two polls, which
        // ActiveInHierarchy alone would miss. An owner that is not a component counts as gone.
        return component && component->GetEntity().ActiveInHierarchy() &&
               component->GetEntity().ActivationCount() == activation;
    }
    return true;
}

// The first outcome stands; later calls do nothing. A result value must be stored before this
// call, because onDone callbacks may read it right away. A callback added to onDone afterwards
// would not run, so the combinators check IsDone before adding one.
void TaskStateBase::Finish(TaskStatus outcome, std::exception_ptr failure) {
    if (IsDone()) return;
    status = outcome;
    error = std::move(failure);
    std::vector<std::shared_ptr<WaitNode>> waiting = std::move(awaiters);
    awaiters.clear();
    for (auto& node : waiting)
        Wake(node);
    std::vector<std::function<void()>> callbacks = std::move(onDone);
    onDone.clear();
    for (auto& callback : callbacks)
        Runtime::Guard("a task continuation", callback);
}

void TaskStateBase::Stop() {
    if (IsDone()) return;
    // A suspended coroutine is destroyed below. One already queued is destroyed by Run, which sees
    // the flag, and a running one has its next wait woken by MakeNode so that Run can do the same.
    stopped = true;
    if (auto node = current.lock(); node && !node->fired && node->handle) {
        // Set first, so that a timer or token still holding the node passes it by.
        node->fired = true;
        node->Drop();
    }
}

// Expects a finished task: one still Running returns as quietly as a success.
void TaskStateBase::ThrowIfNotSucceeded() const {
    if (status == TaskStatus::Faulted) std::rethrow_exception(error);
    if (status == TaskStatus::Canceled) throw TaskCanceled();
}

// Gives a frame destroyed before its end an outcome; without it, whatever awaits the task would
// stay suspended.
PromiseBase::~PromiseBase() {
    if (state && !state->IsDone()) state->Finish(TaskStatus::Canceled);
}

void PromiseBase::unhandled_exception() noexcept {
    try {
        // Rethrown to sort it by type, so that a cancellation ends as Canceled and ForgetState
        // does not log it as a failure.
        throw;
    } catch (const TaskCanceled&) {
        state->Finish(TaskStatus::Canceled);
    } catch (...) {
        state->Finish(TaskStatus::Faulted, std::current_exception());
    }
}

std::shared_ptr<WaitNode> MakeNode(std::coroutine_handle<> handle, PromiseBase* promise,
                                   const CancellationToken& explicitToken, bool* canceledOut) {
    EnsureHooks();
    auto node = std::make_shared<WaitNode>();
    const CancellationToken* own = promise ? &promise->token : nullptr;
    // The caller must see the flag and not suspend, as WaitAwaiter does. The node holds no handle,
    // so dropping it leaves the running coroutine untouched.
    if (explicitToken.IsCanceled() || (own && own->IsCanceled())) {
        *canceledOut = true;
        return node;
    }
    node->handle = handle;
    node->canceledOut = canceledOut;
    for (const CancellationToken* token : {&explicitToken, own})
        if (token)
            if (auto& shared = CancellationAccess::State(*token)) {
                // Trimmed at each registration, or a token that outlives many waits would gather
                // dead entries.
                std::erase_if(shared->waiters, [](const std::weak_ptr<WaitNode>& w) { return w.expired(); });
                shared->waiters.push_back(node);
            }
    if (promise) {
        // The node holds the state strongly and the state points back weakly, so the two form no
        // cycle.
        node->context = promise->state;
        promise->state->current = node;
        // Stopped while it ran: it ends at this wait.
        if (promise->state->stopped) Wake(node);
    }
    return node;
}

void AddTimer(std::shared_ptr<WaitNode> node, WaitKind kind, double seconds) {
    EnsureHooks();
    SchedulerState& state = State();
    if (kind == WaitKind::EndOfFrame) {
        state.endOfFrame.push_back(std::move(node));
        return;
    }
    double start = kind == WaitKind::Real ? state.real : state.scaled;
    state.timers.push_back({std::move(node), kind, start, seconds, state.frame});
}

// A cancelled node is still resumed, not destroyed: Run passes the flag to the awaiter, which can
// then throw inside the coroutine.
void Wake(const std::shared_ptr<WaitNode>& node, bool canceled) {
    if (node->fired) return;
    EnsureHooks();
    node->fired = true;
    node->canceled = canceled;
    State().ready.push_back(node);
}

// During a pass the callback lands behind the nodes already queued, which the combinators rely on
// to settle ties.
void Post(std::function<void()> callback) {
    auto node = std::make_shared<WaitNode>();
    node->callback = std::move(callback);
    node->internal = true;
    Wake(node);
}

void LogFailure(std::exception_ptr error, const char* where) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::Exception(exception, where);
    } catch (...) {
        Log::Error("A task failed with an unknown exception, caught in {}", where);
    }
}

void ForgetState(const std::shared_ptr<TaskStateBase>& state) {
    if (state->IsDone()) {
        if (state->status == TaskStatus::Faulted) LogFailure(state->error, "a forgotten task");
        return;
    }
    // A raw pointer, because a shared one stored in the task's own onDone would make the task keep
    // itself alive.
    TaskStateBase* raw = state.get();
    state->onDone.push_back([raw] {
        if (raw->status == TaskStatus::Faulted) LogFailure(raw->error, "a forgotten task");
    });
}

namespace {
struct Race {
    std::shared_ptr<TaskState<int>> result;
    std::vector<char> done;
    bool posted = false;
    void Decide() {
        for (size_t i = 0; i < done.size(); ++i)
            if (done[i]) {
                // Stored before Finish, whose callbacks may read it at once.
                result->value = static_cast<int>(i);
                result->Finish(TaskStatus::Succeeded);
                return;
            }
    }
};
} // namespace

// An empty list yields a faulted task, while an empty entry throws before a callback has been
// added to any task.
std::shared_ptr<TaskState<int>> WhenAnyOf(std::vector<std::shared_ptr<TaskStateBase>> tasks) {
    auto race = std::make_shared<Race>();
    race->result = std::make_shared<TaskState<int>>();
    race->done.resize(tasks.size(), 0);
    if (tasks.empty()) {
        race->result->Finish(TaskStatus::Faulted,
                             std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task")));
        return race->result;
    }
    bool anyDone = false;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i]) throw NullReferenceError("WhenAny was given an empty task");
        if (tasks[i]->IsDone()) race->done[i] = anyDone = true;
    }
    if (anyDone) {
        race->Decide();
        return race->result;
    }
    for (size_t i = 0; i < tasks.size(); ++i)
        tasks[i]->onDone.push_back([race, i] {
            // Recorded even when a decision is already posted: if task 2 finishes first and task 0
            // before Decide runs, done is {1, 0, 1} and the answer is 0.
            race->done[i] = 1;
            if (race->posted) return;
            race->posted = true;
            // Decided after the rest of this pass, so that a task listed earlier that finishes in it still wins.
            Post([race] { race->Decide(); });
        });
    return race->result;
}

std::shared_ptr<TaskState<void>> WhenAllOf(std::vector<std::shared_ptr<TaskStateBase>> tasks) {
    struct All {
        std::shared_ptr<TaskState<void>> result = std::make_shared<TaskState<void>>();
        std::vector<std::shared_ptr<TaskStateBase>> tasks;
        size_t remaining = 0;
        void Decide() {
            std::vector<std::shared_ptr<TaskStateBase>> finished = std::move(tasks);
            tasks.clear();
            // Failures are sought through the whole list before cancellations, so {Canceled,
            // Faulted} ends as Faulted.
            for (auto& task : finished)
                if (task->status == TaskStatus::Faulted) return result->Finish(TaskStatus::Faulted, task->error);
            for (auto& task : finished)
                if (task->status == TaskStatus::Canceled) return result->Finish(TaskStatus::Canceled);
            result->Finish(TaskStatus::Succeeded);
        }
    };
    auto all = std::make_shared<All>();
    for (auto& task : tasks) {
        if (!task) throw NullReferenceError("WhenAll was given an empty task");
        // A task listed twice is counted twice and gets two callbacks, so the count still reaches
        // 0. An empty list leaves it at 0 and succeeds immediately.
        if (!task->IsDone()) ++all->remaining;
    }
    all->tasks = std::move(tasks);
    if (all->remaining == 0) {
        all->Decide();
        return all->result;
    }
    for (auto& task : all->tasks)
        if (!task->IsDone())
            task->onDone.push_back([all] {
                if (--all->remaining == 0) all->Decide();
            });
    return all->result;
}

void RaceTimeout(std::shared_ptr<TaskStateBase> task, std::shared_ptr<TaskStateBase> outcome, double seconds,
                 TimeoutClock clock, std::function<void()> succeed) {
    struct TimeoutRace {
        std::shared_ptr<TaskStateBase> task;
        std::shared_ptr<TaskStateBase> outcome;
        std::function<void()> succeed;
        bool timedOut = false;
        bool posted = false;
        void Decide() {
            if (outcome->IsDone()) return;
            // The task is checked before the clock, so if it finishes after the timer fired but
            // before this runs, its own outcome wins.
            if (task->IsDone()) {
                if (task->status == TaskStatus::Succeeded) {
                    // WithTimeout's copy uses raw pointers into both states, so it has to run
                    // before task is reset, and before Finish announces the value.
                    if (succeed) succeed();
                    outcome->Finish(TaskStatus::Succeeded);
                } else {
                    outcome->Finish(task->status, task->error);
                }
            } else if (timedOut) {
                outcome->Finish(TaskStatus::Faulted, std::make_exception_ptr(TimeoutError()));
            }
            // The loser keeps its own state; the race lets go of it.
            if (outcome->IsDone()) task.reset();
        }
        void Later(const std::shared_ptr<TimeoutRace>& self) {
            if (posted) return;
            posted = true;
            Post([self] { self->Decide(); });
        }
    };
    if (!task) throw NullReferenceError("WithTimeout was given an empty task");
    auto race = std::make_shared<TimeoutRace>();
    race->task = task;
    race->outcome = std::move(outcome);
    race->succeed = std::move(succeed);
    if (task->IsDone()) {
        race->Decide();
        return;
    }
    // Weak, since the race holds the task and a strong capture would close a cycle. The pending
    // timer's callback keeps the race alive instead, and after that the posted decision does.
    task->onDone.push_back([weak = std::weak_ptr<TimeoutRace>(race)] {
        if (auto self = weak.lock()) self->Later(self);
    });
    auto timer = std::make_shared<WaitNode>();
    timer->internal = true;
    timer->callback = [race] {
        race->timedOut = true;
        race->Later(race);
    };
    AddTimer(std::move(timer), clock == TimeoutClock::Real ? WaitKind::Real : WaitKind::Scaled, seconds);
}

} // namespace detail

void CancellationSource::Cancel() {
    if (_state->canceled) return;
    // Waits begun from now on are caught in MakeNode; those already registered are queued here and
    // resume in the routines pass, not inside this call.
    _state->canceled = true;
    std::vector<std::weak_ptr<detail::WaitNode>> waiters = std::move(_state->waiters);
    _state->waiters.clear();
    for (auto& weak : waiters)
        if (auto node = weak.lock()) detail::Wake(node, true);
}

void TaskScheduler::Reset() {
    using namespace detail;
    SchedulerState& state = State();
    // Dropping work can create more. With a coroutine awaiting WhenAny on a delayed task, round
    // one drops the delay and the task's cancellation posts Decide, round two runs Decide and
    // wakes the awaiter, and round three drops the awaiter. The cap ends a chain that keeps
    // feeding itself.
    for (int round = 0; round < 64; ++round) {
        if (state.timers.empty() && state.endOfFrame.empty() && state.ready.empty()) break;
        std::vector<Timer> timers = std::move(state.timers);
        std::vector<std::shared_ptr<WaitNode>> endOfFrame = std::move(state.endOfFrame);
        std::deque<std::shared_ptr<WaitNode>> ready = std::move(state.ready);
        state.timers.clear();
        state.endOfFrame.clear();
        state.ready.clear();
        // Internal bookkeeping still settles, so that tasks waiting on a combinator are let go too.
        for (auto& node : ready)
            if (node->internal && node->callback) Run(node);
        for (auto& node : ready)
            node->Drop();
        for (auto& timer : timers)
            timer.node->Drop();
        for (auto& node : endOfFrame)
            node->Drop();
    }
    state.routines.clear();
}

int TaskScheduler::PendingCount() {
    auto& state = detail::State();
    int count = static_cast<int>(state.endOfFrame.size() + state.ready.size());
    // A woken node stays in the timer list until the next pass while it also sits in ready, so it
    // would be counted twice.
    for (auto& timer : state.timers)
        if (!timer.node->fired) ++count;
    return count;
}

namespace detail {
void RegisterRoutine(const std::shared_ptr<TaskStateBase>& routine) {
    EnsureHooks();
    State().routines.push_back(routine);
}
// The strong references let the caller stop routines without losing one midway. Finished routines
// not yet polled out may be among them.
std::vector<std::shared_ptr<TaskStateBase>> RoutinesOf(ObjectId host) {
    std::vector<std::shared_ptr<TaskStateBase>> found;
    for (auto& weak : State().routines)
        if (auto routine = weak.lock(); routine && routine->owner == host) found.push_back(routine);
    return found;
}
} // namespace detail

namespace {
// A fresh start forgets what the last one left running.
const bool resetHooked = (Runtime::Resetting().Add(nullptr, [] { TaskScheduler::Reset(); }), true);
} // namespace

} // namespace engine
