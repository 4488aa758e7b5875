/*
 * Runs the shipped effects manager on a small cake and checks how cooking, steaming, dripping,
 * dragging and wrapping show on it. SetUp hangs two pictures on the cake, gives them to a
 * SortedRendererController, instantiates the manager under the cake and hands it the bounds
 * delegate and that controller. Time passes only through Wait, and the tests then compare picture
 * colours, effect states and positions. Sounds are replaced by counters in the test object, so a
 * start can be checked for the sound it asks for.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/vector/VectorSprite.h"
#include "framework/kernel/Lg.h"
#include "items/effects/ItemDraggableVisualEffects.h"
#include "items/effects/ItemEffectSounds.h"
#include "support/GameContent.h"

namespace QV::Brel::Core {
namespace {

using engine::Color;
using engine::Entity;
using engine::Runtime;
using engine::Vector3;

// Compares within 0.001, since the colours come out of float blending over many frames.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

/// A cake with two pictures, one of them tagged to keep its colour, carrying the shipped effects manager.
class ItemDraggableVisualEffectsTest : public testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        ::test::MountShippedContent();
        // Both callbacks capture the fixture, so TearDown has to clear them before it is
        // destroyed. Drip sounds answer from 101 up and cooking sounds from 1, which keeps the
        // returned numbers apart.
        ItemEffectSounds::Current() = {[this](engine::Transform&) { return ++cookingSounds; },
                                       [this](engine::Transform&) { return 100 + ++dripSounds; }};

        cake = &Entity::Create("Cake");
        cake->GetTransform().SetPosition({3, 2, 0});
        sponge = &Picture("Sponge", Color(1, 1, 1, 1));
        candle = &Picture("Candle", Color(0.5f, 0.5f, 1, 1));
        // The tag goes on the candle's entity, not on its renderer. The candle thus serves as the
        // control: the sponge is tinted while the candle stays at (0.5, 0.5, 1).
        candle->GetEntity().SetTag(std::string(ItemDraggableVisualEffects::IgnoreChangeColorTag));
        controller = &cake->AddComponent<SortedRendererController>();
        controller->SetRenderers({engine::Ref<engine::Renderer>(sponge), engine::Ref<engine::Renderer>(candle)});
        controller->Initialize();

        auto manager = engine::Resources::Load<engine::Template>("templates/Managers/VisualEffectsManager");
        effects = engine::Instantiate(*manager, cake).GetComponent<ItemDraggableVisualEffects>().Get();
        // Reads the bounds members anew at each call, so a test can resize the item simply by
        // assigning boundsMin or boundsMax.
        effects->SetItemDelegates([this](engine::Transform&, Vector3& min, Vector3& max) {
            min = boundsMin;
            max = boundsMax;
        });
        effects->SetRenderController(engine::Ref<SortedRendererController>(controller));
    }
    void TearDown() override {
        ItemEffectSounds::Current() = {};
        Runtime::Reset();
        engine::Content::UnmountAll();
    }

    // Parents the picture to the cake, so the cake must have been created first.
    engine::VectorSpriteRenderer& Picture(const char* name, Color color) {
        auto& renderer = Entity::Create(name, cake).AddComponent<engine::VectorSpriteRenderer>();
        renderer.SetSprite(engine::Resources::Load<engine::VectorSprite>("art/scene/carrot"));
        renderer.SetColor(color);
        return renderer;
    }
    // Rounds to whole frames of 0.1 s, the added 0.5 guarding against a product that falls just
    // short: 5.5 s gives 55 frames.
    static void Wait(float seconds) {
        for (int frames = static_cast<int>(seconds * 10.0f + 0.5f); frames > 0; --frames)
            Runtime::Frame(0.1);
    }
    static Color SteamColor(EffectController& steam) { return steam.Effect()->particles.front()->StartColor(); }

    Entity* cake = nullptr;
    engine::VectorSpriteRenderer* sponge = nullptr;
    engine::VectorSpriteRenderer* candle = nullptr;
    SortedRendererController* controller = nullptr;
    ItemDraggableVisualEffects* effects = nullptr;
    // The item is 1 unit high and not centred on its origin, so its top (0.75), bottom (-0.25) and
    // middle (0.25) can be told apart.
    Vector3 boundsMin{-0.5f, -0.25f, 0};
    Vector3 boundsMax{0.5f, 0.75f, 0};
    int cookingSounds = 0;
    int dripSounds = 0;
};

TEST_F(ItemDraggableVisualEffectsTest, CookingTurnsThePicturesTowardsTheCookedAndAtLastTheBurntColour) {
    effects->StartCookingEffect(true);
    effects->StartCookingEffect(true);
    EXPECT_EQ(cookingSounds, 1) << "a second start while cooking does nothing";
    EXPECT_TRUE(effects->SteamEffect()->IsPlaying());

    // The full cooking time is 10 s, so 5 s gives r = 0.5. The cooked colour is (0.8, 0.6, 0.25),
    // and half the way there from white is (0.9, 0.8, 0.625).
    Wait(5);
    EXPECT_NEAR(effects->AlreadyCookedTime(), 5.0f, 1e-3f);
    // r = 0.5, so the burnt share 0.5^16 hardly shows: halfway from white to the cooked colour.
    ExpectColor(sponge->GetColor(), Color(0.9f, 0.8f, 0.625f, 1));
    ExpectColor(candle->GetColor(), Color(0.5f, 0.5f, 1, 1));
    ExpectColor(SteamColor(*effects->SteamEffect()), Color(1, 1, 1, 1));

    // Passes the 10 s mark at 10.5 s. The burnt share is now 1 and the burnt colour is white, so
    // the white sponge below is fully burnt and not untinted.
    Wait(5.5f);
    ExpectColor(sponge->GetColor(), Color(1, 1, 1, 1));
    ExpectColor(SteamColor(*effects->SteamEffect()), Color(1, 1, 1, 1));
    float done = effects->AlreadyCookedTime();
    Wait(1);
    EXPECT_EQ(effects->AlreadyCookedTime(), done) << "a fully cooked item stops counting";
    EXPECT_TRUE(effects->IsCooking());
    EXPECT_TRUE(effects->IsSteaming()) << "the steam goes on while cooking";

    effects->StopCookingEffect();
    // The steam lasts 3 s beyond the stop, so the checks fall at 2.5 s and at 3.5 s.
    Wait(2.5f);
    EXPECT_TRUE(effects->IsSteaming());
    Wait(1);
    EXPECT_FALSE(effects->IsSteaming()) << "3 s after cooking stopped";
    EXPECT_FALSE(effects->SteamEffect()->IsPlaying());
}

TEST_F(ItemDraggableVisualEffectsTest, AboveTheBurntPointTheSteamTakesTheItemsColour) {
    effects->StartCookingEffect(false);
    Wait(9);
    // r = 0.9: w = 0.9^16, about 0.185, of the way from the cooked to the burnt colour.
    float w = std::pow(0.9f, 16.0f);
    // Blends from the cooked (0.8, 0.6, 0.25) to the burnt white: with w near 0.185 this is about
    // (0.837, 0.674, 0.389). At r = 0.5 the steam was still white, so here it follows the item's
    // tint.
    Color c(0.8f + 0.2f * w, 0.6f + 0.4f * w, 0.25f + 0.75f * w, 1);
    ExpectColor(SteamColor(*effects->SteamEffect()), c);
    // The false passed to StartCookingEffect cooks without asking for the sound.
    EXPECT_EQ(cookingSounds, 0);
}

TEST_F(ItemDraggableVisualEffectsTest, ASavedCookedTimeShowsItsColourAndCookingGoesOnFromIt) {
    effects->ApplySaveData(0);
    ExpectColor(sponge->GetColor(), Color(1, 1, 1, 1)); // a raw item loads raw

    effects->ApplySaveData(4);
    EXPECT_EQ(effects->GetSaveData(), 4.0f);
    // r = 0.4: 40% of the way from its own white to the cooked colour; the tagged candle keeps its own.
    ExpectColor(sponge->GetColor(), Color(0.92f, 0.84f, 0.7f, 1));
    ExpectColor(candle->GetColor(), Color(0.5f, 0.5f, 1, 1));
    EXPECT_FALSE(effects->SteamEffect()->IsPlaying()) << "a loaded cooked item does not steam";

    // Cooking adds to the loaded 4 s, so one more second gives r = 0.5. Starting from the loaded
    // red of 0.92 would give 0.86 there, while starting from the raw white gives the expected 0.9.
    effects->StartCookingEffect(false);
    Wait(1);
    EXPECT_NEAR(effects->GetSaveData(), 5.0f, 1e-3f);
    // Tinted from its raw colour, not from the loaded tint.
    ExpectColor(sponge->GetColor(), Color(0.9f, 0.8f, 0.625f, 1));

    // Loaded again at 0, as an orphan that comes back: it shows its raw colours again.
    effects->StopCookingEffect();
    effects->ApplySaveData(0);
    ExpectColor(sponge->GetColor(), Color(1, 1, 1, 1));
    ExpectColor(candle->GetColor(), Color(0.5f, 0.5f, 1, 1));

    // No frame has run since StopCookingEffect, so the steam's last 3 s cannot simply have run out
    // before the checks below.
    effects->ResetToDefault();
    EXPECT_EQ(effects->GetSaveData(), 0.0f);
    EXPECT_FALSE(effects->IsCooking());
    EXPECT_FALSE(effects->IsSteaming());
}

TEST_F(ItemDraggableVisualEffectsTest, DrippingRunsItsTimeThenSparklesUnlessItIsEndless) {
    effects->StartDrippingEffect(2);
    EXPECT_EQ(dripSounds, 1);
    EXPECT_TRUE(effects->DrippingEffect()->IsPlaying());
    Wait(1);
    EXPECT_NEAR(effects->GetDrippingLeftTime(), 1.0f, 1e-3f);
    Wait(1.2f);
    EXPECT_FALSE(effects->IsDripping());
    EXPECT_FALSE(effects->DrippingEffect()->IsPlaying());
    // -1 is the answer when nothing drips, yet passed to StartDrippingEffect it asks for an
    // endless drip. IsDripping is the clear way to ask whether the item is wet.
    EXPECT_EQ(effects->GetDrippingLeftTime(), -1.0f);
    EXPECT_TRUE(effects->SparkleEffect()->IsPlaying());

    // The sparkle from the first drip is stopped by hand, or the later checks that none plays
    // would find this one.
    effects->SparkleEffect()->Stop();
    effects->StartDrippingEffect(-1);
    Wait(10);
    EXPECT_TRUE(effects->IsDripping());
    EXPECT_FALSE(effects->SparkleEffect()->IsPlaying());

    // Steam ends even an endless drip. This is an interruption and not a drip that ran out, hence
    // no sparkle.
    effects->StartSteamingEffect(1);
    EXPECT_FALSE(effects->IsDripping()) << "steam dries the item";
    EXPECT_FALSE(effects->DrippingEffect()->IsPlaying());
    EXPECT_FALSE(effects->SparkleEffect()->IsPlaying()) << "without a sparkle";
}

TEST_F(ItemDraggableVisualEffectsTest, EffectsSitOnTheItemsBoundsAndFollowItsPictures) {
    effects->StartCookingEffect(false);
    EXPECT_EQ(effects->SteamEffect()->GetTransform().LocalPosition().y, 0.75f);
    EXPECT_EQ(effects->DrippingEffect()->GetTransform().LocalPosition().y, -0.25f);
    // Steam sits at the top of the bounds and drips at the bottom; the sparkle takes the middle,
    // (-0.25 + 0.75) / 2 = 0.25.
    EXPECT_EQ(effects->SparkleEffect()->GetTransform().LocalPosition().y, 0.25f);

    boundsMax = {0.5f, 1.5f, 0};
    // The sprite change is what makes the effects read the bounds again, with no frame in between.
    // The steam moves to the new top of 1.5, which is 2 + 1.5 = 3.5 in the world because the cake
    // stands at y = 2.
    sponge->SetSprite(engine::Resources::Load<engine::VectorSprite>("art/scene/coin"));
    EXPECT_EQ(effects->SteamEffect()->GetTransform().LocalPosition().y, 1.5f);
    Vector3 steam = effects->SteamEffect()->EffectInstance()->GetTransform().Position();
    EXPECT_NEAR(steam.x, 3.0f, 1e-4f);
    EXPECT_NEAR(steam.y, 3.5f, 1e-4f) << "the steam follows the item, in world space too";
}

TEST_F(ItemDraggableVisualEffectsTest, TheEffectsDrawWithTheItem) {
    effects->StartCookingEffect(false);
    controller->SetSortingLayerAndRelativeSortingOrder(static_cast<int>(engine::SortingLayer::FrontPlan), 140);
    auto puffs = effects->SteamEffect()->EffectInstance()->Find("Puffs")->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(puffs->Layer(), engine::SortingLayer::FrontPlan);
    // One above the controller's top order, so the steam draws over the item's own pictures
    // wherever the item is moved to.
    EXPECT_EQ(puffs->Order(), controller->GetTopOrderInLayer() + 1);
}

TEST_F(ItemDraggableVisualEffectsTest, TheDraggingEffectPlaysWhileTheItemIsDraggedAndIsHookedOnce) {
    auto& drag = cake->AddComponent<QVCommon::QVDrag2D>();
    effects->InitializeDraggingEffects(drag);
    // The second call must not subscribe again; the count of 1 shows that the drag's start has a
    // single listener.
    effects->InitializeDraggingEffects(drag);
    EXPECT_EQ(drag.OnDragStart.Count(), 1);
    // The events are raised by hand, so no finger or drag area is needed.
    drag.OnDragStart.Raise(drag);
    EXPECT_TRUE(effects->DraggingEffect()->IsPlaying());
    drag.OnDragEnd.Raise(drag);
    EXPECT_FALSE(effects->DraggingEffect()->IsPlaying());

    effects->PlayWrapEffect();
    EXPECT_TRUE(effects->WrapEffect()->IsPlaying());
}

} // namespace
} // namespace QV::Brel::Core
