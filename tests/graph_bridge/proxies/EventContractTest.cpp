/*
 * Pins down what graphs receive when furniture, the designer, toggles, drags, touches, the scene
 * or the camera raise their own events. A test puts a recording graph and a proxy on an entity,
 * raises the source's event by hand, and compares the recorded names, their order and their
 * arguments. These names and argument positions are what graphs rely on, so a change to them in a
 * proxy shows up here. The tests also separate proxies that let a graph's exception through to the
 * source from those that hold it back.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"
#include "framework/drag/QVDrag2D.h"
#include "framework/input/InputFixture.h"
#include "framework/input/QVTouch.h"
#include "framework/kernel/Lg.h"
#include "graph_bridge/proxies/CameraControllerGraphCustomEventTrigger.h"
#include "graph_bridge/proxies/FurnitureGraphCustomEventProxy.h"
#include "graph_bridge/proxies/HouseDesignerGraphCustomEventProxy.h"
#include "graph_bridge/proxies/LocalSceneManagerGraphCustomEventProxy.h"
#include "graph_bridge/proxies/ObjectTappableGraphCustomEventProxy.h"
#include "graph_bridge/proxies/QVDragGraphCustomEventProxy.h"
#include "graph_bridge/proxies/QVRaycastReceiverGraphCustomEventProxy.h"
#include "graph_bridge/proxies/RecordingGraph.h"
#include "graph_bridge/proxies/ToggleGraphCustomEventProxy.h"
#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/designer/HouseDesigner.h"
#include "scene/camera/CameraController.h"
#include "scene/rendering/LayerMaskConstants.h"

namespace QV::Brel::Core::VisualScripting::test {
namespace {

using engine::Entity;
using engine::Ref;
using engine::Value;
using Strings = std::vector<std::string>;
using Designer = Kivo::HouseDesigner::HouseDesigner;

class EventContractTest : public framework::test::InputFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and, in TearDown, taken down last, so the clean-up in
        // between still runs within its set-up.
        InputFixture::SetUp();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        RecordingGraph::Heard().clear();
    }
    void TearDown() override {
        RecordingGraph::Heard().clear();
        // Drops the instance this test may have created, so that the next one starts with its own.
        LayerMaskConstants::DestroySingleton();
        InputFixture::TearDown();
    }
    // The graph is attached before any proxy is added, so nothing a proxy sends from then on is
    // missed.
    static Entity& WithGraph(const char* name) {
        Entity& entity = Entity::Create(name);
        RecordingGraph::Attach(entity);
        return entity;
    }
    // The parameter turns a pointer to any component into an Object pointer before it is wrapped,
    // so expected values have the same form whichever type is passed.
    static Value Of(engine::Object* object) { return Value(object); }
};

TEST_F(EventContractTest, AFurniturePieceTellsItsGraphsWhereItGoesWithThePieceFirst) {
    Entity& piece = WithGraph("Sofa");
    auto& furniture = piece.AddComponent<Kivo::HouseDesigner::Furniture>();
    piece.AddComponent<FurnitureGraphCustomEventProxy>();
    auto& area = Entity::Create("Rug").AddComponent<Kivo::HouseDesigner::FurnitureArea>();
    Ref<Kivo::HouseDesigner::FurnitureArea> areaRef(area);

    // The raises follow no real move; they only fix the order in which the names must appear. An
    // expected index below is the position of its raise here, counted from 0.
    furniture.WillMove.Raise(furniture);
    furniture.WillPlace.Raise(furniture, areaRef, engine::Vector3{1.0f, 2.0f, 0.0f});
    furniture.OnMove.Raise(furniture, areaRef);
    furniture.OnPlaced.Raise(furniture, areaRef);
    furniture.OnEnterEditMode.Raise();
    furniture.OnEditUITurnedOn.Raise();
    furniture.OnEditUITurnedOff.Raise();
    furniture.OnExitEditMode.Raise();

    EXPECT_EQ(RecordingGraph::Names(),
              (Strings{"Sofa:WillMove", "Sofa:WillPlace", "Sofa:OnMove", "Sofa:OnPlaced", "Sofa:OnEnterEditMode",
                       "Sofa:OnEditUITurnedOn", "Sofa:OnEditUITurnedOff", "Sofa:OnExitEditMode"}));
    const auto& heard = RecordingGraph::Heard();
    EXPECT_EQ(heard[0].arguments, std::vector{Of(&furniture)});
    // The piece comes first, then the area, then the position. OnMove and OnPlaced carry the first
    // two only.
    EXPECT_EQ(heard[1].arguments, (std::vector{Of(&furniture), Of(&area), Value(engine::Vector3{1.0f, 2.0f, 0.0f})}));
    EXPECT_EQ(heard[2].arguments, (std::vector{Of(&furniture), Of(&area)}));
    EXPECT_EQ(heard[3].arguments, (std::vector{Of(&furniture), Of(&area)}));
    // Entries 4 to 7 are the edit mode and edit UI events, which carry nothing, not even the
    // piece.
    for (size_t i = 4; i < heard.size(); ++i)
        EXPECT_TRUE(heard[i].arguments.empty());
}

TEST_F(EventContractTest, EveryEnabledEditModeProxyHearsTheDesignerAndADisabledOneDoesNot) {
    Entity& tv = WithGraph("TV");
    Entity& lamp = WithGraph("Lamp");
    Entity& listener = WithGraph("Listener");
    tv.AddComponent<HouseDesignerGraphCustomEventProxy>();
    auto& lampProxy = lamp.AddComponent<HouseDesignerGraphCustomEventProxy>();
    // The lamp's proxy now sends to the listener, so the lamp's own graph stays silent although
    // the proxy sits on the lamp.
    lampProxy.SetTo(Ref<Entity>(listener));

    // The event is static: no designer exists in this test, and the proxies hear it all the same.
    Designer::OnAnyEnterEditMode().Raise();
    // Only the lamp's proxy is switched off, so leaving edit mode reaches the TV alone: two
    // entries from entering and one from leaving make 3.
    lampProxy.SetEnabled(false);
    Designer::OnAnyExitEditMode().Raise();

    EXPECT_EQ(RecordingGraph::Names(),
              (Strings{"TV:OnEnterEditMode", "Listener:OnEnterEditMode", "TV:OnExitEditMode"}));
    // Now neither proxy is enabled, and a further raise must leave the count at 3.
    tv.GetComponent<HouseDesignerGraphCustomEventProxy>()->SetEnabled(false);
    Designer::OnAnyEnterEditMode().Raise();
    EXPECT_EQ(RecordingGraph::Heard().size(), 3u) << "without a proxy the raise does nothing";
}

TEST_F(EventContractTest, AToggleTellsItsGraphsItsNewValue) {
    Entity& entity = WithGraph("Panel");
    auto& toggle = entity.AddComponent<engine::Toggle>();
    entity.AddComponent<ToggleGraphCustomEventProxy>();
    // The toggle starts off, so this is the first change. The silent set to false sends nothing,
    // and the SetIsOn(false) after it finds the value already false and sends nothing either. The
    // last call is the second change, so both recorded values are true.
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    auto changes = RecordingGraph::Named("OnToggleValueChanged");
    // An ASSERT, because the lines below index both entries and would run past the end of a
    // shorter list.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].arguments, (std::vector{Of(&toggle), Value(true)}));
    EXPECT_EQ(changes[1].arguments, (std::vector{Of(&toggle), Value(true)}));
}

TEST_F(EventContractTest, DragAndTouchProxiesSendDirectSoAFailingGraphReachesTheSource) {
    Entity& handle = WithGraph("Handle");
    auto& drag = handle.AddComponent<QVCommon::QVDrag2D>();
    auto& receiver = handle.AddComponent<QVCommon::QVRaycastReceiver>();
    handle.AddComponent<QVDragGraphCustomEventProxy>();
    handle.AddComponent<QVRaycastReceiverGraphCustomEventProxy>();
    drag.OnDragStart.Raise(drag);
    drag.OnDragEnd.Raise(drag);
    QVCommon::QVTouch touch(3, engine::TouchPhase::Began, {40.0f, 60.0f}, {}, 0.0f, false, false);
    // The hit only points at the touch, so the touch must stay alive while the hit is in use.
    QVCommon::QVRaycastHit hit{&touch, {1.0f, 2.0f, 0.0f}, {}, Ref<QVCommon::QVRaycastReceiver>(receiver)};
    receiver.OnTouchAndRelease.Raise(hit);

    EXPECT_EQ(RecordingGraph::Names(), (Strings{"Handle:OnDragStart", "Handle:OnDragEnd", "Handle:OnTouchAndRelease"}));
    EXPECT_EQ(RecordingGraph::Heard()[0].arguments, std::vector{Of(&drag)});
    // The proxy unpacks the hit: first the receiver, then the touch's screen position as a
    // Vector2, then the world position as a Vector3.
    EXPECT_EQ(RecordingGraph::Heard()[2].arguments, (std::vector{Of(&receiver), Value(engine::Vector2{40.0f, 60.0f}),
                                                                 Value(engine::Vector3{1.0f, 2.0f, 0.0f})}));

    Entity& broken = WithGraph("Broken");
    auto& brokenDrag = broken.AddComponent<QVCommon::QVDrag2D>();
    broken.AddComponent<QVDragGraphCustomEventProxy>();
    // The graph on the entity named "Broken" throws, and the drag proxy does not catch it, so the
    // exception comes out of the drag's own Raise.
    EXPECT_THROW(brokenDrag.OnDragging.Raise(brokenDrag), std::runtime_error);
}

TEST_F(EventContractTest, ATappableTellsItsReceiverOfTouchesGuarded) {
    // The same kind of failing graph as in the drag test, but here the raises must return
    // normally. All four events are still recorded, as the graph notes each before it throws.
    Entity& bell = WithGraph("Broken");
    auto& receiver = bell.AddComponent<QVCommon::QVRaycastReceiver>();
    auto& tappable = bell.AddComponent<ObjectTappable>();
    bell.AddComponent<ObjectTappableGraphCustomEventProxy>();
    QVCommon::QVTouch touch(0, engine::TouchPhase::Moved, {10.0f, 20.0f}, {}, 0.0f, false, false);
    QVCommon::QVRaycastHit hit{&touch, {3.0f, 4.0f, 0.0f}, {}, Ref<QVCommon::QVRaycastReceiver>(receiver)};
    EXPECT_NO_THROW(tappable.OnTouchDown.Raise(hit));
    tappable.OnTouchDragging.Raise(hit);
    // This event carries the touch itself, where the other three carry a hit.
    tappable.OnTouchUp.Raise(touch);
    tappable.OnTouchAndRelease.Raise(hit);

    const auto& heard = RecordingGraph::Heard();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].name, "OnTouchDown");
    // The sizes are asserted before the slices below: with fewer arguments, begin() + 2 or begin()
    // + 3 would point past the end.
    ASSERT_EQ(heard[0].arguments.size(), 3u);
    ASSERT_EQ(heard[1].arguments.size(), 4u);
    EXPECT_EQ(std::vector(heard[0].arguments.begin(), heard[0].arguments.begin() + 2),
              (std::vector{Of(&tappable), Value(engine::Vector3{3.0f, 4.0f, 0.0f})}));
    // Dragging has one argument more than touching down: the screen position, in second place,
    // which moves the world position to third.
    EXPECT_EQ(
        std::vector(heard[1].arguments.begin(), heard[1].arguments.begin() + 3),
        (std::vector{Of(&tappable), Value(engine::Vector2{10.0f, 20.0f}), Value(engine::Vector3{3.0f, 4.0f, 0.0f})}));
    // The last argument is the hit itself, which a graph reads back whole.
    for (const Value& last : {heard[0].arguments.back(), heard[1].arguments.back()}) {
        const auto record = last.Get<QVCommon::QVRaycastHit>();
        // Compares addresses: the record given to the graph points at the very touch that was
        // raised, not at a copy of it.
        EXPECT_EQ(record.touch, &touch);
        EXPECT_EQ(record.worldPosition, (engine::Vector3{3.0f, 4.0f, 0.0f}));
        EXPECT_EQ(record.raycastReceiver.Get(), &receiver);
    }
    EXPECT_EQ(heard[2].name, "OnTouchUp");
    // Although the tappable was given a touch here and a hit for the release, the graph gets only
    // the tappable in both cases.
    EXPECT_EQ(heard[2].arguments, std::vector{Of(&tappable)});
    EXPECT_EQ(heard[3].name, "OnTouchAndRelease");
    EXPECT_EQ(heard[3].arguments, std::vector{Of(&tappable)});
}

TEST_F(EventContractTest, ASubTreeLoadedLateStillHearsThatTheSceneIsUp) {
    Entity& shelf = WithGraph("Shelf");
    auto& proxy = shelf.AddComponent<LocalSceneManagerGraphCustomEventProxy>();
    // No scene manager is created and no list is invoked, so the event can only come from this
    // call. That is the way for a proxy that joins after the scene's own announcement.
    proxy.PostInitializeAfterHierarchyInitialized();
    EXPECT_EQ(RecordingGraph::Names(), Strings{"Shelf:OnSceneInitialized"});
    EXPECT_TRUE(RecordingGraph::Heard()[0].arguments.empty());
}

/// Something else that waits for the scene, in the default group.
class SceneWaiter : public engine::Component {
public:
    static void Describe(engine::Type<SceneWaiter>&) {}
    // Writes into the same list as the recording graphs, so its turn can be compared directly with
    // that of the proxy's event.
    void OnReady() { RecordingGraph::Heard().push_back({Name(), "ready", {}}); }
};

TEST_F(EventContractTest, TheSceneProxyHearsTheSceneIsUpOnceAndAfterTheDefaultGroup) {
    Entity::Create("Root").AddComponent<LocalSceneManager>();
    Entity& shelf = WithGraph("Shelf");
    // The proxy registers before the waiter does, yet is expected after it. The order therefore
    // comes from the groups, not from who registered first.
    shelf.AddComponent<LocalSceneManagerGraphCustomEventProxy>().Initialize();
    SceneWaiter& waiter = Entity::Create("Waiter").AddComponent<SceneWaiter>();
    LocalSceneManager::StaticOnSceneInitializedAdd(&waiter, &SceneWaiter::OnReady);

    LocalSceneManager::StaticSceneInitializedList()->Invoke();
    // The second round calls the waiter again but not the proxy, whose registration is used up by
    // the first.
    LocalSceneManager::StaticSceneInitializedList()->Invoke();
    EXPECT_EQ(RecordingGraph::Names(), (Strings{"Waiter:ready", "Shelf:OnSceneInitialized", "Waiter:ready"}))
        << "the proxy goes last and only the first time";
}

TEST_F(EventContractTest, TheCameraTellsCollidersComingIntoViewAndLeavingIt) {
    Entity& controller = Entity::Create("Controller");
    // Inactive until the camera is assigned, so that the controller and the trigger become active
    // with MainCamera already set.
    controller.SetActive(false);
    Entity& cameraEntity = Entity::Create("Main");
    cameraEntity.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraEntity.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5.0f);
    auto& cameraController = controller.AddComponent<CameraController>();
    cameraController.MainCamera = Ref<engine::Camera>(camera);
    controller.AddComponent<CameraControllerGraphCustomEventTrigger>();
    controller.SetActive(true);

    Entity& tv = WithGraph("TV");
    tv.AddComponent<engine::BoxCollider2D>();
    Entity& lamp = WithGraph("Lamp");
    lamp.GetTransform().SetPosition({40.0f, 0.0f, 0.0f});
    lamp.AddComponent<engine::BoxCollider2D>();

    // Raised by hand: the camera itself stays still, and the event only prompts the trigger to
    // look again at what is in view. The TV at the origin is newly found, while the lamp at x 40
    // is outside.
    cameraController.OnCameraMoving.Raise(engine::Vector3{});
    EXPECT_EQ(RecordingGraph::Names(), Strings{"TV:OnMovedInCamera"});
    // The trigger remembers what was in view and reports differences only; the TV was there
    // before, so nothing is sent.
    cameraController.OnCameraMoving.Raise(engine::Vector3{});
    EXPECT_EQ(RecordingGraph::Heard().size(), 1u) << "a move that changes nothing raises nothing";

    // The colliders move instead of the camera, and both changes fall into one check. Arrivals are
    // reported before departures, so the lamp's event comes ahead of the TV's.
    lamp.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    tv.GetTransform().SetPosition({-40.0f, 0.0f, 0.0f});
    cameraController.OnCameraMoving.Raise(engine::Vector3{});
    EXPECT_EQ(RecordingGraph::Names(),
              (Strings{"TV:OnMovedInCamera", "Lamp:OnMovedInCamera", "TV:OnMovedOutOfCamera"}));
}

} // namespace
} // namespace QV::Brel::Core::VisualScripting::test

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::test::SceneWaiter)
