/*
 * Checks where a drop point ends up when a piece of furniture covers the area it was dropped on.
 * Area and Piece build a small physics scene from box colliders with sorting orders, then
 * AdjustToAvoidFurnitureCollider gets the target area and the point. The point stays if the area
 * sorts in front, if the piece is a decoration, or if no edge has an area to land on; otherwise it
 * moves just outside the nearest usable edge. The collider array in Physics2DContext is shared, so
 * tests also check that a call leaves it empty.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"
#include "framework/kernel/Lg.h"
#include "house_designer/items/ItemDraggablePositionAdjustment.h"
#include "house_designer/placement/FurnitureColliderBase.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/Physics2DContext.h"

namespace QV::Brel::Kivo::HouseDesigner {
namespace {

/// The order a furniture collider sorts at, as its piece's renderers would give it.
class FurnitureOrder : public engine::Component, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<FurnitureOrder>&) {}
    // The layer is the same for every piece, so only the order within it can decide what lies in
    // front.
    int GetSortingLayerValue() override { return 0; }
    int GetOrderInLayer() override { return order; }
    int order = 0;
};

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureOrder)

namespace QV::Brel::Kivo::HouseDesigner {
namespace {

using engine::Vector2;
using Layers = Core::LayerMaskConstants;

/// A room in world units: a 4 x 4 piece centred at the origin (its box runs from -2 to 2 on both axes) and attach
/// areas laid where a case needs them.
class ItemDraggablePositionAdjustmentTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        engine::SceneManager::Create("Home", engine::LoadMode::Single);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // The box is centred on the given point: centre (0, -1.5) with size (6, 1) covers x from -3 to
    // 3 and y from -2 to -1. The returned area can be passed on as the drop target.
    Core::ActionAreaAttach& Area(Vector2 centre, Vector2 size, int order) {
        engine::Entity& entity = engine::Entity::Create("Area");
        entity.SetLayer(Layers::Instance().AreaLayer);
        entity.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
        entity.AddComponent<engine::BoxCollider2D>().SetSize(size);
        Core::ActionAreaAttach& area = entity.AddComponent<Core::ActionAreaAttach>();
        area.ownAbsoluteSortingSettings.sortingOrder = order;
        return area;
    }
    void Piece(FurniturePlacement placement, int order) {
        engine::Entity& entity = engine::Entity::Create("Piece");
        entity.AddComponent<engine::BoxCollider2D>().SetSize({4.0f, 4.0f});
        entity.AddComponent<FurnitureColliderBase>().Configure(placement);
        entity.AddComponent<FurnitureOrder>().order = order;
    }
    // A single collider left in the shared array makes this false.
    static bool BufferIsEmpty() {
        for (const auto& collider : Core::Physics2DContext::Collider2DArray())
            if (collider) return false;
        return true;
    }
};

TEST_F(ItemDraggablePositionAdjustmentTest, AnAreaInFrontOfTheFurnitureKeepsThePoint) {
    // The point lies inside both the shelf and the piece, so only the orders, 10 against 5, keep
    // it in place. It must come back untouched, hence the exact comparison.
    Core::ActionAreaAttach& shelf = Area({0.0f, -1.5f}, {6.0f, 1.0f}, 10);
    Piece(FurniturePlacement::Floor, 5);
    EXPECT_EQ(ItemDraggablePositionAdjustment::AdjustToAvoidFurnitureCollider(shelf, {0.5f, -1.5f}),
              (Vector2{0.5f, -1.5f}));
    EXPECT_TRUE(BufferIsEmpty());
}

TEST_F(ItemDraggablePositionAdjustmentTest, APointBehindAPieceMovesToTheNearestEdgeWithAnAreaBelowIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<Vector2, Vector2>> areas;
        Vector2 drop;
        Vector2 expected;
    };
    const std::pair<Vector2, Vector2> floor{{0.0f, -2.5f}, {20.0f, 2.0f}};
    // The side strips reach from 2.0 to 2.2 units out and the top strip likewise, so a point 0.05
    // beyond the piece's edge falls inside them.
    const std::pair<Vector2, Vector2> left{{-2.1f, 0.0f}, {0.2f, 3.0f}};
    const std::pair<Vector2, Vector2> right{{2.1f, 0.0f}, {0.2f, 3.0f}};
    const std::pair<Vector2, Vector2> top{{0.0f, 2.1f}, {3.0f, 0.2f}};
    // In "nearer right" the drop (0.5, -1) is 1 from the bottom edge, 1.5 from the right, 2.5 from
    // the left and 3 from the top. Nothing lies below the bottom edge, so the right edge wins and
    // x becomes 2 + 0.05 = 2.05 while y is kept. With no area at any edge, the point stays where
    // it was dropped.
    const std::vector<Case> cases = {
        {"floor below", {floor}, {0.5f, -1.5f}, {0.5f, -2.05f}},
        {"nearer right", {left, right, top}, {0.5f, -1.0f}, {2.05f, -1.0f}},
        {"nearer left", {left, right, top}, {-0.5f, -1.0f}, {-2.05f, -1.0f}},
        // At equal distances the left edge comes first.
        {"level", {left, right}, {0.0f, -1.0f}, {-2.05f, -1.0f}},
        {"only the top", {top}, {0.5f, -1.0f}, {0.5f, 2.05f}},
        {"nowhere", {}, {0.5f, -1.0f}, {0.5f, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty scene; areas and pieces of the previous case would
        // otherwise offer landing places or cover the point.
        engine::Runtime::Reset();
        engine::SceneManager::Create("Home", engine::LoadMode::Single);
        Core::ActionAreaAttach& wall = Area({0.0f, 0.0f}, {30.0f, 10.0f}, 0);
        // The wall spans x from -15 to 15 and y from -5 to 5, so it lies under every edge of the
        // piece. Taking it off the area layer keeps it from counting as a landing place; otherwise
        // "nowhere" would find one.
        wall.GetEntity().SetLayer(0);
        for (const auto& [centre, size] : c.areas)
            Area(centre, size, 0);
        Piece(FurniturePlacement::Floor, 20);
        const Vector2 moved = ItemDraggablePositionAdjustment::AdjustToAvoidFurnitureCollider(wall, c.drop);
        // 2.05 has no exact float value, so the moved point is compared with a tolerance.
        EXPECT_NEAR(moved.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(moved.y, c.expected.y, 1e-4f);
        EXPECT_TRUE(BufferIsEmpty());
    }
}

TEST_F(ItemDraggablePositionAdjustmentTest, DecorationsNeverMoveADropPoint) {
    // The piece sorts at 20 over an area at 0, as in the cases that do move, so the placement kind
    // is what keeps the point still.
    for (FurniturePlacement kind : {FurniturePlacement::WallDecoration, FurniturePlacement::FloorDecoration,
                                    FurniturePlacement::Ceiling, FurniturePlacement::Curtain}) {
        engine::Runtime::Reset();
        engine::SceneManager::Create("Home", engine::LoadMode::Single);
        // A floor below the piece would take the point, were it moved.
        Core::ActionAreaAttach& area = Area({0.0f, -1.5f}, {20.0f, 1.0f}, 0);
        Area({0.0f, -2.5f}, {20.0f, 2.0f}, 0);
        Piece(kind, 20);
        EXPECT_EQ(ItemDraggablePositionAdjustment::AdjustToAvoidFurnitureCollider(area, {0.5f, -1.5f}),
                  (Vector2{0.5f, -1.5f}))
            << static_cast<int>(kind);
    }
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner
