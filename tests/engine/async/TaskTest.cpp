/*
 * Drives coroutine tasks, component-owned routines and delayed calls by stepping frames by hand,
 * and checks when they resume, finish or are dropped. Coroutines and frame callbacks append lines
 * to one shared trace, so order is checked by comparing that list. The fixture resets the
 * scheduler and the runtime around each test and gathers logged errors, so a test can also assert
 * that nothing was reported. Waits are measured in simulated frames, 0.1 s each by default, which
 * makes the expected frame counts exact.
 */
#include <gtest/gtest.h>

#include "engine/async/Routine.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAny.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The list outlives each test, so SetUp clears it. Tests also clear it midway to compare only what
// follows.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Notes its own destruction, to show that a dropped coroutine's locals are destroyed.
struct Marker {
    std::string name;
    ~Marker() { Trace().push_back(name + " destroyed"); }
};

/// Hosts coroutines and notes the frame phases it sees.
class Host : public Component {
public:
    static void Describe(Type<Host>&) {}

    // Shared by every AwaitSource call on this host, so one SetResult releases all of them.
    TaskCompletionSource<int> source;
    bool completeInUpdate = false;
    bool traceLateUpdate = true;

    // The name is taken by value: the coroutine still needs it after the wait, when a caller's
    // temporary would be gone.
    Task<int> AwaitSource(std::string name) {
        Trace().push_back(name + " waits");
        int value = co_await source.GetTask();
        Trace().push_back(name + " got " + std::to_string(value));
        co_return value;
    }
    // The loop has no exit, so the marker can only be destroyed when the suspended coroutine
    // itself is.
    Task<void> Ticker() {
        Marker marker{"ticker"};
        for (;;) {
            co_await NextFrame();
            Trace().push_back("tick");
        }
    }
    // One step per kind of wait. With 0.1 s frames the 0.05 s delay set in one frame is over in
    // the next.
    Routine Steps() {
        Trace().push_back("step 1");
        co_await NextFrame();
        Trace().push_back("step 2");
        co_await Delay(0.05f);
        Trace().push_back("step 3");
        co_await EndOfFrame();
        Trace().push_back("step 4");
    }

private:
    // The flag is cleared first, so the source is completed once and not again in the next frame.
    // The line noted after SetResult would come later in the trace if waiters ran inside that
    // call.
    void OnUpdate() override {
        if (!completeInUpdate) return;
        completeInUpdate = false;
        source.SetResult(7);
        Trace().push_back("after SetResult");
    }
    void OnLateUpdate() override {
        if (traceLateUpdate) Trace().push_back("late update");
    }
};

} // namespace
} // namespace engine

ENGINE_REGISTER(engine::Host)

namespace engine {
namespace {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        TaskScheduler::Reset();
        Trace().clear();
        // The listener captures the fixture, so TearDown has to remove it before the fixture goes
        // away.
        _log = Log::AddListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(std::string(m.text));
        });
    }
    void TearDown() override {
        TaskScheduler::Reset();
        Log::RemoveListener(_log);
        Runtime::Reset();
    }
    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(seconds);
    }
    Host& MakeHost(const char* name = "host") { return Entity::Create(name).AddComponent<Host>(); }

    std::vector<std::string> errors;

private:
    int _log = 0;
};

// The flag is written through a reference after the wait, so it must outlive the coroutine. It
// stays false if the wait is canceled or dropped.
Task<void> Wait(float seconds, TimeoutClock clock, bool& done) {
    if (clock == TimeoutClock::Scaled)
        co_await Delay(seconds);
    else
        co_await RealDelay(seconds);
    done = true;
}

TEST_F(TaskTest, ContinuationsRunInTheRoutinesPassInAwaitOrder) {
    Host& host = MakeHost();
    Task<int> first = host.AwaitSource("a");
    Task<int> second = host.AwaitSource("b");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a waits", "b waits"})) << "a task runs at once up to its first wait";
    Trace().clear();

    host.completeInUpdate = true;
    Runtime::Frame(0.1);
    // Not inside SetResult: after the update, before late updates.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"after SetResult", "a got 7", "b got 7", "late update"}));
    EXPECT_EQ(first.Result(), 7);
    EXPECT_EQ(second.Result(), 7);
    // Awaiting a finished task goes on without waiting.
    Trace().clear();
    // The source already holds its result, so the coroutine runs to its end inside this call and
    // no frame is needed.
    Task<int> third = host.AwaitSource("c");
    EXPECT_TRUE(third.IsSucceeded());
}

