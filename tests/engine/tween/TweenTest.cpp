/*
 * Checks tweens by stepping the runtime through fixed frames and then reading the driven value or
 * the order in which callbacks ran. The fixture holds a float that tweens read through a getter
 * and write through a setter, and a list of names that callbacks append to. Tweens and runtime are
 * static state, so the fixture clears them before and after each test. A frame is 0.1 s unless a
 * test says otherwise, so a number of frames reads as tenths of a second.
 */
#include <gtest/gtest.h>

#include "engine/animation/Curve.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Tween::KillAll();
        // Errors logged during a test are collected, so that a test can expect none. The listener
        // captures the fixture and therefore has to be removed in TearDown.
        _log = Log::AddListener([this](const LogMessage& m) {
            if (m.level == LogLevel::Error) errors.push_back(std::string(m.text));
        });
    }
    void TearDown() override {
        Tween::KillAll();
        Log::RemoveListener(_log);
        Runtime::Reset();
        // One test sets the scale to zero; left so, scaled tweens in later tests would stand
        // still.
        Time::SetTimeScale(1.0f);
    }
    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(seconds);
    }
    Transform& MakeTransform(const char* name = "mover") { return Entity::Create(name).GetTransform(); }

    // A float that tweens drive, with a log of what happened.
    float value = 0.0f;
    std::vector<std::string> calls;
    // The getter is read when the tween starts, not here, so a tween waiting in a delay or a
    // sequence starts from whatever the value is by then.
    TweenHandle Value(float end, float duration) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    std::function<void()> Note(std::string what) {
        // The name is copied into the callback, which runs long after the argument is gone.
        return [this, what] { calls.push_back(what); };
    }

    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndHaveTheirShape) {
    // Walks the enum by number, so it relies on Linear coming first, InOutBounce last and no gaps
    // between. An ease declared outside that range would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(Evaluate(Ease(e), 0.0f), 0.0f) << e;
        EXPECT_NEAR(Evaluate(Ease(e), 1.0f), 1.0f, 1e-6f) << e;
    }
    struct Case {
        Ease ease;
        float at, expected;
    };
    // Worked by hand: InQuad is 0.5 * 0.5 = 0.25 and OutQuad its mirror, 1 - 0.25. InOutQuad at
    // 0.25 is 2 * 0.25 * 0.25 = 0.125, OutExpo is 1 - 2^-5 = 0.96875, and InCirc at 0.6 is 1 -
    // sqrt(1 - 0.36) = 0.2.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InQuint, 0.5f, 0.03125f}, {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutExpo, 0.5f, 0.96875f}, {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.765625f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-5f) << int(c.ease);
    // The overshoot peaks somewhere between the ends, so the curve is sampled in steps of 0.01 and
    // the highest value kept.
    float most = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.01f)
        most = std::max(most, Evaluate(Ease::OutBack, t));
    EXPECT_GT(most, 1.05f) << "OutBack overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "InBack pulls back first";
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelayWithDefaultOutQuad) {
    Transform& transform = MakeTransform();
    TweenHandle move = Tween::MoveLocal(transform, {10, 0, 0}, 1.0f).SetDelay(0.5f);
    Frames(3);
    EXPECT_EQ(transform.LocalPosition().x, 0.0f) << "nothing moves during the delay";
    // Still 0.2 s before the delay ends, so this has to become the start. Had the start been read
    // at creation, the value halfway would be 7.5 and not 8.
    transform.SetLocalPosition({2, 0, 0});
    Frames(7); // 0.5 s after the delay
    // OutQuad has covered 0.75 of the way at half time: from 2 to 10 that is 2 + 6 = 8.
    EXPECT_NEAR(transform.LocalPosition().x, 2.0f + 8.0f * 0.75f, 1e-4f);
    Frames(5);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 10.0f);
    EXPECT_FALSE(move) << "a completed tween is gone";
}

