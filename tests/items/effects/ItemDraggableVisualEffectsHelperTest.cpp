/*
 * Checks that the helper passes its own time on to an item's dripping effect and stops it again,
 * calling it by method name on the kitchen fixture's cake. An item without an effect manager must
 * pass through both calls unharmed.
 */
#include <gtest/gtest.h>

#include "engine/core/Value.h"
#include "items/draggable/KitchenFixture.h"
#include "items/effects/ItemDraggableVisualEffectsHelper.h"

namespace QV::Brel::Core::test {
namespace {

using ItemDraggableVisualEffectsHelperTest = KitchenFixture;

// Graphs and UI events reach the helper by method name, with the item as the argument.
void Call(ItemDraggableVisualEffectsHelper& helper, const char* method, ItemDraggable& item) {
    // The lookup fails if a method is renamed or no longer registered. ASSERT_TRUE then leaves
    // only this function, and the calling test goes on to its own checks.
    const engine::MethodInfo* found = helper.GetType().FindMethod(method);
    ASSERT_TRUE(found) << method;
    // The span views this local value, which has to outlive the Invoke.
    engine::Value argument(&item);
    found->Invoke(helper, std::span<const engine::Value>(&argument, 1));
}

TEST_F(ItemDraggableVisualEffectsHelperTest, StartsAndStopsAnItemsDrippingForItsTime) {
    auto& helper = engine::Entity::Create("Tap").AddComponent<ItemDraggableVisualEffectsHelper>();
    ItemDraggableVisualEffects& effects = *cake->EffectManager();

    helper.SetTime0(0.5f);
    Call(helper, "PlayDrippingEffect", *cake);
    EXPECT_TRUE(effects.IsDripping());
    EXPECT_NEAR(effects.GetDrippingLeftTime(), 0.5f, 0.02f);
    Frames(60);
    EXPECT_FALSE(effects.IsDripping()) << "the drip runs out after the helper's time";

    // The same 60 frames that ended the half-second drip now leave it running, so only
    // StopDrippingEffect can end it.
    helper.SetTime0(-1.0f);
    Call(helper, "PlayDrippingEffect", *cake);
    Frames(60);
    EXPECT_TRUE(effects.IsDripping()) << "a negative time drips until stopped";
    Call(helper, "StopDrippingEffect", *cake);
    EXPECT_FALSE(effects.IsDripping());
    EXPECT_FALSE(effects.DrippingEffect()->IsPlaying());
}

TEST_F(ItemDraggableVisualEffectsHelperTest, AnItemWithoutEffectsIsLeftAlone) {
    auto& helper = engine::Entity::Create("Tap").AddComponent<ItemDraggableVisualEffectsHelper>();
    auto& bare = engine::Entity::Create("Bare").AddComponent<ItemDraggable>();
    // Guards the premise: with a manager present, the two calls below would prove nothing.
    ASSERT_FALSE(bare.EffectManager());
    Call(helper, "PlayDrippingEffect", bare);
    Call(helper, "StopDrippingEffect", bare);
    EXPECT_FALSE(cake->EffectManager()->IsDripping());
}

} // namespace
} // namespace QV::Brel::Core::test