TEST_F(TaskTest, ScaledDelaysStopAtTimeScaleZeroAndRealOnesDoNot) {
    struct Case {
        TimeoutClock clock;
        float timeScale;
        int framesToFinish; // -1: never within 50 frames
    };
    // At scale 0.5 a 0.1 s frame adds 0.05 s of scaled time, so 0.25 s takes five frames. At scale
    // 0 scaled time stands still, while the real clock still needs three.
    const Case cases[] = {
        {TimeoutClock::Scaled, 1.0f, 3}, // 0.25 s at 0.1 s a frame: after the third frame
        {TimeoutClock::Real, 1.0f, 3},   {TimeoutClock::Scaled, 0.0f, -1},
        {TimeoutClock::Real, 0.0f, 3},   {TimeoutClock::Scaled, 0.5f, 5},
    };
    for (const Case& c : cases) {
        // The case at scale 0 leaves a wait pending that refers to its own `done`, so the
        // scheduler is emptied before more frames run.
        TaskScheduler::Reset();
        Runtime::Reset();
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        Task<void> task = Wait(0.25f, c.clock, done);
        int frames = 0;
        while (!done && frames < 50) {
            Runtime::Frame(0.1);
            ++frames;
        }
        // A wait still pending when the loop gives up counts as -1, so one comparison covers both
        // outcomes.
        EXPECT_EQ(done ? frames : -1, c.framesToFinish) << "clock " << int(c.clock) << " scale " << c.timeScale;
    }
    Time::SetTimeScale(1.0f);
}

// Waiting a frame first makes the exception arise in a later pass, not in the call that starts the
// task.
Task<int> Failing() {
    co_await NextFrame();
    throw std::out_of_range("no such plot");
}

TEST_F(TaskTest, WhenAnyTiesGoToTheFirstListed) {
    bool a = false, b = false;
    Task<void> early = Wait(0.2f, TimeoutClock::Scaled, a);
    Task<void> late = Wait(0.2f, TimeoutClock::Scaled, b);
    // Both finish in the same pass; `late` is listed first and started second.
    Task<int> race = WhenAny(late, early);
    Frames(2);
    ASSERT_TRUE(race.IsSucceeded());
    // The result is an index into the argument list: 0 is `late`, although `early` was started
    // before it.
    EXPECT_EQ(race.Result(), 0);

    // Already finished ones tie too.
    EXPECT_EQ(WhenAny(CompletedTask(), FromResult(3)).Result(), 0);

    bool c = false, d = false;
    Task<void> slow = Wait(1.0f, TimeoutClock::Scaled, c);
    Task<void> quick = Wait(0.1f, TimeoutClock::Scaled, d);
    Task<int> second = WhenAny(slow, quick);
    Frames(1);
    EXPECT_EQ(second.Result(), 1);
    // One input is already finished and the other has 0.9 s left, so the combined task waits for
    // the slow one.
    Task<void> all = WhenAll(slow, quick);
    EXPECT_FALSE(all.IsDone());
    Frames(10);
    EXPECT_TRUE(all.IsSucceeded());

    // The first failure in list order is the one that reaches the awaiter.
    Task<void> failed = WhenAll(CompletedTask(), Failing(), Failing());
    Frames(2);
    EXPECT_THROW(failed.Result(), std::out_of_range);
}

// The token parameter is the coroutine's own: every wait inside honours it.
Task<void> Cancellable([[maybe_unused]] CancellationToken token, std::string& seen) {
    // The rethrow makes the task end as canceled. Without it the coroutine would fall through,
    // overwrite `seen` and finish normally.
    try {
        co_await Delay(10.0f);
    } catch (const TaskCanceled&) {
        seen = "canceled inside";
        throw;
    }
    seen = "ran to the end";
}

TEST_F(TaskTest, CancellationThrowsInsideAndTheTaskReportsCanceled) {
    CancellationSource source;
    std::string seen;
    Task<void> task = Cancellable(source.Token(), seen);
    Frames(2);
    source.Cancel();
    EXPECT_FALSE(task.IsDone()) << "the coroutine resumes in the routines pass";
    Frames(1);
    EXPECT_EQ(seen, "canceled inside");
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), TaskCanceled);

    // A token that is already cancelled throws at the first wait.
    std::string again;
    Task<void> late = Cancellable(source.Token(), again);
    // No frame has run since the call, so the throw happened before the coroutine ever suspended.
    EXPECT_EQ(again, "canceled inside");
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TaskTest, OwnerDeathDropsTheCoroutineSilently) {
    Host& host = MakeHost();
    // Keeps the trace to ticks and the marker's line.
    host.traceLateUpdate = false;
    Task<void> ticker = host.Ticker();
    Frames(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"tick", "tick"}));
    Runtime::Destroy(host.GetEntity());
    Frames(3);
    // Three more frames add no tick, and the marker's line appears exactly once.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"tick", "tick", "ticker destroyed"}));
    EXPECT_TRUE(ticker.IsCanceled());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);
}

