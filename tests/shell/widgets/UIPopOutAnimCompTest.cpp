/*
 * Drives the pop-out animation of a page through fixed time steps and checks alpha, scale,
 * activity, interactability and sound at chosen moments. The fixture builds the page by hand and
 * leaves it inactive, so a show has to wake it. Sound is observed through the player's count of
 * running sounds, compared with a count taken just before the action.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Content.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/sound/SoundInfo.h"
#include "framework/sound/SoundPlayer.h"
#include "shell/widgets/UIPopOutAnimComp.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using engine::Runtime;
using FromBrel::Sound::SoundPlayer;

/// A page with a canvas group, its pop-out animation and a content rect, over the shipped sound table.
class UIPopOutAnimCompTest : public ::testing::Test {
protected:
    // The runtime is reset before anything is created and the content is mounted before a sound
    // can be looked up. The page is switched off last, once its components and the content rect
    // are wired.
    void SetUp() override {
        Runtime::Reset();
        ::test::MountGameContent();
        engine::Application::SetIsPlaying(true);
        engine::Log::SetEcho(false, false);

        page = &engine::Entity::Create("Page", nullptr, &engine::Registry::Of<engine::RectTransform>());
        group = &page->AddComponent<engine::CanvasGroup>();
        anim = &page->AddComponent<UIPopOutAnimComp>();
        engine::Entity& content =
            engine::Entity::Create("Content", page, &engine::Registry::Of<engine::RectTransform>());
        rect = content.GetComponent<engine::RectTransform>().Get();
        anim->SetPopOutRect(content.GetComponent<engine::RectTransform>());
        page->SetActive(false);
    }
    // Scenes end while the runtime and the content are still there; the mounts go last.
    void TearDown() override {
        engine::SceneManager::EndAll();
        Runtime::Reset();
        engine::Application::SetIsPlaying(false);
        engine::Content::UnmountAll();
    }
    static void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(seconds);
    }
    static int Running() { return SoundPlayer::Instance()->RunningCount(); }

    engine::Entity* page = nullptr;
    engine::CanvasGroup* group = nullptr;
    UIPopOutAnimComp* anim = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(UIPopOutAnimCompTest, AShowSwellsFromItsStartAndAHideFadesThenDeactivatesAndCallsBack) {
    // A baseline instead of an assumed zero, so the check holds whatever is already playing.
    const int before = Running();
    anim->DoShow(false);
    EXPECT_TRUE(page->ActiveSelf());
    EXPECT_TRUE(group->Interactable());
    EXPECT_FLOAT_EQ(group->Alpha(), UIPopOutAnimComp::DefaultStartAlpha);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 0.7f);
    // The swell works on x and y only; z stays at 1 throughout.
    EXPECT_FLOAT_EQ(rect->LocalScale().z, 1.0f);
    EXPECT_EQ(Running(), before + 1) << "the standard pop-out sound plays";

    // Two steps of 0.1 s leave the show partly done. The four that follow bring it to 0.6 s, by
    // which time alpha and scale must have settled.
    Frames(2, 0.1);
    EXPECT_GT(rect->LocalScale().x, 0.7f);
    EXPECT_LT(group->Alpha(), 1.0f);
    Frames(4, 0.1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_NEAR(rect->LocalScale().x, 1.0f, 1e-5);
    EXPECT_NEAR(rect->LocalScale().y, 1.0f, 1e-5);

    int called = 0;
    anim->DoHide(false, [&] { ++called; });
    // Input is cut as soon as the hide begins, while the page itself stays active until the fade
    // is over.
    EXPECT_FALSE(group->Interactable());
    EXPECT_TRUE(page->ActiveSelf()) << "still fading";
    Runtime::Frame(0.05);
    EXPECT_EQ(called, 0);
    // After 0.05 s the callback was still waiting; three more steps make 0.2 s, and by then it
    // must have run exactly once.
    Frames(3, 0.05);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(UIPopOutAnimCompTest, SnapsActAtOnceAndASnapHideStopsARunningShow) {
    anim->DoShow(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);

    // Starts an animated show and gives it one step of 0.1 s, so the snap hide below interrupts an
    // animation that is really under way.
    anim->DoShow(false);
    Runtime::Frame(0.1);
    int called = 0;
    anim->DoHide(true, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_FALSE(group->Interactable());
    // The snap hide need not bring alpha to 0, as the page is inactive anyway. What counts is that
    // the value no longer changes over the next half second.
    const float alpha = group->Alpha();
    Frames(5, 0.1);
    EXPECT_FLOAT_EQ(group->Alpha(), alpha) << "the killed show no longer moves the page";

    // Hiding an already hidden page with no callback must be accepted.
    anim->DoHide(true, nullptr);
    EXPECT_FALSE(page->ActiveSelf());
}

TEST_F(UIPopOutAnimCompTest, AnOverridingPageWithoutASoundShowsSilentlyAndWithOnePlaysIt) {
    // Overriding with no sound means silence, not a fall back to the standard pop-out sound.
    anim->SetPopOutSound(true, nullptr);
    const int before = Running();
    anim->DoShow(false);
    EXPECT_EQ(Running(), before);

    auto own = std::make_shared<FromBrel::Sound::SoundInfo>();
    // The clip holds nothing but zero samples, which is enough here because the test looks at the
    // running count and not at what is heard.
    own->Clips = {engine::Asset<const engine::AudioClip>(
        std::make_shared<engine::AudioClip>("tone", 1, 8000, std::vector<std::int16_t>(4000, 0)))};
    anim->SetPopOutSound(true, own);
    anim->DoShow(false);
    EXPECT_EQ(Running(), before + 1);
}

} // namespace
} // namespace JX::Shell
