/*
 * Checks effect playback, light patterns and the components that follow a light, a transform or a
 * rectangle, all on a simulated clock. The fixture resets the runtime and mounts its own content,
 * and tests build entities in code or from templates, then advance time with Frames. Expected
 * values are worked out from frame lengths, so changing a frame count or step also changes what
 * must be expected.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/Window.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderDevice.h"
#include "framework/effects/EffectController.h"
#include "framework/effects/EmissionIntensity.h"
#include "framework/effects/FollowRectTransform.h"
#include "framework/effects/FollowTransform.h"
#include "framework/effects/LightIntensityController.h"
#include "framework/effects/LineRendererFromPivots.h"
#include "framework/effects/ParticleAutoplayer.h"
#include "framework/kernel/Lg.h"
#include "support/SourceFolder.h"

namespace JX::FromBrel {
namespace {

using Core::EffectController;
using engine::Entity;
using engine::ParticleSystem;
using engine::Quaternion;
using engine::Ref;
using engine::Runtime;
using engine::Vector3;
using FX::LightIntensityController;
using FX::LightStyle;
using FX::LightStyleCode;

class EffectsTest : public ::testing::Test {
protected:
    // Earlier mounts are dropped before this folder is mounted, so templates resolve from these
    // fixtures alone.
    void SetUp() override {
        Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/framework/effects");
        engine::InstallContentLayer();
    }
    void TearDown() override { Runtime::Reset(); }

    // At the default step, ten frames make one second and one frame covers one letter of a light
    // pattern.
    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(seconds);
    }
    static engine::Asset<engine::Template> Template(const char* path) {
        return engine::Resources::Load<engine::Template>(path);
    }
    // Builds an active controller at (4, 5, 0) with its template set but does not call Play. A
    // call makes another entity, so one test can hold several controllers.
    static EffectController& Controller(const char* templatePath = "templates/Sparkle") {
        Entity& entity = Entity::Create("effect");
        entity.GetTransform().SetPosition({4, 5, 0});
        auto& controller = entity.AddComponent<EffectController>();
        controller.SetTemplate(Template(templatePath));
        return controller;
    }
    // Needs an instance that exists and has a particle system at or below its root. Tests also
    // call it while a play is pending or was refused, so the instance must exist even when nothing
    // has played.
    static ParticleSystem& BurstOf(const EffectController& controller) {
        return *controller.EffectInstance()->GetComponentInChildren<ParticleSystem>();
    }
};

TEST_F(EffectsTest, PlayWithoutADelayPlaysAtOnceAtTheControllersPlace) {
    // A negative delay must behave like zero and not be queued or rejected.
    for (float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        EffectController& controller = Controller();
        controller.Play(delay);
        ASSERT_TRUE(controller.EffectInstance());
        EXPECT_TRUE(BurstOf(controller).IsPlaying());
        EXPECT_EQ(BurstOf(controller).ParticleCount(), 3);
        engine::Transform& placed = controller.EffectInstance()->GetTransform();
        EXPECT_EQ(placed.Parent(), nullptr);
        EXPECT_EQ(placed.Position(), (Vector3{4, 5, 0}));
        EXPECT_EQ(placed.LocalRotation(), Quaternion::Identity());
        EXPECT_EQ(placed.LocalScale(), Vector3::One());
    }
}

TEST_F(EffectsTest, TheInstanceIsMadeOnceAndPlacedUnderTheAttachPoint) {
    EffectController& controller = Controller();
    Entity& hand = Entity::Create("hand");
    hand.GetTransform().SetPosition({-2, 1, 0});
    controller.SetAttachPoint(Ref<engine::Transform>(hand.GetTransform()));
    // With both resets off, the template's own turn and size survive; the test above leaves them
    // at their defaults and gets identity rotation and unit scale from the same template.
    controller.SetResetRotation(false);
    controller.SetResetScale(false);
    controller.Play(0);
    Ref<Entity> instance = controller.EffectInstance();
    engine::Transform& placed = instance->GetTransform();
    EXPECT_EQ(placed.Parent(), &hand.GetTransform());
    EXPECT_EQ(placed.LocalPosition(), Vector3::Zero());
    EXPECT_NEAR(placed.LocalEulerAngles().z, 90.0f, 1e-3f); // as the template has it
    EXPECT_NEAR(placed.LocalScale().x, 2.0f, 1e-5f);        // kept through the new parent

    // One second lets the first burst run out, so the playing seen below comes from the second
    // call, which must reuse the instance.
    Frames(10);
    controller.Play(0);
    EXPECT_EQ(controller.EffectInstance(), instance);
    EXPECT_EQ(engine::SceneManager::FindAll<Core::EffectData>().size(), 1u);
    EXPECT_TRUE(BurstOf(controller).IsPlaying());
}

TEST_F(EffectsTest, ANewDelayedPlayReplacesThePendingOne) {
    EffectController& controller = Controller();
    controller.Play(2);
    controller.Play(1);
    // At 0.9 s nothing may have played yet; two more frames reach 1.1 s, just past the play due at
    // 1 s.
    Frames(9);
    EXPECT_FALSE(BurstOf(controller).IsAlive());
    Frames(2);
    EXPECT_TRUE(BurstOf(controller).IsPlaying());
    // The burst is over by 1.7 s; the replaced play at 2 s never comes.
    Frames(10);
    EXPECT_FALSE(BurstOf(controller).IsAlive());
}

TEST_F(EffectsTest, AnInactiveControllerPlaysNothingWhenThePlayIsDue) {
    EffectController& now = Controller();
    // Play on an inactive controller still makes the instance, but its particles stay dead.
    now.GetEntity().SetActive(false);
    now.Play(0);
    EXPECT_FALSE(BurstOf(now).IsAlive());

    EffectController& later = Controller();
    later.Play(0.5f);
    // The entity is active again at 0.3 s, before the play is due at 0.5 s, yet nothing is alive
    // at 0.8 s: deactivating drops the pending play instead of suspending it.
    later.GetEntity().SetActive(false);
    Frames(3);
    later.GetEntity().SetActive(true);
    Frames(5);
    EXPECT_FALSE(BurstOf(later).IsAlive());
}

TEST_F(EffectsTest, ContentPlaysOnAwakeAndATemplateWithoutDataIsReported) {
    // Nobody calls Play here: the controller inside the template starts its effect during
    // instantiation, before any frame has run.
    Entity& fountain = engine::Instantiate(*Template("templates/Fountain"));
    EffectController& controller = *fountain.GetComponent<EffectController>();
    EXPECT_TRUE(BurstOf(controller).IsPlaying());
    EXPECT_EQ(controller.EffectInstance()->GetTransform().Position(), (Vector3{0, 3, 0}));

    // The instance is still made for a template without data; the play is skipped and the reason
    // goes to the log, where it must be the latest entry.
    EffectController& broken = Controller("templates/NoData");
    broken.Play(0);
    EXPECT_FALSE(BurstOf(broken).IsAlive());
    auto entries = Utils::Lg::Instance().AllLogEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().find("templates/NoData has no EffectData"), std::string::npos);
}

TEST_F(EffectsTest, LightPatternsAdvanceTenLettersASecondAlsoBackwards) {
    const std::string candle = "mmmaaabcdefgmmmmaaaammmmaamm";
    FX::LightBrightness forward = LightStyle::Instance().ObtainLightStyle(LightStyleCode::Candle01);
    // A code with no registered pattern gives a steady brightness of 1 instead of failing.
    FX::LightBrightness unknown = LightStyle::Instance().ObtainLightStyle(static_cast<LightStyleCode>(99));
    // Sampled halfway through each letter, away from where rounding decides.
    Frames(1, 0.05);
    int length = static_cast<int>(candle.size());
    // Letters map to (letter - 'a') / 26, so 'a' is 0, 'm' is 12/26 and 'z' is 25/26; full
    // brightness of 1 is not reached.
    auto letter = [&](int index) { return static_cast<float>(candle[static_cast<size_t>(index)] - 'a') / 26.0f; };
    // Forty steps run past the 28 letters, so wrapping is covered too. At step 30 speed 1 reads
    // index 2, speed 2 reads 61 % 28 = 5, and speed -1 reads 27 - 2 = 25.
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        EXPECT_FLOAT_EQ(forward(1.0f), letter(step % length));
        EXPECT_FLOAT_EQ(forward(2.0f), letter((2 * step + 1) % length));
        // A negative speed reads the pattern backwards from its end instead of outside it.
        EXPECT_FLOAT_EQ(forward(-1.0f), letter(length - 1 - step % length));
        EXPECT_EQ(unknown(1.0f), 1.0f);
        Frames(1);
    }
    EXPECT_THROW(LightStyle::Instance().RegisterLightStyle(LightStyleCode::Lit, "a"), std::invalid_argument);
}

TEST_F(EffectsTest, ALightSettlesOnItsPatternAndIgnoresItsBaseWhenOff) {
    auto& light = Entity::Create("light").AddComponent<LightIntensityController>();
    light.SetBaseIntensity(0.5f);
    light.SetCode(LightStyleCode::Lit);
    Frames(3);
    // The base is added to the pattern: 0.5 + 25/26 is about 1.46, so brightness may exceed 1. Off
    // gives 0 even though the base is still 0.5.
    EXPECT_FLOAT_EQ(light.CurrentBrightness(), 0.5f + 25.0f / 26.0f);
    light.SetCode(LightStyleCode::Off);
    Frames(3);
    EXPECT_FLOAT_EQ(light.CurrentBrightness(), 0.0f);

    // A new code restarts its pattern: a strobe begins with eight dark letters.
    light.SetBaseIntensity(0.0f);
    Frames(10);
    light.SetCode(LightStyleCode::SlowStrobe);
    Frames(8);
    EXPECT_FLOAT_EQ(light.CurrentBrightness(), 0.0f);
    // The ninth frame reads the first bright letter, and the default interpolation speed covers
    // the whole rise from 0 to 25/26 in that one frame.
    Frames(1);
    EXPECT_FLOAT_EQ(light.CurrentBrightness(), 25.0f / 26.0f);
}

TEST_F(EffectsTest, ALightMovesByAFixedStepPerFrame) {
    Entity& entity = Entity::Create("light");
    // The light is set up while inactive, so its very first step already uses the chosen speed and
    // reaches the listener.
    entity.SetActive(false);
    auto& light = entity.AddComponent<LightIntensityController>();
    light.SetCode(LightStyleCode::Lit);
    light.SetInterpolateSpeed(0.1f);
    std::vector<float> heard;
    light.OnIntensityChanged().Add(nullptr, [&](float value) { heard.push_back(value); });
    entity.SetActive(true);
    Frames(3, 0.5); // the step does not depend on the frame time
    Frames(9, 0.01);
    // Twelve frames give twelve events, so the event also fires once the light has settled. Nine
    // steps of 0.1 reach 0.9, the tenth is cut short at 25/26 (about 0.962), and the last two
    // repeat that value.
    ASSERT_EQ(heard.size(), 12u);
    EXPECT_NEAR(heard[0], 0.1f, 1e-6f);
    EXPECT_NEAR(heard[2], 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(heard.back(), 25.0f / 26.0f);
}

TEST_F(EffectsTest, EmissionFollowsTheLightOnTheRenderersOwnMaterial) {
    auto window = engine::Window::Headless(16, 16);
    engine::RenderDevice device;
    auto shared = std::make_shared<engine::Material>(device.CreateMaterial(engine::BuiltinMaterial::Plain));
    shared->SetColor(FX::EmissionIntensity::ParamEmissionColor, {0.5f, 1.0f, 0.25f, 1.0f});

    auto& light = Entity::Create("light").AddComponent<LightIntensityController>();
    light.SetCode(LightStyleCode::Lit);
    Entity& lamp = Entity::Create("lamp");
    // The material and the controller are in place before the lamp is activated, so the emission
    // component finds both when it starts.
    lamp.SetActive(false);
    lamp.AddComponent<engine::SpriteRenderer>().SetSharedMaterial(shared);
    auto& emission = lamp.AddComponent<FX::EmissionIntensity>();
    emission.SetController(Ref<LightIntensityController>(light));
    lamp.SetActive(true);
    Frames(2);
    const float lit = 25.0f / 26.0f;
    // After the component has run, the renderer returns a material of its own. Its colour is the
    // shared one times the brightness, alpha included: red is 0.5 * 25/26, about 0.48.
    engine::Color own = lamp.GetComponent<engine::SpriteRenderer>()->SharedMaterial()->GetColor("_EmissionColor");
    EXPECT_FLOAT_EQ(own.r, 0.5f * lit);
    EXPECT_FLOAT_EQ(own.b, 0.25f * lit);
    EXPECT_FLOAT_EQ(own.a, lit);
    EXPECT_EQ(shared->GetColor("_EmissionColor"), (engine::Color{0.5f, 1.0f, 0.25f, 1.0f}));

    // A disabled component leaves the last colour in place; it neither follows the light to dark
    // nor restores the original colour.
    emission.SetEnabled(false);
    light.SetCode(LightStyleCode::Off);
    Frames(2);
    EXPECT_FLOAT_EQ(lamp.GetComponent<engine::SpriteRenderer>()->SharedMaterial()->GetColor("_EmissionColor").r,
                    0.5f * lit);
}

TEST_F(EffectsTest, ALineRunsThroughItsPivotsAfterTheUpdates) {
    Entity& rope = Entity::Create("rope");
    auto& line = rope.AddComponent<engine::LineRenderer>();
    auto& follower = rope.AddComponent<LineRendererFromPivots>();
    Entity& a = Entity::Create("a");
    Entity& b = Entity::Create("b", &a);
    a.GetTransform().SetPosition({1, 1, 0});
    b.GetTransform().SetLocalPosition({2, 0, 0});
    follower.SetPivots({Ref<engine::Transform>(a.GetTransform()), Ref<engine::Transform>(b.GetTransform())});
    Frames(1);
    // Points are world positions: b sits at local (2, 0, 0) under a at (1, 1, 0), which gives (3,
    // 1, 0).
    EXPECT_EQ(line.Positions(), (std::vector<Vector3>{{1, 1, 0}, {3, 1, 0}}));
    a.GetTransform().SetPosition({0, 0, 0});
    // A shorter list must also shrink the line, or the old second point would remain; an empty
    // list clears it.
    follower.SetPivots({Ref<engine::Transform>(b.GetTransform())});
    Frames(1);
    EXPECT_EQ(line.Positions(), (std::vector<Vector3>{{2, 0, 0}}));
    follower.SetPivots({});
    Frames(1);
    EXPECT_TRUE(line.Positions().empty());
}

TEST_F(EffectsTest, AnAutoplayerPlaysItsSystemsWheneverItIsEnabled) {
    Entity& root = Entity::Create("fireworks");
    auto& outer = root.AddComponent<ParticleSystem>();
    auto& inner = Entity::Create("inner", &root).AddComponent<ParticleSystem>();
    // Adding the component to an active entity already enables it, so both systems play without a
    // frame having run.
    root.AddComponent<ParticleAutoplayer>();
    EXPECT_TRUE(outer.IsPlaying());
    EXPECT_TRUE(inner.IsPlaying());
    outer.Stop(true, true);
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(outer.IsPlaying());
    EXPECT_TRUE(inner.IsPlaying());
}

TEST_F(EffectsTest, AFollowerSnapsOrEasesOntoItsTarget) {
    Entity& target = Entity::Create("target");
    target.GetTransform().SetPosition({6, 0, 0});
    target.GetTransform().SetEulerAngles({0, 0, 90});
    Entity& entity = Entity::Create("follower");
    auto& follower = entity.AddComponent<QVFramework::Common::FollowTransform>();
    int changed = 0;
    follower.OnChanged.Add(nullptr, [&] { ++changed; });
    Frames(1);
    EXPECT_EQ(changed, 0); // nothing without a target

    follower.SetFollow(&target.GetTransform());
    follower.SetLerpToTarget(true);
    // The share covered is speed times frame time: 10 / 60 of 6 units is 1. A frame of 0.1 s makes
    // the share 1, which lands exactly on the target.
    Frames(1, 1.0 / 60.0);
    EXPECT_NEAR(entity.GetTransform().Position().x, 1.0f, 1e-4f); // a sixth of the way at speed 10
    Frames(1, 0.1);
    EXPECT_NEAR(entity.GetTransform().Position().x, 6.0f, 1e-5f);
    EXPECT_NEAR(entity.GetTransform().EulerAngles().z, 90.0f, 1e-3f);
    // One change is reported for each of the two followed frames.
    EXPECT_EQ(changed, 2);

    follower.SetFreezePosition(true);
    // Snapping would jump straight to -3, so staying at 6 shows that the freeze holds the
    // position.
    follower.SetLerpToTarget(false);
    target.GetTransform().SetPosition({-3, 0, 0});
    Frames(1);
    EXPECT_NEAR(entity.GetTransform().Position().x, 6.0f, 1e-5f);
}

TEST_F(EffectsTest, AFollowerUnderAScaledParentTakesTheTargetsWorldScale) {
    Entity& target = Entity::Create("target");
    for (bool lerp : {false, true}) {
        SCOPED_TRACE(lerp);
        Entity& parent = Entity::Create("parent");
        parent.GetTransform().SetLocalScale({2, 2, 2});
        Entity& entity = Entity::Create("follower", &parent);
        auto& follower = entity.AddComponent<QVFramework::Common::FollowTransform>();
        follower.SetFollow(&target.GetTransform());
        follower.SetFollowLossyScale(true);
        follower.SetLerpToTarget(lerp);
        Frames(1, 0.1);
        // The target's world scale is 1 and the parent doubles everything, so the local scale must
        // be 1 / 2 = 0.5. The 0.1 s frame completes the easing, so both modes agree after one
        // frame.
        EXPECT_NEAR(entity.GetTransform().LocalScale().x, 0.5f, 1e-5f);
        EXPECT_NEAR(entity.GetTransform().LossyScale().y, 1.0f, 1e-5f);
    }
}

TEST_F(EffectsTest, ARectFollowerCopiesItsTargetsRectangle) {
    // Passing this type makes Create give the entity a RectTransform; with a plain transform the
    // reference casts below would throw std::bad_cast.
    const engine::TypeInfo* rect = &engine::Registry::Of<engine::RectTransform>();
    Entity& canvas = Entity::Create("canvas", nullptr, rect);
    Entity& target = Entity::Create("target", &canvas, rect);
    Entity& follower = Entity::Create("follower", &canvas, rect);
    follower.AddComponent<FollowRectTransform>().SetTarget(
        Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform&>(target.GetTransform())));
    auto& from = dynamic_cast<engine::RectTransform&>(target.GetTransform());
    // The target changes after it was assigned, so the follower must copy during the frame and not
    // when SetTarget is called.
    from.SetPivot({0, 1});
    from.SetAnchors({0.1f, 0.2f}, {0.3f, 0.4f});
    from.SetAnchoredPosition({12, -8});
    from.SetSizeDelta({40, 24});
    Frames(1);
    auto& to = dynamic_cast<engine::RectTransform&>(follower.GetTransform());
    EXPECT_EQ(to.Pivot(), from.Pivot());
    EXPECT_EQ(to.AnchorMin(), from.AnchorMin());
    EXPECT_EQ(to.AnchorMax(), from.AnchorMax());
    EXPECT_EQ(to.AnchoredPosition(), from.AnchoredPosition());
    EXPECT_EQ(to.SizeDelta(), from.SizeDelta());
}

} // namespace
} // namespace JX::FromBrel
