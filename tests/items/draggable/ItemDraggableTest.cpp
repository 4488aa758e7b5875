/*
 * Plays touches on the kitchen scene and checks an item through its whole handling: picking,
 * dragging, landing, tapping, saving, edit mode and destruction in mid drag. Most tests use the
 * fixture's cake, pressing it at its pixel, stepping frames and then reading its holder, layer and
 * transform. Several listeners are put on static events that outlive the test, so those tests
 * clear them at the end. A small component in this code stands in for the furniture look and
 * records the outlines it is asked for.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "framework/sound/SoundPlayer.h"
#include "items/draggable/KitchenFixture.h"
#include "scene/camera/CameraController.h"
#include "scene/rendering/SortedRaycaster.h"

namespace QV::Brel::Core::test {
namespace {

/// A piece's look in the house designer, recording the outlines it is asked for.
class RecordingOutline : public engine::Component, public IFurnitureVisual {
public:
    static void Describe(engine::Type<RecordingOutline>&) {}
    // Stores every request, repeated ones included, so a test can compare the exact sequence.
    void SetOutline(OutlineState state) override { states.push_back(state); }
    std::vector<OutlineState> states;
};

} // namespace
} // namespace QV::Brel::Core::test

// The registration stands outside the namespaces and names the class in full, so the blocks around
// it are closed and opened again.
ENGINE_REGISTER(QV::Brel::Core::test::RecordingOutline)

namespace QV::Brel::Core::test {
namespace {

using ItemDraggableTest = KitchenFixture;

TEST_F(ItemDraggableTest, ADraggedItemSwellsDrawsInFrontAndLandsOnTheFirstSurfaceBelowWhereItIsLetGo) {
    ASSERT_TRUE(Holds(*floor, *cake));
    // The finger stays down after this call, so the checks up to the release see an item in mid
    // drag.
    DragTo(CakePixel(), Pixel(2.0f, 1.5f));
    EXPECT_TRUE(cake->IsDragging());
    EXPECT_EQ(cake->GetSortingLayerValue(), SortingAlgo::FrontPlanLayerValue());
    EXPECT_EQ(cake->GetTransform().Parent(), frontPlan->FrontPlanTransform());
    EXPECT_EQ(cake->GetTransform().LocalScale(), engine::Vector3(1.16f, 1.16f, 1.16f));
    EXPECT_FALSE(Holds(*floor, *cake)) << "the floor let it go when the drag started";
    EXPECT_NEAR(cake->GetTransform().Position().x, 2.0f, 0.05f);

    Up(0, Pixel(2.0f, 1.5f));
    // Gives the landing a full second, as a frame is 1/60 s, before holder, position and scale are
    // read.
    Frames(60);
    EXPECT_FALSE(cake->IsDragging());
    EXPECT_TRUE(Holds(*top, *cake)) << "the table top is the first surface under the release point";
    EXPECT_EQ(cake->ParentArea().Get(), top);
    engine::Vector3 at = cake->GetTransform().Position();
    EXPECT_NEAR(at.x, 2.0f, 0.05f);
    EXPECT_NEAR(at.y, top->GetTransform().Position().y, 0.3f);
    EXPECT_EQ(cake->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
    // Once the item has settled, the front plan must no longer list it as in use.
    EXPECT_TRUE(frontPlan->ItemDraggablesInUse().empty());
}

TEST_F(ItemDraggableTest, LetGoBelowEverySurfaceItRisesToTheFirstOneAbove) {
    // This point is lower than the floor, so the search downwards finds nothing and the item has
    // to go up to the floor instead.
    DragTo(CakePixel(), Pixel(-6.0f, -4.9f));
    Up(0, Pixel(-6.0f, -4.9f));
    Frames(60);
    EXPECT_TRUE(Holds(*floor, *cake));
    EXPECT_NEAR(cake->GetTransform().Position().x, -6.0f, 0.05f);
}

TEST_F(ItemDraggableTest, TheDropSkipsIgnoredAreasAndTypesAndEachAreaGetsItsOwnHitPoint) {
    // With the table top ignored, the search goes on to the floor, and the cake lands at the point
    // found there, not at the one on the table.
    std::vector<ActionArea*> ignored{top};
    ASSERT_TRUE(cake->TryToAttach({}, ignored, engine::Vector2(2.0f, 1.5f), false));
    EXPECT_TRUE(Holds(*floor, *cake));
    EXPECT_NEAR(cake->GetTransform().Position().x, 2.0f, 0.05f) << "put down where the ray met the floor";

    // These are types to skip, not types to accept. Table top and floor are both attach areas, so
    // no candidate remains, the call returns false and the cake does not move.
    std::vector<ActionAreaType> attachAreas{AreaTypeOf<ActionAreaAttach>()};
    engine::Vector3 before = cake->GetTransform().Position();
    EXPECT_FALSE(cake->TryToAttach(attachAreas, engine::Vector2(2.0f, 1.5f), false));
    EXPECT_EQ(cake->GetTransform().Position(), before);
    // The plain lookup follows the same list: empty, it finds the table top; with attach areas
    // skipped, it finds nothing.
    EXPECT_EQ(cake->GetTargetAreaAtPosition({2.0f, 1.0f, 0.0f}, {}), top);
    EXPECT_EQ(cake->GetTargetAreaAtPosition({2.0f, 1.0f, 0.0f}, attachAreas), nullptr);
}

TEST_F(ItemDraggableTest, OnlyAShortTouchOutsideEditModeIsATap) {
    int taps = 0;
    cake->OnItemTapped.Add(nullptr, [&] { ++taps; });
    // The two lengths lie on either side of the tap limit, which must fall between 11/60 = 0.183 s
    // and 13/60 = 0.217 s. The third row is short enough for a tap, so only edit mode can suppress
    // it.
    struct Case {
        int heldFrames;
        bool editMode;
        int taps;
    };
    // A frame is 1/60 s: 11 frames are 0.18 s, 13 are 0.22 s.
    for (Case c : {Case{11, false, 1}, Case{13, false, 0}, Case{11, true, 0}}) {
        taps = 0;
        if (c.editMode) cake->EnterEditMode();
        Down(0, CakePixel());
        // One frame fewer than heldFrames, with the press itself counted as the first.
        Frames(c.heldFrames - 1);
        Up(0, CakePixel());
        if (c.editMode) cake->ExitEditMode();
        EXPECT_EQ(taps, c.taps) << c.heldFrames << " frames, edit mode " << c.editMode;
    }
}

TEST_F(ItemDraggableTest, OfTwoOverlappingItemsTheOneDrawnInFrontIsPickedFirst) {
    engine::Entity& made = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/Cake"));
    ItemDraggable& other = *made.GetComponent<ItemDraggable>();
    other.Initialize();
    engine::Vector3 at = cake->GetTransform().Position();
    // The second cake is shifted by 0.3 and the test point by half of that, so the point lies well
    // inside both.
    other.GetTransform().SetPosition(at + engine::Vector3(0.3f, 0.0f, 0.0f));
    engine::Vector2 overlap{at.x + 0.15f, at.y + 0.45f};
    // Each cake takes a turn in front, so the order in which they were made cannot account for the
    // result. Both must be found, and only their order changes.
    for (ItemDraggable* front : {cake, &other}) {
        ItemDraggable* back = front == cake ? &other : cake;
        front->SetSortingLayerValueAndOrder(1, 200);
        back->SetSortingLayerValueAndOrder(1, 100);
        std::vector<engine::Ref<ItemDraggable>> picked;
        ASSERT_TRUE(SortedRaycaster::RaycastForwardSorted<ItemDraggable>(overlap, -1, &picked));
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_EQ(picked.front().Get(), front) << front->Name() << (front == cake ? " first" : " second");
    }
}

TEST_F(ItemDraggableTest, ATouchOnAnItemNeverPansTheCamera) {
    engine::Vector3 at = cake->GetTransform().Position();
    std::vector<engine::Ref<ICameraBlocker>> blockers;
    // The point is 0.45 above the cake's origin, the middle of its collider. Finding a camera
    // blocker there is what keeps a touch on the cake from moving the view.
    EXPECT_TRUE(SortedRaycaster::RaycastForwardUnsorted<ICameraBlocker>({at.x, at.y + 0.45f}, -1, &blockers));
}

TEST_F(ItemDraggableTest, AFailingTapHandlerIsLoggedAndTheReleaseGoesOn) {
    // The handler throws during the release. The exception must not reach Up, and the log entry
    // names both the event and the item.
    cake->OnItemTapped.Add(nullptr, [] { throw std::runtime_error("spilt"); });
    Down(0, CakePixel());
    Up(0, CakePixel());
    EXPECT_TRUE(Logged("Something wrong when OnItemTapped Cake"));
}

TEST_F(ItemDraggableTest, AnOrphanIsNotPutDownButStillSettlesAndItsRecordHasNoHolder) {
    // Must come before the drag: the item is released as usual but is then offered to no area,
    // while its scale still returns to normal.
    cake->NotifyItemSetToOrphan();
    DragTo(CakePixel(), Pixel(2.0f, 1.5f));
    Up(0, Pixel(2.0f, 1.5f));
    Frames(60);
    EXPECT_FALSE(Holds(*top, *cake));
    EXPECT_FALSE(Holds(*floor, *cake));
    EXPECT_EQ(cake->GetTransform().Parent(), frontPlan->FrontPlanTransform()) << "left where it was let go";
    EXPECT_EQ(cake->GetSortingLayerValue(), SortingAlgo::FrontPlanLayerValue());
    EXPECT_EQ(cake->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
    auto record = std::dynamic_pointer_cast<ItemSaveData>(cake->GetSaveData());
    ASSERT_TRUE(record);
    // The local position is relative to the holder's owner, so without a holder the field is left
    // unset rather than filled with zeros.
    EXPECT_FALSE(record->LocalPosition.has_value());
}

TEST_F(ItemDraggableTest, TheRecordPlacesTheItemRelativeToItsHolderAndRestoresItOnTheGround) {
    auto record = std::dynamic_pointer_cast<ItemSaveData>(cake->GetSaveData());
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->LocalPosition.has_value()) << "the floor's owner is the room";
    // The record holds the place twice, in world coordinates and relative to the room that owns
    // the floor; both are checked against the same position.
    engine::Vector3 world = cake->GetTransform().Position();
    EXPECT_EQ(record->Position.Position, world);
    engine::Vector3 local = record->LocalPosition->LocalPosition;
    EXPECT_NEAR(local.x, room->GetTransform().InverseTransformPoint(world).x, 1e-5f);

    // Only the world position in this copy is changed and the local one keeps its old value, so
    // the test shows that the world position decides here. The z of 5 is dropped to 0.
    ItemSaveData moved(*record);
    moved.Position.Position = {1.0f, 2.0f, 5.0f};
    moved.Position.Rotation = engine::Quaternion::Euler({0, 0, 90});
    cake->ApplySaveData(moved);
    EXPECT_EQ(cake->GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_NEAR(cake->GetTransform().EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(ItemDraggableTest, AnItemDestroyedInMidDragFallsSilentLeavesTheCameraAndTheReleaseBeforeASaveSkipsIt) {
    auto loop = std::make_shared<JX::FromBrel::Sound::SoundInfo>();
    loop->Clips = {engine::Asset<const engine::AudioClip>(
        std::make_shared<engine::AudioClip>("hum", 1, 8000, std::vector<std::int16_t>(4000, 0)))};
    loop->AudioSource = engine::Resources::Load<engine::Template>("templates/Voice");
    // A looping sound does not end by itself, so its id among the collected ones shows that the
    // destruction stopped it.
    loop->Loop = true;
    cake->onDraggingSound = engine::Asset<JX::FromBrel::Sound::SoundInfo>(loop);
    std::vector<int> collected;
    JX::FromBrel::Sound::SoundPlayer::OnSoundCollected().Add(nullptr, [&](int id) { collected.push_back(id); });

    DragTo(CakePixel(), Pixel(0.0f, 0.0f));
    // Read now, because the cake must not be touched once it has been destroyed below.
    int sound = cake->DraggingSoundId();
    ASSERT_NE(sound, -1) << "the dragging sound starts with the first update";
    ASSERT_TRUE(CameraController::HasAnyDynamicTarget());
    engine::Runtime::Destroy(cake->GetEntity());
    Frames(60);
    EXPECT_EQ(collected, std::vector<int>{sound});
    EXPECT_FALSE(CameraController::HasAnyDynamicTarget()) << "the camera no longer follows it";

    // The front plan was still dragging the cake when it was destroyed, so both this release and
    // the lifting of the finger must cope with an item that no longer exists.
    frontPlan->ReleaseAllDraggedItemDraggables();
    Up(0, Pixel(0.0f, 0.0f));
    // The listener refers to a local vector, and the event is static; left in place, it would
    // write to a vector that is gone.
    JX::FromBrel::Sound::SoundPlayer::OnSoundCollected().Clear();
}

TEST_F(ItemDraggableTest, OutlinesAreShownOnlyOnItemsThatHaveAFurnitureLook) {
    // Without a look nothing is asked and nothing fails.
    cake->EnterDraggingMode();
    cake->ExitDraggingMode();
    cake->EnterEditMode();
    cake->ExitEditMode();

    auto& outline = cake->GetEntity().AddComponent<RecordingOutline>();
    // The look is added after the cake was initialised, so the field is set by hand.
    cake->_furnitureVisual = engine::Ref<engine::Component>(outline);
    cake->EnterDraggingMode();
    cake->ExitDraggingMode();
    // Outside edit mode a drag shows the normal outline and then none.
    EXPECT_EQ(outline.states, (std::vector<OutlineState>{OutlineState::EditModeNormal, OutlineState::NoOutline}));

    outline.states.clear();
    // In edit mode the normal outline is the resting state: entering gives normal, dragging
    // selected, letting go normal again, and only leaving removes it. With this flag, dragging is
    // switched on and off together with edit mode.
    cake->_onlyDraggableInEditMode = true;
    cake->EnterEditMode();
    EXPECT_TRUE(cake->Drag2D()->Enabled());
    cake->EnterDraggingMode();
    cake->ExitDraggingMode();
    cake->ExitEditMode();
    EXPECT_FALSE(cake->Drag2D()->Enabled());
    EXPECT_EQ(outline.states, (std::vector<OutlineState>{OutlineState::EditModeNormal, OutlineState::EditModeSelected,
                                                         OutlineState::EditModeNormal, OutlineState::NoOutline}));
}

TEST_F(ItemDraggableTest, AnItemDraggableOnlyInEditModeCannotBeDraggedWhereThereIsNoHouseDesigner) {
    engine::Entity& made = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/Cake"));
    ItemDraggable& spare = *made.GetComponent<ItemDraggable>();
    // Set before Initialize, which decides from it whether dragging starts switched on.
    spare._onlyDraggableInEditMode = true;
    spare.Initialize();
    EXPECT_FALSE(spare.Drag2D()->Enabled());
}

TEST_F(ItemDraggableTest, TheInitialisedNoticeComesOnceHoweverManyWaysItArrives) {
    int notices = 0;
    ItemDraggable::OnItemDraggableInitialized().Add(nullptr, [&](ItemDraggable& item) {
        // The event is shared by all items, so notices about others are not counted.
        if (&item == cake) ++notices;
    });
    // Two ways lead to the same notice; whichever comes first raises it and the other must stay
    // quiet.
    cake->PostInitializeAfterHierarchyInitialized();
    cake->HandleSceneInitialized();
    EXPECT_EQ(notices, 1);
    ItemDraggable::OnItemDraggableInitialized().Clear();
}

} // namespace
} // namespace QV::Brel::Core::test

namespace QV::Brel::Core::test {
namespace {

TEST_F(ItemDraggableTest, HandPivotsRotationPresetsAndFootprintsComeFromWhatTheItemLists) {
    engine::Entity& left = engine::Entity::Create("Left", &cake->GetEntity());
    engine::Entity& both = engine::Entity::Create("Both", &cake->GetEntity());
    cake->animalAttachPoints = {{engine::Ref<engine::Transform>(both.GetTransform()), AnimalHandSide::Right},
                                {engine::Ref<engine::Transform>(left.GetTransform()), AnimalHandSide::Left}};
    EXPECT_EQ(&cake->GetAnimalAttachPivot(AnimalHandSide::Left), &left.GetTransform());
    // The value 3 stands for both hands. The entry comes first in the list and now matches the
    // left hand too, so it is chosen ahead of the later one that is for the left alone.
    cake->animalAttachPoints[0].handside = static_cast<AnimalHandSide>(3);
    EXPECT_EQ(&cake->GetAnimalAttachPivot(AnimalHandSide::Left), &both.GetTransform()) << "both hands include the left";
    // With no attach points the item's own transform serves as the pivot, so the function can
    // always return a reference.
    cake->animalAttachPoints.clear();
    EXPECT_EQ(&cake->GetAnimalAttachPivot(AnimalHandSide::Right), &cake->GetTransform());

    // The Drag preset is second in the list, so it is found by type and not by position; a type
    // without an entry, like Box, gives no rotation.
    cake->rotationConfig = {{ItemRotationType::Hat, 0, 0, 40}, {ItemRotationType::Drag, 0, 0, 15}};
    EXPECT_EQ(cake->GetRotationByType(ItemRotationType::Drag), engine::Vector3(0, 0, 15));
    EXPECT_EQ(cake->GetRotationByType(ItemRotationType::Box), engine::Vector3(0, 0, 0));
    DragTo(CakePixel(), Pixel(0.0f, 0.0f));
    EXPECT_NEAR(cake->GetTransform().EulerAngles().z, 15.0f, 1e-3f) << "held at its drag preset";
    Up(0, Pixel(0.0f, 0.0f));
    Frames(30);

    engine::Bounds place = cake->GetPlaceColliderBounds();
    // Extents are half sizes: the cake's place collider is 1.1 wide, and its centre is 0.45 above
    // the item's origin.
    EXPECT_NEAR(place.extents.x, 0.55f, 1e-5f);
    EXPECT_NEAR(place.center.y - cake->GetTransform().Position().y, 0.45f, 1e-3f);
    // Without a collider a small box with sides of 0.1 is returned, so callers still get bounds
    // that are not empty.
    cake->_placeSizeCollider = nullptr;
    EXPECT_EQ(cake->GetPlaceColliderBounds().extents, engine::Vector3(0.05f, 0.05f, 0.05f));
}

TEST_F(ItemDraggableTest, OnlyAnActiveItemTakesTouchesAndAHiddenOneHidesItsEffectsToo) {
    auto collider = cake->GetComponent<engine::Collider2D>();
    struct Case {
        ObjectState state;
        bool touchable;
        bool effects;
    };
    // InActive blocks touches but leaves the effects visible, while InActiveAndHiding turns off
    // both. Active comes last, so it also shows that both are switched on again after having been
    // off.
    for (Case c : {Case{ObjectState::InActive, false, true}, Case{ObjectState::InActiveAndHiding, false, false},
                   Case{ObjectState::Active, true, true}}) {
        cake->ToggleObject(c.state, true);
        EXPECT_EQ(collider->Enabled(), c.touchable) << static_cast<int>(c.state);
        EXPECT_EQ(cake->EffectManager()->GetEntity().ActiveSelf(), c.effects) << static_cast<int>(c.state);
    }
}

} // namespace
} // namespace QV::Brel::Core::test
