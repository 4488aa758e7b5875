/*
 * Covers three ways in which an object gets its sorting layer and order. An algorithm collects
 * proxies with their heights or times of addition and writes spaced orders to them when asked to
 * update. Links, settings and blockers instead read the sorting of another object when queried and
 * may add an offset. The calculator needs no objects at all and turns a floor depth straight into
 * a layer and an order. The entity tests share a fixture with a shelf placed away from the origin,
 * so that local and world heights differ.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "framework/kernel/Lg.h"
#include "scene/rendering/ISortingProxy.h"
#include "scene/rendering/ItemPlaceBlocker.h"
#include "scene/rendering/ObjectSortingByPositionAlgo.h"
#include "scene/rendering/ObjectSortingLink.h"
#include "scene/rendering/SortedRendererCalculator.h"
#include "scene/rendering/SortingSetting.h"

namespace QV::Brel::Core {
namespace {

using engine::Entity;
using engine::SortingLayer;
using Algo = Rendering::ObjectSortingByPositionAlgo;

/// Remembers the last layer and order it was given.
struct RecordingProxy : ISortingProxy {
    void SetSortingLayerValueAndOrder(int layer, int order) override {
        Layer = layer;
        Order = order;
        // The count shows whether an update reached the proxy even when it wrote the same values
        // again.
        ++Calls;
    }
    int GetSortingOrderHeightInLayer() override { return 0; }
    int GetSortingLayerValue() override { return Layer; }
    int GetOrderInLayer() override { return Order; }
    int Layer = -1;
    int Order = -1;
    int Calls = 0;
};

/// A fixed layer and order for picking, on an entity.
class FixedSorting : public engine::Component, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<FixedSorting>&) {}
    int GetSortingLayerValue() override { return layer; }
    int GetOrderInLayer() override { return order; }
    int layer = 0;
    int order = 0;
};

} // namespace
} // namespace QV::Brel::Core

// The type sits in an unnamed namespace, yet this name finds it because such members are visible
// in the enclosing namespace within one translation unit. It has to be registered before the tests
// add it to an entity.
ENGINE_REGISTER(QV::Brel::Core::FixedSorting)

namespace QV::Brel::Core {
namespace {

class PositionSortingTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        area = &Entity::Create("Shelf");
        area->GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
    }
    void TearDown() override { engine::Runtime::Reset(); }
    // World position at a local height in the shelf.
    engine::Vector2 At(float localY) { return {2.0f, 1.0f + localY}; }

    Entity* area = nullptr;
    RecordingProxy first, second, third;
};

TEST_F(PositionSortingTest, TheHighestDrawsBehindAndEqualHeightsKeepTheirOrderOfAddition) {
    Algo byHeight(Algo::SortType::ByAxisY);
    Algo byTime(Algo::SortType::ByAddedTime);
    // Both algorithms write to the same three proxies, so each one's results must be read before
    // the other updates.
    for (Algo* algo : {&byHeight, &byTime}) {
        algo->AddOrUpdate(area->GetTransform(), &first, At(0.3f));
        algo->AddOrUpdate(area->GetTransform(), &second, At(0.1f));
        algo->AddOrUpdate(area->GetTransform(), &third, At(0.3f));
    }
    // Entries stay in order of addition, and keys are local heights times 1000.
    EXPECT_EQ(byHeight.Entries()[0].YPos, 300.0f);
    EXPECT_EQ(byHeight.Entries()[1].YPos, 100.0f);

    // Orders start at the given base and rise by 70. First and third tie at 300, so the earlier
    // one gets 100 and the other 170; second, at 100, is lowest and gets 240, in front.
    byHeight.UpdateSortingLayers(3, 100);
    EXPECT_EQ(first.Order, 100);
    EXPECT_EQ(third.Order, 170);
    EXPECT_EQ(second.Order, 240);
    EXPECT_EQ(second.Layer, 3);

    // By time the heights play no part, and the order of addition alone decides.
    byTime.UpdateSortingLayers(4, 100);
    EXPECT_EQ(first.Order, 100);
    EXPECT_EQ(second.Order, 170);
    EXPECT_EQ(third.Order, 240);

    // Moved below the others, the first keeps its stamp and goes to the front.
    byHeight.AddOrUpdate(area->GetTransform(), &first, At(0.0f));
    // Third remains at 300 and first is now at 0, so after this removal they take 0 and 70, with
    // no slot left for second.
    byHeight.Remove(&second);
    byHeight.UpdateSortingLayers(3, 0);
    EXPECT_EQ(third.Order, 0);
    EXPECT_EQ(first.Order, 70);

    byHeight.Reset();
    // A cleared algorithm holds no proxies, so the update that follows must leave the call count
    // as it is.
    int calls = first.Calls + third.Calls;
    byHeight.UpdateSortingLayers(3, 0);
    EXPECT_EQ(first.Calls + third.Calls, calls);
}

TEST_F(PositionSortingTest, HeightKeysRoundHalvesToEven) {
    // At the origin the world height is the local height, so no subtraction disturbs the exact
    // halves.
    Entity& origin = Entity::Create("Origin");
    struct Case {
        float localY;
        float key;
    };
    // 0.0125 scales to 12.5 and goes down to 12, while 0.0135 scales to 13.5 and goes up to 14.
    // Rounding halves away from zero would give 13 and -13 for the first and third cases.
    for (Case c : {Case{0.0125f, 12.0f}, Case{0.0135f, 14.0f}, Case{-0.0125f, -12.0f}, Case{0.2f, 200.0f}}) {
        Algo algo(Algo::SortType::ByAxisY);
        algo.AddOrUpdate(origin.GetTransform(), &first, {0.0f, c.localY});
        EXPECT_EQ(algo.Entries()[0].YPos, c.key) << c.localY;
    }
}

TEST_F(PositionSortingTest, LinksAndSettingsBorrowTheirSortingPlusAnOffset) {
    Entity& owner = Entity::Create("Table");
    auto& fixed = owner.AddComponent<FixedSorting>();
    fixed.layer = 4;
    fixed.order = 30;
    Entity& spriteHolder = Entity::Create("Leg");
    auto& renderer = spriteHolder.AddComponent<engine::SpriteRenderer>();
    renderer.SetLayer(SortingLayer::Dock);
    renderer.SetOrder(12);

    Entity& linked = Entity::Create("Collider");
    auto& link = linked.AddComponent<ObjectSortingLink>();
    link.SetSortingOrderOffset(2);
    link.sortingLinkType = ObjectSortingLinkType::Custom;
    link.sortingOrder = 3;
    EXPECT_EQ(link.GetSortingLayerValue(), static_cast<int>(SortingLayer::Default));
    // A custom link adds its offset to its own order: 3 + 2 = 5.
    EXPECT_EQ(link.GetOrderInLayer(), 5);

    link.sortingLinkType = ObjectSortingLinkType::SortingProxy;
    // The link is given an entity, and the proxy is found among its components: 30 + 2 = 32.
    link.SortingProxyObject = &owner;
    EXPECT_EQ(link.GetSortingLayerValue(), 4);
    EXPECT_EQ(link.GetOrderInLayer(), 32);

    link.sortingLinkType = ObjectSortingLinkType::SortingRenderer;
    link.linkedSortingRenderer = &renderer;
    EXPECT_EQ(link.GetSortingLayerValue(), static_cast<int>(SortingLayer::Dock));
    EXPECT_EQ(link.GetOrderInLayer(), 14);
    auto& group = spriteHolder.AddComponent<engine::SortingGroup>();
    group.SetOrder(50);
    // With both targets set, the group wins over the renderer: 50 + 2 = 52 instead of 12 + 2 = 14.
    link.linkedSortingGroup = &group;
    EXPECT_EQ(link.GetOrderInLayer(), 52);

    SortingSetting setting;
    setting._sortingOrderOffset = 1;
    setting._sortingRenderer = &renderer;
    EXPECT_EQ(setting.GetSortingLayerValue(), static_cast<int>(SortingLayer::Dock));
    // The renderer's entity now also has a group with order 50, but the setting reads the renderer
    // it was given: 12 + 1 = 13.
    EXPECT_EQ(setting.GetOrderInLayer(), 13);
    setting._sortingType = SortingType::SortingProxy;
    setting._sortingProxyObject = &owner;
    EXPECT_EQ(setting.GetOrderInLayer(), 31);
    // Cleaning keeps just the reference that the chosen type uses, so the type must be set before
    // this call.
    setting.CleanRedundantData();
    EXPECT_FALSE(setting._sortingRenderer);
    EXPECT_TRUE(setting._sortingProxyObject);
}

TEST_F(PositionSortingTest, LinksWithoutATargetAnswerZero) {
    Entity& linked = Entity::Create("Collider");
    auto& link = linked.AddComponent<ObjectSortingLink>();
    link.SetSortingOrderOffset(2);
    EXPECT_EQ(link.GetSortingLayerValue(), 0);
    // Without a target the base order counts as 0 and the offset still applies, giving 2.
    EXPECT_EQ(link.GetOrderInLayer(), 2);
    link.sortingLinkType = ObjectSortingLinkType::SortingRenderer;
    EXPECT_EQ(link.GetSortingLayerValue(), 0);

    // Validation refuses a linked object that cannot answer.
    link.sortingLinkType = ObjectSortingLinkType::SortingProxy;
    link.SortingProxyObject = &Entity::Create("Plain");
    link.OnValidate();
    EXPECT_FALSE(link.SortingProxyObject);

    SortingSetting setting;
    setting._sortingOrderOffset = 4;
    EXPECT_EQ(setting.GetSortingLayerValue(), 0);
    EXPECT_EQ(setting.GetOrderInLayer(), 4);

    auto& blocker = linked.AddComponent<ItemPlaceBlocker>();
    blocker.SetOrderInLayerOffset(9);
    EXPECT_EQ(blocker.GetSortingLayerValue(), 0);
    // Unlike a link or a setting, a blocker without a target drops its offset of 9 and answers 0.
    // It also logs the missing object, and that message must be the newest entry.
    EXPECT_EQ(blocker.GetOrderInLayer(), 0);
    auto entries = JX::FromBrel::Utils::Lg::Instance().AllLogEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().find("SortingProxyObject is not assigned"), std::string::npos);
}

TEST(FloorDepthSorting, NearerFloorPositionsDrawFurtherInFront) {
    struct Case {
        float y;
        SortingLayer layer;
        int order;
    };
    // Within a layer the order falls as y grows: 0.81, 0.9 and 0.99 give 30380, 15960 and 1540.
    // Orders start over in each layer, so 0.5 repeats the 15960 of 0.9 in a layer further forward.
    // Depths outside 0 to 1 stay in the end layers, and -0.1 answers exactly as 0 does.
    for (Case c : {Case{0.9f, SortingLayer::Range_00, 15960}, Case{0.99f, SortingLayer::Range_00, 1540},
                   Case{0.81f, SortingLayer::Range_00, 30380}, Case{0.5f, SortingLayer::Range_02, 15960},
                   Case{0.0f, SortingLayer::Range_04, 31990}, Case{1.1f, SortingLayer::Range_00, 15960},
                   Case{-0.1f, SortingLayer::Range_04, 31990}}) {
        SortedRendererCoordinates at = SortedRendererCalculator::GetSortingCoordinatesInLocation({7.0f, c.y});
        EXPECT_EQ(at.SortingLayerValue, static_cast<int>(c.layer)) << c.y;
        EXPECT_EQ(at.SortingOrder, c.order) << c.y;
    }
    // Inputs that are not finite still get a usable answer: NaN gives order 0 and positive
    // infinity falls in the farthest layer.
    EXPECT_EQ(SortedRendererCalculator::GetSortingOrder(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SortedRendererCalculator::GetSortingLayerValue(std::numeric_limits<float>::infinity()),
              static_cast<int>(SortingLayer::Range_00));
}

} // namespace
} // namespace QV::Brel::Core
