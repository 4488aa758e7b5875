/*
 * Checks the time and strength formulas of ItemTweener as plain functions, then plays its swell,
 * settle, hop and move sequences on a real item. Each fixture test begins with a reset runtime and
 * one fresh item, starts a sequence and ticks the engine by hand until the sequence reports itself
 * gone. It then compares the transform, and where a callback was passed, the number of calls.
 * Durations are sums of frame steps, not wall time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "items/draggable/ItemDraggable.h"
#include "items/tween/ItemTweener.h"

namespace QV::Brel::Core {
namespace {

class ItemTweenerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        item = &engine::Entity::Create("Item").AddComponent<ItemDraggable>();
    }
    void TearDown() override { engine::Runtime::Reset(); }
    // Runs frames of `step` seconds until the sequence is gone; answers the seconds that took.
    static float RunOut(const engine::Sequence& sequence, float step = 0.005f, float limit = 5.0f) {
        float elapsed = 0.0f;
        // The limit keeps a sequence that never ends from hanging the whole test run.
        while (sequence.IsAlive() && elapsed < limit) {
            engine::Runtime::Frame(step);
            elapsed += step;
        }
        return elapsed;
    }
    engine::Transform& Transform() const { return item->GetTransform(); }

    ItemDraggable* item = nullptr;
};

TEST(ItemTweenerTimes, FollowTheWorkedValues) {
    struct Case {
        const char* what;
        float value;
        float expected;
    };
    // The expected move times match the square root of distance / 30: sqrt(3 / 30) is 0.3162 and
    // sqrt(0.3 / 30) is 0.1. The first case also differs by 5 in z, which must not count.
    for (Case c : {Case{"move 3", ItemTweener::GetMoveTime({0, 0, 0}, {3, 0, 5}), 0.3162f},
                   Case{"move 0.3", ItemTweener::GetMoveTime({1, 1, 0}, {1, 1.3f, 0}), 0.1f},
                   Case{"move 0", ItemTweener::GetMoveTime({1, 1, 0}, {1, 1, 0}), 0.0f},
                   Case{"bounce of a long fall", ItemTweener::GetBounceStrength(0.3162f), 0.9035f},
                   Case{"bounce of a short fall", ItemTweener::GetBounceStrength(0.1f), 0.35f},
                   Case{"bounce capped", ItemTweener::GetBounceStrength(2.0f), 1.0f},
                   Case{"swell", ItemTweener::GetScaleTime({1, 1, 1}, {1.16f, 1.16f, 1}), 0.1803f},
                   Case{"swell ignores z", ItemTweener::GetScaleTime({1, 1, 9}, {1.16f, 1.16f, 1}), 0.1803f}})
        EXPECT_NEAR(c.value, c.expected, 1e-3f) << c.what;
}

TEST_F(ItemTweenerTest, AMirroredItemSwellsAndSettlesMirrored) {
    Transform().SetLocalScale({-1, 1, 1});
    RunOut(ItemTweener::ScaleUpItemDraggable(*item));
    // Only the size of x may change, not its sign: -1 grows to -1.16, so the item stays mirrored
    // on the way up and back.
    EXPECT_EQ(Transform().LocalScale(), engine::Vector3(-1.16f, 1.16f, 1.16f));
    int calls = 0;
    RunOut(ItemTweener::ScaleDownItemDraggable(*item, [&](ItemDraggable& done) {
        EXPECT_EQ(&done, item);
        ++calls;
    }));
    EXPECT_EQ(Transform().LocalScale(), engine::Vector3(-1, 1, 1));
    EXPECT_EQ(calls, 1);
}

TEST_F(ItemTweenerTest, TheHopRisesAndComesBackToExactlyWhereItBegan) {
    Transform().SetLocalPosition({0.5f, 0.37f, 0});
    engine::Sequence hop = ItemTweener::PlaceItemDraggable(*item);
    float highest = 0.37f;
    // 200 frames of 5 ms allow the hop one second; one still alive after that fails the check
    // below.
    for (int i = 0; i < 200 && hop.IsAlive(); ++i) {
        engine::Runtime::Frame(0.005);
        highest = std::max(highest, Transform().LocalPosition().y);
    }
    EXPECT_FALSE(hop.IsAlive());
    // The hop lifts the item by 0.2. The peak is sampled once a frame, hence the tolerance, but
    // the end is compared exactly: a small remainder would add up over repeated hops.
    EXPECT_NEAR(highest, 0.57f, 0.02f);
    EXPECT_EQ(Transform().LocalPosition().y, 0.37f);
}

TEST_F(ItemTweenerTest, AMoveTakesItsTimeAndOnlyAHardLandingBounces) {
    struct Case {
        bool smooth;
        bool bounce;
        // A given time replaces the one worked out from the distance, and the bounce follows from
        // it. At 0.7 s the strength reaches its cap of 1, so the bounce adds 1 s (1.7 s in all)
        // and rises 0.4.
        std::optional<float> desiredTime;
        float seconds;
        float rise;
    };
    // A fall of 0.3 takes 0.1 s; a bounce then adds 0.35 s and rises 0.14.
    for (Case c : {Case{false, true, std::nullopt, 0.45f, 0.14f}, Case{true, true, std::nullopt, 0.1f, 0.0f},
                   Case{false, false, std::nullopt, 0.1f, 0.0f}, Case{false, true, 0.7f, 1.7f, 0.4f},
                   Case{true, false, 0.25f, 0.25f, 0.0f}}) {
        Transform().SetLocalPosition({0, 0.3f, 0});
        int calls = 0;
        engine::Sequence move = ItemTweener::MoveItemDraggable(
            *item, {0, 0}, c.smooth, [&](ItemDraggable&) { ++calls; }, c.desiredTime, c.bounce);
        float highestAfterLanding = 0.0f;
        bool landed = false;
        float elapsed = 0.0f;
        while (move.IsAlive() && elapsed < 5.0f) {
            engine::Runtime::Frame(0.005);
            elapsed += 0.005f;
            float y = Transform().LocalPosition().y;
            // Latched at the first touch of the ground, so the starting height of 0.3 is not taken
            // for a bounce.
            if (y <= 1e-4f) landed = true;
            if (landed) highestAfterLanding = std::max(highestAfterLanding, y);
        }
        EXPECT_NEAR(elapsed, c.seconds, 0.02f) << "smooth " << c.smooth << " bounce " << c.bounce;
        EXPECT_NEAR(highestAfterLanding, c.rise, 0.01f) << "smooth " << c.smooth << " bounce " << c.bounce;
        EXPECT_EQ(Transform().LocalPosition(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(calls, 1);
    }
}

} // namespace
} // namespace QV::Brel::Core
