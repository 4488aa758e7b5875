/*
 * Drives the sound player through engine frames and checks ids, collection, fades, instance limits
 * and the reuse of pooled sources. The fixture subscribes to the collected event, so a test can
 * read the ids of ended sounds from one vector in the order they ended. Time passes by running
 * frames, 0.1 s each unless a test says otherwise, so the frame counts are chosen against the 0.5
 * s clip and the 0.2 s fade. The event is reached through a static call and outlasts a single
 * test, which is why the fixture empties it at the end.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/sound/SoundInfo.h"
#include "framework/sound/SoundPlayer.h"
#include "framework/sound/SoundPlayerStub.h"
#include "support/SourceFolder.h"

#include <set>

namespace JX::FromBrel::Sound {
namespace {

// Hears collected sounds while it lives.
class CollectListener : public engine::Component {
public:
    static void Describe(engine::Type<CollectListener>&) {}
    std::vector<int> Heard;

private:
    void OnEnable() override {
        // Passing this names the component as subscriber, where the fixture passes nullptr. The
        // lambda writes into this object, so it must not be called once the component is
        // destroyed; the scene change test relies on that.
        SoundPlayer::OnSoundCollected().Add(this, [this](int id) { Heard.push_back(id); });
    }
};

} // namespace
} // namespace JX::FromBrel::Sound

// The macro is used at global scope with the full name, so the namespaces close above it and open
// again below.
ENGINE_REGISTER(JX::FromBrel::Sound::CollectListener)

namespace JX::FromBrel::Sound {
namespace {

using engine::Runtime;

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/framework/sound");
        engine::InstallContentLayer();
        SoundPlayer::OnSoundCollected().Add(nullptr, [this](int id) { collected.push_back(id); });
    }
    void TearDown() override {
        // The fixture's lambda captures this. Left in the event, it would write into a destroyed
        // vector when a later test collects a sound.
        SoundPlayer::OnSoundCollected().Clear();
        Runtime::Reset();
        engine::Content::UnmountAll();
    }

    // Silence at 8000 frames a second.
    static engine::Asset<const engine::AudioClip> Clip(const char* name, float seconds = 0.5f) {
        // The default of 0.5 s gives 0.5 * 8000 = 4000 zero samples; the cast drops any fraction
        // of a sample.
        return engine::Asset<const engine::AudioClip>(std::make_shared<engine::AudioClip>(
            name, 1, 8000, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 8000), 0)));
    }
    // Each call makes a separate info, and the instance limit is counted per info, so tests that
    // need a shared limit must reuse one pointer. With -1 these tests run without a limit.
    std::shared_ptr<SoundInfo> Info(int maxInstances = -1, bool loop = false) {
        auto info = std::make_shared<SoundInfo>();
        info->Clips = {Clip("tone")};
        info->AudioSource = engine::Resources::Load<engine::Template>("templates/Voice");
        info->MaxInstances = maxInstances;
        info->Loop = loop;
        return info;
    }
    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(seconds);
    }

    std::vector<int> collected;
};

TEST_F(SoundPlayerTest, SoundsAreCollectedOnceAfterTheirClipAndFadeTime) {
    const auto info = Info();
    EXPECT_EQ(SoundPlayer::Play(info), 0);
    EXPECT_EQ(SoundPlayer::Play(info, {1, 2, 0}), 1);
    const engine::Ref<engine::AudioSource> second = SoundPlayer::GetAudioSource(1);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_FLOAT_EQ(second->GetTransform().Position().x, 1.0f);
    // Six frames make 0.6 s and three more make 0.9 s. The end at 0.7 s lies well between them, so
    // rounding in the summed frame times cannot decide the result.
    Frames(6);
    EXPECT_TRUE(collected.empty()) << "0.5 s of clip and 0.2 s of fade have not passed";
    Frames(3);
    EXPECT_EQ(collected, (std::vector<int>{0, 1}));
    EXPECT_FALSE(SoundPlayer::GetAudioSource(0));
    // The reference is still good here because a collected source is switched off, not destroyed.
    EXPECT_FALSE(second->GetEntity().ActiveSelf()) << "the source is back in its pool";
    EXPECT_EQ(SoundPlayer::Play(info), 2) << "ids are never reused";
    // Two sources lie in the pool by now, so this also pins which one is handed out first: that of
    // sound 1, collected last.
    EXPECT_EQ(SoundPlayer::GetAudioSource(2), second) << "a pooled source serves again";
    EXPECT_EQ(SoundPlayer::Play(nullptr), SoundPlayer::InvalidSoundID);
}

TEST_F(SoundPlayerTest, StopFadesOutOverTheSoundsOwnTimeAndCollectsOnce) {
    const auto info = Info(-1, true);
    const int id = SoundPlayer::Play(info);
    const engine::Ref<engine::AudioSource> source = SoundPlayer::GetAudioSource(id);
    Frames(20);
    EXPECT_TRUE(collected.empty()) << "a looping sound runs until stopped";
    SoundPlayer::Stop(id);
    Runtime::Frame(0.1);
    // One frame of 0.1 s into a fade of 0.2 s leaves 1 - 0.1 / 0.2 = 0.5 of the volume.
    EXPECT_NEAR(source->Volume(), 0.5f, 1e-4f);
    // A second stop in the middle of the fade must not lead to a second collection.
    SoundPlayer::Stop(id);
    Frames(3);
    EXPECT_EQ(collected, std::vector<int>{id});
    EXPECT_FALSE(source->IsPlaying());
    SoundPlayer::StopImmediately(id);
    SoundPlayer::Stop(SoundPlayer::InvalidSoundID);
    EXPECT_EQ(collected.size(), 1u);

    const int next = SoundPlayer::Play(info);
    SoundPlayer::FadeOutAndStop(next, 0.0f);
    // No frame has run since the call, so the sound was collected inside FadeOutAndStop itself.
    EXPECT_EQ(collected, (std::vector<int>{id, next})) << "no fade time ends at once";
}

TEST_F(SoundPlayerTest, TheInstanceLimitStopsTheFirstRunningSoundOfTheSameInfo) {
    const auto limited = Info(2);
    EXPECT_EQ(SoundPlayer::Play(limited), 0);
    EXPECT_EQ(SoundPlayer::Play(limited), 1);
    EXPECT_EQ(SoundPlayer::Play(limited), 2);
    // Again no frame has run: the third Play itself ended sound 0, without a fade, and the running
    // count stays at 2.
    EXPECT_EQ(collected, std::vector<int>{0});
    EXPECT_EQ(SoundPlayer::Instance()->RunningCount(), 2);

    // Another info on the same template fills the pool's active count, but it is not this one's to stop.
    SoundPlayer::StopAll();
    // Half a second outlasts the fades of the stopped sounds. Their ids are then dropped so that
    // the check for an empty list sees only what the new sounds cause.
    Frames(5);
    collected.clear();
    const auto single = Info(1);
    single->AudioSource = limited->AudioSource;
    const auto other = Info();
    other->AudioSource = limited->AudioSource;
    const int otherId = SoundPlayer::Play(other);
    const int singleId = SoundPlayer::Play(single);
    EXPECT_NE(singleId, SoundPlayer::InvalidSoundID);
    EXPECT_TRUE(collected.empty());
    EXPECT_TRUE(SoundPlayer::GetAudioSource(otherId));
}

// A fade whose sound was collected must leave alone the pooled source, which may already play another sound.
TEST_F(SoundPlayerTest, AFadeEndsWhenItsSoundIsGone) {
    const auto info = Info(-1, true);
    // Ten seconds keep this fade-in far from done when its sound is stopped. Were it to go on, the
    // volume after the next five frames would be near 0.7 / 10 = 0.07 and not 1.
    const int fading = SoundPlayer::FadeIn(info, {}, 10.0f, SoundInfo::RandomClipIndex);
    const engine::Ref<engine::AudioSource> source = SoundPlayer::GetAudioSource(fading);
    EXPECT_EQ(source->Volume(), 0.0f);
    Frames(2);
    SoundPlayer::StopImmediately(fading);
    const int reused = SoundPlayer::Play(info);
    // Without the same source in both roles the rest would prove nothing, hence ASSERT.
    ASSERT_EQ(SoundPlayer::GetAudioSource(reused), source);
    Frames(5);
    EXPECT_EQ(source->Volume(), 1.0f);

    SoundPlayer::Stop(reused);
    // A quarter of the 0.2 s fade-out has passed when the sound is stopped, and the five frames
    // below run beyond its planned end.
    Runtime::Frame(0.05);
    SoundPlayer::StopImmediately(reused);
    const int third = SoundPlayer::Play(info);
    ASSERT_EQ(SoundPlayer::GetAudioSource(third), source);
    Frames(5);
    EXPECT_TRUE(source->IsPlaying()) << "the old fade-out neither stops the new sound";
    EXPECT_EQ(source->Volume(), 1.0f) << "nor turns it down";
    EXPECT_TRUE(SoundPlayer::GetAudioSource(third));
    EXPECT_EQ(collected, (std::vector<int>{fading, reused}));
}

TEST_F(SoundPlayerTest, EveryClipPlaysOnceBeforeAnyPlaysAgain) {
    SoundInfo info;
    info.Clips = {Clip("a"), Clip("b"), Clip("c")};
    // Independent draws would give three different clips in only 6 of 27 cases, so five full
    // passes in a row show that the draws are dealt in rounds.
    for (int pass = 0; pass < 5; ++pass) {
        std::set<int> drawn;
        for (int i = 0; i < 3; ++i)
            drawn.insert(info.GetRandomClipIndex());
        EXPECT_EQ(drawn.size(), 3u);
    }
    EXPECT_EQ(info.GetClip(7), info.Clips[0].Shared()) << "a bad index falls back to the first clip";
}

TEST_F(SoundPlayerTest, SoundEventsAfterASceneChangeTouchNothingDestroyed) {
    engine::SceneManager::Create("First", engine::LoadMode::Single);
    engine::Entity& holder = engine::Entity::Create("holder");
    CollectListener& listener = holder.AddComponent<CollectListener>();
    holder.AddComponent<SoundPlayerStub>();
    const auto info = Info();
    const int id = SoundPlayer::Play(info);
    const engine::Ref<SoundPlayer> player = SoundPlayer::Instance();
    // The plain reference dangles once the first scene is gone; this one can still be asked
    // whether its target lives.
    const engine::Ref<CollectListener> listenerRef(listener);

    engine::SceneManager::Create("Second", engine::LoadMode::Single);
    // One second carries the sound past its end at 0.7 s, so it is collected after its listener
    // was destroyed. The fixture's own subscription still hears it.
    Frames(10);
    EXPECT_FALSE(listenerRef);
    EXPECT_EQ(collected, std::vector<int>{id});
    EXPECT_EQ(SoundPlayer::Instance(), player) << "the player survives the change";
}

} // namespace
} // namespace JX::FromBrel::Sound
