/*
 * Checks how a chair's child renderers are moved together on the sorting layers, through
 * SortedRendererController and the classes around it. The fixture makes the chair and its
 * controller; AddRenderer hangs sprites below the chair, and SetRenderers hands them over.
 * Initialising records each sprite's own order as its base, and a later move sets it to the order
 * asked for plus that base. Other tests add a sorting group, a run-time renderer, bad input, an
 * update relay and a cached proxy lookup.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "framework/kernel/Lg.h"
#include "scene/rendering/ObjectSortable.h"
#include "scene/rendering/SortedRendererController.h"
#include "scene/rendering/SortedRendererControllerEventProxy.h"
#include "scene/rendering/SortedRendererData.h"
#include "scene/rendering/SortingProxyObject.h"

namespace QV::Brel::Core {
namespace {

using engine::Entity;
using engine::Ref;
using engine::Renderer;
using engine::SortingLayer;
using engine::SpriteRenderer;
using JX::FromBrel::Utils::Lg;

/// Counts how often it was told, and can fail on demand.
class UpdateListener : public engine::Component {
public:
    static void Describe(engine::Type<UpdateListener>&) {}
    void Heard() {
        // Counted before the throw, so a call that fails still shows up: in the relay test it is
        // the third of the 3.
        ++count;
        if (fail) throw std::runtime_error("listener fell over");
    }
    int count = 0;
    bool fail = false;
};

} // namespace
} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::UpdateListener)

namespace QV::Brel::Core {
namespace {

// Looks through all entries of the test, not just the last, for an exact piece of text; a reworded
// message in the controller needs its twin here reworded too.
bool Logged(const std::string& part) {
    for (const std::string& entry : Lg::Instance().AllLogEntries())
        if (entry.find(part) != std::string::npos) return true;
    return false;
}

class SortedRendererControllerTest : public testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the chair is made, since it would take the chair and its
        // controller with it and leave both of the fixture's pointers dangling.
        engine::Runtime::Reset();
        Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        object = &Entity::Create("Chair");
        controller = &object->AddComponent<SortedRendererController>();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    SpriteRenderer& AddRenderer(const std::string& name, int order) {
        Entity& child = Entity::Create(name, object);
        auto& renderer = child.AddComponent<SpriteRenderer>();
        renderer.SetOrder(order);
        return renderer;
    }
    // Three renderers at orders 5, -2 and 5, recorded as the controller's fixed list.
    std::vector<SpriteRenderer*> ThreeRenderers() {
        std::vector<SpriteRenderer*> all = {&AddRenderer("Seat", 5), &AddRenderer("Shadow", -2),
                                            &AddRenderer("Back", 5)};
        controller->SetRenderers({all[0], all[1], all[2]});
        return all;
    }

    Entity* object = nullptr;
    SortedRendererController* controller = nullptr;
};

TEST_F(SortedRendererControllerTest, MovesEveryRendererToTheLayerAtOrderPlusItsBase) {
    auto renderers = ThreeRenderers();
    auto& sortable = object->AddComponent<ObjectSortable>();
    sortable.SetController(controller);
    // Its own initialisers come to life with it.
    Entity& child = Entity::Create("Lid", object);
    auto& initializer = child.AddComponent<ObjectInitializer>();
    sortable.objectInitializers.emplace_back(&initializer);
    // The controller is not initialised by hand, so the height of 7 below, from 5 down to -2, also
    // shows that the sortable initialises it.
    sortable.Initialize();
    EXPECT_TRUE(initializer.Initialized());
    int updates = 0;
    controller->OnControllerUpdated.Add(nullptr, [&] { ++updates; });

    EXPECT_EQ(controller->GetSortingOrderHeightInLayer(), 7);
    sortable.SetSortingLayerValueAndOrder(static_cast<int>(SortingLayer::Range_02), 100);

    EXPECT_EQ(renderers[0]->Order(), 105);
    EXPECT_EQ(renderers[1]->Order(), 98);
    EXPECT_EQ(renderers[2]->Order(), 105);
    for (auto* renderer : renderers)
        EXPECT_EQ(renderer->Layer(), SortingLayer::Range_02);
    EXPECT_EQ(sortable.GetOrderInLayer(), 98);
    EXPECT_EQ(sortable.GetSortingLayerValue(), static_cast<int>(SortingLayer::Range_02));
    EXPECT_EQ(controller->GetTopOrderInLayer(), 105);
    EXPECT_EQ(updates, 1);

    // A second initialisation puts them back on their bases and records the same bases again.
    controller->Initialize();
    EXPECT_EQ(renderers[0]->Order(), 5);
    EXPECT_EQ(renderers[1]->Order(), -2);
    // The result tells which base was kept: -2 + 10 = 8. Had the second initialisation recorded
    // the moved order 98, it would be 108 here.
    controller->SetSortingLayerAndRelativeSortingOrder(static_cast<int>(SortingLayer::Default), 10);
    EXPECT_EQ(renderers[1]->Order(), 8);
}

TEST_F(SortedRendererControllerTest, ASortingGroupTakesTheOrderWithoutABaseAndAnswersEveryQuery) {
    ThreeRenderers();
    controller->Initialize();
    controller->SetSortingLayerAndRelativeSortingOrder(static_cast<int>(SortingLayer::Dock), 40);
    // A group assigned later takes what was applied last.
    auto& group = object->AddComponent<engine::SortingGroup>();
    controller->SetSortingGroup(&group);
    EXPECT_EQ(group.Layer(), SortingLayer::Dock);
    EXPECT_EQ(group.Order(), 40);

    // With a group set, the order goes to it as it is, 100, and the queries read the group: top
    // and bottom are the same, so the height is 0 where the three sprites alone would give 7.
    controller->SetSortingLayerAndRelativeSortingOrder(static_cast<int>(SortingLayer::FrontPlan), 100);
    EXPECT_EQ(group.Order(), 100);
    EXPECT_EQ(controller->GetBottomOrderInLayer(), 100);
    EXPECT_EQ(controller->GetTopSortingLayerValue(), static_cast<int>(SortingLayer::FrontPlan));
    EXPECT_EQ(controller->GetSortingOrderHeightInLayer(), 0);
}

TEST_F(SortedRendererControllerTest, ADynamicRendererJoinsAtTheNextRefreshWithItsCurrentOrderAsBase) {
    ThreeRenderers();
    controller->Initialize();
    // Made at run time: its data never saw it, so its current order becomes its base.
    SpriteRenderer& hair = AddRenderer("Hair", 3);
    // Joining the list is not enough to be moved: the first move leaves the hair at order 3 on
    // Default. The refresh takes that 3 as base, and the next move gives 200 + 3 = 203.
    controller->DynamicRenderers().push_back(&hair);
    controller->SetSortingLayerAndRelativeSortingOrder(static_cast<int>(SortingLayer::Range_01), 200);
    EXPECT_EQ(hair.Order(), 3);
    EXPECT_EQ(hair.Layer(), SortingLayer::Default);

    controller->RefreshRenderersDataRuntime();
    controller->SetSortingLayerAndRelativeSortingOrder(static_cast<int>(SortingLayer::Range_01), 200);
    EXPECT_EQ(hair.Order(), 203);
    EXPECT_EQ(hair.Layer(), SortingLayer::Range_01);
    EXPECT_EQ(hair.GetEntity().GetComponent<SortedRendererData>()->baseSortingOrder, 3);
}

TEST_F(SortedRendererControllerTest, MissingRepeatedAndBadInputsAreLoggedAndSkipped) {
    SpriteRenderer& seat = AddRenderer("Seat", 4);
    SpriteRenderer& gone = AddRenderer("Gone", 1);
    controller->SetRenderers({&seat, &gone, &seat});
    // By the time of Initialize this entry refers to a destroyed renderer, which has to be logged
    // under the chair's name without keeping the seat from being recorded.
    engine::Runtime::Destroy(gone.GetEntity());
    engine::Runtime::Frame(0.016f);

    controller->Initialize();
    EXPECT_TRUE(Logged("Chair has null renderer"));
    controller->SetSortingLayerAndRelativeSortingOrder(static_cast<int>(SortingLayer::Default), 10);
    // Listed twice, moved once.
    EXPECT_EQ(seat.Order(), 14);

    // 99 names no layer, so the call is refused as a whole: the order stays 14 as well and does
    // not become 54.
    controller->SetSortingLayerAndRelativeSortingOrder(99, 50);
    EXPECT_EQ(seat.Order(), 14);
    EXPECT_EQ(seat.Layer(), SortingLayer::Default);
    EXPECT_TRUE(Logged("sorting layer value 99"));
}

TEST_F(SortedRendererControllerTest, QueriesBeforeTheFirstRefreshLogAndAnswerZero) {
    EXPECT_EQ(controller->GetTopOrderInLayer(), 0);
    EXPECT_EQ(controller->GetBottomOrderInLayer(), 0);
    EXPECT_TRUE(Logged("Can't get top order, topRenderer is null, probebly Chair is not initialized!"));
    EXPECT_TRUE(Logged("Can't get bottom order, bottomRenderer is null, probably Chair is not initialized!"));
}

TEST_F(SortedRendererControllerTest, TheRelayHearsTheCurrentStateAndEveryUpdateAndKeepsFailuresAway) {
    ThreeRenderers();
    controller->Initialize();
    Entity& effect = Entity::Create("Sparkle");
    auto& listener = effect.AddComponent<UpdateListener>();
    // Track tells the listener at once, so an effect that joins late still gets the present state;
    // hence a count of 1 before any move.
    auto& relay = Rendering::SortedRendererControllerEventProxy::Track(
        effect, *controller, JX::FromBrel::Utils::WeakAction::Create(&listener, &UpdateListener::Heard));
    EXPECT_EQ(listener.count, 1);

    controller->SetSortingLayerAndRelativeSortingOrder(1, 0);
    EXPECT_EQ(listener.count, 2);
    listener.fail = true;
    EXPECT_NO_THROW(controller->SetSortingLayerAndRelativeSortingOrder(1, 0));
    EXPECT_TRUE(Logged("Exception caught!"));

    // The listener itself lives on; with the relay gone, the last move no longer reaches it. The 3
    // is made up of the call from Track, one good move and the one that threw.
    engine::Runtime::Destroy(relay);
    engine::Runtime::Frame(0.016f);
    listener.fail = false;
    controller->SetSortingLayerAndRelativeSortingOrder(1, 0);
    EXPECT_EQ(listener.count, 3);
}

TEST_F(SortedRendererControllerTest, AProxyObjectLooksUpOnceAndKeepsItsAnswer) {
    Entity& bare = Entity::Create("Bare");
    Entity& sortable = Entity::Create("Sortable");
    auto& proxy = sortable.AddComponent<ObjectSortable>();

    // UpdateListener is neither kind of proxy, so both lookups give null. That answer is kept even
    // after SetProxy passes a fitting component, so a holder must get its proxy before it is first
    // asked.
    SortingProxyObject missing;
    missing.SetProxy(&bare.AddComponent<UpdateListener>());
    EXPECT_EQ(missing.QVRaycastReceiverSortingProxy(), nullptr);
    EXPECT_EQ(missing.SortingProxy(), nullptr);
    missing.SetProxy(&proxy);
    EXPECT_EQ(missing.QVRaycastReceiverSortingProxy(), nullptr);
    EXPECT_EQ(missing.SortingProxy(), nullptr);

    SortingProxyObject found;
    found.SetProxy(&proxy);
    EXPECT_EQ(found.SortingProxy(), static_cast<ISortingProxy*>(&proxy));
    EXPECT_EQ(found.QVRaycastReceiverSortingProxy(), static_cast<QVCommon::IQVRaycastReceiverSortingProxy*>(&proxy));
}

} // namespace
} // namespace QV::Brel::Core
