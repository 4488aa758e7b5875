/*
 * Plays sounds and scene music through the shared sound table, mixer and managers on mounted game
 * content, then checks which sources are alive and what the mixer reads. The tests move time on by
 * stepping the runtime, so clip ends and fades are checked by counting frames. The table, the
 * mixer and the settings are reached through static calls and outlive a single test, which is why
 * the fixture puts them back to their defaults afterwards. A log listener collects errors, so a
 * sound that is silent on purpose can be told from a failed lookup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Registry.h"
#include "framework/sound/SoundInfo.h"
#include "framework/sound/SoundPlayer.h"
#include "shell/audio/BrelMusicManager.h"
#include "shell/audio/BrelSoundManager.h"
#include "shell/audio/CustomSoundPlayer.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/base/GameSettings.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using engine::Runtime;
using FromBrel::Sound::SoundInfo;
using FromBrel::Sound::SoundPlayer;

/// The shipped sound table, mixer and music, with the fixture scenes that carry music managers.
class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        ::test::MountGameContent({"/tests/fixtures/shell/scenes"});
        engine::Application::SetIsPlaying(true);
        // Only messages of level Error are kept, so warnings do not disturb the tests that expect
        // an exact number of errors.
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it goes before anything else; what the
        // later steps log is no longer written into errors.
        engine::Log::RemoveListener(_log);
        // New settings reach the mixer through UpdateAudioMixState, so the two calls go together
        // in this order. Without them a test that ends with the music off would leave it muted for
        // the next one.
        GameSettings::SetUserData({});
        GameAudioLut::UpdateAudioMixState();
        GameAudioLut::SetSceneSoundActive(true);
        engine::SceneManager::EndAll();
        Runtime::Reset();
        engine::Application::SetIsPlaying(false);
        engine::Content::UnmountAll();
    }

    // Steps the runtime by equal frames; at the default length Frames(6) advances 0.6 s.
    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(seconds);
    }
    // Half a second of silence and no audio source of its own.
    static std::shared_ptr<SoundInfo> BareInfo() {
        auto info = std::make_shared<SoundInfo>();
        // One channel of 4000 samples at 8000 per second lasts 4000 / 8000 = 0.5 s, or five
        // default frames.
        info->Clips = {engine::Asset<const engine::AudioClip>(
            std::make_shared<engine::AudioClip>("tone", 1, 8000, std::vector<std::int16_t>(4000, 0)))};
        return info;
    }
    // The tests read -80 as muted and 0 as full level.
    static float Level(std::string_view parameter) { return GameAudioLut::AudioMixer()->Get(parameter); }

    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(GameAudioTest, TheShippedTableHoldsEveryNamedSound) {
    // The loop walks the enum's own description, so a sound added to the enum is checked without a
    // change here.
    for (const auto& entry : Describe(GeneralSound{})) {
        EXPECT_TRUE(GameAudioLut::Instance().Find(entry.value)) << entry.name;
    }
    for (const auto& entry : Describe(UISound{})) {
        // None stands for no sound and needs no row in the table.
        if (entry.value == UISound::None) continue;
        EXPECT_TRUE(GameAudioLut::Instance().Find(entry.value)) << entry.name;
    }
}

TEST_F(GameAudioTest, TheTablePlaysWhatItHoldsAndNamesWhatItLacks) {
    EXPECT_EQ(GameAudioLut::Play(UISound::None), SoundPlayer::InvalidSoundID);
    EXPECT_TRUE(errors.empty()) << "None is silent, not an error";

    // The shipped table holds every named sound; an id from a newer build is what it can lack.
    EXPECT_EQ(GameAudioLut::Play(static_cast<UISound>(9999)), SoundPlayer::InvalidSoundID);
    EXPECT_EQ(GameAudioLut::Play(static_cast<GeneralSound>(-7)), SoundPlayer::InvalidSoundID);
    // An assertion that stops the test, because the lines below index both messages.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("GameAudioLut"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Sound 9999 not found in the lut"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Sound -7 not found in the lut"), std::string::npos) << errors[1];
    EXPECT_NE(GameAudioLut::Play(UISound::ZoomOut), SoundPlayer::InvalidSoundID);

    // The table's infos name no source: each is given the default one as it plays.
    const auto confirm = GameAudioLut::Instance().Find(UISound::ConfirmButton);
    ASSERT_TRUE(confirm);
    const int id = GameAudioLut::Play(UISound::ConfirmButton);
    EXPECT_NE(id, SoundPlayer::InvalidSoundID);
    EXPECT_EQ(confirm->AudioSource.Shared(), GameAudioLut::DefaultAudioSource());
    engine::Entity* drop = &engine::Entity::Create("Dropper");
    drop->GetTransform().SetPosition({3, 1, 0});
    const int dropped = GameAudioLut::Play(GeneralSound::Drop, &drop->GetTransform());
    ASSERT_TRUE(SoundPlayer::GetAudioSource(dropped));
    EXPECT_FLOAT_EQ(SoundPlayer::GetAudioSource(dropped)->GetTransform().Position().x, 3.0f);

    const auto bare = BareInfo();
    EXPECT_NE(GameAudioLut::Play(bare), SoundPlayer::InvalidSoundID) << "any info plays, given the default source";
    // A null info yields the invalid id without logging, so the count below is still the two
    // errors from the unknown ids.
    EXPECT_EQ(GameAudioLut::Play(std::shared_ptr<SoundInfo>()), SoundPlayer::InvalidSoundID);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(GameAudioTest, TheMixerFollowsTheSettingsAndATemporarySilence) {
    UserGameSettingsData settings;
    settings.MusicEnable = false;
    settings.SoundEnable = true;
    GameSettings::SetUserData(settings);
    // With music off and sound on, the update must give -80 and 0.
    GameAudioLut::UpdateAudioMixState();
    EXPECT_FLOAT_EQ(Level("MusicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Level("SoundVolume"), 0.0f);

    GameAudioLut::TempSetAudioActive(false);
    EXPECT_FLOAT_EQ(Level("MusicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Level("SoundVolume"), -80.0f);
    // Ending the temporary silence goes back to what the settings say and does not open every
    // channel: sound returns to 0 while music stays at -80.
    GameAudioLut::TempSetAudioActive(true);
    EXPECT_FLOAT_EQ(Level("MusicVolume"), -80.0f) << "the settings still say no music";
    EXPECT_FLOAT_EQ(Level("SoundVolume"), 0.0f);

    GameAudioLut::SetSceneSoundActive(false);
    EXPECT_FLOAT_EQ(Level("SoundSceneVolume"), -80.0f);
    GameAudioLut::SetSceneSoundActive(true);
    EXPECT_FLOAT_EQ(Level("SoundSceneVolume"), 0.0f);
    for (const char* parameter : {"Music_Fx_LowPass_CutoffFreq", "Music_Fx_Volume"})
        EXPECT_TRUE(GameAudioLut::AudioMixer()->HasParameter(parameter)) << parameter;
}

TEST_F(GameAudioTest, TheSoundManagerFillsInTheSourceAndAnnouncesFinishedSounds) {
    const engine::Ref<BrelSoundManager> manager = BrelSoundManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->Play(nullptr), BrelSoundManager::InvalidSoundID);

    engine::Entity& owner = engine::Entity::Create("Radio");
    CustomSoundPlayer& player = owner.AddComponent<CustomSoundPlayer>();
    const auto bare = BareInfo();
    int first = -1;
    player.Play(bare, first);
    Frames(3);
    // The same info is played a second time 0.3 s after the first, so two ids exist for one info.
    // IsSoundPlaying asks by info and holds as long as either of them runs.
    const int second = player.Play(bare, owner.GetTransform());
    EXPECT_EQ(bare->AudioSource.Shared(), GameAudioLut::DefaultAudioSource());
    EXPECT_NE(first, second);
    EXPECT_TRUE(player.IsSoundPlaying(bare));

    // The first sound has now had nine frames and the second six, so only the first id has lost
    // its source.
    Frames(6);
    EXPECT_FALSE(SoundPlayer::GetAudioSource(first)) << "the first has finished";
    EXPECT_TRUE(player.IsSoundPlaying(bare)) << "the second still runs";
    Frames(6);
    EXPECT_FALSE(player.IsSoundPlaying(bare));

    player.Play(nullptr);
    EXPECT_FALSE(player.IsSoundPlaying(nullptr)) << "a sound that did not play is not kept";

    const auto looping = BareInfo();
    looping->Loop = true;
    // Two copies of one looping info are started, so the stop below has to reach both; one left
    // over would keep the last check from passing.
    player.Play(looping);
    player.Play(looping);
    // Ten frames are 1.0 s, twice the clip's length, so only looping can keep it alive.
    Frames(10);
    EXPECT_TRUE(player.IsSoundPlaying(looping));
    player.StopAllPlayingSounds();
    // The fade is caught on both sides of its 0.5 s: still playing after 0.4 s, gone after 0.7 s.
    Frames(4);
    EXPECT_TRUE(player.IsSoundPlaying(looping)) << "stopping fades out over half a second";
    Frames(3);
    EXPECT_FALSE(player.IsSoundPlaying(looping));
}

TEST_F(GameAudioTest, AGraphPlaysASoundByItsPathAndAPathOfNoSoundPlaysNothing) {
    engine::Entity& owner = engine::Entity::Create("Chime");
    CustomSoundPlayer& player = owner.AddComponent<CustomSoundPlayer>();
    // The method is looked up by name and invoked with a span of values, the way a graph calls it,
    // so renaming or unregistering it fails here.
    const engine::MethodInfo* play = engine::Registry::Of<CustomSoundPlayer>().FindMethod("PlaySoundInfo");
    ASSERT_NE(play, nullptr);
    const engine::Value coin(std::string("tables/sounds/ui/coin"));
    play->Invoke(player, std::span<const engine::Value>(&coin, 1));
    // The info is loaded again by its path, so the check also needs the player to recognise it as
    // the one it started.
    EXPECT_TRUE(player.IsSoundPlaying(engine::Resources::TryLoad<SoundInfo>("tables/sounds/ui/coin")));

    const engine::Value none(std::string("tables/sounds/ui/none"));
    // A path that leads to no sound is passed while the coin still plays; the call has to return
    // normally and leave the player able to stop what it holds.
    play->Invoke(player, std::span<const engine::Value>(&none, 1));
    player.StopAllPlayingSounds();
    Frames(8);
    EXPECT_FALSE(player.IsSoundPlaying(engine::Resources::TryLoad<SoundInfo>("tables/sounds/ui/coin")));
}

TEST_F(GameAudioTest, SceneMusicRunsOnThroughAScenesWithTheSameTuneAndCrossesIntoAnother) {
    engine::SceneManager::Load("scenes/MiniFarm");
    Frames(2);
    const int farm = BrelMusicManager::CurrentMusicID();
    ASSERT_TRUE(SoundPlayer::GetAudioSource(farm));

    engine::SceneManager::Load("scenes/MiniBarn");
    Frames(2);
    // An equal id shows that the tune was carried over and not started again; the next check shows
    // that its source is still alive.
    EXPECT_EQ(BrelMusicManager::CurrentMusicID(), farm) << "no restart";
    EXPECT_TRUE(SoundPlayer::GetAudioSource(farm));

    engine::SceneManager::Load("scenes/MiniHome");
    // Two short frames let the new scene start its music while using only about 0.03 s of the
    // crossfade.
    Frames(2, 1.0 / 60.0);
    const int home = BrelMusicManager::CurrentMusicID();
    EXPECT_NE(home, farm);
    EXPECT_TRUE(SoundPlayer::GetAudioSource(home));
    // About 0.33 s after the load both tunes have a source; three more frames make it 0.63 s, by
    // which time the old one must be released.
    Frames(3);
    EXPECT_TRUE(SoundPlayer::GetAudioSource(farm)) << "the farm's tune is still fading";
    Frames(3);
    EXPECT_FALSE(SoundPlayer::GetAudioSource(farm));
    EXPECT_TRUE(SoundPlayer::GetAudioSource(home));
}

} // namespace
} // namespace JX::Shell
