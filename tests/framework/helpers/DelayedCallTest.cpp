/*
 * Checks when delayed actions run by stepping the runtime in frames of fixed length and looking at
 * what has run after each step. The routine, invoke and task helpers are started on a component of
 * a newly made entity, or on a task the test completes by hand. Delays, repeats and
 * AwaitWithTimeout follow scaled game time, so frames alone move them. The time-out of ExecuteWhen
 * and ExecuteWithTimeout follow real time, so their tests sleep first and then run a frame in
 * which the passed deadline is noticed.
 */
#include <gtest/gtest.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/helpers/InvokeExtensions.h"
#include "framework/helpers/RoutineExtensions.h"
#include "framework/helpers/TaskExtensions.h"

#include <chrono>
#include <thread>

namespace JX::FromBrel::Utils {
namespace {

using Core::InvokeExtensions;
using HubServices::HubServicesImp::TaskExtensions;

// Has no behaviour of its own: the helpers need an owner, and its enabled state, its entity and
// its scene decide whether an action may still run.
class Host : public engine::Component {
public:
    static void Describe(engine::Type<Host>&) {}
};

} // namespace
} // namespace JX::FromBrel::Utils

// Registration stands outside the namespaces, so they are closed above and opened again below. A
// type in an unnamed namespace can still be reached through the name of the enclosing one.
ENGINE_REGISTER(JX::FromBrel::Utils::Host)

