#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "items/frontplan/DraggableSortingLayerController.h"
#include "items/frontplan/ItemDraggableFrontPlan.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {
namespace {

/// Something dragged as the front plane sees it: it records the sorting it is given and ends its drag through the
/// front plane when asked to stop.
class Dragged : public engine::Component, public IDraggableSortingProxy, public ISortingProxy {
public:
    static void Describe(engine::Type<Dragged>&) {}
    ISortingProxy& SortingProxy() override { return *this; }
    engine::Entity& GetEntity() const override { return Component::GetEntity(); }
    void SetDragPlane(engine::Ref<QVCommon::QVPlane>) override {}
    void SetDragCamera(engine::Ref<engine::Camera>) override {}
    void StopDragging() override {
        ++stops;
        // Re-enters the plane while it may still be working through its release of dragged items,
        // so that release has to cope with its list changing under it.
        if (plane) plane->HandleDragEnd(*this);
    }
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override {
        layer = sortingLayerValue;
        order = sortingOrder;
    }
    int GetSortingOrderHeightInLayer() override { return 0; }
    int GetSortingLayerValue() override { return layer; }
    int GetOrderInLayer() override { return order; }

    ItemDraggableFrontPlan* plane = nullptr;
    // Both start at -1 because the lowest order handed out is 0, so an item that was never sorted
    // cannot pass for one at the bottom of the stack.
    int layer = -1;
    int order = -1;
    int stops = 0;
};

} // namespace
} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::Dragged)

namespace QV::Brel::Core {
namespace {

class FrontPlanTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Entity& planeEntity = engine::Entity::Create("FrontPlan");
        plane = &planeEntity.AddComponent<ItemDraggableFrontPlan>();
        plane->SetFrontPlanTransform(engine::Ref<engine::Transform>(planeEntity.GetTransform()));
        engine::Entity& room = engine::Entity::Create("Room");
        // The room stands away from the origin so that a reparent which lost the world position
        // would show: the items must still be at x 5 afterwards.
        room.GetTransform().SetPosition({5, 0, 0});
        for (const char* name : {"A", "B", "C"}) {
            engine::Entity& entity = engine::Entity::Create(name, &room);
            Dragged& dragged = entity.AddComponent<Dragged>();
            dragged.plane = plane;
            items.push_back(&dragged);
        }
    }
    void TearDown() override {
        engine::Runtime::Reset();
        // The controller is a singleton apart from the runtime's entities, so it is dropped by
        // hand to keep its state out of the next test.
        DraggableSortingLayerController::DestroySingleton();
    }
    static int Front() { return SortingAlgo::FrontPlanLayerValue(); }

    ItemDraggableFrontPlan* plane = nullptr;
    std::vector<Dragged*> items;
};

TEST(DraggableSortingLayerController, LevelsAreTwoStepsApartAndClampAtTheLastLevel) {
    struct Case {
        int level;
        int order;
    };
    // One level is worth 140, so level 228 gives 228 * 140 = 31920, the last one. Level 229 and
    // the largest int land there too, which means the clamp has to come before any multiplication
    // that could overflow. Negative levels fall to 0.
    for (Case c : {Case{0, 0}, Case{1, 140}, Case{2, 280}, Case{227, 31780}, Case{228, 31920}, Case{229, 31920},
                   Case{-3, 0}, Case{std::numeric_limits<int>::max(), 31920}})
        EXPECT_EQ(DraggableSortingLayerController::GetNonOverlappingOrderLevel(c.level) *
                      DraggableSortingLayerController::SortingOrderStep,
                  c.order)
            << "level " << c.level;
}

TEST_F(FrontPlanTest, PickedUpItemsStackOnTheFrontLayerAndTheRestCloseUpWhenOneIsLetGo) {
    std::vector<std::string> started;
    // The listener reads the order while the event is being raised, so the recorded text shows the
    // sorting as a subscriber would see it.
    plane->OnItemDragStart.Add(nullptr, [&](IDraggableSortingProxy& item) {
        started.push_back(item.GetEntity().Name() + " " + std::to_string(item.SortingProxy().GetOrderInLayer()));
    });
    for (Dragged* item : items)
        plane->HandleDragStart(*item);
    EXPECT_EQ(started, (std::vector<std::string>{"A 0", "B 140", "C 280"})) << "sorted before the event";
    for (Dragged* item : items) {
        EXPECT_EQ(item->layer, Front());
        EXPECT_EQ(item->GetTransform().Parent(), plane->FrontPlanTransform());
        EXPECT_EQ(item->GetTransform().Position(), engine::Vector3(5, 0, 0)) << "reparented in place";
    }

    // With the bottom item gone the others each move down one level: B from 140 to 0 and C from
    // 280 to 140.
    plane->HandleDragEnd(*items[0]);
    EXPECT_EQ(items[1]->order, 0);
    EXPECT_EQ(items[2]->order, 140);
    EXPECT_EQ(items[0]->order, 0) << "the released item keeps what it had until an area sorts it";
    EXPECT_EQ(items[0]->layer, Front());
    EXPECT_EQ(items[0]->GetTransform().Parent(), plane->FrontPlanTransform());
    ASSERT_EQ(plane->ItemDraggablesInUse().size(), 2u);
}

TEST_F(FrontPlanTest, ReleasingAllEndsEveryDragAndSkipsAnItemThatDiedInMidDrag) {
    for (Dragged* item : items)
        plane->HandleDragStart(*item);
    // The pointer in items[1] is not used after this, since the component goes with its entity.
    engine::Runtime::Destroy(items[1]->GetEntity());
    engine::Runtime::Frame(1.0 / 60.0);
    ASSERT_EQ(plane->ItemDraggablesInUse().size(), 3u) << "the dead entry stays until the next drag end";

    plane->ReleaseAllDraggedItemDraggables();
    EXPECT_EQ(items[0]->stops, 1);
    EXPECT_EQ(items[2]->stops, 1);
    EXPECT_TRUE(plane->ItemDraggablesInUse().empty());
}

} // namespace
} // namespace QV::Brel::Core
