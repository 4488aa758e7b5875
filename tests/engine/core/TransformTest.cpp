/*
 * Checks that matrices derived from a transform stay right as its pose and its parent change. One
 * test applies a series of changes to a single transform and compares the result with a matrix
 * built afresh after each; the other follows a child through its parent's pose and out of it.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Matrices are indexed column first, then row.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(actual.m[c][r], expected.m[c][r], 1e-4f) << "column " << c << ", row " << r;
}

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

// The world matrix is cached, and moves that change only the position reuse its rotation and scale: every other
// change must still reach it.
TEST_F(TransformTest, WorldMatrixFollowsEveryKindOfChange) {
    Transform& t = Entity::Create("piece").GetTransform();
    struct Step {
        const char* Claim;
        void (*Change)(Transform&);
    };
    // The order matters, since all steps act on one transform: moves follow a turn and a scaling,
    // so a stale rotation or scale would show in the next comparison.
    const Step steps[] = {
        {"moved",
         [](Transform& x) {
             x.SetLocalPosition({3, 4, 0});
         }},
        {"moved again",
         [](Transform& x) {
             x.SetLocalPosition({-2, 7, 1});
         }},
        {"turned",
         [](Transform& x) {
             x.SetLocalEulerAngles({0, 0, 30});
         }},
        {"moved after turning",
         [](Transform& x) {
             x.SetLocalPosition({5, 5, 0});
         }},
        {"scaled",
         [](Transform& x) {
             x.SetLocalScale({2, -1, 1});
         }},
        {"whole pose",
         [](Transform& x) {
             x.SetLocalPose({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 1, 1});
         }},
        {"moved last",
         [](Transform& x) {
             x.SetLocalPosition({0, -9, 0});
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Claim);
        step.Change(t);
        // Reading the matrix at every step also fills the cache that the next change must
        // invalidate. The piece has no parent, so its world matrix equals its local one.
        ExpectNear(t.LocalToWorld(), Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale()));
    }
}

TEST_F(TransformTest, ChildrenFollowTheirParentAndKeepTheirPoseWhenLeaving) {
    Entity& parent = Entity::Create("parent");
    Entity& child = Entity::Create("child", &parent);
    parent.GetTransform().SetLocalPose({10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    Vector3 tip = child.GetTransform().TransformPoint({1, 0, 0});
    // The point (1, 0, 0) is (2, 0, 0) in the parent's space; doubled and turned by 90 degrees it
    // becomes (0, 4, 0), and the parent's position makes it (10, 4, 0).
    EXPECT_NEAR(tip.x, 10.0f, 1e-4f);
    EXPECT_NEAR(tip.y, 4.0f, 1e-4f);

    // Leaving writes the child's rotation and scale anew; its cached local matrix must not outlive that.
    child.SetParent(nullptr, true);
    Vector3 after = child.GetTransform().TransformPoint({1, 0, 0});
    EXPECT_NEAR(after.x, tip.x, 1e-4f);
    EXPECT_NEAR(after.y, tip.y, 1e-4f);

    parent.GetTransform().SetLocalPosition({0, 0, 0});
    // A child still attached would have followed the parent to x = 0.
    EXPECT_NEAR(child.GetTransform().Position().x, 10.0f, 1e-4f);
}

} // namespace
} // namespace engine