TEST_F(TweenTest, APausedTweenHoldsItsPlaceUntilItPlaysAgain) {
    TweenHandle tween = Value(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete"));
    Frames(4);
    float held = value;
    tween.Pause();
    // Two seconds, twice the whole duration, so a pause that let time through would show.
    Frames(20);
    EXPECT_EQ(value, held);
    // IsPlaying stays true through a pause, so it does not tell a paused tween from a moving one.
    EXPECT_TRUE(tween.IsPlaying());
    tween.Play();
    // Together with the four frames before the pause this makes 1.1 s, enough for a tween of 1 s.
    Frames(7);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, ZeroDurationCompletesOnce) {
    Value(5.0f, 0.0f).SetLoops(3).OnComplete(Note("complete")).OnStepComplete(Note("step")).OnKill(Note("kill"));
    Frames(3);
    EXPECT_EQ(value, 5.0f);
    // The three loops have no length and fall together into a single step, followed by completion
    // and then the kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"step", "complete", "kill"}));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        // Value after 0.5 s, 1.5 s and at the end of 3 loops.
        float half, oneAndHalf, end;
    };
    // Incremental starts each loop where the last one ended: 0 to 10, 10 to 20, 20 to 30. Yoyo
    // goes forward, back and forward again, so with three loops it ends at 10 like Restart.
    const Case cases[] = {{LoopType::Restart, 5.0f, 5.0f, 10.0f},
                          {LoopType::Yoyo, 5.0f, 5.0f, 10.0f},
                          {LoopType::Incremental, 5.0f, 15.0f, 30.0f}};
    for (const Case& c : cases) {
        value = 0.0f;
        int steps = 0;
        Value(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        Frames(5);
        EXPECT_NEAR(value, c.half, 1e-4f) << int(c.type);
        // Stops at 1.4 s because at 1.5 s Restart and Yoyo both stand at 5 and could not be told
        // apart.
        Frames(9);
        EXPECT_EQ(steps, 1) << int(c.type);
        // Yoyo: 0.4 s into the backward loop; the others 0.4 s into their second.
        float expected = c.type == LoopType::Yoyo ? 6.0f : (c.type == LoopType::Restart ? 4.0f : 14.0f);
        EXPECT_NEAR(value, expected, 1e-3f) << int(c.type);
        Frames(1);
        EXPECT_NEAR(value, c.oneAndHalf, 1e-3f) << int(c.type);
        Frames(20);
        EXPECT_NEAR(value, c.end, 1e-4f) << int(c.type);
        // The end of the last loop counts as a step too.
        EXPECT_EQ(steps, 3) << int(c.type);
    }
    // -1 loops for ever.
    TweenHandle forever = Value(1.0f, 0.2f).SetLoops(-1);
    // 5 s are 25 rounds of 0.2 s. The tween is left running and TearDown ends it.
    Frames(50);
    EXPECT_TRUE(forever.IsPlaying());
}

TEST_F(TweenTest, SequencesRunInOrderAndEachPartCompletes) {
    float a = 0.0f, b = 0.0f;
    auto tweenA = Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).OnComplete(Note("a"));
    auto tweenB = Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f).OnComplete(Note("b"));
    // The third starts from where the first left `a`: start values are read when each part starts.
    auto tweenC = Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 3.0f, 1.0f).SetEase(Ease::Linear);
    tweenC.OnComplete(Note("c"));
    Sequence inner = Tween::NewSequence();
    inner.AppendInterval(0.2f).AppendCallback(Note("inner callback"));
    inner.OnComplete(Note("inner"));
    Sequence outer = Tween::NewSequence();
    // On the time line A runs from 0 to 1 s and B, joined to it, from 0 to 0.5 s. The interval
    // lasts until 1.5 s, where the callback runs and C starts, to end at 2.5 s. The inner sequence
    // is inserted at 0.1 s and lasts until 0.3 s. Insert places by time and leaves the appended
    // parts where they are.
    outer.Append(tweenA).Join(tweenB).AppendInterval(0.5f).AppendCallback(Note("callback")).Append(tweenC);
    outer.Insert(0.1f, inner).OnComplete(Note("outer"));
    EXPECT_EQ(Tween::ActiveCount(), 1) << "the parts run inside the sequence";

    Frames(6);
    // At 0.6 s the inner sequence and B are through, while A has 0.4 s to go.
    EXPECT_EQ(calls, (std::vector<std::string>{"inner callback", "inner", "b"}));
    Frames(10); // 1.6 s: the callback at 1.5 s has run, the third part is on its way
    EXPECT_EQ(calls, (std::vector<std::string>{"inner callback", "inner", "b", "a", "callback"}));
    // C is 0.1 s into its way from 1 to 3, which is 1.2. Its start is the 1 that A left behind.
    EXPECT_NEAR(a, 1.0f + 2.0f * 0.1f, 1e-3f);
    Frames(10);
    EXPECT_EQ(a, 3.0f);
    // The last part reports before the sequence that holds it.
    EXPECT_EQ(calls.back(), "outer");
    EXPECT_EQ(calls[calls.size() - 2], "c");
    EXPECT_FALSE(outer);
    // Handles to parts go out together with their sequence.
    EXPECT_FALSE(tweenA);
}

