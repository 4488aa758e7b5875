/*
 * Checks which area receives an item when several lie under the drop point. A plate stands on the
 * table and has a surface of its own, so a drop passes through a list of candidates from front to
 * back, and a full, unsuitable or self-owned area hands the item on to the next. The tests also
 * follow what comes with being carried: stacking depth, picture bounds, cooking and drawing order.
 * Shared steps for placing and dropping items are in the fixture class, on top of KitchenFixture.
 */
#include <gtest/gtest.h>

#include "items/draggable/KitchenFixture.h"

namespace QV::Brel::Core::test {
namespace {

/// The kitchen with a plate on the table; the plate's surface reaches down over the table top, so a point just above
/// the table lies in both areas, the plate's drawn in front.
class DropResolutionTest : public KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        plate = &Spawn("templates/Plate");
        plate->GetTransform().SetPosition({2.0f, -1.75f, 0.0f});
        // Puts the plate on the table top directly, without a search for an area.
        top->ForceTriggerAction(plate, engine::Vector2(2.0f, -1.75f));
        // The plate's first owned area is its surface. The raw pointer is good for as long as the
        // plate exists.
        surface = plate->AllOwnedSaveableAreas().front().Get();
    }
    void TearDown() override {
        // The delegate is static and one test stores a lambda there that refers to its local
        // variables, so it must be cleared before another test drops an item.
        ItemDraggable::TriggerActionPointAdjustmentDelegate = nullptr;
        KitchenFixture::TearDown();
    }
    // Made from a template, an item needs Initialize and then activation before it can take part
    // in drops.
    ItemDraggable& Spawn(const char* path) {
        engine::Entity& made = engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
        ItemDraggable& item = *made.GetComponent<ItemDraggable>();
        item.Initialize();
        Activate(item);
        return item;
    }
    // Inside both the table top and the plate's surface.
    static engine::Vector2 Overlap() { return {2.0f, -1.68f}; }
    // Areas clamp by where an item stands when it arrives, so it is held over the point first.
    static bool DropAt(ItemDraggable& item, engine::Vector2 point) {
        item.GetTransform().SetPosition({point.x, point.y, 0.0f});
        // The empty first list means that no type of area is skipped.
        return item.TryToAttach({}, point, false);
    }

    ItemDraggable* plate = nullptr;
    ActionAreaAttach* surface = nullptr;
};

TEST_F(DropResolutionTest, WhereTwoAreasOverlapTheFrontOneTakesTheItemAndWhenFullTheNextOneDoes) {
    ASSERT_TRUE(Holds(*top, *plate));
    ASSERT_TRUE(DropAt(*cake, Overlap()));
    EXPECT_TRUE(Holds(*surface, *cake));
    // Depth counts the item itself and what stands on it: 1 for the bare cake, 2 for the plate
    // with the cake.
    EXPECT_EQ(plate->GetStackingDepth(), 2);
    EXPECT_EQ(cake->GetStackingDepth(), 1);
    engine::Bounds alone = cake->GetItemLocalBoundsOfSprite();
    engine::Bounds carrying = plate->GetItemLocalBoundsOfSprite();
    // The top of the cake is taken from the cake's space to the world and then into the plate's
    // space, because the plate's bounds are in its own coordinates.
    float cakeTop = plate->GetTransform().InverseTransformPoint(cake->GetTransform().TransformPoint(alone.Max())).y;
    EXPECT_GT(alone.Size().y, 0.5f);
    EXPECT_NEAR(carrying.Max().y, cakeTop, 1e-3f) << "the plate's picture bounds take in what it carries";

    ItemDraggable& second = Spawn("templates/Cake");
    std::vector<std::string> asked;
    // Records each area that is asked and moves its point 0.5 to the right, from x = 2.0 to 2.5.
    ItemDraggable::TriggerActionPointAdjustmentDelegate = [&](ActionArea& area, engine::Vector2 point) {
        asked.push_back(area.Name());
        return point + engine::Vector2(0.5f, 0.0f);
    };
    // Held at the adjusted x from the start, so that the clamping by the item's own position
    // agrees with the adjusted point.
    second.GetTransform().SetPosition({2.5f, -1.68f, 0.0f});
    ASSERT_TRUE(second.TryToAttach({}, Overlap(), false));
    EXPECT_TRUE(Holds(*top, second)) << "the plate holds one item";
    EXPECT_EQ(asked, (std::vector<std::string>{"Surface", "Top"})) << "every area asked sees the adjusted point";
    EXPECT_NEAR(second.GetTransform().Position().x, 2.5f, 0.05f);
}

