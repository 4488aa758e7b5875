/*
 * Builds small scenes of 2 x 2 boxes and checks in what order casts report them, along with the
 * layer helpers beside the picking code. Box gives an entity a collider, a Target to look for and,
 * when wanted, a PickSorting that supplies its layer and order to the sort. The casts go through
 * SortedRaycaster or a SortedRaycasterContext, and Names turns the targets found into entity names
 * to compare. Log, layer names and masks are process-wide, so the fixture resets them around the
 * tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "framework/kernel/Lg.h"
#include "scene/rendering/LayerContext.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/Physics2DContext.h"
#include "scene/rendering/ProjectLayers.h"
#include "scene/rendering/SortedRaycaster.h"
#include "scene/rendering/SortedRaycasterContext.h"

namespace QV::Brel::Core {
namespace {

using engine::Entity;

/// A picking layer and order set by the test.
class PickSorting : public engine::Component, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<PickSorting>&) {}
    int GetSortingLayerValue() override { return layer; }
    int GetOrderInLayer() override { return order; }
    int layer = 0;
    int order = 0;
};

/// What the casts look for.
class Target : public engine::Component {
public:
    static void Describe(engine::Type<Target>&) {}
};

} // namespace
} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::PickSorting)
ENGINE_REGISTER(QV::Brel::Core::Target)

namespace QV::Brel::Core {
namespace {

class SortedPickingTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
    }
    void TearDown() override {
        // LayerMaskConstants holds masks worked out from the names, so it is destroyed along with
        // them; otherwise the next test could read masks built from this test's list.
        engine::Runtime::Reset();
        ProjectLayers::SetNames({});
        LayerMaskConstants::DestroySingleton();
    }
    // A 2 x 2 box centred at `at`, sorting at (layer, order) unless `sorted` is false.
    Entity& Box(const std::string& name, engine::Vector2 at, int layer, int order, bool sorted = true) {
        Entity& entity = Entity::Create(name);
        entity.GetTransform().SetPosition({at.x, at.y, 0.0f});
        // The box reaches one unit each way from its centre: at the origin it covers -1 to 1 on
        // both axes, so a cast at (0.5, 0.5) hits it and one at (9, 9) misses.
        entity.AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 2.0f});
        entity.AddComponent<Target>();
        if (sorted) {
            auto& sorting = entity.AddComponent<PickSorting>();
            sorting.layer = layer;
            sorting.order = order;
        }
        return entity;
    }
    static std::vector<std::string> Names(const std::vector<engine::Ref<Target>>& targets) {
        std::vector<std::string> names;
        for (const auto& target : targets)
            names.push_back(target->GetEntity().Name());
        return names;
    }
};

TEST_F(SortedPickingTest, TheFrontMostHitComesFirst) {
    // Layer outranks order: Front wins with layer 5 although its order is 0, and on layer 3 order
    // 60 goes before 50. Creation order would give another result.
    Box("Back", {0.0f, 0.0f}, 3, 50);
    Box("Front", {0.0f, 0.0f}, 5, 0);
    Box("Middle", {0.0f, 0.0f}, 3, 60);
    std::vector<engine::Ref<Target>> targets;
    std::vector<engine::ColliderHit2D> hits;
    ASSERT_TRUE(SortedRaycaster::RaycastForwardSorted<Target>({0.5f, 0.5f}, -1, &targets, &hits));
    EXPECT_EQ(Names(targets), (std::vector<std::string>{"Front", "Middle", "Back"}));
    EXPECT_EQ(hits.size(), 3u);
    // Without lists it still answers whether anything was hit.
    EXPECT_TRUE(SortedRaycaster::RaycastForwardSorted<Target>({0.5f, 0.5f}, -1));
    EXPECT_FALSE(SortedRaycaster::RaycastForwardSorted<Target>({9.0f, 9.0f}, -1, &targets, &hits));
    EXPECT_TRUE(targets.empty());
    EXPECT_TRUE(hits.empty());
}

TEST_F(SortedPickingTest, LevelHitsGoLowerPointFirstThenNearerTheirObject) {
    Entity& high = Box("High", {0.0f, 0.0f}, 1, 0);
    Entity& low = Box("Low", {0.0f, 0.0f}, 1, 0);
    auto hit = [](Entity& entity, engine::Vector2 point) {
        engine::ColliderHit2D h;
        h.collider = entity.GetComponent<engine::Collider2D>();
        h.point = point;
        return h;
    };
    SortingAlgo::RaycastHitComparer comparer;
    // A positive answer puts the first argument later. Height decides first, 2 against 1. At equal
    // height the distance to the object's own position does: 0.1 beside the centre beats 0.5,
    // while 0.5 and -0.5 are equally far and give 0.
    EXPECT_EQ(comparer.Compare(hit(high, {0.0f, 2.0f}), hit(low, {0.0f, 1.0f})), 1);
    EXPECT_EQ(comparer.Compare(hit(low, {0.0f, 1.0f}), hit(high, {0.0f, 2.0f})), -1);
    EXPECT_EQ(comparer.Compare(hit(high, {0.1f, 1.0f}), hit(low, {0.5f, 1.0f})), -1);
    EXPECT_EQ(comparer.Compare(hit(high, {0.5f, 1.0f}), hit(low, {-0.5f, 1.0f})), 0);

    SortingAlgo::ColliderComparer colliders;
    low.GetComponent<PickSorting>()->order = 4;
    EXPECT_EQ(
        colliders.Compare(high.GetComponent<engine::Collider2D>().Get(), low.GetComponent<engine::Collider2D>().Get()),
        1);
}

TEST_F(SortedPickingTest, HitsWithoutASortingProxyAreWarnedAboutAndTheSortStillEnds) {
    // Ten of the forty boxes, i = 0, 4, 8 and so on to 36, get no PickSorting. Box 5 gets layer 2
    // and order 35 % 11 = 2. Mixing boxes with and without a sort key could upset a comparison
    // sort, so the count below checks that none is lost.
    for (int i = 0; i < 40; ++i)
        Box("Box" + std::to_string(i), {0.0f, 0.0f}, i % 3, (i * 7) % 11, i % 4 != 0);
    std::vector<engine::Ref<Target>> targets;
    ASSERT_TRUE(SortedRaycaster::RaycastForwardSorted<Target>({0.2f, 0.3f}, -1, &targets));
    EXPECT_EQ(targets.size(), 40u);
    auto entries = JX::FromBrel::Utils::Lg::Instance().AllLogEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().find("doesn't implement IQVRaycastReceiverSortingProxy."), std::string::npos);

    // Two points under one box report it twice.
    std::vector<engine::Vector2> points = {{0.2f, 0.3f}, {-0.2f, -0.3f}};
    // The list comes in with 40 targets. Ending at 80 and not 120 shows that the cast replaces its
    // content before adding two hits a box.
    ASSERT_TRUE(SortedRaycaster::RaycastForwardSorted<Target>(std::span<const engine::Vector2>(points), -1, &targets));
    EXPECT_EQ(targets.size(), 80u);
}

TEST_F(SortedPickingTest, DownwardCastsFindWhatLiesBelowInTheEnginesOrder) {
    // From (0, 0) downwards the ray meets the table's top edge at -2, then the floor's at -5.
    // Nothing lies above the start, so the upward cast fails.
    Box("Table", {0.0f, -3.0f}, 0, 0);
    Box("Floor", {0.0f, -6.0f}, 0, 0);
    std::vector<engine::Ref<Target>> targets;
    ASSERT_TRUE(SortedRaycaster::RaycastDownUnsorted<Target>({0.0f, 0.0f}, -1, &targets));
    EXPECT_EQ(Names(targets), (std::vector<std::string>{"Table", "Floor"}));
    EXPECT_FALSE(SortedRaycaster::RaycastUpUnsorted<Target>({0.0f, 0.0f}, -1, &targets));
}

TEST_F(SortedPickingTest, AGraphsContextCastsAtItsPointIntoItsResults) {
    Box("Back", {4.0f, 0.0f}, 1, 0);
    Box("Front", {4.0f, 0.0f}, 2, 0);
    Entity& marker = Entity::Create("Marker");
    marker.GetTransform().SetPosition({4.5f, 0.5f, 0.0f});
    auto& context = Entity::Create("Picker").AddComponent<SortedRaycasterContext>();
    context.SetRaycastPoint(&marker.GetTransform());
    ASSERT_TRUE(context.Raycast());
    ASSERT_EQ(context.Results.size(), 2u);
    EXPECT_EQ(context.Results[0]->GetEntity().Name(), "Front");
    context.Clear();
    EXPECT_TRUE(context.Results.empty());
    EXPECT_TRUE(context.ResultHits.empty());
}

TEST_F(SortedPickingTest, TheSharedColliderBufferClearsAtMostItsSize) {
    Entity& box = Box("Box", {0.0f, 0.0f}, 0, 0);
    auto& buffer = Physics2DContext::Collider2DArray();
    // Each slot starts filled, so an emptied one can be told from one left alone. A count of -1
    // clears nothing, 3 clears slots 0 to 2, and 100 is cut down to the buffer's size.
    buffer.fill(box.GetComponent<engine::Collider2D>());
    Physics2DContext::ResetCollider2DArray(-1);
    EXPECT_TRUE(buffer[0]);
    Physics2DContext::ResetCollider2DArray(3);
    EXPECT_FALSE(buffer[2]);
    EXPECT_TRUE(buffer[3]);
    Physics2DContext::ResetCollider2DArray(100);
    EXPECT_FALSE(buffer[63]);
}

TEST_F(SortedPickingTest, LayerMasksFollowTheProjectsLayerNames) {
    ProjectLayers::SetNames({"Default", "UI", "Area", "OverUIWorld", "Event"});
    LayerMaskConstants::DestroySingleton();
    const LayerMaskConstants& masks = LayerMaskConstants::Instance();
    // A layer's number is its place in the name list, and its mask is 1 shifted by that number. No
    // photo layer is listed, so its number is -1 and its mask 0. NotClickableMask joins layers 2,
    // 3 and 4: 4 + 8 + 16 = 28.
    EXPECT_EQ(masks.PhotoLayer, -1);
    EXPECT_EQ(masks.PhotoLayerMask, 0);
    EXPECT_EQ(masks.AreaLayer, 2);
    EXPECT_EQ(masks.AreaMask, 1 << 2);
    EXPECT_EQ(masks.NotClickableMask, (1 << 2) | (1 << 3) | (1 << 4));
    EXPECT_EQ(masks.MainCameraCullingMaskWithOverUIWorldLayer, ~(1 << 1));
    EXPECT_EQ(masks.MainCameraCullingMaskWithoutOverUIWorldLayer, ~((1 << 1) | (1 << 3)));
    EXPECT_EQ(masks.OverUIWorldCullingMask, 1 << 3);
    EXPECT_EQ(masks.AllMask, -1);

    // The UI layer at 0 is still drawn by the main camera.
    ProjectLayers::SetNames({"UI", "Default"});
    LayerMaskConstants::DestroySingleton();
    EXPECT_EQ(LayerMaskConstants::Instance().MainCameraCullingMaskWithOverUIWorldLayer, -1);
}

TEST_F(SortedPickingTest, NestedLayerMovesAreUndoneInReverseOrder) {
    Entity& sofa = Entity::Create("Sofa");
    Entity& cushion = Entity::Create("Cushion", &sofa);
    Entity& tag = Entity::Create("Tag", &sofa);
    Entity& thread = Entity::Create("Thread", &tag);
    sofa.SetLayer(1);
    cushion.SetLayer(2);
    tag.SetLayer(3);
    thread.SetLayer(4);

    // Of the two callbacks below, the first decides whether an entity is moved, the second whether
    // the walk enters it at all. Refusing the tag in the second therefore keeps the thread at 4 as
    // well.
    LayerContext context;
    // The tag and all below it stay out; the cushion is walked but not moved.
    context.RecordAndSetLayer(
        sofa, 10, [&](Entity& e) { return &e != &cushion; }, [&](Entity& e) { return &e != &tag; });
    EXPECT_EQ(sofa.Layer(), 10);
    EXPECT_EQ(cushion.Layer(), 2);
    EXPECT_EQ(tag.Layer(), 3);
    EXPECT_EQ(thread.Layer(), 4);

    context.RecordAndSetLayer(sofa, 20);
    EXPECT_EQ(thread.Layer(), 20);
    // Records stack up: the first restore takes back the move to 20 and leaves the state after the
    // move to 10, the second brings the sofa back to 1. The other way round, the sofa would end at
    // 10.
    context.RestoreAndClear(sofa);
    EXPECT_EQ(sofa.Layer(), 10);
    EXPECT_EQ(thread.Layer(), 4);
    context.RestoreAndClear(sofa);
    EXPECT_EQ(sofa.Layer(), 1);
    EXPECT_FALSE(context.HasRecordFor(sofa));

    LayerContext::StaticRestoreLayer(nullptr);
    auto entries = JX::FromBrel::Utils::Lg::Instance().AllLogEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().find("Not a record object"), std::string::npos);
}

} // namespace
} // namespace QV::Brel::Core
