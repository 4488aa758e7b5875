/*
 * Places objects on the floor of a loaded camera scene and checks the sorting layer and order
 * handed to their proxy. The proxy starts at -1 for both values, so a call that leaves it alone
 * can be told from one that sets it.
 */
#include "scene/rendering/ObjectSorter.h"
#include "scene/camera/CameraFixture.h"
#include "scene/rendering/ISortingProxy.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core::test {
namespace {

/// Writes down what it is told.
struct RecordingProxy : ISortingProxy {
    int GetSortingLayerValue() override { return layer; }
    int GetOrderInLayer() override { return order; }
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override {
        layer = sortingLayerValue;
        order = sortingOrder;
    }
    int GetSortingOrderHeightInLayer() override { return 0; }
    int layer = -1;
    int order = -1;
};

class ObjectSorterTest : public CameraFixture {};

TEST_F(ObjectSorterTest, AnObjectOnTheFloorTakesTheRangeLayerAndOrderOfItsDepthThere) {
    LoadScene();
    // The fixture's floor runs from y -5 (near) to 5 (far).
    struct Case {
        float y;
        const char* layer;
        int order;
    };
    // The floor is 10 units deep, so y 4 lies at (4 + 5) / 10 = 0.9 of its depth, y 0 at 0.5 and y
    // -5 at 0. Nearer objects get a higher range layer.
    for (Case c : {Case{4.0f, "Range_00", 15960}, Case{0.0f, "Range_02", 15960}, Case{-5.0f, "Range_04", 31990}}) {
        RecordingProxy proxy;
        ObjectSorter::SortInArea(proxy, {3.0f, c.y});
        EXPECT_EQ(proxy.layer, SortingAlgo::NameToValue(c.layer)) << c.y;
        EXPECT_EQ(proxy.order, c.order) << c.y;
    }
}

TEST_F(ObjectSorterTest, WithoutASceneCameraTheObjectKeepsItsSorting) {
    RecordingProxy proxy;
    // LoadScene is not called here, so there is no camera to give a depth and the setter must not
    // run.
    ObjectSorter::SortInArea(proxy, {0, 0});
    EXPECT_EQ(proxy.layer, -1);
    EXPECT_EQ(proxy.order, -1);
}

} // namespace
} // namespace QV::Brel::Core::test