TEST_F(TweenTest, KillWithCompletionFromCallbacksAndOnGoneHandles) {
    TweenHandle tween = Value(4.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1);
    // Passing true puts the value at its end and runs the completion callback before the kill
    // callback, all without another frame.
    tween.Kill(true);
    EXPECT_EQ(value, 4.0f) << "completion runs at once";
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    tween.Kill(true);
    tween.Kill();
    EXPECT_EQ(calls.size(), 2u) << "a gone handle does nothing";

    calls.clear();
    // Declared apart from the assignment because the update callback refers to the handle, which
    // gets its value only after the callback is made.
    TweenHandle self;
    self = Value(10.0f, 1.0f).OnUpdate([&] {
        self.Kill();
        // The tween is already killed at this point, so asking for completion must neither
        // complete it nor report a second kill.
        self.Kill(true);
    });
    self.OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"})) << "killed from its own update, without completing";

    // Completing a sequence completes its parts, in order.
    calls.clear();
    Sequence sequence = Tween::NewSequence();
    sequence.Append(Value(1.0f, 1.0f).OnComplete(Note("first"))).Append(Value(2.0f, 1.0f).OnComplete(Note("second")));
    sequence.OnComplete(Note("sequence"));
    Frames(1);
    // Only 0.1 s has passed, so the first part is under way and the second has not started. Both
    // still have to reach their ends, in order, which leaves 2 and not 1.
    sequence.Kill(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "sequence"}));
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, TweensRunOnInactiveEntitiesAndDieSilentlyWithTheirTarget) {
    Transform& transform = MakeTransform();
    transform.GetEntity().SetActive(false);
    TweenHandle move = Tween::MoveLocal(transform, {1, 0, 0}, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    // This tween drives the fixture's float; only SetTarget ties its life to the entity.
    TweenHandle tagged = Value(1.0f, 1.0f).SetTarget(transform.GetEntity()).OnKill(Note("kill"));
    Frames(2);
    EXPECT_GT(transform.LocalPosition().x, 0.0f);
    Runtime::Destroy(transform.GetEntity());
    Frames(3);
    EXPECT_FALSE(move);
    EXPECT_FALSE(tagged);
    // A lost target ends a tween without its completion or kill callback.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenTest, SpeedBasedRelativeFromAndUnscaled) {
    Transform& transform = MakeTransform();
    transform.SetLocalPosition({1, 0, 0});
    // 4 units at 2 units a second, relative to the start.
    TweenHandle speed =
        Tween::MoveLocal(transform, {4, 0, 0}, 2.0f).SetSpeedBased().SetRelative().SetEase(Ease::Linear);
    // Being speed based, the tween takes 4 / 2 = 2 s from x = 1 to x = 5, so after 1 s it is at 3.
    Frames(10);
    EXPECT_NEAR(transform.LocalPosition().x, 3.0f, 1e-4f);
    Frames(10);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 5.0f);
    EXPECT_FALSE(speed);

    value = 7.0f;
    // From swaps the ends: the tween runs from 2 to the 7 it found, and after 0.1 s it is at 2 + 5
    // * 0.1 = 2.5.
    Value(2.0f, 1.0f).From().SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(value, 2.5f, 1e-4f) << "from 2 towards the value it had";
    Frames(10);
    EXPECT_EQ(value, 7.0f);

    Time::SetTimeScale(0.0f);
    value = 0.0f;
    Value(1.0f, 0.5f).SetUnscaled();
    float frozen = 0.0f;
    Tween::To<float>([&] { return frozen; }, [&](float v) { frozen = v; }, 1.0f, 0.5f);
    // 0.6 s of real time would finish both tweens, but at scale zero only the unscaled one gets
    // any of it.
    Frames(6);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(frozen, 0.0f);
}

