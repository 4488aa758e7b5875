#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "items/draggable/ItemDraggable.h"
#include "items/proxies/Drag2DProxy.h"
#include "items/proxies/DragInputSortingProxy.h"
#include "scene/rendering/SortedRaycaster.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core {
namespace {

/// A sorting answer set by the test, which records what it is told.
class FixedSorting : public engine::Component, public ISortingProxy {
public:
    static void Describe(engine::Type<FixedSorting>&) {}
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override {
        layer = sortingLayerValue;
        order = sortingOrder;
    }
    int GetSortingOrderHeightInLayer() override { return 7; }
    int GetSortingLayerValue() override { return layer; }
    int GetOrderInLayer() override { return order; }
    // The three answers, 3, 40 and 7, differ from each other and from 0, so a mixed-up call or the
    // fallback for a missing proxy would be noticed.
    int layer = 3;
    int order = 40;
};

} // namespace
} // namespace QV::Brel::Core

// Registration needs the global namespace, so the namespaces are closed above and opened again
// below.
ENGINE_REGISTER(QV::Brel::Core::FixedSorting)

namespace QV::Brel::Core {
namespace {

class DragProxyTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        // Clears whatever an earlier test left mounted, so that template names resolve in the
        // fixture content alone.
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/items/content");
        engine::InstallContentLayer();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    static void Frame() { engine::Runtime::Frame(1.0 / 60.0); }
    // Works only after SetUp has mounted the content. The template brings the drag component
    // along, so a handle can be dragged at once, but it has no target until a test sets one.
    static Drag2DProxy& MakeHandle() {
        engine::Entity& made = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/Handle"));
        return *made.GetComponent<Drag2DProxy>();
    }
};

TEST_F(DragProxyTest, AnIdleHandleFollowsItsTargetAndADraggedOneLeadsIt) {
    Drag2DProxy& handle = MakeHandle();
    engine::Entity& target = engine::Entity::Create("Target");
    handle.SetMoveTransform(engine::Ref<engine::Transform>(target.GetTransform()));
    target.GetTransform().SetPosition({2, 1, 0});
    target.GetTransform().SetEulerAngles({0, 0, 30});
    Frame();
    EXPECT_EQ(handle.GetTransform().Position(), engine::Vector3(2, 1, 0));
    EXPECT_NEAR(handle.GetTransform().EulerAngles().z, 30.0f, 1e-3f);

    // From here the roles change: the handle's position drives the target and is no longer read
    // from it.
    handle.Drag2D()->OnDragStart.Raise(*handle.Drag2D());
    EXPECT_FALSE(handle.IsFollowing());
    handle.GetTransform().SetPosition({-1, -1, 0});
    // No frame runs between this event and the check, which shows that the target is moved inside
    // the event itself.
    handle.Drag2D()->OnDragging.Raise(*handle.Drag2D());
    EXPECT_EQ(target.GetTransform().Position(), engine::Vector3(-1, -1, 0)) << "the target follows in the same update";
    // Moves the target behind the handle's back. A handle still following would jump to (4, 4) in
    // the next frame.
    target.GetTransform().SetPosition({4, 4, 0});
    Frame();
    EXPECT_EQ(handle.GetTransform().Position(), engine::Vector3(-1, -1, 0)) << "no following while dragged";

    handle.Drag2D()->OnDragEnd.Raise(*handle.Drag2D());
    // After the drag the handle goes to the target at (4, 4); the target is not pulled back to the
    // handle at (-1, -1).
    Frame();
    EXPECT_EQ(handle.GetTransform().Position(), engine::Vector3(4, 4, 0));
}

TEST_F(DragProxyTest, AnItemWithAHandleIsDraggedThroughTheHandlesDrag) {
    engine::Entity& made = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/HandledCake"));
    ItemDraggable& item = *made.GetComponent<ItemDraggable>();
    Drag2DProxy& handle = *made.GetComponentInChildren<Drag2DProxy>();
    // The item uses the very same drag object as its handle, so events raised on the handle's drag
    // reach the item with no forwarding in between.
    ASSERT_EQ(item.Drag2D(), handle.Drag2D());
    int starts = 0;
    item.OnItemDragStart.Add(nullptr, [&](ItemDraggable&) { ++starts; });
    handle.Drag2D()->OnDragStart.Raise(*handle.Drag2D());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(item.IsDragging());
    EXPECT_NEAR(item.GetTransform().EulerAngles().z, 10.0f, 1e-3f) << "its drag preset, read from its template";
    handle.Drag2D()->OnDragEnd.Raise(*handle.Drag2D());
    EXPECT_FALSE(item.IsDragging());
}

TEST_F(DragProxyTest, AHandleWithoutATargetMovesAloneAndATouchOnItNeverPansTheCamera) {
    Drag2DProxy& handle = MakeHandle();
    handle.GetTransform().SetPosition({1, 2, 0});
    std::vector<engine::Ref<ICameraBlocker>> blockers;
    // The ray is cast at the handle's own position, so the blocker it finds is the handle.
    EXPECT_TRUE(SortedRaycaster::RaycastForwardUnsorted<ICameraBlocker>({1, 2}, -1, &blockers));
    // With no target set, a dragging event has nothing to move and must leave the handle where it
    // is.
    handle.Drag2D()->OnDragging.Raise(*handle.Drag2D());
    Frame();
    EXPECT_EQ(handle.GetTransform().Position(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(handle.GetSortingLayerValue(), 0) << "no sorting proxy either";
}

TEST_F(DragProxyTest, SortingIsForwardedToTheObjectStoodFor) {
    engine::Entity& object = engine::Entity::Create("Object");
    FixedSorting& sorting = object.AddComponent<FixedSorting>();
    Drag2DProxy& handle = MakeHandle();
    // The proxy is handed over as a plain component, and the handle has to find the sorting
    // interface on it.
    handle.SetSortingProxy(engine::Ref<engine::Component>(sorting));
    EXPECT_EQ(handle.GetSortingLayerValue(), 3);
    EXPECT_EQ(handle.GetOrderInLayer(), 40);
    EXPECT_EQ(handle.GetSortingOrderHeightInLayer(), 7);
    handle.SetSortingLayerValueAndOrder(5, 70);
    EXPECT_EQ(sorting.layer, 5);
    EXPECT_EQ(sorting.order, 70);

    engine::Entity& collider = engine::Entity::Create("Collider");
    auto& input = collider.AddComponent<DragInputSortingProxy>();
    // A transform does not answer sorting questions itself, so the proxy must search the entity it
    // belongs to. The 70 expected below was written through the handle above.
    input._proxyObject = engine::Ref<engine::Component>(object.GetTransform());
    EXPECT_EQ(input.GetOrderInLayer(), 70) << "found on the proxy object's entity";
}

TEST_F(DragProxyTest, AnInputProxyWithNothingToStandForAnswersZeroAndIgnoresRequests) {
    engine::Entity& collider = engine::Entity::Create("Collider");
    auto& input = collider.AddComponent<DragInputSortingProxy>();
    // This entity has a transform and nothing that sorts, so the search comes back empty.
    input._proxyObject = engine::Ref<engine::Component>(engine::Entity::Create("Bare").GetTransform());
    // The request must be dropped, not remembered: the answers below stay 0 instead of turning
    // into 5 and 70.
    input.SetSortingLayerValueAndOrder(5, 70);
    EXPECT_EQ(input.GetSortingLayerValue(), 0);
    EXPECT_EQ(input.GetOrderInLayer(), 0);
    EXPECT_EQ(input.GetSortingOrderHeightInLayer(), 0);
}

} // namespace
} // namespace QV::Brel::Core