// Turns the awaited failure into a value, which shows that it arrives at the co_await as an
// ordinary exception of its original type.
Task<std::string> Awaiting() {
    try {
        co_await Failing();
    } catch (const std::out_of_range& error) {
        co_return std::string("caught: ") + error.what();
    }
    co_return "nothing";
}

TEST_F(TaskTest, ExceptionsReachAwaitersAndForgottenOnesAreLogged) {
    Task<std::string> outer = Awaiting();
    Frames(2);
    EXPECT_EQ(outer.Result(), "caught: no such plot");
    EXPECT_TRUE(errors.empty());

    // Nobody awaits this one, so its message goes to the error log instead, once.
    Failing().Forget();
    Frames(2);
    EXPECT_EQ(errors, (std::vector<std::string>{"no such plot"}));
}

Task<int> SlowAnswer(bool& finished) {
    Marker marker{"slow"};
    co_await Delay(2.0f);
    finished = true;
    co_return 42;
}

TEST_F(TaskTest, TimeOutLoserRunsOnOnItsOwnState) {
    bool finished = false;
    Task<int> guarded = WithTimeout(SlowAnswer(finished), 500);
    // Six frames make 0.6 s: past the 500 ms limit but well short of the 2 s answer.
    Frames(6);
    ASSERT_TRUE(guarded.IsFaulted());
    EXPECT_THROW(guarded.Result(), TimeoutError);
    EXPECT_FALSE(finished);
    // The total is now 2.6 s, enough for the abandoned coroutine to reach its own end and destroy
    // its marker.
    Frames(20);
    EXPECT_TRUE(finished) << "the loser was not stopped";
    EXPECT_EQ(Trace(), (std::vector<std::string>{"slow destroyed"}));
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);

    // A real-time limit still runs out at time scale 0; a finished task wins even against 0 ms.
    Time::SetTimeScale(0.0f);
    bool never = false;
    // The delay inside SlowAnswer is scaled and cannot advance here, so only the real-time limit
    // can end this task.
    Task<int> frozen = WithTimeout(SlowAnswer(never), 300, TimeoutClock::Real);
    Frames(4);
    EXPECT_TRUE(frozen.IsFaulted());
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(WithTimeout(FromResult(5), 0).Result(), 5);
}

TEST_F(TaskTest, RoutinesStartInsideTheCallAndStopOnDeactivationOnly) {
    Host& host = MakeHost();
    RoutineHandle routine = StartRoutine(host, host.Steps());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"step 1"}));
    // The first frame gives step 2. The second ends the delay, giving step 3 and, after its late
    // update, step 4. The third adds only a late update.
    Runtime::Frame(0.1);
    Runtime::Frame(0.1);
    Runtime::Frame(0.1);
    // Step 4 waits for the end of the frame: after the late updates.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"step 1", "step 2", "late update", "step 3", "late update", "step 4",
                                                 "late update"}));
    EXPECT_FALSE(routine.IsRunning());

    Trace().clear();
    host.traceLateUpdate = false;
    host.SetEnabled(false);
    routine = StartRoutine(host, host.Steps());
    Runtime::Frame(0.1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"step 1", "step 2"})) << "a disabled host keeps its routines";
    // No frame passes between the two calls, so the deactivation itself must end the routine;
    // being active again by the next frame does not bring it back.
    host.GetEntity().SetActive(false);
    host.GetEntity().SetActive(true);
    Frames(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Trace().size(), 2u) << "deactivation stopped it for good";

    // Stopped through its handle while it waits, it never resumes.
    Trace().clear();
    routine = StartRoutine(host, host.Steps());
    routine.Stop();
    Frames(3);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"step 1"}));
    EXPECT_FALSE(routine.IsRunning());

    host.GetEntity().SetActive(false);
    // Calling Steps does not run its body, so the refused start leaves the trace at the single
    // line from before.
    RoutineHandle refused = StartRoutine(host, host.Steps());
    EXPECT_FALSE(refused);
    EXPECT_EQ(Trace().size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("inactive"), std::string::npos);
}

TEST_F(TaskTest, DelayedCallsDieWithTheirOwner) {
    Host& kept = MakeHost("kept");
    Host& doomed = MakeHost("doomed");
    // The weights 1, 10 and 100 make the sum tell which calls ran: 1 means only `a`, and only
    // once.
    int calls = 0;
    DelayedCall a = Invoke(kept, 0.15f, [&] { calls += 1; });
    DelayedCall b = Invoke(doomed, 0.15f, [&] { calls += 10; });
    DelayedCall c = Invoke(kept, 0.15f, [&] { calls += 100; });
    c.Cancel();
    // 0.1 s is short of the 0.15 s delay, so the owner is destroyed while its call is still
    // waiting.
    Runtime::Frame(0.1);
    EXPECT_EQ(calls, 0);
    Runtime::Destroy(doomed.GetEntity());
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a.IsPending());
}

} // namespace
} // namespace engine
