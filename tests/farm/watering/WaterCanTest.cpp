/*
 * Plays finger gestures on the watering controls and follows the can from its button to the plot
 * and back. Pressing WaterButton and moving takes the can out; while its spout lies over the plot
 * it tilts, raises a WaterEvent step each frame and reports the overlap through
 * OnDraggingWaterCan. The message receiver is a static function, so what it hears goes into the
 * static list Overlaps().
 */
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "farm/land/PlantConstants.h"
#include "farm/land/PlantState.h"
#include "farm/scene/FarmMsgCenter.h"
#include "farm/seeds/DraggableSticker.h"
#include "farm/seeds/FarmToolsFixture.h"
#include "farm/watering/UIGrowingOperationController.h"
#include "farm/watering/UIWaterStickerHandler.h"

namespace MyGame::Farm::test {
namespace {

class WaterCanTest : public FarmToolsFixture {
protected:
    void SetUp() override {
        FarmToolsFixture::SetUp();
        FarmMsgCenter::Instance().AddReceiver(FarmMsg::OnDraggingWaterCan, &OnDraggingWaterCan);
        // The list outlives each test, so it is emptied before the new controls can add to it.
        Overlaps().clear();
        root = &Place("templates/Farm/UI/GrowingOperation");
        controls = root->GetComponent<UIGrowingOperationController>().Get();
        controls->Init();
        can = engine::SceneManager::FindFirst<UIWaterStickerHandler>(true).Get();
        // The controls are shown only in a state that takes water, and the tests need the button
        // visible to press it.
        controls->UpdateUI(PlantState::WaitingForWater);
        Frame();
    }
    void TearDown() override {
        // The same function pointer that was added has to be given here, or the receiver would
        // stay registered.
        FarmMsgCenter::Instance().RemoveReceiver(FarmMsg::OnDraggingWaterCan, &OnDraggingWaterCan);
        FarmToolsFixture::TearDown();
    }

    static std::vector<bool>& Overlaps() {
        static std::vector<bool> overlaps;
        return overlaps;
    }
    // Where a finger holds the can so that its spout lies over a world point.
    engine::Vector2 HoldingSpoutOver(engine::Vector2 world) {
        const engine::Vector3 spout = can->GetEntity().Find("Can/Spout")->GetTransform().Position();
        const engine::Vector3 body = can->Sticker()->GetTransform().Position();
        // The finger carries the body of the can, so it is held off the point by the spout's
        // offset. With the spout 1 unit left of the body and 0.5 above it, reaching (0, -3) takes
        // a finger at (1, -3.5).
        return Pixels({world.x - (spout.x - body.x), world.y - (spout.y - body.y)});
    }
    float ButtonIconAlpha() { return root->Find("WaterButton/Icon")->GetComponent<engine::Image>()->GetColor().a; }
    float Tilt() { return can->GetEntity().Find("Can/Body")->GetTransform().LocalEulerAngles().z; }

    engine::Entity* root = nullptr;
    UIGrowingOperationController* controls = nullptr;
    UIWaterStickerHandler* can = nullptr;

private:
    static void OnDraggingWaterCan(bool on) { Overlaps().push_back(on); }
};

TEST_F(WaterCanTest, TheCanPoursOnlyWhileItsSpoutIsOverThePlotAndIsPutAwayOnRelease) {
    Land({0.0f, -3.0f}, {4.0f, 3.0f});
    const engine::Vector2 button = Centre(*root->Find("WaterButton"));
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FLOAT_EQ(ButtonIconAlpha(), 1.0f);

    Down(1, button);
    MoveTo(1, button, Pixels({6.0f, 4.0f}));
    ASSERT_TRUE(controls->IsDraggingWaterCan());
    EXPECT_TRUE(can->GetEntity().ActiveSelf());
    EXPECT_FLOAT_EQ(ButtonIconAlpha(), 0.0f) << "the can has left the button";
    EXPECT_FALSE(can->IsWatering());
    EXPECT_EQ(HeardCount(PlantConstants::WaterEvent), 0) << "away from the plot nobody hears the can";

    // Worked out before the can tilts, because the offset is read from where the spout is at the
    // moment of the call.
    const engine::Vector2 over = HoldingSpoutOver({0.0f, -3.0f});
    MoveTo(1, Pixels({6.0f, 4.0f}), over);
    // Long enough for the tilt to settle at 30 degrees and for more than ten frames of pouring.
    Wait(0.4);
    EXPECT_TRUE(can->IsWatering());
    EXPECT_NEAR(Tilt(), 30.0f, 0.5f);
    const int poured = HeardCount(PlantConstants::WaterEvent);
    EXPECT_GT(poured, 10) << "a watering step every frame the can is over the plot";
    ASSERT_FALSE(Overlaps().empty());
    EXPECT_TRUE(Overlaps().back());

    // Off the plot: it stops pouring and tilts back in a tenth of a second.
    MoveTo(1, over, Pixels({6.0f, 4.0f}));
    Wait(0.15);
    EXPECT_FALSE(can->IsWatering());
    EXPECT_NEAR(Tilt(), 0.0f, 0.5f);
    EXPECT_FALSE(Overlaps().back());
    // Counted after the pouring has stopped; any step heard in the following 0.2 seconds would
    // raise it.
    const int afterLeaving = HeardCount(PlantConstants::WaterEvent);
    Wait(0.2);
    EXPECT_EQ(HeardCount(PlantConstants::WaterEvent), afterLeaving);

    // Released over the plot again, the can goes away and the warning hears false last.
    MoveTo(1, Pixels({6.0f, 4.0f}), over);
    // No move off the plot comes before the lift, so the release itself has to end the overlap.
    Up(1, over);
    Frame();
    EXPECT_FALSE(controls->IsDraggingWaterCan());
    EXPECT_FALSE(can->GetEntity().ActiveSelf());
    EXPECT_FALSE(can->IsWatering());
    EXPECT_FALSE(Overlaps().back());
    EXPECT_FLOAT_EQ(ButtonIconAlpha(), 1.0f);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WaterCanTest, TheControlsShowOnlyForAPlantThatTakesWaterAndStayWhileTheCanIsOut) {
    // The watering guide's line, which a growing plant puts away.
    Place("templates/guide/DialogLayer");
    const engine::Vector2 button = Centre(*root->Find("WaterButton"));
    Down(1, button);
    MoveTo(1, button, Pixels({4.0f, 2.0f}));
    ASSERT_TRUE(controls->IsDraggingWaterCan());
    // The first watering turns the plot to growing while the can is out: the controls stay as they are.
    controls->UpdateUI(PlantState::PlantGrowing);
    EXPECT_TRUE(controls->IsDraggingWaterCan());
    EXPECT_TRUE(can->GetEntity().ActiveSelf());
    // The can is put away before the loop, since the controls do not hide while it is out.
    Up(1, Pixels({4.0f, 2.0f}));

    for (PlantState state : {PlantState::WaitingForSeed, PlantState::ReadyToHarvest, PlantState::ConfirmHarvest}) {
        // Shown anew in each pass, so that the hiding checked below is the work of the state under
        // test and not left over from the last one.
        controls->UpdateUI(PlantState::WaitingForWater);
        EXPECT_TRUE(root->ActiveSelf());
        controls->UpdateUI(state);
        EXPECT_FALSE(root->ActiveSelf()) << static_cast<int>(state);
        EXPECT_FALSE(controls->IsOn());
    }
}

} // namespace
} // namespace MyGame::Farm::test
