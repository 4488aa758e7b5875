/*
 * Drives paint strokes with one simulated finger through a room of three areas (wall, skirting and
 * floor) and judges each stroke twice: by the areas' pattern references and by the colour of
 * blocks in the drawn picture. A stroke runs in a fixed order: edit mode on, finger down,
 * StartPainting with that finger's touch record, frames and moves for the preview, finger up to
 * settle it. While it runs, PatternReference follows the preview and ConfirmedPatternReference
 * holds what the area owns. A Restart at the end shows whether the result was kept.
 */
#include "PaintFixture.h"

#include "engine/core/Entity.h"
#include "framework/input/QVInput.h"
#include "house_designer/painting/PatternPainter.h"
#include "house_designer/painting/PatternPainterObject.h"

namespace QV::Brel::Kivo::HouseDesigner::test {
namespace {

// Far from where the roller goes: a wall block, a skirting block (one repeat of a board, 64 x 28) and a floor block.
constexpr int FarX = 1100;
// Pixel rows with y growing upwards, so the floor's 60 lies below the skirting's 230 and the
// wall's 560. They go straight to Block, whereas world positions pass through Pixel first.
constexpr int WallY = 560, SkirtingY = 230, FloorY = 60;

class PatternPaintingTest : public PaintFixture {
protected:
    // Dereferenced unchecked, so the scene has to be started before the first call.
    static PatternPainter& Painter() { return *PatternPainter::Instance(); }
    static void EnterEditMode() {
        for (PatternArea* area : Areas())
            area->EnterEditMode();
    }
    // As the designer leaves edit mode: the stroke ends first, then every area takes its own look back.
    static void ExitEditMode() {
        // The mid-stroke test below leans on this order: the running mint stroke is settled first,
        // and the areas then leave edit mode with Mint as their own pattern.
        Painter().ExitEditMode();
        for (PatternArea* area : Areas())
            area->ExitEditMode();
    }
    // Draws without the roller, whose art would cover what it paints.
    void DrawSurfaces() {
        // Stays null when there is no roller or it has no child of that name; the surfaces are
        // then drawn as they are.
        engine::Entity* visual = nullptr;
        if (PatternPainterObject* brush = Painter().PainterObject())
            for (int i = 0; i < brush->GetTransform().ChildCount(); ++i)
                if (engine::Entity& child = brush->GetTransform().GetChild(i).GetEntity(); child.Name() == "Visual")
                    visual = &child;
        // Remembered so that a roller which was already hidden is not switched on afterwards. No
        // frame runs between hiding and showing, so the stroke itself goes on undisturbed.
        const bool shown = visual && visual->ActiveSelf();
        if (shown) visual->SetActive(false);
        Draw();
        if (shown) visual->SetActive(true);
    }
    // Call DrawSurfaces first, or the block holds the roller's own art. Taking 32 pixels off both
    // coordinates puts the painting position inside the block instead of at its corner.
    Shade AtBrush() const {
        engine::Vector2 at = Pixel(PatternPainter::PaintingPos());
        return Block(int(at.x) - 32, int(at.y) - 32);
    }
    // Needs a Down(0, ...) beforehand, which makes the record that StartPainting is given.
    static QVCommon::QVTouch& Finger() {
        QVCommon::QVTouch* touch = QVCommon::QVInput::GetTouch(0);
        EXPECT_TRUE(touch);
        return *touch;
    }
    // The finger slides there over a few frames, as a hand would.
    static void Slide(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
        // Counts from 1 because the finger is already at the start; with 10 steps the first move
        // covers a tenth of the way and the last lands exactly on the target.
        for (int i = 1; i <= steps; ++i)
            Move(0, from + (to - from) * (float(i) / float(steps)));
    }
};

// Follows one stroke from the floor, which refuses it, to the wall, which takes it, then through
// letting go, leaving edit mode and a restart. The far blocks are sampled again at each stage, so
// a change that comes too early shows up as well as one that never comes.
TEST_F(PatternPaintingTest, WallpaperOverTheFloorChangesNothingOverTheWallItPreviewsSpreadsCoversWallAndBoardAndStays) {
    // Made before Start, so that errors logged while the scene loads count too.
    ErrorLines errors;
    Start();
    ASSERT_EQ(Areas().size(), 3u);
    PatternArea& wall = Area("Wall");
    PatternArea& skirting = Area("Skirting");
    PatternArea& floor = Area("Floor");
    Draw();
    Save("parlour-before");
    EXPECT_FALSE(Block(FarX, WallY).Greenish()) << "the wall starts in roses";
    EXPECT_FALSE(Block(FarX, SkirtingY, 64, 28).Greenish());
    const Shade oak = Block(FarX, FloorY);
    // Oak is told by its warmth: red has to exceed blue by more than 60. The same margin is asked
    // of the floor at the end.
    EXPECT_GT(oak.R - oak.B, 60.0f) << "the floor starts in oak";

    EnterEditMode();
    // World x of -3 keeps the roller well away from the blocks at FarX, so those change only once
    // the preview spreads.
    const engine::Vector2 overFloor = Pixel({-3.0f, -2.4f, 0.0f});
    Down(0, overFloor);
    Painter().StartPainting(Finger(), Row(Mint));
    Frames(30);
    ASSERT_TRUE(Painter().IsPainting());
    EXPECT_TRUE(Painter().PainterObject()->IsNotAllowIconShown()) << "a wallpaper is refused by the floor";
    EXPECT_FALSE(floor.IsPainting());
    EXPECT_EQ(floor.PatternReference(), Oak);
    // The state checks above could pass while the floor is drawn in the wrong pattern, so the
    // picture is checked as well.
    DrawSurfaces();
    const Shade floorUnderBrush = AtBrush();
    EXPECT_FALSE(floorUnderBrush.Greenish()) << "no preview on the floor";

    const engine::Vector2 overWall = Pixel({-3.0f, 1.8f, 0.0f});
    Slide(overFloor, overWall);
    Frames(20);
    EXPECT_FALSE(Painter().PainterObject()->IsNotAllowIconShown());
    EXPECT_TRUE(wall.IsPainting());
    EXPECT_TRUE(skirting.IsPainting()) << "the wall's board previews along with it";
    EXPECT_FALSE(floor.IsPainting());
    // Preview and ownership part here: the wall already reads Mint while its confirmed pattern is
    // still Rose.
    EXPECT_EQ(wall.PatternReference(), Mint);
    EXPECT_EQ(wall.ConfirmedPatternReference(), Rose) << "nothing is the wall's own until the finger lifts";
    // The product is the circle's effective radius: under 0.5 while the roller moves, over 2.5
    // once it has rested.
    EXPECT_LT(wall.Radius() * wall.RadiusSizeFactor(), 0.5f) << "a moving roller previews a small circle";
    DrawSurfaces();
    Save("parlour-preview");
    EXPECT_TRUE(AtBrush().Greenish()) << "the mint shows round the roller";
    EXPECT_FALSE(Block(FarX, WallY).Greenish()) << "and only there";

    // At rest for more than a second, the preview spreads over the whole wall and its board.
    Frames(150);
    EXPECT_GT(wall.Radius() * wall.RadiusSizeFactor(), 2.5f);
    DrawSurfaces();
    Save("parlour-spread");
    EXPECT_TRUE(Block(FarX, WallY).Greenish());
    EXPECT_TRUE(Block(FarX, SkirtingY, 64, 28).Greenish());

    // Lifted where the finger rests, so the stroke ends over the wall. The floor was crossed on
    // the way and must still own Oak.
    Up(0, overWall);
    Frames(5);
    EXPECT_FALSE(Painter().IsPainting());
    EXPECT_EQ(wall.ConfirmedPatternReference(), Mint);
    EXPECT_EQ(skirting.ConfirmedPatternReference(), Mint);
    EXPECT_EQ(floor.ConfirmedPatternReference(), Oak);

    ExitEditMode();
    Frames(2);
    Draw();
    EXPECT_TRUE(Block(FarX, WallY).Greenish()) << "out of edit mode the wall keeps its new paper";
    EXPECT_TRUE(Block(FarX, SkirtingY, 64, 28).Greenish()) << "and its board the paper's skirting";
    EXPECT_GT(Block(FarX, FloorY).R - Block(FarX, FloorY).B, 60.0f) << "the floor is still oak";

    // The areas are looked up by name again, since the references taken above belong to the scene
    // before the restart.
    Restart();
    EXPECT_EQ(Area("Wall").PatternReference(), Mint);
    EXPECT_EQ(Area("Skirting").PatternReference(), Mint);
    EXPECT_EQ(Area("Floor").PatternReference(), Oak);
    Frames(2);
    Draw();
    Save("parlour-restarted");
    EXPECT_TRUE(Block(FarX, WallY).Greenish()) << "the paint is there after a restart";
    EXPECT_TRUE(Block(FarX, SkirtingY, 64, 28).Greenish());
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

// The counterpart of the stroke above: a preview that was really shown has to vanish without a
// trace.
TEST_F(PatternPaintingTest, MovingOffTheWallWithdrawsThePreviewAndLettingGoOverNothingChangesNothing) {
    Start();
    PatternArea& wall = Area("Wall");
    EnterEditMode();
    const engine::Vector2 overWall = Pixel({2.0f, 2.0f, 0.0f});
    Down(0, overWall);
    Painter().StartPainting(Finger(), Row(Mint));
    Frames(20);
    // Fatal on purpose, as the withdrawal checked below means nothing unless a preview was there
    // first.
    ASSERT_TRUE(wall.IsPainting());
    // Beside the room there is no surface.
    const engine::Vector2 outside = {40.0f, overWall.y};
    Slide(overWall, outside);
    Frames(20);
    // The finger is still down here, so it is moving off the wall, not letting go, that brings
    // Rose back.
    EXPECT_FALSE(wall.IsPainting());
    EXPECT_EQ(wall.PatternReference(), Rose);
    Up(0, outside);
    Frames(2);
    EXPECT_FALSE(Painter().IsPainting());
    EXPECT_EQ(wall.ConfirmedPatternReference(), Rose);
    ExitEditMode();
    // Shows that the withdrawn mint was not saved either.
    Restart();
    EXPECT_EQ(Area("Wall").PatternReference(), Rose);
}

// A stroke ends only when its drag does; one whose drag never began must still end, or every later stroke of the
// scene is ignored.
TEST_F(PatternPaintingTest, AStrokeWhoseDragNeverBeganEndsWithItsFingerOrWithEditModeAndChangesNothing) {
    ErrorLines errors;
    Start();
    PatternArea& wall = Area("Wall");
    EnterEditMode();
    const engine::Vector2 overWall = Pixel({0.0f, 2.0f, 0.0f});

    // The finger lifts before the drag starts.
    Down(0, overWall);
    Painter().StartPainting(Finger(), Row(Mint));
    // No frame runs between StartPainting and this lift, so the drag has had no chance to begin.
    Up(0, overWall);
    Frames(2);
    EXPECT_FALSE(Painter().IsPainting());

    // A pattern whose template does not load shows no roller, so no drag can start.
    FurnitureReference lost = Row(Mint);
    // Only the path differs from the mint row, so the failed load is the one thing that sets this
    // stroke apart.
    lost.ResourcePath = "Furniture/NoSuchPaper";
    Down(0, overWall);
    Painter().StartPainting(Finger(), lost);
    Frames(10);
    Up(0, overWall);
    Frames(2);
    EXPECT_FALSE(Painter().IsPainting());

    // Edit mode ends before the drag starts.
    Down(0, overWall);
    Painter().StartPainting(Finger(), Row(Mint));
    // The check follows without a frame between, so the stroke has to end within the call and not
    // on a later update.
    ExitEditMode();
    EXPECT_FALSE(Painter().IsPainting());
    // The finger outlives its stroke; lifting it now must not confirm anything.
    Up(0, overWall);
    Frames(2);
    EXPECT_EQ(wall.PatternReference(), Rose);

    // The scene still paints.
    EnterEditMode();
    // A stroke left over from any of the three cases above would make this StartPainting be
    // ignored, and the wall would stay in roses.
    Down(0, overWall);
    Painter().StartPainting(Finger(), Row(Mint));
    Frames(20);
    EXPECT_TRUE(wall.IsPainting());
    Up(0, overWall);
    Frames(2);
    EXPECT_EQ(wall.ConfirmedPatternReference(), Mint);
    // Fatal when the count is wrong, because front() below needs an element.
    ASSERT_EQ(errors.Unexpected().size(), 1u) << "only the missing template is logged";
    EXPECT_NE(errors.Unexpected().front().find("cannot load Furniture/NoSuchPaper"), std::string::npos);
}

TEST_F(PatternPaintingTest, LeavingEditModeInMidStrokeFinishesItAsALetGoWould) {
    Start();
    PatternArea& wall = Area("Wall");
    EnterEditMode();
    const engine::Vector2 overWall = Pixel({0.0f, 2.0f, 0.0f});
    Down(0, overWall);
    Painter().StartPainting(Finger(), Row(Mint));
    Frames(20);
    ASSERT_TRUE(wall.IsPainting());
    // Same finger, other pattern: had this call been taken, the wall would read Rose below.
    Painter().StartPainting(Finger(), Row(Rose));
    Frames(5);
    EXPECT_EQ(wall.PatternReference(), Mint) << "a second stroke while one runs is ignored";
    ExitEditMode();
    EXPECT_FALSE(Painter().IsPainting());
    EXPECT_EQ(wall.PatternReference(), Mint);
    EXPECT_FALSE(wall.IsEditMode());
    // The late lift comes after the stroke was settled, and the restart then shows that Mint was
    // kept all the same.
    Up(0, overWall);
    Frames(2);
    Restart();
    EXPECT_EQ(Area("Wall").PatternReference(), Mint);
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner::test