namespace JX::FromBrel::Utils {
namespace {

class DelayedCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        host = &engine::Entity::Create("host").AddComponent<Host>();
    }
    void TearDown() override {
        // Some tests stop the clock, and TearDown runs even after a failed ASSERT, so a scale of 0
        // does not leak into the next test.
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    // Frames until the count has changed, or -1; 0 when it ran inside the call.
    template <class Start>
    int FramesUntilRun(Start start, int limit = 20, double seconds = 0.1) {
        // The action refers to this local, so no further frame may run after the return while a
        // routine is still waiting, as the repeat is. The table test resets the runtime before its
        // next case for that reason too.
        int runs = 0;
        start([&runs] { ++runs; });
        if (runs > 0) return 0;
        for (int frame = 1; frame <= limit; ++frame) {
            engine::Runtime::Frame(seconds);
            if (runs > 0) return frame;
        }
        return -1;
    }

    Host* host = nullptr;
};

TEST_F(DelayedCallTest, ActionsRunInsideTheCallOrAfterTheirWait) {
    struct Case {
        const char* name;
        std::function<void(Host&, std::function<void()>)> start;
        int frames;
    };
    // The last member is the frame of the first run. With frames of 0.1 s, a delay of 0.25 s is
    // still short at 0.2 and due at 0.3, hence 3. A routine delay of 0 or less runs inside the
    // call, while an invoke of 0 waits for the next frame.
    const Case cases[] = {
        {"delay 0", [](Host& h, auto a) { (void)RoutineExtensions::ExecuteDelay(h, 0.0f, a); }, 0},
        {"delay -1", [](Host& h, auto a) { (void)RoutineExtensions::ExecuteDelay(h, -1.0f, a); }, 0},
        {"delay 0.25 s", [](Host& h, auto a) { (void)RoutineExtensions::ExecuteDelay(h, 0.25f, a); }, 3},
        {"frame 0", [](Host& h, auto a) { (void)RoutineExtensions::ExecuteOnFrame(h, 0, a); }, 0},
        {"frame 1", [](Host& h, auto a) { (void)RoutineExtensions::ExecuteNextFrame(h, a); }, 1},
        {"frame 2", [](Host& h, auto a) { (void)RoutineExtensions::ExecuteOnFrame(h, 2, a); }, 2},
        {"when true",
         [](Host& h, auto a) {
             (void)RoutineExtensions::ExecuteWhen(
                 h, [] { return true; }, a);
         },
         0},
        {"end of frame", [](Host& h, auto a) { (void)RoutineExtensions::ExecuteEndOfFrame(h, a); }, 1},
        {"repeat", [](Host& h, auto a) { (void)RoutineExtensions::ExecuteRepeat(h, a, 1.0f); }, 0},
        {"invoke 0", [](Host& h, auto a) { (void)InvokeExtensions::Invoke(h, a, 0.0f); }, 1},
        {"invoke frame 2", [](Host& h, auto a) { (void)InvokeExtensions::InvokeFrame(h, a, 2); }, 2},
    };
    for (const Case& c : cases) {
        // The fixture's host was made before this Reset, so each case creates its own.
        engine::Runtime::Reset();
        Host& fresh = engine::Entity::Create("host").AddComponent<Host>();
        EXPECT_EQ(FramesUntilRun([&](std::function<void()> a) { c.start(fresh, a); }), c.frames) << c.name;
    }
}

TEST_F(DelayedCallTest, RepeatRunsEveryPeriodUntilStoppedAndScaledWaitsStandAtTimeScaleZero) {
    int runs = 0;
    const engine::RoutineHandle handle = RoutineExtensions::ExecuteRepeat(
        *host, [&runs] { ++runs; }, 0.25f);
    // The first run happens inside the call; the period only separates the later ones.
    EXPECT_EQ(runs, 1);
    // Nine frames reach 0.9 s. The runs fall at 0.3, at 0.6 (due from 0.55) and at 0.9 (due from
    // 0.85), which with the first makes four.
    for (int i = 0; i < 9; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(runs, 4) << "each period counts from the frame the last step ran in: frames 3, 6 and 9";
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(runs, 4);
    engine::Time::SetTimeScale(1.0f);
    handle.Stop();
    for (int i = 0; i < 10; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(runs, 4);
}

TEST_F(DelayedCallTest, AConditionThatHoldsAtTheDeadlineStillWinsAndTheTimeOutCountsRealTime) {
    bool condition = false;
    std::string outcome;
    (void)RoutineExtensions::ExecuteWhen(
        *host, [&] { return condition; }, [&] { outcome = "action"; }, 0.02f, [&] { outcome = "timeout"; });
    // The deadline of 20 ms has passed before any frame could look at it. The condition turns true
    // before that frame, and it is asked before the deadline counts.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    condition = true;
    engine::Runtime::Frame(0.1);
    EXPECT_EQ(outcome, "action");

    outcome.clear();
    // With game time stopped, only a deadline measured in real time can still expire.
    engine::Time::SetTimeScale(0.0f);
    (void)RoutineExtensions::ExecuteWhen(
        *host, [] { return false; }, [&] { outcome = "action"; }, 0.02f, [&] { outcome = "timeout"; });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    engine::Runtime::Frame(0.1);
    EXPECT_EQ(outcome, "timeout");
}

TEST_F(DelayedCallTest, InvokeStartsNothingOnAHostThatIsNotActiveAndEnabled) {
    int runs = 0;
    host->SetEnabled(false);
    EXPECT_FALSE(InvokeExtensions::InvokeRepeat(
        *host, [&runs] { ++runs; }, 0.1f));
    // The component is enabled again so that the inactive entity is the sole reason for the second
    // refusal.
    host->SetEnabled(true);
    host->GetEntity().SetActive(false);
    EXPECT_FALSE(InvokeExtensions::Invoke(
        *host, [&runs] { ++runs; }, 0.1f));
    for (int i = 0; i < 5; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayedCallTest, ARoutineStopsWithItsEntityButNotWithItsComponent) {
    int runs = 0;
    (void)RoutineExtensions::ExecuteDelay(*host, 0.15f, [&runs] { ++runs; });
    // Disabling the component leaves the routine running: it is due at 0.15 s and runs in the
    // second frame.
    host->SetEnabled(false);
    for (int i = 0; i < 3; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(runs, 1);
    host->SetEnabled(true);
    (void)RoutineExtensions::ExecuteDelay(*host, 0.15f, [&runs] { ++runs; });
    // Switching the entity off ends the routine for good; switching it on again does not resume
    // it, so the count stays at 1.
    host->GetEntity().SetActive(false);
    host->GetEntity().SetActive(true);
    for (int i = 0; i < 3; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedCallTest, DelaysOfAHostInAClosedSceneNeverRun) {
    engine::SceneManager::Create("First", engine::LoadMode::Single);
    Host& doomed = engine::Entity::Create("doomed").AddComponent<Host>();
    // Shared ownership lets each callback keep the counter alive for as long as the callback
    // itself exists.
    auto counter = std::make_shared<int>(0);
    (void)RoutineExtensions::ExecuteDelay(doomed, 0.15f, [counter] { ++*counter; });
    (void)RoutineExtensions::ExecuteRepeat(
        doomed, [counter] { ++*counter; }, 0.1f);
    (void)InvokeExtensions::Invoke(
        doomed, [counter] { ++*counter; }, 0.1f);
    EXPECT_EQ(*counter, 1) << "the repeat's first run";
    // Loading in Single mode closes the first scene and with it the host, before the delay of 0.15
    // s or the waits of 0.1 s can end.
    engine::SceneManager::Create("Second", engine::LoadMode::Single);
    for (int i = 0; i < 5; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(*counter, 1);
}

TEST_F(DelayedCallTest, TimeOutsRaceTheOperationAgainstADelay) {
    // Already finished: wins even against 0, and the result is there at once.
    engine::Task<int> done = TaskExtensions::AwaitWithTimeout(engine::FromResult(7), 0);
    ASSERT_TRUE(done.IsSucceeded());
    EXPECT_EQ(done.Result(), 7);

    engine::TaskCompletionSource<int> slow;
    engine::Task<int> timed = TaskExtensions::AwaitWithTimeout(slow.GetTask(), 250);
    // Four frames make 400 ms, past the limit of 250 ms.
    for (int i = 0; i < 4; ++i)
        engine::Runtime::Frame(0.1);
    ASSERT_TRUE(timed.IsFaulted());
    try {
        timed.Result();
        // Reached only if reading the result of a faulted task fails to throw.
        ADD_FAILURE();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "The task timed out.");
    }
    slow.SetResult(1);
    engine::Runtime::Frame(0.1);
    EXPECT_TRUE(timed.IsFaulted()) << "a late answer changes nothing";

    std::vector<std::string> calls;
    engine::TaskCompletionSource<int> late;
    engine::Task<void> withCallbacks = TaskExtensions::AwaitWithTimeout<int>(
        late.GetTask(), 150, [&](int v) { calls.push_back("success " + std::to_string(v)); },
        [&] { calls.push_back("timeout"); });
    engine::TaskCompletionSource<void> failing;
    engine::Task<void> failed = TaskExtensions::AwaitWithTimeout(
        failing.GetTask(), 1000, [&] { calls.push_back("success"); }, [&] { calls.push_back("timeout"); });
    // The failure arrives before any frame, far ahead of the limit of 1000 ms, so this operation
    // ends by its own error and not by a time-out.
    failing.SetException(std::make_exception_ptr(std::runtime_error("no answer")));
    for (int i = 0; i < 3; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_EQ(calls, std::vector<std::string>{"timeout"});
    // In the callback form a time-out is an outcome already handled, so the task succeeds; in the
    // plain form above it faults.
    EXPECT_TRUE(withCallbacks.IsSucceeded());
    EXPECT_TRUE(failed.IsFaulted()) << "a failed operation calls neither callback";
}

TEST_F(DelayedCallTest, TheWallClockFormTimesOutWhileGameTimeStands) {
    engine::Time::SetTimeScale(0.0f);
    engine::TaskCompletionSource<int> never;
    // Both waits share one task that never completes and have the same limit, so the clock they
    // use is the only difference between them.
    engine::Task<int> scaled = TaskExtensions::AwaitWithTimeout(never.GetTask(), 10);
    engine::Task<int> wall = TaskExtensions::ExecuteWithTimeout(never.GetTask(), 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (int i = 0; i < 3; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_TRUE(wall.IsFaulted());
}

} // namespace
} // namespace JX::FromBrel::Utils
