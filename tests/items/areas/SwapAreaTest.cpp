/*
 * Drops items onto wall slots that are already full and follows the item that is pushed out. The
 * new item takes the slot at once, while the old one travels over several frames to the first
 * listed area with room or, failing that, down to the height of a backup point. The slot keeps
 * track of the travelling item until it lands, is caught by a drag or is landed early by a save.
 * The fixture hangs a plate on a hook and keeps the cake free as the item to drop; attach and
 * detach events go into a journal that shows their order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/physics/Colliders2D.h"
#include "items/areas/ActionAreaSwap.h"
#include "items/draggable/KitchenFixture.h"

namespace QV::Brel::Core::test {
namespace {

using engine::Vector2;
using engine::Vector3;

/// The kitchen with a hook on the wall above the floor, left of the table; a plate hangs on it.
class SwapAreaTest : public KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        below = &engine::Entity::Create("Below", &room->GetEntity());
        // Only the height of this point matters to the fall: it stands at x 0, yet a plate from
        // the hook at x -3 is expected to come down at x -3.
        below->GetTransform().SetPosition({0.0f, -4.0f, 0.0f});
        hook = &Slot("Hook", {-3.0f, 2.0f});
        hook->backupFallingPoint = &below->GetTransform();
        plate = &Spawn("templates/Plate");
        ASSERT_TRUE(hook->ForceTriggerAction(plate, std::nullopt));
        cake->Detach();
        // The listeners are added after the plate has been hung, so the journal starts out empty
        // and holds only what a test causes.
        hook->OnItemDetached.Add(nullptr, [this](ActionAreaAttach& a, ItemDraggable& i) {
            journal.push_back("detached " + i.Name() + " from " + a.Name());
        });
        hook->OnItemAttached.Add(nullptr, [this](ActionAreaAttach& a, ItemDraggable& i) {
            journal.push_back("attached " + i.Name() + " to " + a.Name());
        });
    }
    ActionAreaSwap& Slot(const std::string& name, Vector2 at) {
        engine::Entity& entity = engine::Entity::Create(name, &room->GetEntity());
        entity.GetTransform().SetPosition({at.x, at.y, 0.0f});
        entity.AddComponent<engine::BoxCollider2D>().SetSize({1.5f, 1.5f});
        auto& slot = entity.AddComponent<ActionAreaSwap>();
        room->ownedAreas.push_back(&slot);
        // The slot was pushed just before, so size minus one is its own index in the room's list.
        slot.Initialize(*room, static_cast<int>(room->ownedAreas.size()) - 1);
        return slot;
    }
    template <class T = ActionAreaAttach>
    T& Area(const std::string& name, Vector2 at, Vector2 size) {
        engine::Entity& entity = engine::Entity::Create(name, &room->GetEntity());
        entity.GetTransform().SetPosition({at.x, at.y, 0.0f});
        entity.AddComponent<engine::BoxCollider2D>().SetSize(size);
        auto& area = entity.AddComponent<T>();
        room->ownedAreas.push_back(&area);
        area.Initialize(*room, static_cast<int>(room->ownedAreas.size()) - 1);
        return area;
    }
    // The item is initialised and active but placed in no area; each test decides where it goes.
    ItemDraggable& Spawn(const char* path) {
        engine::Entity& made = engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
        ItemDraggable& item = *made.GetComponent<ItemDraggable>();
        item.Initialize();
        Activate(item);
        return item;
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f)); }

    engine::Entity* below = nullptr;
    ActionAreaSwap* hook = nullptr;
    ItemDraggable* plate = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SwapAreaTest, ADropOnAFullSlotSendsTheOldItemToTheFirstAreaWithRoom) {
    ActionAreaSwap& peg = Slot("Peg", {-6.0f, 2.0f});
    ASSERT_TRUE(peg.ForceTriggerAction(&Spawn("templates/Cake"), std::nullopt));
    engine::Entity& spot = engine::Entity::Create("Spot", &top->GetEntity());
    spot.GetTransform().SetPosition({2.5f, -1.7f, 0.0f});
    // The areas are tried in this order. The peg comes first but already holds a cake, so the
    // plate should move on to the table top and land at the spot, x 2.5.
    hook->swappingAreas = {{&peg, &peg.GetTransform(), false}, {top, &spot.GetTransform(), true}};

    ASSERT_TRUE(hook->TriggerAction(cake, true, std::nullopt));
    // The old item must leave before the new one is attached, so that the slot does not hold two
    // at a time.
    EXPECT_EQ(journal, (std::vector<std::string>{"detached Plate from Hook", "attached Cake to Hook"}));
    EXPECT_TRUE(hook->IsItemFalling(*plate));
    float highest = plate->GetTransform().Position().y;
    // The hook hangs at y 2 and the spot lies at -1.7, so a straight path would only go down.
    // Keeping the highest y over 40 frames shows the hop, which has to rise above 2.5.
    for (int i = 0; i < 40; ++i) {
        Frame();
        highest = std::max(highest, plate->GetTransform().Position().y);
    }
    EXPECT_GT(highest, 2.5f) << "the hop lifts it above its straight line";
    Seconds(1.0f);
    EXPECT_TRUE(Holds(*top, *plate)) << "the occupied peg was passed over for the table";
    EXPECT_FALSE(hook->IsItemFalling(*plate));
    EXPECT_NEAR(plate->GetTransform().Position().x, 2.5f, 0.05f);
    EXPECT_TRUE(Holds(*hook, *cake));
    // The peg keeps its own cake and gains nothing.
    EXPECT_EQ(peg.PossessedObjectsCount(), 1);
}

TEST_F(SwapAreaTest, WithoutRoomTheOldItemFallsToTheBackupHeightSkippingSlotsAndLandsUnflipped) {
    // The tray and the lower hook lie exactly where the plate comes down, at (-3, -4), and both
    // must be passed over in favour of the floor.
    Area<ActionAreaRejectSwapItem>("Tray", {-3.0f, -4.0f}, {1.0f, 1.0f});
    Slot("LowHook", {-3.0f, -4.0f});
    // Mirrored before the push, so the check at the end shows that landing sets the scale back to
    // one.
    plate->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});

    ASSERT_TRUE(hook->TriggerAction(cake, true, std::nullopt));
    Seconds(0.25f);
    const Vector3 mid = plate->GetTransform().Position();
    EXPECT_NEAR(mid.x, -3.0f, 1e-3f) << "a vertical fall";
    Seconds(1.0f);
    EXPECT_TRUE(Holds(*floor, *plate));
    EXPECT_NEAR(plate->GetTransform().Position().x, -3.0f, 0.05f);
    EXPECT_EQ(plate->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(SwapAreaTest, AnItemCaughtInMidAirStaysInTheHandAndTheFloorForgetsItsOrder) {
    ASSERT_TRUE(hook->TriggerAction(cake, true, std::nullopt));
    Seconds(0.2f);
    // Raises the drag event by hand, as picking the plate up would. The slot has to let go of it
    // at once, before another frame moves it.
    plate->OnItemDragStart.Raise(*plate);
    EXPECT_FALSE(hook->IsItemFalling(*plate));
    const Vector3 caughtAt = plate->GetTransform().Position();
    const int caughtLayer = plate->GetSortingLayerValue();
    const int caughtOrder = plate->GetOrderInLayer();
    // Long enough for the fall to have ended had it gone on.
    Seconds(1.0f);
    EXPECT_EQ(plate->GetTransform().Position(), caughtAt) << "no landing";
    EXPECT_FALSE(plate->ParentArea());

    // The floor sorts what it holds: the caught plate is no longer among them.
    ItemDraggable& pie = Spawn("templates/Cake");
    // Placing another item makes the floor sort what it holds. A floor that still remembered the
    // plate would overwrite the layer and order noted at the catch.
    ASSERT_TRUE(floor->ForceTriggerAction(&pie, Vector2{-5.0f, -4.0f}));
    EXPECT_EQ(plate->GetSortingLayerValue(), caughtLayer);
    EXPECT_EQ(plate->GetOrderInLayer(), caughtOrder);
}

TEST_F(SwapAreaTest, ASavePreparationLandsEveryMovingItemFirst) {
    engine::Entity& spot = engine::Entity::Create("Spot", &top->GetEntity());
    spot.GetTransform().SetPosition({2.5f, -1.7f, 0.0f});
    ActionAreaSwap& shelfHook = Slot("ShelfHook", {5.0f, 2.0f});
    shelfHook.backupFallingPoint = &below->GetTransform();
    ItemDraggable& bowl = Spawn("templates/Plate");
    ASSERT_TRUE(shelfHook.ForceTriggerAction(&bowl, std::nullopt));
    // Only this hook gets a target area. The other has just a backup point, so the two moves end
    // by different routes: the plate on the table, the bowl on the floor.
    hook->swappingAreas = {{top, &spot.GetTransform(), true}};

    ASSERT_TRUE(hook->TriggerAction(cake, true, std::nullopt));
    ASSERT_TRUE(shelfHook.TriggerAction(&Spawn("templates/Cake"), true, std::nullopt));
    // Six frames in, both items are still on their way when the save is prepared.
    Seconds(0.1f);
    hook->OnScenePrepareSaving();
    shelfHook.OnScenePrepareSaving();
    EXPECT_TRUE(Holds(*top, *plate));
    EXPECT_TRUE(Holds(*floor, bowl));
    EXPECT_EQ(hook->FallingItemCount() + shelfHook.FallingItemCount(), 0);
    // Time runs on to show that the moves were ended as well: one still running would land its
    // item a second time.
    Seconds(1.0f);
    EXPECT_TRUE(Holds(*top, *plate)) << "and nothing lands twice";
    EXPECT_EQ(top->PossessedObjectsCount(), 1);
}

TEST_F(SwapAreaTest, ASlotWithoutABackupPointRefusesWhenFullAndStillEmptiesSafely) {
    // This slot gets neither a backup point nor other areas, so a pushed-out item would have
    // nowhere to go.
    ActionAreaSwap& clip = Slot("Clip", {2.0f, -1.5f});
    ItemDraggable& bowl = Spawn("templates/Plate");
    ASSERT_TRUE(clip.ForceTriggerAction(&bowl, std::nullopt));
    std::vector<std::string> heard;
    clip.OnItemWillTriggerAction.Add(nullptr, [&](ActionAreaAttach&, ItemDraggable&) { heard.push_back("will"); });
    clip.OnItemTriggerActionFailed.Add(nullptr, [&](ActionAreaAttach&, ItemDraggable&) { heard.push_back("failed"); });

    EXPECT_FALSE(clip.TriggerAction(cake, true, std::nullopt));
    // The refusal has to come before the first event: neither the announcement nor the failure may
    // be heard.
    EXPECT_TRUE(heard.empty()) << "the refusal raises no events";

    // Emptied by code, the bowl lands where it is: on the table top under the clip.
    clip.RedirectCurrentItem(bowl);
    Seconds(1.0f);
    EXPECT_TRUE(Holds(*top, bowl));
    EXPECT_FALSE(Logged("Exception"));
}

TEST_F(SwapAreaTest, APlacementWithoutADropPushesNothingOut) {
    // No drop point is given, so a full slot turns the cake away even when forced and keeps its
    // plate.
    EXPECT_FALSE(hook->ForceTriggerAction(cake, std::nullopt));
    EXPECT_EQ(hook->PossessedObjectsCount(), 1);
    EXPECT_FALSE(hook->IsItemFalling(*plate));
    hook->fallbackArea = floor;
    // With a fallback area and a drop point the call succeeds, but the cake goes to the floor and
    // the plate stays on the hook.
    ASSERT_TRUE(hook->ForceTriggerAction(cake, Vector2{-5.0f, -4.0f}));
    EXPECT_TRUE(Holds(*floor, *cake));
    EXPECT_TRUE(Holds(*hook, *plate));
}

} // namespace
} // namespace QV::Brel::Core::test