TEST_F(TweenTest, JumpPunchShakeAndPathEndWhereTheyShould) {
    Transform& jumper = MakeTransform("jumper");
    // Two jumps in 1 s give each arc 0.5 s. At 0.2 s the first is at p = 0.4 and its height is 2 *
    // 4 * p * (1 - p) = 1.92; at 0.3 s p is 0.6, and the height is the same on the way down.
    Tween::Jump(jumper, {4, 0, 0}, 2.0f, 2, 1.0f, true).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(jumper.LocalPosition().y, 2.0f * 4.0f * 0.4f * 0.6f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(jumper.LocalPosition().y, 2.0f * 4.0f * 0.6f * 0.4f, 1e-4f) << "the first of two arcs is past its top";
    Frames(8);
    EXPECT_EQ(jumper.LocalPosition(), (Vector3{4, 0, 0}));

    Transform& punched = MakeTransform("punched");
    // How far a punch or shake swings is not fixed, so the largest distance is recorded at each
    // update, and only the return to the start is checked exactly.
    float furthest = 0.0f;
    Tween::PunchScale(punched, {1, 1, 0}, 1.0f).OnUpdate([&] {
        furthest = std::max(furthest, std::fabs(punched.LocalScale().x - 1.0f));
    });
    Transform& shaken = MakeTransform("shaken");
    float shook = 0.0f;
    Tween::ShakePosition(shaken, {1, 1, 0}, 1.0f).OnUpdate([&] {
        shook = std::max(shook, shaken.LocalPosition().Magnitude());
    });
    // 1.2 s in all, past the end of both, in steps half as long as usual so that fewer swings fall
    // between two frames.
    Frames(24, 0.05);
    EXPECT_GT(furthest, 0.2f);
    EXPECT_GT(shook, 0.2f);
    EXPECT_EQ(punched.LocalScale(), Vector3::One());
    EXPECT_EQ(shaken.LocalPosition(), Vector3::Zero());

    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        Transform& walker = MakeTransform("walker");
        std::vector<Vector3> seen;
        // With the start at the origin the path has two legs of length 2, so the corner comes at
        // 0.5 s, which is the fifth update.
        Tween::Path(walker, {{2, 0, 0}, {2, 2, 0}}, 1.0f, type, true).SetEase(Ease::Linear).OnUpdate([&] {
            seen.push_back(walker.LocalPosition());
        });
        Frames(11);
        // Eleven frames give ten updates, because a finished tween gets no more. ASSERT guards the
        // indexing below.
        ASSERT_EQ(seen.size(), 10u);
        EXPECT_EQ(seen.back(), (Vector3{2, 2, 0}));
        if (type == PathType::Linear) {
            EXPECT_NEAR(seen[4].x, 2.0f, 1e-4f) << "half-way is the middle waypoint";
            EXPECT_NEAR(seen[4].y, 0.0f, 1e-4f);
        }
        // Neither straight leg goes below y = 0, so a negative y can only come from a bend ahead
        // of the corner.
        float lowest = 0.0f;
        for (Vector3 point : seen)
            lowest = std::min(lowest, point.y);
        // The curve swings through the corner; the straight path never leaves its lines.
        if (type == PathType::Linear)
            EXPECT_GT(lowest, -1e-5f);
        else
            EXPECT_LT(lowest, -0.01f);
    }
}

