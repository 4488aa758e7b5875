/*
 * Plays the house edit mode from end to end in the fixture home: pieces and items are set out,
 * dragged, flipped, removed, saved and reloaded, and the tests check where they rest and what the
 * inventory counts. A test starts the home, turns edit mode on, obtains objects through Spawn or
 * SpawnPiece and then acts by finger or by direct call. Frames are run where a snap or a release
 * needs time to finish. The shared rule is that the owned number equals the objects in the scene
 * plus the available ones, and the last test checks it after random edits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "framework/input/QVInput.h"
#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/designer/HomeFixture.h"
#include "house_designer/furniture/FurnitureController.h"
#include "house_designer/furniture/FurnitureFlipController.h"
#include "house_designer/furniture/FurnitureVisual.h"
#include "house_designer/placement/FurnitureColliderDynamic.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Kivo::HouseDesigner::test {
namespace {

// The box that the placement solver works with, taken from its collider and not from the picture.
// Corner and size become two corners: x 1 with width 2 spans 1 to 3.
engine::Bounds BoxOf(Furniture& piece) {
    const engine::Rect box = piece.Controller()->Solver()->Collider()->Bounds();
    return engine::Bounds::MinMax({box.x, box.y, 0.0f}, {box.x + box.width, box.y + box.height, 0.0f});
}

// The comparisons are strict, so boxes that only share an edge do not overlap: spans 0 to 1 and 1
// to 2 fail at 1 < 1. Pieces may therefore stand flush against each other.
bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

// The first area that the piece owns, which for the table and the crate is the surface that things
// stand on. The piece must own at least one area, as front() has no answer for an empty list.
Core::ActionAreaAttach& TopOf(Furniture& piece) {
    return *piece.AllOwnedSaveableAreas().front();
}

class HouseDesignerTest : public HomeFixture {};

TEST_F(HouseDesignerTest, APieceSetOutFromTheListLandsOnTheFloorAndItsCountFalls) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    ASSERT_TRUE(Designer().IsEditMode());
    Furniture& table = SpawnPiece(Table);
    // The fixture's player owns two tables, so one set out leaves one.
    EXPECT_EQ(Available(Table), 1);
    // SetUp empties the message list after handing out the owned pieces, so this equality also
    // proves that just one message was sent.
    EXPECT_EQ(CountMessages(), std::vector<std::string>{Table}) << "the list hears that its count changed";
    EXPECT_TRUE(table.IsPlaced());
    EXPECT_EQ(Holder(table), "Room") << "the floor's attach area holds it, so the room's save keeps it";
    EXPECT_NEAR(BoxOf(table).Min().y, -2.5f, 1e-4f) << "its box hangs from the floor's top edge";
    EXPECT_NEAR(table.GetTransform().Position().x, 0.0f, 1e-4f) << "set out in the middle of the view";
    EXPECT_EQ(table.Visual()->Outline(), Core::OutlineState::EditModeNormal);
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, AChairDroppedOnTheTableSettlesClearOfIt) {
    Start();
    ToggleEditMode();
    Furniture& table = SpawnPiece(Table);
    Furniture& chair = SpawnPiece(Chair);
    ASSERT_TRUE(chair.IsPlaced());
    EXPECT_FALSE(Overlap(BoxOf(chair), BoxOf(table)));
    EXPECT_NEAR(BoxOf(table).Min().y - BoxOf(chair).Max().y, 0.5f, 1e-4f)
        << "nearest to the table's bottom, so it goes below it by the catalogue's gap";

    // Dragged by a finger right onto the table and let go there.
    TuckListAway();
    // The finger aims near the table's position, so a chair left exactly where it is dropped would
    // overlap the table and the solver has to find it another spot.
    const engine::Vector3 on = table.GetTransform().Position() + engine::Vector3{0.2f, 0.3f, 0.0f};
    const engine::Vector3 from = chair.GetTransform().Position() + engine::Vector3{0.0f, 0.5f, 0.0f};
    Down(0, Pixel(from));
    // i runs from 1 to 10, so the first move is already a tenth of the way and the last one ends
    // on the target.
    for (int i = 1; i <= 10; ++i)
        Move(0, Pixel(from + (on - from) * (i / 10.0f)));
    EXPECT_EQ(chair.Controller()->CurrentState(), FurnitureState::Moving);
    EXPECT_TRUE(chair.Controller()->Solver()->Placeholder()) << "a stand-in holds the spot while it is dragged";
    Up(0, Pixel(on));
    // The chair still has to travel to the spot found for it, so the boxes are compared only after
    // it has come to rest.
    Frames(60);
    EXPECT_TRUE(chair.IsPlaced());
    EXPECT_FALSE(Overlap(BoxOf(chair), BoxOf(table)));
    EXPECT_FALSE(chair.Controller()->Solver()->Placeholder()) << "the stand-in went back to the pool";
}

TEST_F(HouseDesignerTest, APieceWithNoSpotFloatsOutlinedAndGoesBackOnceWhenEditModeEnds) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    Furniture& chair = SpawnPiece(Chair);
    EXPECT_EQ(Available(Chair), 2);
    // At 72 pixels a unit, x = 30 lies 2160 pixels right of the middle of the view, clear of the
    // room's areas, so the search for a spot has to fail.
    chair.GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    // The transform was set directly and not by a drag, so the piece is told of its new position
    // before it looks for a spot.
    chair.NotifyManuallyMoved();
    chair.TryToPlace();
    EXPECT_EQ(chair.Controller()->CurrentState(), FurnitureState::Hovering);
    EXPECT_EQ(chair.Visual()->OutlineColor(), Core::OutlineState::Trouble);
    EXPECT_TRUE(chair.HasSetToTop()) << "it floats above the edit UI";

    ToggleEditMode();
    EXPECT_FALSE(Designer().IsEditMode());
    // Three chairs are owned. The floating one still counted as out, and the end of edit mode
    // brings the number back to 3; a second return would make it 4.
    EXPECT_EQ(Available(Chair), 3);
    EXPECT_TRUE(Pieces(Chair).empty());
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, APieceHeldOffTheScreenWhenEditModeEndsGoesBackExactlyOnce) {
    Start();
    ToggleEditMode();
    Furniture& chair = SpawnPiece(Chair);
    // This chair stays placed, to show that ending edit mode returns just the held one: with two
    // of three out, the count goes from 1 to 2.
    Furniture& other = SpawnPiece(Chair);
    ASSERT_EQ(Available(Chair), 1);
    TuckListAway();
    // Below the screen's bottom, where the list lies, and beside every area.
    const engine::Vector3 from = chair.GetTransform().Position() + engine::Vector3{0.0f, 0.5f, 0.0f};
    // This maps to pixel (1504, -72), so the last moves carry the finger past the bottom edge.
    const engine::Vector3 away{12.0f, -6.0f, 0.0f};
    Down(0, Pixel(from));
    for (int i = 1; i <= 10; ++i)
        Move(0, Pixel(from + (away - from) * (i / 10.0f)));
    ASSERT_EQ(chair.Controller()->CurrentState(), FurnitureState::Moving);

    ToggleEditMode();
    // The lift arrives after edit mode has already dealt with the chair, and it must not return it
    // a second time.
    engine::Input::PointerUp(0, Pixel(away), false);
    Frames(5);
    EXPECT_EQ(Available(Chair), 2) << "the held chair comes back once, the placed one stays";
    EXPECT_EQ(Pieces(Chair), std::vector<Furniture*>{&other});
}

TEST_F(HouseDesignerTest, APieceHeldOverTheFloorWhenEditModeEndsIsSetDownThereAndLetGo) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    Furniture& chair = SpawnPiece(Chair);
    TuckListAway();
    const engine::Vector3 from = chair.GetTransform().Position() + engine::Vector3{0.0f, 0.5f, 0.0f};
    const engine::Vector3 to = from + engine::Vector3{-3.0f, 0.0f, 0.0f};
    Down(0, Pixel(from));
    for (int i = 1; i <= 10; ++i)
        Move(0, Pixel(from + (to - from) * (i / 10.0f)));
    ASSERT_EQ(chair.Controller()->CurrentState(), FurnitureState::Moving);
    // Read while the chair is held and already counted as out, so an unchanged number after the
    // toggle means that it was not sent back.
    const int available = Available(Chair);

    ToggleEditMode();
    // No frame has run since the toggle, so leaving edit mode has to end the drag and place the
    // chair within the call itself, not in a later update.
    EXPECT_EQ(chair.Controller()->Drag()->State(), QVCommon::QVDrag::DragState::Idle) << "the drag ends with edit mode";
    EXPECT_TRUE(chair.IsPlaced()) << "it found its spot as a release would";
    EXPECT_EQ(Available(Chair), available) << "so it stays in the home";
    // The finger lifts only now, when there is no drag left to end; the chair must stay in the
    // room all the same.
    Up(0, Pixel(to));
    Frames(60);
    EXPECT_EQ(Holder(chair), "Room");
    EXPECT_EQ(chair.Visual()->Outline(), Core::OutlineState::NoOutline);
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, FlippingATableMirrorsTheCupOnItAndRemovingItReturnsBoth) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    Furniture& table = SpawnPiece(Table);
    auto* cup = dynamic_cast<Core::ItemDraggable*>(Spawn(Cup));
    ASSERT_TRUE(cup);
    Frames(30);
    const engine::Vector3 topAt = TopOf(table).GetTransform().Position();
    // The cup stands 0.8 off the centre, because one in the middle would be mirrored onto itself
    // and the flip would not show.
    ASSERT_TRUE(TopOf(table).ForceTriggerAction(cup, engine::Vector2{topAt.x + 0.8f, topAt.y}));
    EXPECT_EQ(Holder(*cup), "Table");
    const float cupX = cup->GetTransform().Position().x;
    const float tableX = table.GetTransform().Position().x;

    FurnitureFlipController& flip = *table.FlipController();
    flip.ToggleFlip({});
    EXPECT_TRUE(table.HasFlipped());
    // Mirroring about the table's x gives 2 * tableX - cupX: with the table at 0 and the cup at
    // 0.8, the cup goes to -0.8.
    EXPECT_NEAR(cup->GetTransform().Position().x, 2.0f * tableX - cupX, 1e-4f) << "the cup moves with the top";
    // The world scale takes in the scale of the holders, so a value above zero shows that the
    // flipped table does not turn the cup round as well.
    EXPECT_GT(cup->GetTransform().LossyScale().x, 0.0f) << "but keeps facing its own way";
    flip.ToggleFlip({});
    EXPECT_FALSE(table.HasFlipped());
    EXPECT_NEAR(cup->GetTransform().Position().x, cupX, 1e-4f);
    EXPECT_GT(cup->GetTransform().LossyScale().x, 0.0f);

    // With one table and one cup out, the 2 and 3 expected after the removal mean that each came
    // back exactly once.
    ASSERT_EQ(Available(Table), 1);
    ASSERT_EQ(Available(Cup), 2);
    flip.RemoveFurniture({});
    EXPECT_EQ(Available(Table), 2);
    EXPECT_EQ(Available(Cup), 3) << "the cup went back with the table";
    EXPECT_TRUE(Pieces(Table).empty());
    EXPECT_TRUE(InScene(Cup).empty());
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, RemovingATableReturnsTheCrateOnItAndTheCupOnTheCrate) {
    Start();
    ToggleEditMode();
    Furniture& table = SpawnPiece(Table);
    Furniture& crate = SpawnPiece(Crate);
    ASSERT_EQ(Holder(crate), "Table") << "a small piece set out over the table stands on its top";
    auto* cup = dynamic_cast<Core::ItemDraggable*>(Spawn(Cup));
    ASSERT_TRUE(cup);
    const engine::Vector3 crateTop = TopOf(crate).GetTransform().Position();
    ASSERT_TRUE(TopOf(crate).ForceTriggerAction(cup, engine::Vector2{crateTop.x, crateTop.y}));
    ASSERT_EQ(Holder(*cup), "Crate");

    // The return has to go down two levels: the table holds the crate, and the crate holds the
    // cup.
    Designer().DestroyFurniture(table);
    EXPECT_EQ(Available(Table), 2);
    EXPECT_EQ(Available(Crate), 2);
    EXPECT_EQ(Available(Cup), 3) << "an item on a piece on the piece goes back too";
    EXPECT_TRUE(InScene(Cup).empty());
    // The crate went with the table, so this call has to notice that and leave the count at 2
    // instead of raising it to 3.
    Designer().DestroyFurniture(crate);
    EXPECT_EQ(Available(Crate), 2) << "a piece already gone is not returned again";
}

TEST_F(HouseDesignerTest, DeletingEveryPieceReturnsEachOnceAPieceOnAPieceIncluded) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    SpawnPiece(Table);
    Furniture& crate = SpawnPiece(Crate);
    ASSERT_EQ(Holder(crate), "Table");
    SpawnPiece(Chair);
    auto* cup = dynamic_cast<Core::ItemDraggable*>(Spawn(Cup));
    ASSERT_TRUE(cup);
    const engine::Vector3 crateTop = TopOf(crate).GetTransform().Position();
    ASSERT_TRUE(TopOf(crate).ForceTriggerAction(cup, engine::Vector2{crateTop.x, crateTop.y}));
    // At least the table, the crate and the chair must be listed, so that the deletion meets a
    // piece that is nested on another one.
    ASSERT_TRUE(Designer().ActivatedFurniture().size() >= 3u);

    // The crate goes with the table before the walk reaches it.
    Designer().DeleteAllFurniture();
    for (const char* path : {Table, Crate, Chair, Cup}) {
        // Comparing with the owned number catches an object that was lost, which leaves too few,
        // as well as one returned twice, which gives too many.
        EXPECT_EQ(Available(path), Owned(path)) << path;
        EXPECT_TRUE(InScene(path).empty()) << path;
    }
    EXPECT_TRUE(Designer().ActivatedFurniture().empty());
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, AnItemThatMayNotGoIsSetDownWhenWhatCarriesItIsRemoved) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    Furniture& table = SpawnPiece(Table);
    auto* teapot = dynamic_cast<Core::ItemDraggable*>(Spawn(Teapot));
    ASSERT_TRUE(teapot);
    const engine::Vector3 topAt = TopOf(table).GetTransform().Position();
    ASSERT_TRUE(TopOf(table).ForceTriggerAction(teapot, engine::Vector2{topAt.x, topAt.y}));
    // A direct request to remove the teapot is refused and leaves it where it stands, unlike the
    // cup, which may go back to the inventory.
    HouseDesigner::DestroyItemDraggable(*teapot);
    EXPECT_EQ(Holder(*teapot), "Table") << "it cannot be removed by itself";

    Designer().DestroyFurniture(table);
    EXPECT_EQ(Available(Table), 2);
    EXPECT_EQ(Available(Teapot), 0) << "it is not sent back";
    EXPECT_EQ(InScene(Teapot), std::vector<Core::SaveableObject*>{teapot}) << "nor lost with the table";
    // "-" is Holder's answer for an object without a parent: straight after the removal, before a
    // frame has run, the teapot stands free.
    EXPECT_EQ(Holder(*teapot), "-");
    // Leaving the table must not leave a trace of the holder's scale on the teapot.
    EXPECT_EQ(teapot->GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, TheHomeIsAsItWasAfterASaveAndARestart) {
    Start();
    ToggleEditMode();
    Furniture& table = SpawnPiece(Table);
    SpawnPiece(Chair);
    auto* cup = dynamic_cast<Core::ItemDraggable*>(Spawn(Cup));
    const engine::Vector3 topAt = TopOf(table).GetTransform().Position();
    ASSERT_TRUE(TopOf(table).ForceTriggerAction(cup, engine::Vector2{topAt.x + 0.8f, topAt.y}));
    ASSERT_EQ(Holder(SpawnPiece(Crate)), "Table");
    // The table is flipped with the cup and the crate on it, so the save has to bring back their
    // mirrored places as well as the flip itself.
    table.FlipController()->ToggleFlip({});
    ToggleEditMode();

    // Describes the objects of each path as text, with place to three decimals, holder, flip and
    // facing, so that two layouts compare with ==. Objects of one path are joined in the order
    // they are found, which cannot matter here as there is one of each.
    auto layout = [] {
        std::map<std::string, std::string> lines;
        for (const char* path : {Table, Chair, Crate, Cup})
            for (Core::SaveableObject* obj : InScene(path)) {
                const engine::Vector3 at = obj->GetTransform().Position();
                auto* piece = dynamic_cast<Furniture*>(obj);
                // A flipped holder must not mirror what it carries: the facing is what the player sees.
                lines[path] += fmt::format("{:.3f},{:.3f} on {} {} facing {} ", at.x, at.y, Holder(*obj),
                                           piece && piece->HasFlipped() ? "flipped" : "",
                                           obj->GetTransform().LossyScale().x > 0.0f ? "right" : "left");
            }
        return lines;
    };
    const auto before = layout();
    const std::map<std::string, int> counts = {
        {Table, Available(Table)}, {Chair, Available(Chair)}, {Cup, Available(Cup)}};
    ErrorLines errors;
    // Restart ends the scene, so the table and cup taken above must not be used from here on;
    // layout finds the new objects by path.
    Restart();
    EXPECT_EQ(layout(), before);
    EXPECT_EQ(counts, (std::map<std::string, int>{
                          {Table, Available(Table)}, {Chair, Available(Chair)}, {Cup, Available(Cup)}}));
    EXPECT_FALSE(Designer().IsEditMode());
    // This round saves what the first one loaded, so a shift or a duplicate made by loading would
    // add up and show.
    Restart();
    EXPECT_EQ(layout(), before) << "a second restart adds nothing";
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, AListRequestThatCannotBeServedAsAskedIsServedSafely) {
    Start();
    ToggleEditMode();
    {
        // A new collector for each case keeps the error expected in one from being taken for that
        // of the next.
        ErrorLines errors;
        EXPECT_EQ(Spawn(Ghost), nullptr);
        EXPECT_TRUE(errors.Has("has no template")) << testing::PrintToString(errors.Lines);
        EXPECT_EQ(Available(Ghost), 1) << "nothing is counted for a piece that was not made";
    }
    // Templates that make the wrong kind of object: nothing is set out, left behind or counted.
    for (const char* path : {Mug, Stool}) {
        ErrorLines errors;
        EXPECT_EQ(Spawn(path), nullptr) << path;
        Frame();
        EXPECT_TRUE(errors.Has("cannot set out " + std::string(path))) << testing::PrintToString(errors.Lines);
        EXPECT_EQ(Available(path), 1) << path;
        EXPECT_TRUE(InScene(path).empty()) << path;
        // InScene sees only active saveable objects, and a template of the wrong kind could leave
        // something else behind. The search below therefore goes by entity name over transforms,
        // with "Furniture/Mug" cut to "Mug".
        const std::string name = std::string(path).substr(std::string("Furniture/").size());
        const auto all = engine::SceneManager::FindAll<engine::Transform>(true);
        EXPECT_TRUE(
            std::none_of(all.begin(), all.end(), [&](const auto& t) { return t && t->GetEntity().Name() == name; }))
            << path << " left an object in the scene";
    }
    // A drag request without its finger comes out in the middle of the view and lands.
    auto* chair = dynamic_cast<Furniture*>(Spawn(Chair, SpawnRequestType::Dragging, nullptr));
    ASSERT_TRUE(chair);
    Frames(30);
    EXPECT_TRUE(chair->IsPlaced());
    EXPECT_EQ(Holder(*chair), "Room");
}

TEST_F(HouseDesignerTest, WhatAFingerPullsOutFollowsItOrIsReleasedWhereItStands) {
    Start();
    ToggleEditMode();
    TuckListAway();
    // The finger pulls the chair out and drags it to the left before letting go.
    const engine::Vector3 at{2.0f, 0.0f, 0.0f};
    Down(0, Pixel(at));
    // The touch is fetched after Down, so the request carries a finger that is already on the
    // screen.
    auto* dragged = dynamic_cast<Furniture*>(Spawn(Chair, SpawnRequestType::Dragging, QVCommon::QVInput::GetTouch(0)));
    ASSERT_TRUE(dragged);
    // Ten steps of 0.4 take the finger from x = 2 to x = -2, where the chair is expected to within
    // 0.3.
    for (int i = 1; i <= 10; ++i)
        Move(0, Pixel(at + engine::Vector3{-0.4f * i, 0.0f, 0.0f}));
    EXPECT_EQ(dragged->Controller()->CurrentState(), FurnitureState::Moving);
    EXPECT_NEAR(dragged->GetTransform().Position().x, -2.0f, 0.3f) << "it stays under the finger";
    Up(0, Pixel(at + engine::Vector3{-4.0f, 0.0f, 0.0f}));
    Frames(60);
    EXPECT_TRUE(dragged->IsPlaced());
    EXPECT_EQ(Holder(*dragged), "Room");

    // This finger lets go before the drag could start.
    Down(0, Pixel(at));
    auto* let = dynamic_cast<Furniture*>(Spawn(Chair, SpawnRequestType::Dragging, QVCommon::QVInput::GetTouch(0)));
    ASSERT_TRUE(let);
    // There is no move between press and lift, so no drag begins whose end could release the
    // chair; the designer has to let it go itself.
    Up(0, Pixel(at));
    Frames(60);
    EXPECT_TRUE(let->IsPlaced());
    EXPECT_EQ(Holder(*let), "Room") << "released where it stood, it lies in an area that the save keeps";

    // So does an item, onto what lies under it, and it is counted once.
    Furniture& table = SpawnPiece(Table);
    // The finger is 0.3 above the table top, so the cup has that surface under it when it is let
    // go.
    const engine::Vector3 over = TopOf(table).GetTransform().Position() + engine::Vector3{0.0f, 0.3f, 0.0f};
    Down(0, Pixel(over));
    auto* cup =
        dynamic_cast<Core::ItemDraggable*>(Spawn(Cup, SpawnRequestType::Dragging, QVCommon::QVInput::GetTouch(0)));
    ASSERT_TRUE(cup);
    Up(0, Pixel(over));
    Frames(60);
    EXPECT_FALSE(Designer().IsPendingPullOut(*cup));
    EXPECT_EQ(Holder(*cup), "Table");
    EXPECT_EQ(Available(Cup), 2);
}

TEST_F(HouseDesignerTest, APullOutIsLetGoOnceWhetherItsDragEndsAtOnceOrEditModeEndsFirst) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    TuckListAway();
    const engine::Vector3 at{2.0f, 0.0f, 0.0f};
    // Counts WillPlace notices, so the number tells how often a piece was let go, which its final
    // position alone would not show.
    int placings = 0;
    auto count = [&placings](Furniture&, engine::Ref<FurnitureArea>, engine::Vector3) { ++placings; };

    // One long move starts the drag and the finger lifts in the next frame: the drag's end alone lets it go.
    Down(0, Pixel(at));
    auto* quick = dynamic_cast<Furniture*>(Spawn(Chair, SpawnRequestType::Dragging, QVCommon::QVInput::GetTouch(0)));
    ASSERT_TRUE(quick);
    quick->WillPlace.Add(nullptr, count);
    Move(0, Pixel(at + engine::Vector3{-3.0f, 0.0f, 0.0f}));
    Up(0, Pixel(at + engine::Vector3{-3.0f, 0.0f, 0.0f}));
    Frames(60);
    EXPECT_TRUE(quick->IsPlaced());
    EXPECT_EQ(placings, 1) << "let go once";
    EXPECT_FALSE(Designer().IsPendingPullOut(*quick));

    // Edit mode ends while the finger still holds a pull-out whose drag never began: it is let go there and then,
    // and the finger's later lift lets go of nothing.
    const int before = Available(Chair);
    Down(0, Pixel(at));
    auto* held = dynamic_cast<Furniture*>(Spawn(Chair, SpawnRequestType::Dragging, QVCommon::QVInput::GetTouch(0)));
    ASSERT_TRUE(held);
    // The counter serves both halves of the test and starts again for the second chair. The first
    // chair's handler stays attached, so placing that chair again would be counted here too.
    placings = 0;
    held->WillPlace.Add(nullptr, count);
    ToggleEditMode();
    EXPECT_TRUE(held->IsPlaced()) << "it found its spot on the floor";
    EXPECT_EQ(Holder(*held), "Room");
    Up(0, Pixel(at));
    Frames(60);
    EXPECT_EQ(placings, 1);
    EXPECT_EQ(Available(Chair), before - 1);
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, AnItemThatMayNotGoAndFindsNoAreaIsSetDownInTheView) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    Furniture& table = SpawnPiece(Table);
    // This table stays in the view as the place where the teapot should end up once its own table
    // is gone.
    Furniture& other = SpawnPiece(Table);
    auto* teapot = dynamic_cast<Core::ItemDraggable*>(Spawn(Teapot));
    ASSERT_TRUE(teapot);
    const engine::Vector3 topAt = TopOf(table).GetTransform().Position();
    ASSERT_TRUE(TopOf(table).ForceTriggerAction(teapot, engine::Vector2{topAt.x, topAt.y}));
    // Far beside the room, where no area lies under, over or below the teapot.
    table.GetTransform().SetPosition({40.0f, 0.0f, 0.0f});
    Designer().DestroyFurniture(table);
    Frames(60);
    // Holder would answer "Table" for either table, so the area itself is compared.
    EXPECT_EQ(teapot->ParentArea().Get(), &TopOf(other)) << "it lies on the table in the view, where the save keeps it";
    EXPECT_EQ(InScene(Teapot), std::vector<Core::SaveableObject*>{teapot});
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, AReleaseInTheFrameOfADragUpdatePlacesOnTheArea) {
    ErrorLines errors;
    Start();
    ToggleEditMode();
    Furniture& chair = SpawnPiece(Chair);
    // A shift of 2 sideways and 0.1 up takes the chair off its old spot but keeps it where the
    // floor can still hold it.
    chair.GetTransform().SetPosition(chair.GetTransform().Position() + engine::Vector3{2.0f, 0.1f, 0.0f});
    FurnitureColliderDynamic& solver = *chair.Controller()->Solver();
    solver.NotifyManuallyMoved();
    bool placeable = false;
    engine::Ref<FurnitureArea> area;
    engine::Vector3 offset;
    // A drag update reads the answer, which forgets its area; the release comes in the same frame.
    solver.GetColliderStatusAndClearPotentialArea(placeable, area, offset);
    // The solver had an answer with an area, and reading it has just cleared that area. TryToPlace
    // must work it out again, or the chair would find no area and stay afloat.
    ASSERT_TRUE(placeable && area);
    chair.TryToPlace();
    Frames(30);
    EXPECT_TRUE(chair.IsPlaced());
    EXPECT_EQ(Holder(chair), "Room");
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

TEST_F(HouseDesignerTest, OwnedIsPlacedPlusFloatingPlusAvailableAfterRandomEdits) {
    ErrorLines errors;
    Start();
    // The fixed seed lets a failing run be repeated. The generator's numbers are laid down by the
    // standard but the distributions are not, so another standard library may play a different
    // sequence.
    std::mt19937 random(20261229);
    const std::vector<std::string> rows = {Table, Chair, Crate, Cup};
    auto live = [&] {
        std::vector<Core::SaveableObject*> all;
        for (const std::string& path : rows)
            for (Core::SaveableObject* obj : InScene(path))
                all.push_back(obj);
        return all;
    };
    // A finger pulls one out of the list at a random place: it drags it and lets go, or leaves it held while edit mode
    // ends, or lifts before the drag could start.
    auto pullOut = [&](const std::string& path) {
        std::uniform_real_distribution<float> x(-8.0f, 8.0f), y(-4.0f, 4.0f);
        // Values in braces are evaluated from left to right, so x draws before y each time and the
        // run stays repeatable.
        const engine::Vector3 at{x(random), y(random), 0.0f};
        const int way = std::uniform_int_distribution<int>(0, 2)(random);
        Down(0, Pixel(at));
        Spawn(path, SpawnRequestType::Dragging, QVCommon::QVInput::GetTouch(0));
        if (way == 0)
            for (int i = 1; i <= 5; ++i)
                Move(0, Pixel(at + engine::Vector3{0.5f * i, -0.3f * i, 0.0f}));
        if (way == 1) ToggleEditMode();
        // The lift is at the starting point in each case, so after a full drag the finger jumps
        // back from (2.5, -1.5) away.
        Up(0, Pixel(at));
    };
    for (int step = 0; step < 120; ++step) {
        // Of twelve equal draws, 0 to 3 set out, 4 and 5 move, 6 removes, 7 flips, 8 ends edit
        // mode, 9 restarts and 10 and 11 pull out by finger. A draw whose condition fails changes
        // nothing, but the frames and the check still run.
        const int action = std::uniform_int_distribution<int>(0, 11)(random);
        // The list is gathered anew at each step, because earlier actions may have removed objects
        // or reloaded the scene.
        std::vector<Core::SaveableObject*> objects = live();
        // On an empty list size() - 1 would wrap round to the largest size_t, so an empty home
        // gives null instead.
        Core::SaveableObject* some =
            objects.empty() ? nullptr : objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(random)];
        // Edit mode may be off after action 8, a pull-out or a restart, and the edits below need
        // it on. Action 8 therefore always ends the mode.
        if (!Designer().IsEditMode()) ToggleEditMode();
        if (action <= 3) {
            const std::string& path = rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(random)];
            if (Available(path) > 0) Spawn(path);
        } else if (action <= 5 && some) {
            if (auto* piece = dynamic_cast<Furniture*>(some)) {
                // The range reaches below the screen's bottom edge, so a piece may find no spot
                // and is then counted while it floats.
                std::uniform_real_distribution<float> x(-12.0f, 12.0f), y(-7.0f, 6.0f);
                piece->GetTransform().SetPosition({x(random), y(random), 0.0f});
                piece->NotifyManuallyMoved();
                piece->TryToPlace();
            }
        } else if (action == 6 && some) {
            if (auto* piece = dynamic_cast<Furniture*>(some))
                Designer().DestroyFurniture(*piece);
            else if (auto* item = dynamic_cast<Core::ItemDraggable*>(some))
                HouseDesigner::DestroyItemDraggable(*item);
        } else if (action == 7 && some) {
            if (auto* piece = dynamic_cast<Furniture*>(some))
                if (FurnitureFlipController* flip = piece->FlipController()) flip->ToggleFlip({});
        } else if (action == 8) {
            ToggleEditMode();
        } else if (action == 9 && step % 3 == 0) {
            // The condition limits restarts to steps 0, 3, 6 and so on. The scene is replaced
            // here, so neither some nor objects may be used after it within the step.
            Restart();
        } else if (action >= 10) {
            const std::string& path = rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(random)];
            if (Available(path) > 0) pullOut(path);
        }
        // Between 0 and 20 frames pass, so the check can fall in the middle of a snap or a
        // release, and the balance has to hold there as well.
        Frames(std::uniform_int_distribution<int>(0, 20)(random));
        // The check stops at the first step that breaks the balance. With three chairs owned, one
        // placed and one floating, one must be available.
        for (const std::string& path : rows)
            ASSERT_EQ(Owned(path), static_cast<int>(InScene(path).size()) + Available(path))
                << path << " after step " << step << " (action " << action << ")";
    }
    EXPECT_EQ(errors.Unexpected(), std::vector<std::string>{});
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner::test
