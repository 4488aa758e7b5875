/*
 * Runs small scene components against a fixture scene: event receivers, spawned effects, a lamp
 * wire, group tints, captures, camera-facing signs, a screen-aligned badge and rating requests.
 * The fixture loads that scene and steps one frame before a test begins; tests look entities up by
 * path, change them, step further frames and read the result. A counting bell, wired up in the
 * scene data, shows how often events fired. The engine runtime, the mounted content and the build
 * configuration outlive a single test, so the fixture tears them down afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "scene/kernel/BuildConfig.h"
#include "scene/rendering/SortingAlgo.h"
#include "scene/screen/Billboarding.h"
#include "scene/screen/BrelEventReceiver.h"
#include "scene/screen/BrelGeneralParticles.h"
#include "scene/screen/BrelRateUs.h"
#include "scene/screen/BrelScreenAlign.h"
#include "scene/screen/PitchToFaceCamera.h"
#include "scene/screen/ScreenCapture.h"
#include "scene/screen/ScreenConstants.h"
#include "scene/screen/SpriteRendererGroupModify.h"
#include "scene/screen/TwoPointLineRendererController.h"
#include "support/GameContent.h"

namespace QV::Brel::Core::test {

/// Counts its rings.
class FixtureBell : public engine::Component {
public:
    // Describing Ring by name lets the scene data call it: the first test hears two rings before
    // any code has hooked a handler.
    static void Describe(engine::Type<FixtureBell>& type) { type.Method("Ring", &FixtureBell::Ring); }
    void Ring() { ++rings; }
    int rings = 0;
};

} // namespace QV::Brel::Core::test

ENGINE_REGISTER(QV::Brel::Core::test::FixtureBell)

namespace QV::Brel::Core::test {
namespace {

using engine::Vector3;
using Utility::ScreenConstants;

class ScreenPiecesTest : public testing::Test {
protected:
    // The content has to be mounted before the scene can load from it. The frame after the load
    // lets the scene's components run once, so tests meet them already started.
    void SetUp() override {
        engine::Runtime::Reset();
        ::test::MountShippedContent({"/tests/fixtures/scene/screen"});
        engine::SceneManager::Load("scenes/ScreenPieces");
        Frame();
    }
    void TearDown() override {
        // The rating test changes the platform on this singleton; dropping it keeps that choice
        // from reaching the next test.
        BuildConfig::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    static void Frame() { engine::Runtime::Frame(1.0 / 60.0); }
    // The path must lead to an entity in the active scene, because the result is dereferenced
    // without a check. The same goes for the bell on Counter below.
    static engine::Entity& Find(const char* path) { return *engine::SceneManager::Active().Find(path); }
    static FixtureBell& Bell() { return *Find("Counter").GetComponent<FixtureBell>(); }
};

TEST(ScreenConstantsTest, ScreenShapesFallIntoGroupsAndValuesBlendBetweenThem) {
    struct Case {
        float aspect;
        ScreenConstants::ResolutionGroup group;
        float ratio;
    };
    using Group = ScreenConstants::ResolutionGroup;
    // The ratio climbs in a straight line from 0 at 1.77 to 1 at 1.8 and stays flat outside that
    // span. So 1.78 gives 0.01 / 0.03 = 0.3333, and 1.785 further down gives 0.5, which blends 10
    // and 20 to 15.
    for (Case c : {Case{1.33f, Group::iPad, 0}, Case{1.77f, Group::iPad, 0}, Case{1.78f, Group::iPhone, 0.3333f},
                   Case{1.8f, Group::iPhoneX, 1}, Case{2.2f, Group::iPhoneX, 1}}) {
        EXPECT_EQ(ScreenConstants::GetResolutionGroup(c.aspect), c.group) << c.aspect;
        EXPECT_NEAR(ScreenConstants::GetAspectInterpolatedRatio(c.aspect), c.ratio, 1e-3f) << c.aspect;
    }
    EXPECT_NEAR(ScreenConstants::GetAspectInterpolatedValue(1.785f, 10, 20), 15.0f, 1e-3f);
    EXPECT_EQ(ScreenConstants::NameOf(Group::iPhoneX), "iPhoneX");
}

TEST_F(ScreenPiecesTest, ANamedEventRunsEveryEntryOfItsNameAndCodeHooksToTheFirst) {
    auto& receiver = *Find("Receiver").GetComponent<Utility::BrelEventReceiver>();
    receiver.OnEventReceived("Bell");
    EXPECT_EQ(Bell().rings, 2) << "both entries named Bell";
    receiver.OnEventReceived("Nobody");
    EXPECT_EQ(Bell().rings, 2);

    // A second bell on the same entity keeps its own count, so rings from the code hook stay apart
    // from those of the scene's two entries.
    FixtureBell& extra = Find("Counter").AddComponent<FixtureBell>();
    // Two entries carry this name. Hooking into both would ring the extra bell twice for one
    // event, so a count of 1 shows that a single entry took the handler.
    receiver.AddEventHandler("Bell", &extra, &FixtureBell::Ring);
    receiver.OnEventReceived("Bell");
    EXPECT_EQ(extra.rings, 1) << "added to the first entry only";
    receiver.RemoveEventHandler("Bell", &extra, &FixtureBell::Ring);
    receiver.OnEventReceived("Bell");
    EXPECT_EQ(extra.rings, 1);

    // A handler that names a new event while one runs.
    receiver.AddEventHandler("Door", &extra, &FixtureBell::Ring);
    // Entry 1 has to be one that the Door event runs; otherwise the nested call would not happen,
    // Gate would not exist and the count would stop at 2. The nested add changes the receiver's
    // entries in the middle of OnEventReceived, so the reference is not used again after that.
    auto& door = const_cast<Utility::BrelEventReceiver::Entry&>(receiver.Entries()[1]);
    door.Handler.Listeners.Add(nullptr, [&] { receiver.AddEventHandler("Gate", &extra, &FixtureBell::Ring); });
    receiver.OnEventReceived("Door");
    EXPECT_EQ(extra.rings, 2);
    receiver.OnEventReceived("Gate");
    EXPECT_EQ(extra.rings, 3);
    receiver.RemoveAllEventHandlers("Gate");
    receiver.OnEventReceived("Gate");
    EXPECT_EQ(extra.rings, 3);
}

TEST_F(ScreenPiecesTest, AnEffectSpawnsOnItsSortingLayerPlaysAndGoesWhenItsTimeIsUp) {
    auto puff = engine::Resources::Load<engine::Template>("templates/Puff");
    int layer = SortingAlgo::NameToValue("FrontPlan");
    engine::Entity& lasting = Utility::BrelGeneralParticles::SpawnFX(*puff, {1, 2, 0}, layer, 7, 0.0f);
    engine::Entity& brief = Utility::BrelGeneralParticles::SpawnFX(*puff, {3, 0, 0}, {2, 2, 1}, layer, 8, 0.5f);
    EXPECT_EQ(lasting.GetTransform().Position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(brief.GetTransform().LocalScale(), (Vector3{2, 2, 1}));
    auto group = brief.GetComponent<engine::SortingGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Layer(), engine::SortingLayer::FrontPlan);
    EXPECT_EQ(group->Order(), 8);
    EXPECT_TRUE(brief.GetComponent<engine::ParticleSystem>()->IsPlaying());

    // These references turn false once their entity is destroyed, which the plain C++ references
    // above cannot show.
    engine::Ref<engine::Entity> lastingRef = &lasting, briefRef = &brief;
    // 40 frames of 1/60 s make about 0.67 s, comfortably past the 0.5 s given to the brief effect.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_FALSE(briefRef) << "gone after half a second";
    EXPECT_TRUE(lastingRef) << "destroyAfter 0 leaves it";
}

TEST_F(ScreenPiecesTest, ALampWireRunsEvenlyFromTheHookToTheShade) {
    auto& wire = *Find("Lamp/Wire").GetComponent<engine::LineRenderer>();
    Frame();
    // Five points split the way from the hook at (0, 4) to the shade at (2, 0) into four equal
    // steps of (0.5, -1).
    std::vector<Vector3> expected = {{0, 4, 0}, {0.5f, 3, 0}, {1, 2, 0}, {1.5f, 1, 0}, {2, 0, 0}};
    ASSERT_EQ(wire.Positions().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(wire.Positions()[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(wire.Positions()[i].y, expected[i].y, 1e-5f) << i;
    }
    Find("Shade").GetTransform().SetPosition({2, 2, 0});
    Frame();
    EXPECT_NEAR(wire.Positions().back().y, 2.0f, 1e-5f) << "follows after every frame";

    auto& lamp = *Find("Lamp").GetComponent<Rendering::TwoPointLineRendererController>();
    lamp.Enable(false);
    EXPECT_FALSE(wire.Enabled());
    engine::Runtime::Destroy(Find("Hook"));
    Frame();
    // The last point had x = 2 from the earlier move of the shade. Had the wire still followed, it
    // would now read 9. The frame before this line lets the hook's destruction take effect.
    Find("Shade").GetTransform().SetPosition({9, 9, 0});
    Frame();
    EXPECT_NEAR(wire.Positions().back().x, 2.0f, 1e-5f) << "without both points the wire stays";
}

TEST_F(ScreenPiecesTest, AGroupTintReachesInactiveSpritesAndTheTransparencyScalesItsAlpha) {
    auto& tint = *Find("Tinted").GetComponent<Rendering::SpriteRendererGroupModify>();
    Frame();
    engine::Color front = Find("Tinted/Front").GetComponent<engine::Renderer>()->GetColor();
    EXPECT_EQ(front.r, 1.0f);
    EXPECT_EQ(front.g, 0.5f);
    EXPECT_NEAR(front.a, 0.4f, 1e-6f);
    // The transparency works as a factor on alpha, so 0 makes the sprites invisible rather than
    // opaque.
    tint.SetTransparency(0.0f);
    Frame();
    EXPECT_EQ(Find("Tinted/Back").GetComponent<engine::Renderer>()->GetColor().a, 0.0f) << "inactive ones too";
}

TEST_F(ScreenPiecesTest, CamerasTakeTheirNamedDepthAndCapturesOfUnknownNamesGiveNothing) {
    EXPECT_EQ(Find("Snap").GetComponent<engine::Camera>()->Depth(), 20.0f);
    EXPECT_EQ(Rendering::ScreenCapture::Capture("Nobody"), nullptr);
    EXPECT_EQ(Bell().rings, 0) << "no capture, no event";
    // No window draws in this test: the capture runs its events and gives no texture.
    engine::Log::SetEcho(false, false);
    // The null result alone would look the same as for an unknown name. The bell tells them apart:
    // it stays at 0 for Nobody and goes to 1 here.
    EXPECT_EQ(Rendering::ScreenCapture::Capture("Snap"), nullptr);
    EXPECT_EQ(Bell().rings, 1);
    EXPECT_EQ(Rendering::ScreenCapture::CaptureAll().size(), 1u);
}

TEST_F(ScreenPiecesTest, FacingComponentsTurnTowardsTheirCamera) {
    engine::Entity& eye = engine::Entity::Create("Eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    // Looking down at 45 degrees.
    eye.GetTransform().SetPosition({0, 10, -10});
    // From (0, 10, -10) this pitch points straight at the origin, where the sign stands, so the
    // sign's expected pitch is the same 45 degrees.
    eye.GetTransform().SetRotation(engine::Quaternion::Euler(45, 0, 0));

    engine::Entity& sign = engine::Entity::Create("Sign");
    auto& pitch = sign.AddComponent<Rendering::PitchToFaceCamera>();
    pitch.TargetCamera = &camera;
    pitch.PitchLimits = {-60, 60};
    engine::Entity& card = engine::Entity::Create("Card");
    // Seen from the camera, the card lies 5 units along x and 7 units lower, at the same z.
    // Dropping the height leaves the direction (1, 0, 0), which is the forward expected below.
    card.GetTransform().SetPosition({5, 3, -10});
    card.AddComponent<Rendering::Billboarding>().TargetCamera = &camera;
    Frame();

    EXPECT_NEAR(sign.GetTransform().LocalEulerAngles().x, 45.0f, 1e-2f) << "a camera looking down tips the top away";
    // The 45 degrees needed now lie outside the range, so the pitch stops at its upper end, 30.
    pitch.PitchLimits = {-30, 30};
    Frame();
    EXPECT_NEAR(sign.GetTransform().LocalEulerAngles().x, 30.0f, 1e-2f) << "held at the limit";
    // The card's back faces the camera, level.
    Vector3 forward = card.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
}

TEST_F(ScreenPiecesTest, ABadgeSitsOnItsPanelUnderItsShareOfTheViewOnceAStart) {
    engine::Transform& badge = Find("Hud/Badge").GetTransform();
    // A view 10 units high and 16:9 wide is about 17.78 units across. The share 0.75 lies 0.25
    // right of the middle, so x = 0.25 * 17.78 = 4.44; the share 0.25 lies as far below it, so y =
    // -0.25 * 10 = -2.5.
    Frame();
    // (0.75, 0.25) of 1280x720 pixels, seen by a camera 10 units high, on the panel 15 units in front of it.
    EXPECT_NEAR(badge.Position().x, 0.5f * 5.0f * 1280.0f / 720.0f, 1e-4f);
    EXPECT_NEAR(badge.Position().y, -2.5f, 1e-4f);
    EXPECT_NEAR(badge.Position().z, 5.0f, 1e-4f);
    EXPECT_FALSE(badge.GetEntity().GetComponent<Utility::BrelScreenAlign>()->Enabled()) << "done for this start";
}

TEST_F(ScreenPiecesTest, ARatingRequestOnAndroidSaysItIsNotThere) {
    std::vector<std::string> errors;
    int listener = engine::Log::AddListener([&](const engine::LogMessage& entry) {
        if (entry.level == engine::LogLevel::Error) errors.emplace_back(entry.text);
    });
    BuildConfig::Instance().CurrentPlatform = Platform::IOS;
    Utility::BrelRateUs::RequestRateUs();
    EXPECT_TRUE(errors.empty());
    BuildConfig::Instance().CurrentPlatform = Platform::Google;
    Utility::BrelRateUs::RequestRateUs();
    // The listener writes to a local vector, and a failing ASSERT leaves the function at once.
    // Removing it first means no later log message can reach a vector that is gone.
    engine::Log::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("RateUs is not implemented for platform Google"), std::string::npos);
}

} // namespace
} // namespace QV::Brel::Core::test
