/*
 * Feeds growth fractions to a plant's picture and checks which stage object is active and whether
 * a change is being animated. A step from a shown stage to the next one animates, while a first
 * display, ripeness, going back and coming out of a gap in the ranges switch at once. UpdateVisual
 * only starts an animation; engine frames must run for it to finish, so the growth test is the one
 * that runs them.
 */
#include "farm/plants/PlantVisual.h"
#include "engine/assets/Resources.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "farm/PlantsFixture.h"

namespace MyGame::Farm::test {
namespace {

class PlantVisualTest : public PlantsFixture {
protected:
    // The template needs a PlantVisual on its root entity, because the component is dereferenced
    // directly.
    PlantVisual& Make(const char* templateName) {
        auto source = engine::Resources::Load<engine::Template>(std::string("templates/") + templateName);
        engine::Entity& made = engine::Instantiate(*source, nullptr);
        return *made.GetComponent<PlantVisual>();
    }
    // The indexes of the stage objects that are active.
    static std::vector<int> Shown(const PlantVisual& visual) {
        std::vector<int> shown;
        for (size_t i = 0; i < visual.Stages().size(); ++i)
            if (visual.Stages()[i].Target->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // A frame is 0.05 s here, so 10 frames cover half a second.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::Frame(0.05);
    }
};

TEST_F(PlantVisualTest, AFirstDisplayShowsItsStageAtOnce) {
    PlantVisual& visual = Make("StagedPlant");
    visual.UpdateVisual(0.7f);
    EXPECT_EQ(Shown(visual), std::vector<int>{2});
    EXPECT_EQ(visual.CurrentStage(), 2);
    EXPECT_FALSE(visual.IsChangingStage());
}

TEST_F(PlantVisualTest, GrowingIntoTheNextStageAnimatesOnceAndEndsAtFullSize) {
    PlantVisual& visual = Make("StagedPlant");
    visual.UpdateVisual(0.1f);
    visual.UpdateVisual(0.35f);
    EXPECT_TRUE(visual.IsChangingStage());
    // The stage number moves to the target at once, although the old object is still the one on
    // screen.
    EXPECT_EQ(visual.CurrentStage(), 1);
    // The old stage shrinks first, still shown.
    EXPECT_EQ(Shown(visual), std::vector<int>{0});
    // 0.36 is still in stage 1, so this update in the middle of the change must neither restart
    // nor cancel it.
    visual.UpdateVisual(0.36f);
    RunFrames(10);
    EXPECT_FALSE(visual.IsChangingStage());
    EXPECT_EQ(Shown(visual), std::vector<int>{1});
    // The new stage is scaled while it grows, so it has to end at exactly 1 on each axis.
    EXPECT_EQ(visual.Stages()[1].Target->GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(PlantVisualTest, RipenessAndGoingBackShowAtOnce) {
    PlantVisual& visual = Make("StagedPlant");
    visual.UpdateVisual(0.4f);
    // 0.4 shows stage 1 and 1.0 shows stage 3, so this step also jumps over stage 2.
    visual.UpdateVisual(1.0f);
    EXPECT_FALSE(visual.IsChangingStage());
    EXPECT_EQ(Shown(visual), std::vector<int>{3});
    visual.UpdateVisual(0.1f);
    EXPECT_FALSE(visual.IsChangingStage());
    EXPECT_EQ(Shown(visual), std::vector<int>{0});
    EXPECT_EQ(visual.CurrentStage(), 0);
}

TEST_F(PlantVisualTest, AfterAGapInTheRangesTheNextStageShowsWithoutAnimation) {
    PlantVisual& visual = Make("GappyPlant");
    // 0.4 falls in none of this template's ranges, so no object is active and the next stage has
    // no old one to shrink.
    visual.UpdateVisual(0.4f);
    EXPECT_TRUE(Shown(visual).empty());
    visual.UpdateVisual(0.6f);
    EXPECT_FALSE(visual.IsChangingStage());
    EXPECT_EQ(Shown(visual), std::vector<int>{1});
    // From there growth animates as usual.
    visual.UpdateVisual(0.85f);
    EXPECT_TRUE(visual.IsChangingStage());
}

} // namespace
} // namespace MyGame::Farm::test
