/*
 * Exercises attach areas: places that accept an item, hold it, hand it to a fallback or let it go
 * again. Tests build an owner, its areas and some items, or instantiate them from content, then
 * place items with TriggerAction or ForceTriggerAction. They compare positions, what an area holds
 * and the shared Journal, into which both the owner's overrides and the event listeners write. An
 * ordinary placement runs from the will event through the accept test to attached and in position,
 * with a tween delaying the last. Raising an item's OnItemDragStart or calling InterruptAction
 * releases it.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/Lg.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/avatar/IPoseInfo.h"
#include "items/draggable/ItemDraggable.h"
#include "items/tags/ItemTagContainer.h"
#include "scene/rendering/SortingAlgo.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"
#include "scene/saveable/ObjectGuid.h"
#include "scene/saveable/SaveableObjectStatic.h"
#include "support/LogLines.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core::AreaTests {

// One list for all writers, so that a test can check the order between an owner's hooks and an
// area's events. SetUp empties it, and tests clear it again midway to compare only what follows.
inline std::vector<std::string> Journal;

// A placed piece that notes what its own areas tell it.
class Counter : public SaveableObjectStatic {
public:
    static void Describe(engine::Type<Counter>& type) { type.Base<SaveableObjectStatic>(); }
    void OnItemAttachedToOwnedArea(ActionAreaAttach& area, ItemDraggable& item) override {
        Journal.push_back("owner attached " + item.Name() + " in " + area.Name());
    }
    void OnItemInPositionInOwnedArea(ActionAreaAttach&, ItemDraggable& item) override {
        Journal.push_back("owner in position " + item.Name());
    }
    void OnItemDetachedFromOwnedArea(ActionAreaAttach&, ItemDraggable& item) override {
        Journal.push_back("owner detached " + item.Name());
    }
};

// A character's pivots, each a child at a known distance from the character's origin.
class Sitter : public engine::Component, public Avatar::IPoseInfo {
public:
    static void Describe(engine::Type<Sitter>&) {}
    engine::Ref<engine::Transform> GetSitingMatchPivot() override { return Sit; }
    engine::Ref<engine::Transform> GetStandSleepingMatchPivot() override { return Stand; }
    engine::Ref<engine::Transform> GetLayDownSleepingMatchPivot() override { return Lie; }
    engine::Ref<engine::Transform> Sit, Stand, Lie;
};

// An attach area whose limits a test sets, as content does.
class LimitedArea : public ActionAreaAttach {
public:
    static void Describe(engine::Type<LimitedArea>& type) { type.Base<ActionAreaAttach>(); }
    // These write the inherited fields directly and leave what the area already holds alone, so
    // tests set a limit before the placements it should affect.
    void SetMaxItems(int count) { _maxItems = count; }
    void SetMaxStackingDepth(int depth) { _maxStackingDepth = depth; }
};

} // namespace QV::Brel::Core::AreaTests

ENGINE_REGISTER(QV::Brel::Core::AreaTests::Counter)
ENGINE_REGISTER(QV::Brel::Core::AreaTests::LimitedArea)
ENGINE_REGISTER(QV::Brel::Core::AreaTests::Sitter)

namespace QV::Brel::Core::AreaTests {
namespace {

using engine::Vector2;
using engine::Vector3;

class ActionAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        engine::SceneManager::Create("Kitchen", engine::LoadMode::Single);
        Journal.clear();
        _log.emplace();
    }
    void TearDown() override {
        // Tweens are killed while the items they move still exist; the reset at the end then
        // clears the entities. The echo and playing flags are static and outlive a test, so they
        // are set here for the next one.
        engine::Tween::KillAll();
        _log.reset();
        engine::Log::SetEcho(false, true);
        engine::Application::SetIsPlaying(true);
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Runtime::Reset();
    }
    bool Logged(const std::string& text) const { return _log->Has(text); }

    // An attach area of the given box on an owner, initialised as its owner would.
    static LimitedArea& Area(SaveableObject& owner, const std::string& name, Vector2 size, Vector3 at = {}) {
        engine::Entity& entity = engine::Entity::Create(name, &owner.GetEntity());
        entity.GetTransform().SetPosition(at);
        entity.AddComponent<engine::BoxCollider2D>().SetSize(size);
        auto& area = entity.AddComponent<LimitedArea>();
        owner.ownedAreas.push_back(&area);
        // The index is the area's place in its owner's list, so the area is pushed first: the
        // first area gets 0, the second 1.
        area.Initialize(owner, static_cast<int>(owner.ownedAreas.size()) - 1);
        return area;
    }
    // An item whose footprint is its box.
    static ItemDraggable& Item(const std::string& name, Vector3 at = {}, Vector2 size = {0.5f, 0.5f}) {
        engine::Entity& entity = engine::Entity::Create(name);
        entity.GetTransform().SetPosition(at);
        auto& box = entity.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        auto& item = entity.AddComponent<ItemDraggable>();
        item._placeSizeCollider = &box;
        return item;
    }
    // Lets the item hold things, as a plate does.
    static ActionAreaAttach& Surface(ItemDraggable& item) { return Area(item, item.Name() + "Top", {1.0f, 0.2f}); }
    // Call this after the owner is initialised if the order matters, since handlers run in the
    // order they were added. The area itself is given as the listener's key, and each entry reads
    // event, area, item.
    void Listen(ActionAreaAttach& area) {
        area.OnItemWillTriggerAction.Add(&area, [](ActionAreaAttach& a, ItemDraggable& i) {
            Journal.push_back("will " + a.Name() + " " + i.Name());
        });
        area.OnItemTriggerActionFailed.Add(&area, [](ActionAreaAttach& a, ItemDraggable& i) {
            Journal.push_back("failed " + a.Name() + " " + i.Name());
        });
        area.OnItemAttached.Add(&area, [](ActionAreaAttach& a, ItemDraggable& i) {
            Journal.push_back("attached " + a.Name() + " " + i.Name());
        });
        area.OnItemInPosition.Add(&area, [](ActionAreaAttach& a, ItemDraggable& i) {
            Journal.push_back("in position " + a.Name() + " " + i.Name());
        });
        area.OnItemDetached.Add(&area, [](ActionAreaAttach& a, ItemDraggable& i) {
            Journal.push_back("detached " + a.Name() + " " + i.Name());
        });
    }
    // Names come in the order the area keeps them, which the tests rely on: newly placed items go
    // to the end.
    static std::vector<std::string> Held(const ActionAreaAttach& area) {
        std::vector<std::string> names;
        for (const auto& object : area.PossessedObjects())
            names.push_back(object->Name());
        return names;
    }

    std::optional<::test::LogLines> _log;
};

TEST_F(ActionAreaTest, ADropPlacesTheItemAtOnceAndTellsTheAreaTheItemAndTheOwner) {
    Counter& counter = engine::Entity::Create("Counter").AddComponent<Counter>();
    ActionAreaAttach& top = Area(counter, "Top", {10.0f, 2.0f}, {0.0f, 1.0f, 0.0f});
    counter.Initialize();
    Listen(top);
    ItemDraggable& cake = Item("Cake", {3.0f, 5.0f, 2.0f});
    // The odd scale shows what a placement keeps: the sign, so a flipped item stays flipped, but
    // not the size, as -2 by 0.5 becomes -1 by 1.
    cake.GetTransform().SetLocalScale({-2.0f, 0.5f, 1.0f});

    ASSERT_TRUE(top.TriggerAction(&cake, false, Vector2{3.0f, 5.0f}));

    // Clamped into the box, on the plane, flipped still, and held.
    EXPECT_EQ(cake.GetTransform().Parent(), &top.GetTransform());
    // The box is 10 by 2 around (0, 1), so it reaches from -5 to 5 and from 0 to 2. The drop at
    // (3, 5) keeps its x and has its y cut to 2, while z goes from the item's 2 to the area's 0.
    Vector3 at = cake.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_EQ(cake.GetTransform().LocalScale(), (Vector3{-1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(cake.ParentArea().Get(), &top);
    EXPECT_EQ(cake.Parent().Get(), &counter);
    // The owner bound its hooks first, at initialisation.
    EXPECT_EQ(Journal, (std::vector<std::string>{"will Top Cake", "owner attached Cake in Top", "attached Top Cake",
                                                 "owner in position Cake", "in position Top Cake"}));

    // Picking it up lets it go.
    Journal.clear();
    // The area listens to this event on an item it holds, so raising it stands in for the player
    // lifting the item.
    cake.OnItemDragStart.Raise(cake);
    EXPECT_EQ(Journal, (std::vector<std::string>{"owner detached Cake", "detached Top Cake"}));
    EXPECT_TRUE(top.PossessedObjects().empty());
    EXPECT_FALSE(cake.ParentArea());
    // And only once: the area no longer listens.
    Journal.clear();
    cake.OnItemDragStart.Raise(cake);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(ActionAreaTest, TheAcceptTestWeighsStateAndSizeAndAFilterReplacesIt) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    ActionAreaAttach& floor = Area(room, "Floor", {10.0f, 10.0f});
    ItemDraggable& spoon = Item("Spoon");
    spoon.size = ItemDraggableSize::ItemSmall;
    ItemDraggable& sofa = Item("Sofa");
    sofa.size = ItemDraggableSize::ItemHuge;

    EXPECT_TRUE(floor.CanItemTriggerArea(sofa, false));
    floor.acceptedItemFilterType = AcceptedItemFilterType::Size;
    floor.acceptedItemSizes = ItemDraggableSize::ItemSmall | ItemDraggableSize::ItemBig;
    EXPECT_TRUE(floor.CanItemTriggerArea(spoon, false));
    EXPECT_FALSE(floor.CanItemTriggerArea(sofa, false));
    // The identifier bit with both lists empty filters nothing while the game runs.
    floor.acceptedItemFilterType = AcceptedItemFilterType::Identifier;
    EXPECT_TRUE(floor.CanItemTriggerArea(sofa, false));

    // An inactive area refuses a drop but takes a forced placement, and says so only while placing.
    bool forcedDuringPlacement = false;
    floor.OnItemAttached.Add(
        &floor, [&](ActionAreaAttach& area, ItemDraggable&) { forcedDuringPlacement = area.ForceTrigger(); });
    floor.ToggleArea(ObjectState::InActive, false);
    EXPECT_FALSE(floor.GetComponent<engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(floor.TriggerAction(&spoon, false, std::nullopt));
    EXPECT_TRUE(floor.ForceTriggerAction(&spoon, std::nullopt));
    EXPECT_TRUE(forcedDuringPlacement);
    EXPECT_FALSE(floor.ForceTrigger());
    EXPECT_EQ(Held(floor), (std::vector<std::string>{"Spoon"}));

    // A filter is the whole answer: neither state nor size counts.
    floor.ItemDraggableFilterDelegate = [](ItemDraggable& item, bool) { return item.Name() == "Sofa"; };
    // The area is still inactive here, so accepting the sofa without force shows that the filter
    // overrides state, and refusing the spoon with force shows that it overrides force as well.
    EXPECT_TRUE(floor.CanItemTriggerArea(sofa, false));
    EXPECT_FALSE(floor.CanItemTriggerArea(spoon, true));
    // The null item is refused before the filter is called, which takes a reference and could not
    // receive it.
    EXPECT_FALSE(floor.TriggerAction(nullptr, false, std::nullopt));

    // An error inside a forced placement still clears the flag.
    floor.ItemDraggableFilterDelegate = [](ItemDraggable&, bool) -> bool { throw std::runtime_error("torn"); };
    // The error reaches the caller, so the flag has to be cleared on the way out; left set, it
    // would make later ordinary drops look forced.
    EXPECT_THROW(floor.ForceTriggerAction(&sofa, std::nullopt), std::runtime_error);
    EXPECT_FALSE(floor.ForceTrigger());
}

TEST_F(ActionAreaTest, ARefusedItemGoesToTheFallbackByTheSameKindOfPlacement) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    LimitedArea& shelf = Area(room, "Shelf", {2.0f, 1.0f});
    LimitedArea& floor = Area(room, "Floor", {10.0f, 10.0f}, {0.0f, -3.0f});
    shelf.fallbackArea = &floor;
    shelf.SetMaxItems(1);
    ItemDraggable& jar = Item("Jar");
    ItemDraggable& pot = Item("Pot");
    ItemDraggable& cup = Item("Cup");

    EXPECT_TRUE(shelf.TriggerAction(&jar, false, std::nullopt));
    // The limit of 1 is used up by the jar, and a drop counts as successful when the fallback
    // takes the item.
    EXPECT_TRUE(shelf.TriggerAction(&pot, false, std::nullopt)) << "the full shelf passes the pot on";
    // A forced placement reaches the fallback's forced placement: an inactive floor still takes it.
    floor.ToggleArea(ObjectState::InActive, false);
    EXPECT_FALSE(shelf.TriggerAction(&cup, false, std::nullopt));
    // Force overrides the state of an area but not its item limit: the full shelf still refuses
    // the cup, and the switched-off floor takes it.
    EXPECT_TRUE(shelf.ForceTriggerAction(&cup, std::nullopt));
    EXPECT_EQ(Held(shelf), (std::vector<std::string>{"Jar"}));
    EXPECT_EQ(Held(floor), (std::vector<std::string>{"Pot", "Cup"}));

    // Without a fallback a refusal is the answer; an area is never its own fallback.
    floor.fallbackArea = &floor;
    // An area that fell back to itself would hand a refused item round without end, so validation
    // logs the link and drops it.
    floor.OnValidate();
    EXPECT_TRUE(Logged("The fallback area should never be itself Floor"));
    EXPECT_FALSE(floor.FallbackArea());
    floor.acceptedItemFilterType = AcceptedItemFilterType::Size;
    floor.acceptedItemSizes = ItemDraggableSize::ItemHuge;
    // The size filter holds for forced placements too. The spoon keeps its default size here,
    // which is not Huge.
    EXPECT_FALSE(floor.ForceTriggerAction(&Item("Spoon"), std::nullopt));
}

TEST_F(ActionAreaTest, AnItemPlacedWhileAnotherAreaHoldsItIsLetGoThereFirst) {
    Counter& table = engine::Entity::Create("Table").AddComponent<Counter>();
    LimitedArea& top = Area(table, "Top", {4.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    LimitedArea& floor = Area(table, "Floor", {10.0f, 2.0f}, {0.0f, -3.0f, 0.0f});
    table.Initialize();
    ItemDraggable& cup = Item("Cup");
    ASSERT_TRUE(top.ForceTriggerAction(&cup, std::nullopt));
    Listen(top);
    Listen(floor);
    Journal.clear();

    ASSERT_TRUE(floor.ForceTriggerAction(&cup, std::nullopt));
    EXPECT_EQ(Held(top), std::vector<std::string>{});
    EXPECT_EQ(Held(floor), std::vector<std::string>{"Cup"});
    EXPECT_EQ(cup.ParentArea().Get(), &floor);
    // Letting go comes completely before attaching, so an owner of both areas does not see the cup
    // held twice.
    EXPECT_EQ(Journal,
              (std::vector<std::string>{"owner detached Cup", "detached Top Cup", "owner attached Cup in Floor",
                                        "attached Floor Cup", "owner in position Cup", "in position Floor Cup"}));

    // A drop does the same, and one onto the area that holds it keeps it there once.
    ASSERT_TRUE(top.TriggerAction(&cup, false, std::nullopt));
    EXPECT_EQ(Held(floor), std::vector<std::string>{});
    ASSERT_TRUE(top.TriggerAction(&cup, false, std::nullopt));
    EXPECT_EQ(Held(top), std::vector<std::string>{"Cup"});
}

TEST_F(ActionAreaTest, ContentPlacesAreasWithTheirFlagsTagsAndPlacedPieces) {
    // The mounts are changed before the template is loaded and removed at the end of the test,
    // because this fixture's TearDown does not unmount content.
    engine::Content::UnmountAll();
    engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/items/areas");
    engine::InstallContentLayer();
    engine::Entity& cupboard = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/Cupboard"));
    auto& piece = *cupboard.GetComponent<SaveableObjectStatic>();
    piece.Initialize();

    auto top = cupboard.Find("Top")->GetComponent<ActionAreaAttach>();
    auto pantry = cupboard.Find("Pantry")->GetComponent<ActionAreaAttach>();
    EXPECT_TRUE(piece.MarkedForSaving());
    EXPECT_EQ(piece.NSSGetObjectID().ToString(), "3d1f6b0a-52c4-4e8b-9a17-c0ffee000001");
    EXPECT_TRUE(top->MarkedForSaving());
    EXPECT_FALSE(pantry->MarkedForSaving());
    EXPECT_EQ(pantry->Index(), 1);
    // The jar is placed by the template itself and already fills one of the top's two places, so
    // the soup will be the last item that fits.
    EXPECT_EQ(Held(*top), (std::vector<std::string>{"Jar"}));
    EXPECT_EQ(top->PossessedSortableObjects().size(), 1u);
    EXPECT_EQ(top->NSSGetPossessedObject(top->GetPossessedObjectAt(0)->NSSGetObjectID())->Name(), "Jar");

    // The pantry takes food that is not hot; anything else goes on to the top, which holds two at most.
    ItemDraggable& bread = Item("Bread", {1.0f, 0.0f, 0.0f});
    bread.GetEntity().AddComponent<ItemTagContainer>().SetTags({"Food"});
    ItemDraggable& soup = Item("Soup", {1.0f, 0.0f, 0.0f});
    soup.GetEntity().AddComponent<ItemTagContainer>().SetTags({"Food", "Hot"});
    ItemDraggable& book = Item("Book", {1.0f, 0.0f, 0.0f});
    Listen(*top);
    Listen(*pantry);
    EXPECT_TRUE(pantry->TriggerAction(&bread, false, std::nullopt));
    EXPECT_TRUE(pantry->TriggerAction(&soup, false, std::nullopt));
    EXPECT_FALSE(pantry->TriggerAction(&book, false, std::nullopt));
    EXPECT_EQ(Held(*pantry), (std::vector<std::string>{"Bread"}));
    EXPECT_EQ(Held(*top), (std::vector<std::string>{"Jar", "Soup"}));
    // Each area tried reports will, also one that then refuses. The soup brings no failed entry
    // for the pantry because the top took it; the book is refused by both, and the fallback
    // reports its failure before the area that was asked first.
    EXPECT_EQ(Journal, (std::vector<std::string>{"will Pantry Bread", "attached Pantry Bread",
                                                 "in position Pantry Bread", "will Pantry Soup", "will Top Soup",
                                                 "attached Top Soup", "in position Top Soup", "will Pantry Book",
                                                 "will Top Book", "failed Top Book", "failed Pantry Book"}));
    engine::Content::UnmountAll();
}
TEST_F(ActionAreaTest, StackLimitsPassDownToTheItemsOwnAreasWhileItStays) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    LimitedArea& tray = Area(room, "Tray", {10.0f, 10.0f});
    ItemDraggable& plate = Item("Plate");
    ActionAreaAttach& plateTop = Surface(plate);
    ItemDraggable& cake = Item("Cake");
    ASSERT_TRUE(plateTop.TriggerAction(&cake, false, std::nullopt));
    // The plate counts as one level and the cake on it as another. That is over the tray's coming
    // limit of 1, so the plate is refused until the cake is lifted.
    EXPECT_EQ(plate.GetStackingDepth(), 2);

    tray.SetMaxStackingDepth(1);
    EXPECT_FALSE(tray.CanItemTriggerArea(plate, false));
    cake.OnItemDragStart.Raise(cake);
    EXPECT_TRUE(tray.TriggerAction(&plate, false, std::nullopt));
    // Arrived in a limit of 1, the plate's own top takes nothing.
    EXPECT_EQ(plateTop.MaxStackingDepth(), 0);
    // The plate uses up one level of the tray's limit, which leaves 1 - 1 = 0 for its own top.
    EXPECT_FALSE(plateTop.CanItemTriggerArea(cake, false));
    plate.OnItemDragStart.Raise(plate);
    // Leaving the tray restores -1, the value that sets no limit, so the cake is welcome again.
    EXPECT_EQ(plateTop.MaxStackingDepth(), -1);
    EXPECT_TRUE(plateTop.CanItemTriggerArea(cake, false));
}

TEST_F(ActionAreaTest, ABoxAreaTakesOnlyNarrowerItemsAndAlignsThemInside) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    ActionAreaAttach& shelf = Area(room, "Shelf", {2.0f, 1.0f});
    // Scale does not count: the collider's own width does.
    shelf.GetTransform().SetLocalScale({3.0f, 1.0f, 1.0f});
    ItemDraggable& wide = Item("Wide", {0.0f, 0.0f, 0.0f}, {2.0f, 0.5f});
    ItemDraggable& narrow = Item("Narrow", {0.0f, 0.0f, 0.0f}, {1.9f, 0.5f});
    // An item must be strictly narrower than the area: 2.0 against 2.0 is refused and 1.9 passes.
    // With the scale counted the shelf would be 6 wide and take both.
    EXPECT_FALSE(shelf.CanItemTriggerArea(wide, false));
    EXPECT_TRUE(shelf.CanItemTriggerArea(narrow, false));
    shelf.UseLegacyColliderPosition = true;
    // The legacy flag skips the width test, which is why it is put back to false before the
    // alignment checks.
    EXPECT_TRUE(shelf.CanItemTriggerArea(wide, false));
    shelf.UseLegacyColliderPosition = false;

    // The world box is 6 wide; an item 8 wide standing left of it lines up with its left edge.
    ItemDraggable& bench = Item("Bench", {-2.0f, 0.0f, 0.0f}, {8.0f, 0.5f});
    Vector2 at = shelf.GetClampPositionInArea(bench, shelf.AreaCollider(), {5.0f, 3.0f});
    // Half the bench, 4, is multiplied by the shelf's scale of 3 and added to the left edge at -3,
    // giving 9. The height 3 is simply clamped to the top edge at 0.5.
    EXPECT_FLOAT_EQ(at.x, -3.0f + 4.0f * 3.0f);
    EXPECT_FLOAT_EQ(at.y, 0.5f);
    // An item inside the box keeps the closest point.
    ItemDraggable& cup = Item("Cup", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f});
    at = shelf.GetClampPositionInArea(cup, shelf.AreaCollider(), {5.0f, 0.2f});
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, 0.2f);
}

TEST_F(ActionAreaTest, TogglingAnAreaPassesItsStateToWhatItHoldsWhenAsked) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    ActionAreaAttach& floor = Area(room, "Floor", {10.0f, 10.0f});
    ItemDraggable& ball = Item("Ball");
    ASSERT_TRUE(floor.TriggerAction(&ball, false, std::nullopt));

    floor.ToggleArea(ObjectState::InActive, false);
    EXPECT_EQ(ball.CurrentState(), ObjectState::Active);
    EXPECT_FALSE(floor.StateAffectsChildren());
    // Already inactive: the area's own state stays, its held objects still follow.
    floor.ToggleArea(ObjectState::InActive, true);
    // The call repeats the current state, so the area's stored setting is not touched, but the
    // ball is still switched.
    EXPECT_FALSE(floor.StateAffectsChildren());
    EXPECT_EQ(ball.CurrentState(), ObjectState::InActive);

    // An item placed in an area that passes its state on takes that state.
    floor.ToggleArea(ObjectState::InActiveAndHiding, true);
    ItemDraggable& toy = Item("Toy");
    // Unlike the repeated call before it, the last toggle changed the state and so also stored the
    // passing on, which later arrivals such as the toy are then given. The toy needs force, as the
    // area is not active.
    ASSERT_TRUE(floor.ForceTriggerAction(&toy, std::nullopt));
    EXPECT_EQ(toy.CurrentState(), ObjectState::InActiveAndHiding);
}

TEST_F(ActionAreaTest, MovingEverythingElsewhereBringsTheRefusedBack) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    ActionAreaAttach& table = Area(room, "Table", {10.0f, 2.0f});
    LimitedArea& stool = Area(room, "Stool", {2.0f, 2.0f}, {20.0f, 0.0f, 0.0f});
    stool.SetMaxItems(1);
    for (const char* name : {"Apple", "Pear", "Plum"})
        ASSERT_TRUE(table.TriggerAction(&Item(name), false, std::nullopt));

    // The result counts the objects the call went through, not those that moved. The stool has
    // room for the apple alone, so the pear and the plum are put back on the table in their old
    // order.
    EXPECT_EQ(ActionAreaAttachExtensions::InterruptActionAndAttachTo(table, stool, false), 3);
    EXPECT_EQ(Held(stool), (std::vector<std::string>{"Apple"}));
    EXPECT_EQ(Held(table), (std::vector<std::string>{"Pear", "Plum"}));
}

TEST_F(ActionAreaTest, ATweenedDropArrivesLaterAndASecondOneMeanwhileIsRefused) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    ActionAreaAttach& floor = Area(room, "Floor", {10.0f, 10.0f});
    Listen(floor);
    ItemDraggable& ball = Item("Ball", {-3.0f, 2.0f, 0.0f});

    ASSERT_TRUE(floor.TriggerAction(&ball, true, Vector2{2.0f, 1.0f}));
    // The item belongs to the area from the start of the tween; only the in position event waits
    // for its end, so code that needs the final place must listen for that one.
    EXPECT_EQ(Journal, (std::vector<std::string>{"will Floor Ball", "attached Floor Ball"}));
    EXPECT_TRUE(floor.TweenCache.IsPlayingTween(&ball));

    // The call still returns true, although it logs and starts no second tween. The ball goes on
    // to the first target, (2, 1), as the end of the test shows.
    ASSERT_TRUE(floor.TriggerAction(&ball, true, Vector2{-2.0f, -1.0f}));
    EXPECT_TRUE(Logged("Item Ball is trying to start position tween, while it's already in tweening!"));
    EXPECT_EQ(Held(floor), (std::vector<std::string>{"Ball"}));

    // Stops after 120 steps of a thirtieth of a second, 4 seconds in all, so a tween that hangs
    // fails the test and does not block it.
    for (int i = 0; i < 120 && !floor.TweenCache.Entries().empty(); ++i)
        engine::Runtime::Frame(1.0 / 30.0);
    EXPECT_EQ(Journal.back(), "in position Floor Ball");
    EXPECT_TRUE(floor.TweenCache.Entries().empty());
    Vector3 at = ball.GetTransform().Position();
    EXPECT_NEAR(at.x, 2.0f, 1e-3f);
    EXPECT_NEAR(at.y, 1.0f, 1e-3f);
}

TEST_F(ActionAreaTest, ADropWhereTheItemAlreadyStandsIsAHopInPlace) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    ActionAreaAttach& floor = Area(room, "Floor", {10.0f, 10.0f});
    Listen(floor);
    ItemDraggable& ball = Item("Ball", {1.0f, 1.0f, 0.0f});

    ASSERT_TRUE(floor.TriggerAction(&ball, true, Vector2{1.0f, 1.0f}));
    // Start and end are the same point, so the final position can't tell a hop from no movement;
    // the highest point on the way can.
    float highest = ball.GetTransform().Position().y;
    for (int i = 0; i < 60 && !floor.TweenCache.Entries().empty(); ++i) {
        engine::Runtime::Frame(1.0 / 60.0);
        highest = std::max(highest, ball.GetTransform().Position().y);
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 1e-3f);
    EXPECT_EQ(Journal.back(), "in position Floor Ball");
}

TEST_F(ActionAreaTest, WalksOverWhatIsHeldSurviveChangesAndStopAtAnError) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    ActionAreaAttach& floor = Area(room, "Floor", {10.0f, 10.0f});
    for (const char* name : {"Apple", "Pear", "Plum"})
        ASSERT_TRUE(floor.TriggerAction(&Item(name), false, std::nullopt));

    std::vector<std::string> seen;
    // The last argument walks from the end to the front, so the callback can take out the current
    // item without shifting those still to come.
    floor.ForEachPossessedObject<ItemDraggable>(
        [&](ItemDraggable& item) {
            seen.push_back(item.Name());
            floor.InterruptAction(item);
        },
        true);
    EXPECT_EQ(seen, (std::vector<std::string>{"Plum", "Pear", "Apple"}));
    EXPECT_TRUE(floor.PossessedObjects().empty());

    for (const char* name : {"Fig", "Kiwi"})
        ASSERT_TRUE(floor.TriggerAction(&Item(name), false, std::nullopt));
    seen.clear();
    // An error from the callback doesn't leave the walk: it is caught and logged, and the
    // remaining objects are skipped, so Kiwi is not seen.
    floor.ForEachPossessedObject<SaveableObject>([&](SaveableObject& object) {
        seen.push_back(object.Name());
        throw std::runtime_error("bruised");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Fig"}));
    EXPECT_TRUE(Logged("Caught exception on actionOnObject!"));

    // Taking out an object that another area holds by now leaves that link alone, and still says so.
    ActionAreaAttach& basket = Area(room, "Basket", {2.0f, 2.0f});
    SaveableObject& fig = *floor.GetPossessedObjectAt(0);
    int removed = 0;
    floor.OnPossessedObjectRemoved.Add(&floor, [&](SaveableObject&) { ++removed; });
    // Adding to the basket directly points the fig's parent area at the basket while the floor
    // still lists it. Removing it from the floor then must clear the floor's entry without
    // breaking the newer link.
    basket.AddPossessedObject(fig);
    floor.RemovePossessedObject(fig);
    EXPECT_EQ(fig.ParentArea().Get(), &basket);
    EXPECT_EQ(removed, 1);
}

TEST_F(ActionAreaTest, APosedCharacterIsPlacedByItsPivot) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    ActionAreaAttach& bed = Area(room, "Bed", {10.0f, 10.0f});
    bed.TriggerAnimalPose = true;
    ItemDraggable& kid = Item("Kid");
    auto& sitter = kid.GetEntity().AddComponent<Sitter>();
    auto pivot = [&](const char* name, Vector3 at) {
        engine::Entity& entity = engine::Entity::Create(name, &kid.GetEntity());
        entity.GetTransform().SetLocalPosition(at);
        return engine::Ref<engine::Transform>(entity.GetTransform());
    };
    sitter.Sit = pivot("Seat", {0.0f, 0.5f, 0.0f});
    sitter.Stand = pivot("Feet", {0.0f, 0.75f, 0.0f});
    sitter.Lie = pivot("Back", {0.25f, 0.0f, 0.0f});

    struct Case {
        Avatar::AvatarPose pose;
        Avatar::AvatarSleepDirection direction;
        bool needPoseOffset;
        Vector2 offset;
    };
    using Pose = Avatar::AvatarPose;
    using Direction = Avatar::AvatarSleepDirection;
    // Sitting moves the origin by minus the pivot, 1 - 0.5 = 0.5 in y, which puts the seat on the
    // drop point. Standing asleep adds the pivot's height, giving 1.75, unless NeedPoseOffset is
    // false. Lying adds the pivot's 0.25 in x for Left and subtracts it for Right. Swim has no
    // pivot here and is not shifted.
    const std::vector<Case> cases = {
        {Pose::Sit, Direction::Left, true, {0.0f, -0.5f}},     {Pose::Sleep, Direction::Stand, true, {0.0f, 0.75f}},
        {Pose::Sleep, Direction::Stand, false, {0.0f, 0.0f}},  {Pose::Sleep, Direction::Left, true, {0.25f, 0.0f}},
        {Pose::Sleep, Direction::Right, true, {-0.25f, 0.0f}}, {Pose::Swim, Direction::Left, true, {0.0f, 0.0f}}};
    for (const Case& c : cases) {
        bed.animalPose = c.pose;
        bed.sleepDirection = c.direction;
        bed.NeedPoseOffset = c.needPoseOffset;
        ASSERT_TRUE(bed.ForceTriggerAction(&kid, Vector2{1.0f, 1.0f}));
        Vector3 at = kid.GetTransform().Position();
        EXPECT_NEAR(at.x, 1.0f + c.offset.x, 1e-4f) << static_cast<int>(c.pose);
        EXPECT_NEAR(at.y, 1.0f + c.offset.y, 1e-4f) << static_cast<int>(c.pose);
        bed.InterruptAction(kid);
    }
}

TEST_F(ActionAreaTest, HeldPiecesSortByHeightOnABorrowedLayerAsOneGroup) {
    SaveableObjectStatic& room = engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    LimitedArea& rug = Area(room, "Rug", {10.0f, 10.0f});
    auto& pattern = engine::Entity::Create("Pattern", &rug.GetEntity()).AddComponent<engine::SpriteRenderer>();
    // The rug borrows this renderer's layer and order; with the offset of 10 its pieces start at
    // 300 + 10 = 310.
    pattern.SetLayer(engine::SortingLayer::Range_02);
    pattern.SetOrder(300);
    rug.itemsSortingMode = ActionAreaSortingMode::SortingRenderer;
    rug.itemsSortingRendererSettings.sortingRenderer = &pattern;
    rug.itemsSortingRendererSettings.sortingOrderOffset = 10;

    // Pieces are created as children of the rug without a placement, and each needs its controller
    // linked by hand, since sorting reaches the sprite through it.
    auto piece = [&](const char* name, float y) -> engine::SpriteRenderer& {
        auto& object = engine::Entity::Create(name, &rug.GetEntity()).AddComponent<SaveableObjectStatic>();
        object.GetTransform().SetPosition({0.0f, y, 0.0f});
        auto& controller = object.GetEntity().AddComponent<SortedRendererController>();
        auto& sprite = engine::Entity::Create("Sprite", &object.GetEntity()).AddComponent<engine::SpriteRenderer>();
        controller.SetRenderers({&sprite});
        object.SortedRendererController = &controller;
        return sprite;
    };
    engine::SpriteRenderer& back = piece("Back", 2.0f);
    engine::SpriteRenderer& front = piece("Front", -1.0f);
    // Area initialised the rug while it was still empty, so it is initialised once more now that
    // pieces and sorting settings are in place, with the same index 0.
    rug.Initialize(room, 0);

    rug.SortChildObjects();

    EXPECT_EQ(front.Layer(), engine::SortingLayer::Range_02);
    EXPECT_EQ(back.Layer(), engine::SortingLayer::Range_02);
    // The lowest piece draws in front, 70 apart from the base of the borrowed order.
    EXPECT_EQ(back.Order(), 310);
    EXPECT_EQ(front.Order(), 380);
    auto group = rug.GetComponent<engine::SortingGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Layer(), engine::SortingLayer::Range_02);
    EXPECT_EQ(group->Order(), 310);

    // An item sorted in through its drag side and its saved side is still one entry.
    ItemDraggable& vase = Item("Vase", {0.0f, 4.0f, 0.0f});
    auto& controller = vase.GetEntity().AddComponent<SortedRendererController>();
    auto& sprite = engine::Entity::Create("Sprite", &vase.GetEntity()).AddComponent<engine::SpriteRenderer>();
    controller.SetRenderers({&sprite});
    controller.Initialize();
    vase.SortedRendererController = &controller;
    // ItemDraggable reaches ISortingProxy along two base classes, so the casts go to one vase by
    // two routes. Counted twice, the vase would push Back to 450; as one entry at the top it takes
    // 310 and moves the others by 70.
    rug.SortInArea(static_cast<ISortingProxy&>(static_cast<IDraggableSortingProxy&>(vase)), {0.0f, 4.0f, 0.0f});
    rug.SortInArea(static_cast<ISortingProxy&>(static_cast<SaveableObject&>(vase)), {0.0f, 4.0f, 0.0f});
    EXPECT_EQ(sprite.Order(), 310);
    EXPECT_EQ(back.Order(), 380);
    EXPECT_EQ(front.Order(), 450);
}

} // namespace
} // namespace QV::Brel::Core::AreaTests
