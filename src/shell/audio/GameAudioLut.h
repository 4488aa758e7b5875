#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Vector.h"
#include "framework/kernel/SingleDataAsset.h"
#include "shell/audio/GameSounds.h"

namespace engine {
class Template;
class Transform;
} // namespace engine

namespace JX::FromBrel::Sound {
class SoundInfo;
}

namespace JX::Shell {

/// The game's sound table: which sound info each world and UI sound id plays, the audio source that sound infos
/// without one are given, and the mixer whose music, sound and scene-sound levels the settings switch.
class GameAudioLut : public FromBrel::Utils::SingleDataAsset<GameAudioLut> {
public:
    static void Describe(engine::Type<GameAudioLut>& type);

    static constexpr std::string_view ClassName = "GameAudioLut";
    // Exposed mixer parameters, in decibels.
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr std::string_view SoundVolume = "SoundVolume";
    static constexpr std::string_view SoundSceneVolume = "SoundSceneVolume";
    static constexpr float MinVolume = -80.0f;
    static constexpr float MaxVolume = 0.0f;

    using SoundInfoPtr = std::shared_ptr<FromBrel::Sound::SoundInfo>;

    // At the transform's position, or at the world origin without one; -1 when nothing plays.
    static int Play(GeneralSound sound, const engine::Transform* transform = nullptr);
    static int Play(UISound sound);
    static int Play(const SoundInfoPtr& soundInfo);
    static void StopSound(int soundID, float fadeOutTime);

    static void SetMusicActive(bool on);
    static void SetSoundActive(bool on);
    static void SetSceneSoundActive(bool on);
    // Music and sound as the user settings have them.
    static void UpdateAudioMixState();
    // Off silences music and sound whatever the settings say; on gives the settings back.
    static void TempSetAudioActive(bool on);

    static std::shared_ptr<engine::Template> DefaultAudioSource();
    static std::shared_ptr<engine::AudioMixer> AudioMixer();
    // Gives a sound info without an audio source the table's default; the info keeps it for the rest of the run.
    static void FillDefaultAudioSource(FromBrel::Sound::SoundInfo& soundInfo);

    SoundInfoPtr Find(GeneralSound sound) const;
    SoundInfoPtr Find(UISound sound) const;

    void OnLoaded() override;

private:
    static void SetVolume(std::string_view parameter, bool on);
    static int PlayAt(const SoundInfoPtr& soundInfo, engine::Vector3 position);

    // Content keys both maps by the ids' names.
    std::map<std::string, engine::Asset<FromBrel::Sound::SoundInfo>> _soundDic;
    std::map<std::string, engine::Asset<FromBrel::Sound::SoundInfo>> _uiSoundDic;
    engine::Asset<engine::Template> _defaultAudioSource;
    engine::Asset<engine::AudioMixer> _audioMixer;

    std::map<GeneralSound, SoundInfoPtr> _sounds;
    std::map<UISound, SoundInfoPtr> _uiSounds;
};

} // namespace JX::Shell
