/*
 * Checks the helper calls that pose an animation, start it from a given point or change its speed.
 * A clip source held in memory supplies two linear clips, and the tests read the entity's local
 * height to tell where in the hop it stands. Calls that name no clip act on "hop", the first in
 * the list.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Registry.h"
#include "framework/helpers/AnimationHelper.h"

namespace QVCommon {
namespace {

using engine::Runtime;

class AnimationHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        // Rises two units in half a second and comes down again; slides along x for a second.
        engine::AnimationClip::SetSource([](std::string_view path) -> std::optional<std::string> {
            if (path == "anim/hop")
                return R"({"length": 1, "curves": [{"path": "position.y", "interpolation": "linear",
                           "keys": [[0, 0], [0.5, 2], [1, 0]]}]})";
            if (path == "anim/slide")
                return R"({"loop": true, "curves": [{"path": "position.x", "interpolation": "linear",
                           "keys": [[0, 0], [1, 10]]}]})";
            return std::nullopt;
        });
        entity = &engine::Entity::Create("hopper");
        // The entity stays inactive until its clips are read. With automatic play off, activating
        // it then starts nothing, and each test begins from rest.
        entity->SetActive(false);
        animation = &entity->AddComponent<engine::Animation>();
        engine::Json::ReadText(
            R"({"clips": [{"name": "hop", "clip": "anim/hop"}, {"name": "slide", "clip": "anim/slide"}],
                "playAutomatically": false})",
            "content/templates/Hopper.json",
            [&](engine::Reader& r) { engine::Registry::Of<engine::Animation>().ReadFields(r, animation); });
        entity->SetActive(true);
    }
    void TearDown() override {
        Runtime::Reset();
        // The source is static and would otherwise go on serving these clips to later tests; the
        // runtime is reset first.
        engine::AnimationClip::SetSource({});
    }
    // The hop climbs 4 units a second up to 0.5 s and then falls as fast, so 0.25 s gives 1 and
    // 0.5 s gives 2.
    float Y() const { return entity->GetTransform().LocalPosition().y; }

    engine::Entity* entity = nullptr;
    engine::Animation* animation = nullptr;
};

TEST_F(AnimationHelperTest, PosesApplyAtOnceAndStopThere) {
    AnimationHelper::SetToPercentage(*animation, 0.5f);
    EXPECT_FLOAT_EQ(Y(), 2.0f);
    EXPECT_FALSE(animation->IsPlaying());
    AnimationHelper::SetToTime(*animation, 0.25f);
    EXPECT_FLOAT_EQ(Y(), 1.0f);
    AnimationHelper::SetToEnd(*animation);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    Runtime::Frame(0.1);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "a pose that was set does not run on";
}

TEST_F(AnimationHelperTest, PlayingFromAShareGoesOnAtTheGivenSpeed) {
    // A share of 0.25 is 0.25 s into the one-second clip. After the frame it stands at 0.35 s, and
    // 0.35 * 4 is 1.4.
    AnimationHelper::SetToPercentageAndPlay(*animation, 0.25f, 0.5f);
    EXPECT_FLOAT_EQ(Y(), 1.0f);
    Runtime::Frame(0.2);
    EXPECT_TRUE(animation->IsPlaying("hop"));
    EXPECT_NEAR(Y(), 1.4f, 1e-4f) << "0.2 s at half speed moves 0.1 s along the clip";

    // With the last argument true the named clip is the exception: the others get the speed and
    // "hop" keeps 0.5.
    AnimationHelper::SetPlaySpeed(*animation, 3.0f, "hop", true);
    EXPECT_EQ(animation->Speed("hop"), 0.5f);
    EXPECT_EQ(animation->Speed("slide"), 3.0f);
    AnimationHelper::SetPlaySpeed(*animation, 2.0f, "hop");
    EXPECT_EQ(animation->Speed("hop"), 2.0f);
    // No speed is passed here, so playback goes back to 1 and the 2 set just before is not kept.
    AnimationHelper::SetToTimeAndPlay(*animation, 0.5f);
    EXPECT_EQ(animation->Speed("hop"), 1.0f);
    EXPECT_FLOAT_EQ(Y(), 2.0f);
}

} // namespace
} // namespace QVCommon
