/*
 * Drives an EffectController through delayed plays, tints, sorting modes and template swaps, with
 * templates mounted from the effects fixture folder. SetUp resets the runtime and the log
 * singleton, so one test's log entries do not reach the next. Tests build a controller with
 * Controller, run time by hand with Wait, and read the outcome from the instantiated template
 * through Part or EffectInstance. Frames run only inside Wait, so a check straight after a call
 * sees what that call did by itself, and a delay can be checked just before and just after it
 * ends.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingGroup.h"
#include "framework/kernel/Lg.h"
#include "items/effects/EffectController.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core {
namespace {

using engine::Entity;
using engine::ParticleSystem;
using engine::Runtime;
using engine::SortingLayer;
using JX::FromBrel::Utils::Lg;

constexpr engine::Color Red{1, 0, 0, 1};

// Searches the entries gathered since SetUp destroyed the singleton. Reading does not consume
// them, so two checks in one test need texts that cannot both match the same entry.
bool Logged(const std::string& part) {
    for (const std::string& entry : Lg::Instance().AllLogEntries())
        if (entry.find(part) != std::string::npos) return true;
    return false;
}

class EffectControllerTest : public testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        // Unmounted before mounting, so that content left by another suite cannot answer for a
        // fixture template.
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/items/effects");
        engine::InstallContentLayer();
    }
    void TearDown() override {
        Runtime::Reset();
        engine::Content::UnmountAll();
    }

    // Runs frames of 0.1 s until the time is used up. Repeated subtraction leaves a tiny remainder
    // in a float, and the 0.001 limit keeps that from costing an extra frame: 0.3 gives three
    // frames, not four.
    static void Wait(float seconds) {
        for (; seconds > 0.001f; seconds -= 0.1f)
            Runtime::Frame(0.1);
    }
    static engine::Asset<engine::Template> Template(const char* name) {
        return engine::Resources::Load<engine::Template>(std::string("templates/") + name);
    }
    // The entity is named Stove, which the log checks below rely on. A null templateName leaves
    // the controller without a template, and a null parent makes the entity a root.
    static EffectController& Controller(const char* templateName = "Puff", Entity* parent = nullptr) {
        Entity& entity = Entity::Create("Stove", parent);
        auto& controller = entity.AddComponent<EffectController>();
        if (templateName) controller.SetTemplate(Template(templateName));
        return controller;
    }
    // Dereferences the instance and the lookup without checks, so the controller must already have
    // made its instance and the template must have a particle system at that path.
    static ParticleSystem& Part(const EffectController& controller, const char* path = "Cloud") {
        return *controller.EffectInstance()->Find(path)->GetComponent<ParticleSystem>();
    }
};

TEST_F(EffectControllerTest, OnlyTheLastDelayedPlaySurvivesAndStopCancelsIt) {
    EffectController& controller = Controller();
    controller.Play(0.5f);
    Wait(0.3f);
    // Asked 0.3 s in, this play is due at 1.3 s, while the replaced one was due at 0.5 s. The
    // check at 1.2 s falls between the two, and the one at 1.4 s comes after both.
    controller.Play(1.0f);
    Wait(0.9f);
    EXPECT_FALSE(controller.IsPlaying()) << "the first play was replaced";
    Wait(0.2f);
    EXPECT_TRUE(controller.IsPlaying());

    EffectController& stopped = Controller();
    stopped.Play(0.5f);
    stopped.Stop();
    Wait(1.0f);
    EXPECT_FALSE(stopped.IsPlaying());
}

TEST_F(EffectControllerTest, APlayAskedWhileInactiveWaitsForTheNextEnableUnlessStopped) {
    // Both passes build their own controller, so the request left pending by the first cannot
    // reach the second.
    for (bool stopInBetween : {false, true}) {
        SCOPED_TRACE(stopInBetween);
        EffectController& controller = Controller();
        controller.GetEntity().SetActive(false);
        controller.Play(0);
        EXPECT_FALSE(controller.IsPlaying());
        if (stopInBetween) controller.Stop();
        // No frame runs after this, so the pending play has to start from the activation itself.
        controller.GetEntity().SetActive(true);
        EXPECT_EQ(controller.IsPlaying(), !stopInBetween);
    }
}

TEST_F(EffectControllerTest, PlayAndStopShowAndHideTheOtherRenderersAndLeaveTrailsAlone) {
    EffectController& controller = Controller();
    controller.Play(0);
    Entity& instance = *controller.EffectInstance();
    auto glow = instance.Find("Glow")->GetComponent<engine::SpriteRenderer>();
    auto trail = instance.Find("Trail")->GetComponent<engine::TrailRenderer>();
    EXPECT_TRUE(controller.IsPlaying());
    // Stopping disables the sprite renderer as well as the particles, but the trail renderer stays
    // enabled. Toggle(true) then brings the sprite back on the same instance.
    controller.Stop();
    EXPECT_FALSE(controller.IsPlaying());
    EXPECT_FALSE(glow->Enabled());
    EXPECT_TRUE(trail->Enabled());
    controller.Toggle(true);
    EXPECT_TRUE(glow->Enabled());
    EXPECT_TRUE(controller.IsPlaying());
    EXPECT_EQ(engine::SceneManager::FindAll<EffectData>().size(), 1u) << "one instance for every play";
}

TEST_F(EffectControllerTest, ATintedPlayTintsAtOnceAndPlaysLater) {
    EffectController& controller = Controller();
    // The colour can be read before the two seconds are over, so the instance must exist from the
    // call on and not from the moment it starts to play.
    controller.Play(Red, 2.0f);
    EXPECT_EQ(Part(controller).StartColor(), Red);
    EXPECT_FALSE(controller.IsPlaying());
    Wait(2.1f);
    EXPECT_TRUE(controller.IsPlaying());

    // Without a template there is nothing to tint, and nothing breaks.
    EffectController& empty = Controller(nullptr);
    empty.Play(Red, 0);
    empty.SetColor(Red);
    EXPECT_EQ(empty.Effect(), nullptr);
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(EffectControllerTest, CustomSortingAddsTheOffsetToEveryPartButAnswersTheOrderWithoutIt) {
    EffectController& controller = Controller();
    controller.SetSortingMode(EffectSortingMode::Custom);
    controller.SetCustomSorting("Range_01", 5);
    // The offset is kept apart from the custom order: the parts draw at 5 + 3 = 8, while
    // GetOrderInLayer still answers 5. A caller can thus read the order and set it again without
    // the offset adding up.
    controller.SetSortingOrderOffset(3);
    controller.Play(0);
    for (const char* path : {"Cloud", "Cloud/Spark"}) {
        EXPECT_EQ(Part(controller, path).Order(), 8) << path;
        EXPECT_EQ(Part(controller, path).Layer(), SortingLayer::Range_01) << path;
    }
    Entity& instance = *controller.EffectInstance();
    EXPECT_EQ(instance.Find("Trail")->GetComponent<engine::TrailRenderer>()->Order(), 8);
    EXPECT_EQ(instance.Find("Glow")->GetComponent<engine::SpriteRenderer>()->Order(), 8);
    EXPECT_EQ(controller.GetOrderInLayer(), 5);
    EXPECT_EQ(controller.GetSortingLayerValue(), static_cast<int>(SortingLayer::Range_01));

    // Changes the running instance without another Play. The offset of 3 still applies, so order
    // 20 reaches the parts as 23.
    controller.SetSortingLayerValueAndOrder(static_cast<int>(SortingLayer::Dock), 20);
    EXPECT_EQ(Part(controller).Layer(), SortingLayer::Dock);
    EXPECT_EQ(Part(controller).Order(), 23);
}

TEST_F(EffectControllerTest, AGroupedTemplateSortsOnlyItsGroup) {
    EffectController& controller = Controller("GroupedPuff");
    controller.SetSortingMode(EffectSortingMode::Custom);
    controller.SetCustomSorting("Range_02", 7);
    controller.Play(0);
    auto group = controller.EffectInstance()->GetComponent<engine::SortingGroup>();
    EXPECT_EQ(group->Layer(), SortingLayer::Range_02);
    EXPECT_EQ(group->Order(), 7);
    // The parts keep the order 40 and the Default layer although the group moved to Range_02 at 7.
    // With a SortingGroup on the instance's root, the custom values go to the group alone.
    EXPECT_EQ(Part(controller).Order(), 40);
    EXPECT_EQ(Part(controller).Layer(), SortingLayer::Default);
}

TEST_F(EffectControllerTest, ABoundControllerResortsTheEffectAtItsNextUpdate) {
    Entity& chair = Entity::Create("Chair");
    auto& seat = Entity::Create("Seat", &chair).AddComponent<engine::SpriteRenderer>();
    auto& rendererController = chair.AddComponent<SortedRendererController>();
    // The controller sorts the renderers it is given here, and the tests hand them over before
    // Initialize.
    rendererController.SetRenderers({engine::Ref<engine::Renderer>(seat)});
    rendererController.Initialize();

    EffectController& controller = Controller();
    controller.SetSortingOrderOffset(2);
    controller.Play(0);
    // Bound after Play on purpose: the cloud keeps its order of 40 until the renderer controller
    // next changes its sorting.
    controller.SetSortingRendererController(engine::Ref<SortedRendererController>(rendererController));
    EXPECT_EQ(Part(controller).Order(), 40) << "binding alone does not re-sort";
    // This change is what reaches the effect: the relative order 100 plus the offset 2 gives 102,
    // with no call on the EffectController.
    rendererController.SetSortingLayerAndRelativeSortingOrder(static_cast<int>(SortingLayer::Range_03), 100);
    EXPECT_EQ(Part(controller).Layer(), SortingLayer::Range_03);
    EXPECT_EQ(Part(controller).Order(), 102);
    EXPECT_TRUE(controller.IsSortingSettingsValidate());
}

TEST_F(EffectControllerTest, MissingSortingSourcesAreLoggedAndTheEffectStillPlays) {
    EffectController& controller = Controller();
    controller.SetSortingRendererController({});
    // The text names the object, its parent and its grandparent, parted by slashes. Stove is a
    // root here, so both later names are empty and two slashes remain.
    EXPECT_TRUE(Logged("Set empty SortedRendererController to EffectController Stove//"))
        << "an object without parents gives empty names";
    Entity& room = Entity::Create("Kitchen");
    Entity& table = Entity::Create("Table", &room);
    Controller("Puff", &table).SetSortingRendererController({});
    EXPECT_TRUE(Logged("Set empty SortedRendererController to EffectController Stove/Table/Kitchen"));

    // Renderer mode with the empty reference set above makes the settings invalid. Play logs that
    // and goes on, leaving the cloud at order 0 instead of giving up.
    controller.SetSortingMode(EffectSortingMode::Renderer);
    EXPECT_FALSE(controller.IsSortingSettingsValidate());
    controller.Play(0);
    EXPECT_TRUE(Logged("Stove has null renderer"));
    EXPECT_TRUE(controller.IsPlaying());
    EXPECT_EQ(Part(controller).Order(), 0);
}

TEST_F(EffectControllerTest, UpdateEffectReplacesTheInstanceWithoutPlayingIt) {
    EffectController& controller = Controller();
    int made = 0;
    controller.OnEffectInstanceCreated.Add(nullptr, [&](Entity&) { ++made; });
    controller.Play(0);
    // Held as a Ref so that the old instance can still be asked about after the swap, when the
    // controller no longer points to it.
    engine::Ref<Entity> first = controller.EffectInstance();
    controller.UpdateEffect(Template("GroupedPuff"));
    EXPECT_NE(controller.EffectInstance(), first);
    EXPECT_TRUE(first->IsDoomed());
    EXPECT_FALSE(controller.IsPlaying());
    // One creation came from Play and one from UpdateEffect. The event fires for the replacement
    // too, so a listener that sets up instances need not watch for template changes.
    EXPECT_EQ(made, 2);
}

TEST_F(EffectControllerTest, TheFireAndForgetPlayFollowsTheControllerAndSkipsTemplatesWithoutParts) {
    Entity& chair = Entity::Create("Chair");
    auto& seat = Entity::Create("Seat", &chair).AddComponent<engine::SpriteRenderer>();
    auto& rendererController = chair.AddComponent<SortedRendererController>();
    rendererController.SetRenderers({engine::Ref<engine::Renderer>(seat)});
    rendererController.Initialize();

    // The static play needs no EffectController on the chair. It parents the copy to the given
    // transform and ties it to the renderer controller with an offset of 4, so the order 10 set
    // below shows as 14 on the cloud and on its nested spark.
    Entity& copy = EffectController::PlayEffect(*Template("Puff"), chair.GetTransform(), &rendererController, 4);
    EXPECT_EQ(copy.Parent(), &chair);
    auto cloud = copy.Find("Cloud")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(cloud->IsPlaying());
    rendererController.SetSortingLayerAndRelativeSortingOrder(static_cast<int>(SortingLayer::Range_00), 10);
    EXPECT_EQ(cloud->Order(), 14);
    EXPECT_EQ(copy.Find("Cloud/Spark")->GetComponent<ParticleSystem>()->Order(), 14);

    // The copy is still made and parented, but its particle system is not started. A null renderer
    // controller is accepted here.
    Entity& bare = EffectController::PlayEffect(*Template("BareParticles"), chair.GetTransform(), nullptr, 0);
    EXPECT_EQ(bare.Parent(), &chair);
    EXPECT_FALSE(bare.GetComponent<ParticleSystem>()->IsPlaying());
}

} // namespace
} // namespace QV::Brel::Core