TEST_F(DropResolutionTest, AnItemIsNeverPutIntoItsOwnAreasOrThoseOfWhatItCarries) {
    ItemDraggable& upper = Spawn("templates/Plate");
    upper.GetTransform().SetPosition({2.0f, -1.5f, 0.0f});
    // The second plate goes onto the first one's surface, which gives the lower plate an area of
    // its own and one further up that belongs to its load.
    ASSERT_TRUE(surface->ForceTriggerAction(&upper, engine::Vector2(2.0f, -1.5f)));
    ActionAreaAttach* upperSurface = upper.AllOwnedSaveableAreas().front().Get();
    // The plate must be off the table first; otherwise finding it there at the end would prove
    // nothing.
    plate->Detach();
    ASSERT_FALSE(Holds(*top, *plate));

    // Above the plates only the upper plate's surface is hit; straight down come both surfaces, then the table.
    engine::Vector2 above{2.0f, upperSurface->GetTransform().Position().y + 0.1f};
    // Both plate surfaces come before the table among the candidates and both must be passed over,
    // since accepting either would make the plate its own carrier.
    ASSERT_TRUE(plate->TryToAttach({}, above, false));
    EXPECT_EQ(plate->ParentArea().Get(), top);
    EXPECT_TRUE(Holds(*surface, upper)) << "the carried plate stays on the plate";
}

TEST_F(DropResolutionTest, AnItemThatCannotCookStaysOutOfACookingItemAndOneThatCanCooksOnIt) {
    plate->EffectManager()->StartCookingEffect(false);
    // The surface is empty and in front, so the cooking rule is the only thing that sends the cake
    // on to the table.
    cake->canCook = false;
    ASSERT_TRUE(DropAt(*cake, Overlap()));
    EXPECT_TRUE(Holds(*top, *cake)) << "the next candidate under the point";
    cake->canCook = true;
    // The same drop is repeated with only the flag changed, and the cake moves from the table to
    // the surface.
    ASSERT_TRUE(DropAt(*cake, Overlap()));
    EXPECT_TRUE(Holds(*surface, *cake));
    EXPECT_TRUE(cake->EffectManager()->IsCooking()) << "put on a cooking item, it cooks too";
    cake->Detach();
    EXPECT_FALSE(cake->EffectManager()->IsCooking()) << "and stops when it leaves";
}

TEST_F(DropResolutionTest, EveryHoverPointOverAnAcceptingAreaCountsAndOwnAreasNeverHover) {
    int overTop = 0;
    int overSurface = 0;
    top->OnItemIsHovering.Add(nullptr, [&](ActionAreaAttach&, ItemDraggable&) { ++overTop; });
    surface->OnItemIsHovering.Add(nullptr, [&](ActionAreaAttach&, ItemDraggable&) { ++overSurface; });
    int heard = 0;
    cake->OnItemHoveringOverArea.Add(nullptr, [&](ActionArea&) { ++heard; });
    cake->GetTransform().SetPosition({Overlap().x, Overlap().y, 0.0f});
    engine::Ref<engine::Transform> point(cake->GetTransform());
    // The same point is listed twice on purpose. Points are not merged, so 2 points over 2 areas
    // give each area 2 calls and the cake 4.
    cake->_hoveringRaycastTransforms = {point, point};
    cake->TriggerHooverAreas();
    EXPECT_EQ(overTop, 2);
    EXPECT_EQ(overSurface, 2);
    EXPECT_EQ(heard, 4);

    // Reset so that the count covers the plate's own hovering and not what the cake left behind.
    overSurface = 0;
    plate->TriggerHooverAreas();
    EXPECT_EQ(overSurface, 0) << "the plate stands in its own surface";
}

} // namespace
} // namespace QV::Brel::Core::test

namespace QV::Brel::Core::test {
namespace {

TEST_F(DropResolutionTest, WhatAnItemCarriesIsDrawnWithItWhenItIsLifted) {
    ASSERT_TRUE(DropAt(*cake, Overlap()));
    ASSERT_TRUE(Holds(*surface, *cake));
    // The front plan is told of the drag directly, without a touch; the plate's load must then
    // follow it to the front layer and keep its place above it.
    frontPlan->HandleDragStart(*plate);
    EXPECT_EQ(plate->GetSortingLayerValue(), SortingAlgo::FrontPlanLayerValue());
    EXPECT_EQ(cake->GetSortingLayerValue(), SortingAlgo::FrontPlanLayerValue()) << "the cake rides on the plate";
    EXPECT_GT(cake->GetOrderInLayer(), plate->GetOrderInLayer());
}

} // namespace
} // namespace QV::Brel::Core::test
