/*
 * Drives the focus overlay frame by frame and checks the three things it changes together: the
 * alpha of the dimming sprite, the music cutoff and volume on the mixer, and the sorting place of
 * the focused object. The tests call Focus, let frames pass, end the focus by a tap or
 * CancelFocus, and look at what was put back. Sorting and callbacks take effect inside the call,
 * while the fades need frames. The runtime and the mounted content are global, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Content.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "items/tappable/ObjectTappable.h"
#include "scene/rendering/ISortingProxy.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/focus/FocusOnObjectHelper.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using engine::Runtime;

/// Something that sorts, and says where.
struct Plot : QV::Brel::Core::ISortingProxy {
    Plot(int layer, int order) : layer(layer), order(order) {}
    int GetSortingLayerValue() override { return layer; }
    int GetOrderInLayer() override { return order; }
    void SetSortingLayerValueAndOrder(int l, int o) override {
        layer = l;
        order = o;
    }
    int GetSortingOrderHeightInLayer() override { return 0; }
    int layer;
    int order;
};

// The proxy works with plain ints, so the enum value is converted once here for comparing with a
// plot's layer.
constexpr int Dock = static_cast<int>(engine::SortingLayer::Dock);

/// The overlay over the shipped mixer: a holder with the dimming sprite and the tap receiver.
class FocusOnObjectHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        ::test::MountGameContent();
        engine::Application::SetIsPlaying(true);
        engine::Log::SetEcho(false, false);

        engine::Entity& root = engine::Entity::Create("FocusOnObjectHelper");
        holder = &engine::Entity::Create("Holder", &root);
        bg = &holder->AddComponent<engine::SpriteRenderer>();
        // Fully transparent at the start, so an alpha of 0.5 after a focus can only come from the
        // fade.
        bg->SetColor({0, 0, 0, 0});
        tappable = &holder->AddComponent<QV::Brel::Core::ObjectTappable>();
        // The helper sits on the root, so switching the holder off does not switch off the entity
        // that carries the helper.
        helper = &root.AddComponent<FocusOnObjectHelper>();
        helper->Setup(engine::Ref<QV::Brel::Core::ObjectTappable>(tappable), engine::Ref<engine::SpriteRenderer>(bg),
                      engine::Ref<engine::Entity>(holder));
        holder->SetActive(false);
    }
    void TearDown() override {
        engine::SceneManager::EndAll();
        Runtime::Reset();
        engine::Application::SetIsPlaying(false);
        engine::Content::UnmountAll();
    }
    // Five frames of 0.1 s make half a second, which has to be enough for a fade in either
    // direction to end.
    static void Settle() {
        for (int i = 0; i < 5; ++i)
            Runtime::Frame(0.1);
    }
    static float Mixer(std::string_view parameter) { return GameAudioLut::AudioMixer()->Get(parameter); }
    // Raises the tappable's event directly with an empty hit, so no raycast takes part.
    void Tap() { tappable->OnTouchAndRelease.Raise(QVCommon::QVRaycastHit{}); }

    engine::Entity* holder = nullptr;
    engine::SpriteRenderer* bg = nullptr;
    QV::Brel::Core::ObjectTappable* tappable = nullptr;
    FocusOnObjectHelper* helper = nullptr;
};

TEST_F(FocusOnObjectHelperTest, AFocusDimsAndMufflesAndATapCancelsItOnceAndFadesAway) {
    Plot plot(3, 7);
    int canceled = 0;
    helper->Focus(
        &plot, [&] { ++canceled; }, false);
    EXPECT_TRUE(helper->IsOn());
    EXPECT_TRUE(holder->ActiveSelf());
    Settle();
    EXPECT_FLOAT_EQ(bg->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(Mixer(FocusOnObjectHelper::MusicCutoffParameter), 350.0f);
    EXPECT_FLOAT_EQ(Mixer(FocusOnObjectHelper::MusicVolumeParameter), -6.0f);
    EXPECT_EQ(plot.layer, 3) << "not lifted";
    EXPECT_EQ(plot.order, 7);

    // The focus ends and the callback runs inside the tap, before another frame passes; only the
    // dimming and the mixer take time to go back.
    Tap();
    EXPECT_FALSE(helper->IsOn());
    EXPECT_EQ(canceled, 1);
    EXPECT_TRUE(holder->ActiveSelf()) << "still fading out";
    Settle();
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_FLOAT_EQ(bg->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(Mixer(FocusOnObjectHelper::MusicCutoffParameter), 5000.0f);
    EXPECT_FLOAT_EQ(Mixer(FocusOnObjectHelper::MusicVolumeParameter), 0.0f);
    EXPECT_EQ(plot.layer, 3);

    // Cancelling with no focus on must change nothing: the count stays at 1 and the holder stays
    // off.
    helper->CancelFocus();
    Settle();
    EXPECT_EQ(canceled, 1) << "a callback is called at most once";
    EXPECT_FALSE(holder->ActiveSelf());
}

TEST_F(FocusOnObjectHelperTest, ALiftedObjectGoesAboveTheDimmingAndBackToItsExactPlace) {
    Plot plot(2, 41);
    helper->Focus(&plot, nullptr, true);
    EXPECT_EQ(plot.layer, Dock);
    EXPECT_EQ(plot.order, FocusOnObjectHelper::MaskOrder + 1);
    // A single frame leaves the fade-in unfinished, so the cancel below comes in the middle of it.
    Runtime::Frame(0.1);
    helper->CancelFocus();
    EXPECT_EQ(plot.layer, 2);
    EXPECT_EQ(plot.order, 41);

    // A new focus while fading out starts again from the current alpha and keeps the overlay up.
    Runtime::Frame(0.1);
    helper->Focus(&plot, nullptr, false);
    Settle();
    // If the end of the earlier fade-out were still pending, it would switch the holder off during
    // these frames.
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_FLOAT_EQ(bg->GetColor().a, 0.5f);
}

TEST_F(FocusOnObjectHelperTest, ASecondFocusPutsTheFirstObjectBackByTheFlagItWasLiftedWith) {
    struct Case {
        bool firstLifted, secondLifted;
    };
    // The mixed pairs matter most. If the second call's flag decided the restore, true then false
    // would leave the first plot on Dock, and false then true could write back a place that was
    // never saved.
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "first " << c.firstLifted << ", second " << c.secondLifted);
        Plot first(2, 10), second(4, 20);
        helper->Focus(&first, nullptr, c.firstLifted);
        helper->Focus(&second, nullptr, c.secondLifted);
        EXPECT_EQ(first.layer, 2) << "the first object is back where it was, never moved to layer 0";
        EXPECT_EQ(first.order, 10);
        EXPECT_EQ(second.layer, c.secondLifted ? Dock : 4);
        // Read with the MaskOrder + 1 check in the test above, 101 means that MaskOrder is 100.
        EXPECT_EQ(second.order, c.secondLifted ? 101 : 20);
        helper->CancelFocus();
        EXPECT_EQ(second.layer, 4);
        EXPECT_EQ(second.order, 20);
        EXPECT_EQ(first.layer, 2);
    }
}

TEST_F(FocusOnObjectHelperTest, AFocusWithoutAnObjectKeepsTheLiftedOneToPutBackLater) {
    Plot plot(2, 5);
    helper->Focus(&plot, nullptr, true);
    // A null object starts a new focus but does not count as a replacement for the lifted plot,
    // which stays on Dock until the cancel.
    helper->Focus(nullptr, nullptr, false);
    EXPECT_EQ(plot.layer, Dock);
    helper->CancelFocus();
    EXPECT_EQ(plot.layer, 2);
    EXPECT_EQ(plot.order, 5);
}

TEST_F(FocusOnObjectHelperTest, ANewFocusReplacesTheCancelCallbackAndACallbackMayFocusAgain) {
    Plot plot(1, 1);
    int old = 0, current = 0;
    helper->Focus(
        &plot, [&] { ++old; }, false);
    // The earlier callback is dropped without being called, which is why old is still 0 after the
    // tap.
    helper->Focus(
        &plot,
        [&] {
            ++current;
            // The helper must be done with its own cancelling before it calls out. If it cleared
            // its state afterwards, this new focus and its callback would be lost.
            helper->Focus(
                &plot, [&] { ++current; }, false);
        },
        false);
    Tap();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(current, 1);
    EXPECT_TRUE(helper->IsOn()) << "focused again from inside the callback";
    Tap();
    EXPECT_EQ(current, 2);
}

} // namespace
} // namespace JX::Shell