TEST_F(TweenTest, AuthoredCurveShapesTheProgress) {
    // The step key holds 0 until the key at 0.5, and from there the curve stays at 1. So the value
    // is still 0 at 0.4 s and already 10 at 0.6 s, before the tween is over.
    Curve curve({{0.0f, 0.0f, 0.0f, 0.0f, CurveInterpolation::Step}, {0.5f, 1.0f}, {1.0f, 1.0f}});
    Value(10.0f, 1.0f).SetEase(curve);
    Frames(4);
    EXPECT_EQ(value, 0.0f);
    Frames(2);
    EXPECT_EQ(value, 10.0f);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST_F(TweenTest, ATweenTellsItsLengthBeforeAndAfterItStarts) {
    TweenHandle single = Value(1.0f, 0.4f);
    EXPECT_FLOAT_EQ(single.Duration(), 0.4f);

    Sequence sequence = Tween::NewSequence();
    sequence.Append(Value(1.0f, 0.3f));
    sequence.Append(Value(2.0f, 0.2f).SetDelay(0.1f));
    // Join starts this part together with the last one appended, at 0.3 s and not after that
    // part's delay.
    sequence.Join(Value(3.0f, 0.5f));
    sequence.AppendInterval(0.25f);
    // 0.3, then the later of 0.1 + 0.2 and 0.5 from there, then the interval.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f + 0.5f + 0.25f);
    Frames(1);
    // Starting the sequence must not change its length.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f + 0.5f + 0.25f);

    Frames(20);
    // The sequence is over after 1.05 s, and a handle whose tween is gone reports zero.
    EXPECT_EQ(sequence.Duration(), 0.0f);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST_F(TweenTest, GotoShowsTheValueThereAndPlaysOnOrHolds) {
    TweenHandle tween = Value(10.0f, 2.0f).SetEase(Ease::Linear).OnComplete(Note("done"));
    Frames(1);
    // The value is written at once, without a frame: 1 s of 2 s is half of 10.
    tween.Goto(1.0f, false);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 5.0f) << "held where it was put";
    // Goto may also go backwards. Passing true lets the tween play on, so two frames later it is
    // at 0.7 s, or 3.5.
    tween.Goto(0.5f, true);
    EXPECT_FLOAT_EQ(value, 2.5f) << "back again";
    Frames(2);
    EXPECT_NEAR(value, 3.5f, 1e-4f);
    // A time past the end is held to the end and completes the tween, even though false asks it to
    // hold.
    tween.Goto(5.0f, false);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, ATargetIsTweeningWhilePlayingOrPausedAndNotOnceDone) {
    Transform& mover = MakeTransform();
    EXPECT_FALSE(Tween::IsTweening(mover));
    TweenHandle move = Tween::Move(mover, {1.0f, 0.0f, 0.0f}, 0.3f);
    EXPECT_TRUE(Tween::IsTweening(mover));
    move.Pause();
    // A paused tween still counts, since it can play on.
    EXPECT_TRUE(Tween::IsTweening(mover));
    move.Play();
    Frames(5);
    EXPECT_FALSE(Tween::IsTweening(mover));
}

} // namespace
} // namespace engine
