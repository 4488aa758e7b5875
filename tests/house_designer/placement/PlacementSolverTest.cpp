/*
 * Drops pieces into a furnished home and checks where the placement solver puts them: which
 * surface takes a piece, how far a lamp hangs below its ceiling spot, and when an answer is worked
 * out anew. The scene tests share one path: start, switch to edit mode, spawn a piece, move it by
 * code and let it settle. Two plain tests at the end check the wire length and landing effect
 * rules by value, with no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "house_designer/areas/CeilingController.h"
#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/designer/HomeFixture.h"
#include "house_designer/furniture/FurnitureController.h"
#include "house_designer/furniture/PlacingFXPlayer.h"
#include "house_designer/placement/FurnitureColliderDynamic.h"

namespace QV::Brel::Kivo::HouseDesigner::test {
namespace {

// Turns the collider's corner-and-size rectangle into corner-to-corner bounds, so that tests can
// read edges: x 2 with width 3 spans 2 to 5. The depth is flat at zero.
engine::Bounds BoxOf(Furniture& piece) {
    const engine::Rect box = piece.Controller()->Solver()->Collider()->Bounds();
    return engine::Bounds::MinMax({box.x, box.y, 0.0f}, {box.x + box.width, box.y + box.height, 0.0f});
}

class PlacementSolverTest : public HomeFixture {
protected:
    // Moves the piece as code does and lets it go there, then waits for it to settle.
    static void DropAt(Furniture& piece, engine::Vector3 position) {
        // The notice has to come between the move and TryToPlace, since without it the solver may
        // still hold this frame's answer for the old position.
        piece.GetTransform().SetPosition(position);
        piece.NotifyManuallyMoved();
        piece.TryToPlace();
        Frames(60);
    }
};

TEST_F(PlacementSolverTest, AWallPieceLooksOnlyUpForItsWallAndAFloorPieceLooksDownFirst) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    Furniture& picture = SpawnPiece(Picture);
    EXPECT_EQ(Holder(picture), "Room");
    // Let go at -3.5, on the floor; the picture's lower edge must end at 0, where the wall begins.
    DropAt(picture, {5.0f, -3.5f, 0.0f});
    EXPECT_TRUE(picture.IsPlaced());
    EXPECT_NEAR(BoxOf(picture).Min().y, 0.0f, 1e-4f) << "dropped on the floor, it climbs to the wall's foot";
    // From above the wall an upward search finds no surface, so the picture is left hovering and
    // does not drop back to the wall.
    DropAt(picture, {5.0f, 6.0f, 0.0f});
    EXPECT_EQ(picture.Controller()->CurrentState(), FurnitureState::Hovering) << "nothing above the wall takes it";

    Furniture& chair = SpawnPiece(Chair);
    DropAt(chair, {-5.0f, 6.0f, 0.0f});
    EXPECT_TRUE(chair.IsPlaced());
    // It is the top of the chair's box that meets the floor's top edge at -1, not its foot.
    EXPECT_NEAR(BoxOf(chair).Max().y, -1.0f, 1e-4f) << "dropped above the wall, it falls to the floor's top edge";
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(PlacementSolverTest, TwoQuestionsInOneFrameSolveOnceUnlessThePieceWasMovedByCode) {
    Start();
    ToggleEditMode();
    Furniture& chair = SpawnPiece(Chair);
    FurnitureColliderDynamic& solver = *chair.Controller()->Solver();
    engine::Vector3 first, second;
    chair.GetTransform().SetPosition(chair.GetTransform().Position() + engine::Vector3{3.0f, 0.0f, 0.0f});
    // Makes the first question count for the moved position, whatever was solved earlier in the
    // frame.
    solver.NotifyManuallyMoved();
    ASSERT_TRUE(solver.TryGetDesiredPlacingOffset(first));
    chair.GetTransform().SetPosition(chair.GetTransform().Position() + engine::Vector3{0.0f, 1.0f, 0.0f});
    ASSERT_TRUE(solver.TryGetDesiredPlacingOffset(second));
    // Suppose the first offset is -3. The chair then rises by 1 while the target box stays, so the
    // gap from chair to target is -4, which is first.y - 1.
    EXPECT_NEAR((solver.BuiltBounds().center - BoxOf(chair).center).y, first.y - 1.0f, 1e-4f)
        << "the frame's answer stands: the target box did not follow";
    // Still the same frame: only the notice makes the solver work again, and the offset it returns
    // now matches that gap.
    solver.NotifyManuallyMoved();
    ASSERT_TRUE(solver.TryGetDesiredPlacingOffset(second));
    EXPECT_NEAR(second.y, first.y - 1.0f, 1e-4f) << "solved again: the same spot, one unit further down";
}

TEST_F(PlacementSolverTest, ALampHangsAsFarBelowItsCeilingSpotAsItWasDroppedWithinItsWire) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    Furniture& lamp = SpawnPiece(Lamp);
    ASSERT_EQ(Holder(lamp), "Room");
    // The lamp's box hangs 0.6 below its root, so at its ceiling spot the root is at the ceiling's underside.
    constexpr float Spot = 4.5f;
    // The drops fall short of, within and beyond the wire's range: 0.5 is stretched to 1, 2.5 is
    // kept, and 6 is pulled up to 4.
    struct Case {
        float dropped;
        float hangs;
    };
    for (const Case& c : {Case{0.5f, 1.0f}, Case{2.5f, 2.5f}, Case{6.0f, 4.0f}}) {
        // A drop of 2.5 puts the root at 4.5 - 2.5 = 2. A drop of 6 puts it at -1.5, from where
        // the lamp has to rise to 0.5.
        DropAt(lamp, {5.0f, Spot - c.dropped, 0.0f});
        EXPECT_TRUE(lamp.IsPlaced()) << c.dropped;
        EXPECT_NEAR(Spot - lamp.GetTransform().Position().y, c.hangs, 1e-3f) << "dropped " << c.dropped << " below";
        EXPECT_NEAR(lamp.GetEntity().Find("Wire/Hook")->GetTransform().Position().y, Spot, 1e-3f)
            << "the wire reaches up to the ceiling";
    }
    // The first lamp was left hanging 4 below the spot by the last case, so this one is dropped
    // right onto it.
    Furniture& other = SpawnPiece(Lamp);
    DropAt(other, {5.0f, Spot - 4.0f, 0.0f});
    EXPECT_TRUE(other.IsPlaced()) << "two lamps may share a spot";
    EXPECT_NEAR(other.GetTransform().Position().x, lamp.GetTransform().Position().x, 1e-4f);
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

// The last three cases have a shortest length of 3 and a longest of 1, and each gives 3. So the
// lower limit must have the last word: 5 cut to 1 and then raised to 3 is right, while the
// opposite order would end at 1.
TEST(CeilingControllerTest, AWireHangsWithinItsLengthsAndTheShortestWinsWhenTheyCross) {
    struct Case {
        float distance;
        engine::Vector2 limits;
        float hangs;
    };
    for (const Case& c :
         {Case{2.0f, {1.0f, 3.0f}, 2.0f}, Case{0.5f, {1.0f, 3.0f}, 1.0f}, Case{5.0f, {1.0f, 3.0f}, 3.0f},
          Case{0.5f, {3.0f, 1.0f}, 3.0f}, Case{2.0f, {3.0f, 1.0f}, 3.0f}, Case{5.0f, {3.0f, 1.0f}, 3.0f}})
        EXPECT_EQ(CeilingController::HangingDistance(c.distance, c.limits), c.hangs)
            << c.distance << " within " << c.limits.x << ".." << c.limits.y;
}

// Both borders belong to the smaller size: 5 is still small and 10 still middle. Every ordered
// comparison with NaN is false, so Middle has to be the case that remains when the tests for the
// others fail.
TEST(PlacingFXPlayerTest, TheLandingEffectGrowsWithThePiecesWidth) {
    using S = PlacingFXPlayer::Size;
    struct Case {
        float width;
        S size;
    };
    for (const Case& c : {Case{5.0f, S::Small}, Case{5.01f, S::Middle}, Case{10.0f, S::Middle}, Case{10.01f, S::Big},
                          Case{std::numeric_limits<float>::quiet_NaN(), S::Middle}})
        EXPECT_EQ(PlacingFXPlayer::SizeOfWidth(c.width), c.size) << c.width;
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner::test
