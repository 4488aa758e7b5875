/*
 * Checks that a sprite mask takes its layer and order range from a sorted object while the
 * component is enabled, and keeps its last range otherwise. SetUp builds a jar with a sorting
 * controller, a proxy target and a child mask, and leaves the component disabled so that each test
 * picks the moment it starts. Tests then move the controller and read the result off the mask
 * through ExpectRange.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "framework/kernel/Lg.h"
#include "items/effects/SortedSpriteMask.h"
#include "scene/rendering/ObjectSortable.h"

namespace QV::Brel::Core {
namespace {

using engine::Entity;
using engine::SortingLayer;

/// A jar whose label is masked by its glass: the mask must cover the jar's own orders wherever it is sorted.
class SortedSpriteMaskTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        Entity& jar = Entity::Create("Jar");
        Entity& body = Entity::Create("Body", &jar);
        controller = &jar.AddComponent<SortedRendererController>();
        controller->SetRenderers({engine::Ref<engine::Renderer>(&body.AddComponent<engine::SpriteRenderer>())});
        controller->Initialize();
        auto& sortable = jar.AddComponent<ObjectSortable>();
        sortable.SetController(engine::Ref<SortedRendererController>(controller));
        mask = &Entity::Create("Glass", &jar).AddComponent<engine::SpriteMask>();
        sorted = &jar.AddComponent<SortedSpriteMask>();
        // Disabled before its references are replaced, so that the next enable starts from the
        // references set below.
        sorted->SetEnabled(false);
        // A fresh one: the first enable looked up the empty one and keeps that answer.
        SortingProxyObject follow;
        follow.SetProxy(&sortable);
        sorted->_sortingProxyObject = follow;
        sorted->_sortedRendererController = engine::Ref<SortedRendererController>(controller);
        sorted->_spriteMask = engine::Ref<engine::SpriteMask>(mask);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // The mask holds a layer for each end of its range, so both must match; a range split across
    // two layers would fail here.
    void ExpectRange(SortingLayer layer, int back, int front) {
        EXPECT_EQ(mask->BackLayer(), layer);
        EXPECT_EQ(mask->FrontLayer(), layer);
        EXPECT_EQ(mask->BackOrder(), back);
        EXPECT_EQ(mask->FrontOrder(), front);
    }

    // Non-owning pointers to components on the jar and its child, set again by SetUp for each
    // test.
    SortedRendererController* controller = nullptr;
    engine::SpriteMask* mask = nullptr;
    SortedSpriteMask* sorted = nullptr;
};

TEST_F(SortedSpriteMaskTest, TheMaskFollowsTheObjectsLayerAndOrderWhileEnabled) {
    // Sorted before the enable, so the first expectation passes only if enabling applies the
    // current order without waiting for a change.
    controller->SetSortingLayerIDAndRelativeSortingOrder(static_cast<int>(SortingLayer::Range_01), 20);
    sorted->SetEnabled(true);
    ExpectRange(SortingLayer::Range_01, 19, 30); // at once, from its order to ten above

    // Changed while enabled and picked up by the next sorting change: the back is -7 - 1 = -8 and
    // the front -7 + 4 = -3.
    sorted->_heightBetweenFrontAndBack = 4;
    controller->SetSortingLayerIDAndRelativeSortingOrder(static_cast<int>(SortingLayer::Range_03), -7);
    ExpectRange(SortingLayer::Range_03, -8, -3);

    sorted->SetEnabled(false);
    // Following order 100 would move the back to 99, so an unchanged -8 to -3 shows that the
    // disabled component no longer reacts.
    controller->SetSortingLayerIDAndRelativeSortingOrder(static_cast<int>(SortingLayer::Dock), 100);
    ExpectRange(SortingLayer::Range_03, -8, -3); // no longer following
}

TEST_F(SortedSpriteMaskTest, WithoutAnObjectToFollowTheMaskIsLeftAsItIs) {
    // Values that following could not produce: order 20 would give a back of 19.
    mask->SetBackOrder(1);
    mask->SetFrontOrder(4);
    // An empty proxy replaces the one from SetUp before the enable, while the controller reference
    // stays set; the controller alone must not move the mask.
    sorted->_sortingProxyObject = SortingProxyObject();
    sorted->SetEnabled(true);
    controller->SetSortingLayerIDAndRelativeSortingOrder(static_cast<int>(SortingLayer::Range_01), 20);
    ExpectRange(SortingLayer::Default, 1, 4);
}

} // namespace
} // namespace QV::Brel::Core
