/*
 * Checks a cache that keeps tween handles, each with an optional target, and kills them singly, by
 * target or all together. The tweens write into floats of the fixture, and the checks compare both
 * the cache's entries and the state of the tweens. Removing an entry and killing a tween are
 * separate acts, and a tween that ends by itself leaves its entry behind. Callbacks run during a
 * kill may change the cache.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/TweenCache.h"

namespace JX::Common {
namespace {

using engine::TweenHandle;

class TweenCacheTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    // Tweens may still be running at the end of a test and refer to the fixture's floats; this
    // runs before those are destroyed.
    void TearDown() override { engine::Runtime::Reset(); }

    // The returned tween reads and writes the value by reference, so the value must outlive it.
    TweenHandle Counting(float& value, float end = 1.0f, float duration = 1.0f) {
        return engine::Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    // Copies the handles in cache order, so that one comparison checks both content and order.
    static std::vector<TweenHandle> Tweens(const TweenCache& cache) {
        std::vector<TweenHandle> tweens;
        for (const auto& entry : cache.Entries())
            tweens.push_back(entry.Tween);
        return tweens;
    }

    TweenCache cache;
    float a = 0, b = 0, c = 0;
};

TEST_F(TweenCacheTest, KillByTargetTakesOnlyThatTargetsEntriesAndKeepsTheOrderOfTheRest) {
    engine::Entity& first = engine::Entity::Create("first");
    engine::Entity& second = engine::Entity::Create("second");
    // Two of these tweens drive the same float, which does not matter here because only handles
    // are compared.
    const TweenHandle ta = Counting(a), tb = Counting(b), tc = Counting(c), tu = Counting(a);
    cache.AddWithTarget(&first, ta);
    cache.AddWithTarget(&second, tb);
    cache.AddWithTarget(&first, tc);
    cache.Add(tu);

    EXPECT_TRUE(cache.IsPlayingTween(&first));
    cache.KillAndRemoveByTarget(&first, false);
    // Both entries of the first target are gone, although another one stood between them, and the
    // rest keep their order.
    EXPECT_EQ(Tweens(cache), (std::vector<TweenHandle>{tb, tu}));
    EXPECT_FALSE(ta.IsAlive());
    EXPECT_FALSE(tc.IsAlive());
    EXPECT_FALSE(cache.IsPlayingTween(&first));
    EXPECT_TRUE(cache.IsPlayingTween(&second));
    EXPECT_TRUE(cache.IsPlayingTween(nullptr)) << "untagged entries answer for no target";

    // A target without entries is accepted and changes nothing.
    cache.KillAndRemoveByTarget(&first, false);
    EXPECT_EQ(Tweens(cache).size(), 2u);
}

TEST_F(TweenCacheTest, DuplicatesStandTwiceAndRemoveTakesTheFirstLeavingTheTweenRunning) {
    const TweenHandle t = Counting(a);
    // The cache does not filter duplicates, so each Add needs its own Remove.
    cache.Add(std::vector<TweenHandle>{t, t});
    cache.Remove(t);
    EXPECT_EQ(cache.Entries().size(), 1u);
    // Remove only drops the entry; the tween itself runs on until something kills it.
    EXPECT_TRUE(t.IsPlaying());
    cache.KillAll(false);
    EXPECT_FALSE(cache.HasAny());
    EXPECT_FALSE(t.IsAlive());
}

TEST_F(TweenCacheTest, KillAndRemoveWithCompleteJumpsToTheEndAndRunsTheCompletion) {
    bool completed = false;
    TweenHandle t = Counting(a, 5.0f);
    t.OnComplete([&completed] { completed = true; });
    // One frame of a one-second tween, so it is under way but far from its end value of 5 when it
    // is killed.
    engine::Runtime::Frame(0.1);
    cache.Add(t);
    // With true the value jumps to the end and the completion callback runs before the call
    // returns.
    cache.KillAndRemove(t, true);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FALSE(cache.HasAny());
}

TEST_F(TweenCacheTest, EntriesOfFinishedTweensStayUntilKilled) {
    cache.Add(Counting(a, 1.0f, 0.05f));
    // The tween lasts 0.05 s and is over after the first frame. HasAny therefore tells whether
    // entries exist, not whether anything is playing.
    for (int i = 0; i < 3; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_TRUE(cache.HasAny());
    EXPECT_FALSE(cache.IsPlayingTween(nullptr));
}

// A kill's callbacks may start the next animation, or drop another cached tween, while the cache is being walked.
TEST_F(TweenCacheTest, CallbacksThatChangeTheCacheDuringAKillLoseNoEntry) {
    engine::Entity& target = engine::Entity::Create("target");
    // Declared before the callback, which fills it in during the kill.
    TweenHandle next;
    TweenHandle first = Counting(a);
    const TweenHandle second = Counting(b);
    first.OnKill([&] {
        next = Counting(c);
        cache.Add(next);
        cache.Remove(second);
    });
    cache.Add(first);
    cache.Add(second);
    // The kill starts with first and second. Killing first adds next and removes second from the
    // cache, yet second is still killed and next is left alone.
    cache.KillAll(false);
    EXPECT_EQ(Tweens(cache), std::vector<TweenHandle>{next}) << "the tween cached by the callback stays";
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FALSE(second.IsAlive()) << "every tween the kill started with is killed";

    TweenHandle byTarget = Counting(a);
    TweenHandle other = Counting(b);
    // Adds an entry under the very target being killed; it belongs to the time after the kill, so
    // it must stay and keep playing.
    byTarget.OnKill([&] { cache.AddWithTarget(&target, other); });
    cache.AddWithTarget(&target, byTarget);
    cache.KillAndRemoveByTarget(&target, false);
    EXPECT_EQ(Tweens(cache), (std::vector<TweenHandle>{next, other}));
    EXPECT_TRUE(cache.IsPlayingTween(&target));
}

} // namespace
} // namespace JX::Common
