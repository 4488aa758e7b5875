/*
 * Checks how a touch on a furniture icon is told apart: a quick tap asks for the piece at the
 * screen's centre, a pull upwards or the first move after a long hold asks for it under the
 * finger, and a sideways swipe belongs to the list. Each test presses on the chair's icon, moves
 * or waits, and counts the spawn requests the fixture has kept.
 */
#include <gtest/gtest.h>

#include "house_designer/ui/EditUIFixture.h"

namespace QV::Brel::Kivo::HouseDesigner::test {
namespace {

class FurnitureIconTest : public EditUIFixture {
protected:
    void SetUp() override {
        EditUIFixture::SetUp();
        Open();
        // Measured after Open, when the list has settled. It is a fixed point and does not follow
        // the icon when the list scrolls.
        chair = Centre(Icon(Chair).GetEntity());
    }
    engine::ScrollRect& Scroll() { return *At("Safe/Dock/Panel/List").GetComponent<engine::ScrollRect>(); }

    engine::Vector2 chair;
};

TEST_F(FurnitureIconTest, AQuickTapAsksForThePieceInTheMiddleOfTheView) {
    Down(1, chair);
    Up(1, chair);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Reference.ResourcePath, Chair);
    EXPECT_EQ(requests[0].RequestType, SpawnRequestType::ScreenCenter);

    // Held past the tap's time and let go without moving, it does nothing.
    Down(1, chair);
    // Too long for a tap, yet far short of the 1.1 seconds used for a hold below. The count then
    // stays at the one request from the first tap.
    Wait(0.25);
    Up(1, chair);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(FurnitureIconTest, APullUpwardsAsksForThePieceUnderTheFingerAndStopsTheList) {
    // Six steps of 25 pixels, so the very first one is past the drag threshold of 10.
    const engine::Vector2 above = chair + engine::Vector2{0.0f, 150.0f};
    Down(3, chair);
    MoveTo(3, chair, above);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].RequestType, SpawnRequestType::Dragging);
    EXPECT_EQ(requests[0].Reference.ResourcePath, Chair);
    EXPECT_EQ(fingers[0], 3);
    // The list must let go of the finger, or it would scroll while the piece is being carried.
    EXPECT_FALSE(Scroll().Dragging());
    // The finger goes on with the piece; nothing more comes from the list.
    MoveTo(3, above, above + engine::Vector2{200.0f, 100.0f});
    Up(3, above + engine::Vector2{200.0f, 100.0f});
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(FurnitureIconTest, ASidewaysSwipeScrollsTheListAndNoLongerPullsAPieceOut) {
    const engine::Vector2 aside = chair + engine::Vector2{-60.0f, 0.0f};
    Down(1, chair);
    MoveTo(1, chair, aside);
    EXPECT_TRUE(Scroll().Dragging());
    // Goes up 200 pixels, further than the pull that worked above, so the sideways start has
    // settled the whole drag.
    MoveTo(1, aside, aside + engine::Vector2{0.0f, 200.0f});
    Up(1, aside + engine::Vector2{0.0f, 200.0f});
    EXPECT_TRUE(requests.empty());
}

TEST_F(FurnitureIconTest, AHeldFingerPullsThePieceOutOnItsFirstMove) {
    Down(1, chair);
    Wait(1.1);
    // Holding alone asks for nothing; it takes the move that follows.
    EXPECT_TRUE(requests.empty());
    MoveTo(1, chair, chair + engine::Vector2{0.0f, 20.0f});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].RequestType, SpawnRequestType::Dragging);
    Up(1, chair + engine::Vector2{0.0f, 20.0f});
}

TEST_F(FurnitureIconTest, ASecondFingerOnAnIconIsIgnored) {
    Down(1, chair);
    Down(2, chair);
    // Finger 2 was down as briefly as a tap, so any request here would be its own. Finger 1 is
    // then held for 0.3 seconds, too long for a tap, and must stay silent as well.
    Up(2, chair);
    EXPECT_TRUE(requests.empty());
    Wait(0.3);
    Up(1, chair);
    EXPECT_TRUE(requests.empty());
}

TEST_F(FurnitureIconTest, APullOutWhoseFingerHasNoRecordLandsAsATapWould) {
    Down(1, chair);
    // The touch records end, as when input is switched off under a finger.
    QVCommon::QVInput::Instance().DisableInput();
    MoveTo(1, chair, chair + engine::Vector2{0.0f, 150.0f});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].RequestType, SpawnRequestType::ScreenCenter);
    EXPECT_EQ(requests[0].Touch, nullptr);
    // The input instance is shared, so it is switched on again before the finger lifts.
    QVCommon::QVInput::Instance().EnableInput();
    Up(1, chair + engine::Vector2{0.0f, 150.0f});
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner::test
