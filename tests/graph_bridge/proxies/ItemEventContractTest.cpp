/*
 * Drives the kitchen's cake, table top and camera, then checks which events the proxies pass to
 * graphs, on which entity, with which arguments and in what order. Input comes either as simulated
 * touches followed by frames, or as events raised directly on the item. The proxies hand these on
 * to a RecordingGraph, which stores them in one static list read back through Heard, Named and
 * Names. That list outlives a single test, so the fixture empties it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/graph/GraphEvents.h"
#include "graph_bridge/proxies/ActionAreaAttachGraphCustomEventProxy.h"
#include "graph_bridge/proxies/CameraControllerNavigationItemGraphCustomEventHelper.h"
#include "graph_bridge/proxies/HoveringGraphCustomEventProxies.h"
#include "graph_bridge/proxies/ItemDraggableFrontPlanGraphCustomEventProxy.h"
#include "graph_bridge/proxies/ItemDraggableGraphCustomEventProxy.h"
#include "graph_bridge/proxies/RecordingGraph.h"
#include "items/draggable/KitchenFixture.h"
#include "scene/camera/CameraNavigation.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"

namespace QV::Brel::Core::VisualScripting::test {
namespace {

using engine::Entity;
using engine::Value;
using Strings = std::vector<std::string>;

/// The kitchen with a graph that hears the cake's proxy on an entity of its own, and the table top's proxy sending
/// to the top itself.
class ItemEventContractTest : public Core::test::KitchenFixture {
protected:
    // The base set-up has to run first because cake and top come from it. The cake's proxy is
    // pointed at Listener while the top's proxy gets no receiver, so the entity name in a heard
    // event tells which of the two routes it took.
    void SetUp() override {
        KitchenFixture::SetUp();
        RecordingGraph::Heard().clear();
        listener = &Entity::Create("Listener");
        RecordingGraph::Attach(*listener);
        cakeProxy = &cake->GetEntity().AddComponent<ItemDraggableGraphCustomEventProxy>();
        cakeProxy->SetTo(engine::Ref<Entity>(*listener));
        Entity& topEntity = top->GetEntity();
        RecordingGraph::Attach(topEntity);
        topEntity.AddComponent<ActionAreaAttachGraphCustomEventProxy>();
    }
    // The recorded arguments refer to objects of the kitchen, so they are dropped before the base
    // tears the kitchen down.
    void TearDown() override {
        RecordingGraph::Heard().clear();
        KitchenFixture::TearDown();
    }
    // Dragging only moves the cake; the release starts the drop, and the frames after it give the
    // cake time to land before a test looks at the result.
    void CakeOntoTable() {
        DragTo(CakePixel(), Pixel(2.0f, 1.5f));
        Up(0, Pixel(2.0f, 1.5f));
        Frames(60);
    }
    // Taking the base pointer gives cake, floor, top and plain entities one common form, so braces
    // around several of them deduce a vector of Value that compares directly with the recorded
    // arguments.
    static Value Of(engine::Object* object) { return Value(object); }
    static Entity& WithGraphEntity(const char* name) {
        Entity& entity = Entity::Create(name);
        RecordingGraph::Attach(entity);
        return entity;
    }

    Entity* listener = nullptr;
    ItemDraggableGraphCustomEventProxy* cakeProxy = nullptr;
};

TEST_F(ItemEventContractTest, ADraggedItemTellsItsReceiverEveryStepWithItselfFirst) {
    CakeOntoTable();
    ASSERT_TRUE(Holds(*top, *cake));

    auto start = RecordingGraph::Named("OnItemDragStart");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].entity, "Listener");
    // The proxy puts its own item in front of what the event carried, so an event that already
    // names the cake shows it twice. The outer parentheses keep the macro from splitting at the
    // commas inside the braces.
    EXPECT_EQ(start[0].arguments, (std::vector{Of(cake), Of(cake)}));
    // How many moves are reported depends on how the drag is stepped, so only their presence is
    // checked, not a count.
    EXPECT_FALSE(RecordingGraph::Named("OnItemDragging").empty());
    auto end = RecordingGraph::Named("OnItemDragEnd");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].arguments, (std::vector{Of(cake), Of(cake)}));
    auto detached = RecordingGraph::Named("OnItemDetachedFromArea");
    ASSERT_EQ(detached.size(), 1u);
    // The cake begins the test on the floor, which is therefore the area it leaves, while the top
    // is the one it joins.
    EXPECT_EQ(detached[0].arguments, (std::vector{Of(cake), Of(floor)}));
    auto attached = RecordingGraph::Named("OnItemAttachedToArea");
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].arguments, (std::vector{Of(cake), Of(top)}));

    // The drag's order as the item gives it: start, moves, end, then the drop.
    Strings names = RecordingGraph::Names();
    // Gives the index of the first match, or names.size() when there is none. A missing event
    // would thus count as later than everything else, which is why the presence checks above have
    // to come first.
    auto at = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("Listener:OnItemDragStart"), at("Listener:OnItemDragging"));
    EXPECT_LT(at("Listener:OnItemDragging"), at("Listener:OnItemDragEnd"));
    EXPECT_LT(at("Listener:OnItemDragEnd"), at("Listener:OnItemAttachedToArea"));
}

TEST_F(ItemEventContractTest, AnAreaWithoutReceiverTellsItsOwnEntityWithTheAreaAndTheItem) {
    CakeOntoTable();
    auto will = RecordingGraph::Named("OnItemWillTriggerAction");
    auto attached = RecordingGraph::Named("OnItemAttached");
    ASSERT_EQ(will.size(), 1u);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(will[0].entity, "Top");
    EXPECT_EQ(will[0].arguments, (std::vector{Of(top), Of(cake)}));
    EXPECT_EQ(attached[0].arguments, (std::vector{Of(top), Of(cake)}));
    Strings names = RecordingGraph::Names();
    EXPECT_LT(std::find(names.begin(), names.end(), "Top:OnItemWillTriggerAction"),
              std::find(names.begin(), names.end(), "Top:OnItemAttached"));
    EXPECT_TRUE(RecordingGraph::Named("OnItemTriggerActionFailed").empty());
}

TEST_F(ItemEventContractTest, AProxyEnabledAgainRelaysATapExactlyOnceWithTheItemAlone) {
    // A subscription left behind by the switch-off would make the tap below arrive twice.
    cakeProxy->SetEnabled(false);
    cakeProxy->SetEnabled(true);
    Down(0, CakePixel());
    Up(0, CakePixel());
    auto taps = RecordingGraph::Named("OnItemTapped");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].arguments, std::vector{Of(cake)});

    cakeProxy->SetEnabled(false);
    Frames(30);
    Down(0, CakePixel());
    Up(0, CakePixel());
    // The list was not cleared in between, so the one entry is still the tap from before the proxy
    // was disabled.
    EXPECT_EQ(RecordingGraph::Named("OnItemTapped").size(), 1u) << "a disabled proxy relays nothing";
}

// The receiver's name is what makes its graph throw. The proxy has to turn that exception into a
// log line, because if it escaped into the drag the cake would not reach the table.
TEST_F(ItemEventContractTest, AFailingGraphIsLoggedAndTheItemStillLands) {
    Entity& broken = Entity::Create("Broken");
    RecordingGraph::Attach(broken);
    cakeProxy->SetTo(engine::Ref<Entity>(broken));
    CakeOntoTable();
    EXPECT_TRUE(Holds(*top, *cake));
    // The log keeps the latest lines only, and every drag step failed before these.
    EXPECT_TRUE(Logged("OnItemDragEnd cannot be triggered"));
    EXPECT_TRUE(Logged("OnItemAttachedToArea cannot be triggered"));
}

// The events are raised by hand, so the arguments need not make sense as play; they only need to
// be recognisable when they come out. Edit mode events pass nothing at all, while the other three
// gain the cake in front: three raised arguments become four heard ones.
TEST_F(ItemEventContractTest, EditModeAndCharacterEventsCarryWhatTheTableSays) {
    cake->OnEnterEditMode.Raise();
    cake->OnEditUITurnedOn.Raise();
    cake->OnEditUITurnedOff.Raise();
    cake->OnExitEditMode.Raise();
    cake->OnItemAttachedToAnimal.Raise(*room, *top);
    cake->OnItemDetachedFromAnimalHand.Raise(*room);
    cake->OnOtherItemAttachedToOwnAreas.Raise(*cake, *top, *cake);
    // Fixing the whole order here is what gives the indices below their meaning: 0 to 3 are the
    // edit mode events, 4 to 6 the others.
    EXPECT_EQ(RecordingGraph::Names(),
              (Strings{"Listener:OnEnterEditMode", "Listener:OnEditUITurnedOn", "Listener:OnEditUITurnedOff",
                       "Listener:OnExitEditMode", "Listener:OnItemAttachedToAnimal",
                       "Listener:OnItemDetachedFromAnimalHand", "Listener:OnOtherItemAttachedToOwnAreas"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(RecordingGraph::Heard()[i].arguments.empty());
    EXPECT_EQ(RecordingGraph::Heard()[4].arguments, (std::vector{Of(cake), Of(room), Of(top)}));
    EXPECT_EQ(RecordingGraph::Heard()[5].arguments, (std::vector{Of(cake), Of(room)}));
    EXPECT_EQ(RecordingGraph::Heard()[6].arguments, (std::vector{Of(cake), Of(cake), Of(top), Of(cake)}));
}

TEST_F(ItemEventContractTest, TheCameraWatchingADraggedItemIsToldAddedThenRemoved) {
    Entity& watcher = Entity::Create("Watcher");
    RecordingGraph::Attach(watcher);
    watcher.AddComponent<CameraControllerNavigationItemGraphCustomEventHelper>();
    // The graph is given the watched object itself, whose target is the item.
    std::vector<INavigable*> targets;
    // The target is read while the call is running, since after the removal the recorded reference
    // no longer leads to the object. A missing object is noted as null rather than skipped, so it
    // would show up in the comparison.
    engine::GraphEvents::Hook(watcher, "OnNavigationItemUpdated", nullptr, [&targets](std::span<const Value> a) {
        NavigableObject* watched = a[0].Get<NavigableObject*>();
        targets.push_back(watched ? &watched->Target() : nullptr);
    });
    // Drops whatever adding the helper may have caused, leaving just the two updates made below.
    RecordingGraph::Heard().clear();
    CameraNavigation::Instance()->Add(*cake);
    CameraNavigation::Instance()->Remove(*cake);
    auto updates = RecordingGraph::Named("OnNavigationItemUpdated");
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].arguments.at(1), Value(true));
    EXPECT_EQ(updates[1].arguments.at(1), Value(false));
    EXPECT_EQ(targets, (std::vector<INavigable*>{cake, cake}));
    EXPECT_FALSE(updates[1].arguments[0].Get<NavigableObject*>()) << "let go, it can no longer be reached";
}

TEST_F(ItemEventContractTest, TheFrontPlaneProxyListensOnceTheSceneIsUpAndPassesTheDraggedEntity) {
    // As if launched from the starter scene, so that the root waits to be told the scene is up.
    SceneRootServices::Current().LaunchedFromStart = [] { return true; };
    Entity::Create("Root").AddComponent<LocalSceneManager>();
    Entity& watcher = WithGraphEntity("Watcher");
    // Initialize is called while the scene is still reported as not up, so the proxy has to wait
    // for the signal instead of listening at once.
    watcher.AddComponent<ItemDraggableFrontPlanGraphCustomEventProxy>().Initialize();
    DragTo(CakePixel(), Pixel(2.0f, 1.5f));
    Up(0, Pixel(2.0f, 1.5f));
    EXPECT_TRUE(RecordingGraph::Named("OnFrontPlanItemDragStart").empty()) << "not before the scene is up";

    LocalSceneManager::StaticSceneInitializedList()->Invoke();
    Frames(60);
    // The cake's pixel is asked for again because the first drag moved it.
    DragTo(CakePixel(), Pixel(-4.0f, -3.0f));
    Up(0, Pixel(-4.0f, -3.0f));
    auto start = RecordingGraph::Named("OnFrontPlanItemDragStart");
    auto end = RecordingGraph::Named("OnFrontPlanItemDragEnd");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(start[0].entity, "Watcher");
    // This proxy passes the entity alone, unlike the cake's own proxy, which passes the item
    // component.
    EXPECT_EQ(start[0].arguments, std::vector{Of(&cake->GetEntity())});
    EXPECT_EQ(end[0].arguments, std::vector{Of(&cake->GetEntity())});
    EXPECT_FALSE(RecordingGraph::Named("OnFrontPlanItemDragging").empty());
    SceneRootServices::Current() = {};
}

TEST_F(ItemEventContractTest, HoveringIsToldEveryUpdateAndItsEndOnceAnUpdateLaterOrWithTheDrag) {
    auto& itemHovering = cake->GetEntity().AddComponent<ItemCompDraggableHovering>();
    cake->GetEntity().AddComponent<ItemCompDraggableHoveringGraphCustomEventProxy>();
    // The hovering proxy has no receiver set and speaks to its own entity, so the cake needs a
    // graph besides the one on Listener.
    RecordingGraph::Attach(cake->GetEntity());
    top->GetEntity().AddComponent<ActionAreaCompHovering>();
    top->GetEntity().AddComponent<ActionAreaCompHoveringGraphCustomEventProxy>();
    RecordingGraph::Heard().clear();

    cake->OnItemDragging.Raise(*cake);
    cake->OnItemHoveringOverArea.Raise(*top);
    cake->OnItemDragging.Raise(*cake);
    cake->OnItemHoveringOverArea.Raise(*floor);
    cake->OnItemDragging.Raise(*cake);
    cake->OnItemDragEnd.Raise(*cake);

    std::vector<std::string> hovering;
    // Listener also hears the cake through the fixture's proxy, so it is left out to keep only
    // what the hovering proxies say.
    for (const HeardEvent& event : RecordingGraph::Heard())
        if (event.entity != "Listener" && event.name.find("Hovering") != std::string::npos)
            hovering.push_back(event.entity + ":" + event.name);
    // Hovering over the top is told to both entities, then the floor's hovering reaches the cake
    // alone, as only the top was given a hovering proxy. The top's end follows after that, and the
    // floor's end comes last.
    EXPECT_EQ(hovering, (Strings{"Top:OnItemHovering", "Cake:OnItemHovering", "Cake:OnItemHovering",
                                 "Cake:OnItemHoveringEnd", "Top:OnItemStopHovering", "Cake:OnItemHoveringEnd"}));
    auto cakeHeard = RecordingGraph::Named("OnItemHoveringEnd");
    ASSERT_EQ(cakeHeard.size(), 2u);
    // The cake's side names the hovering component and the area that was left, whereas the top's
    // side names just the item.
    EXPECT_EQ(cakeHeard[0].arguments, (std::vector{Of(&itemHovering), Of(top)}));
    EXPECT_EQ(cakeHeard[1].arguments, (std::vector{Of(&itemHovering), Of(floor)}));
    auto topHeard = RecordingGraph::Named("OnItemStopHovering");
    ASSERT_EQ(topHeard.size(), 1u);
    EXPECT_EQ(topHeard[0].arguments, std::vector{Of(cake)});
}

} // namespace
} // namespace QV::Brel::Core::VisualScripting::test
