/*
 * Turns the name-keyed sound tables of the content into id-keyed ones on load, then plays sounds
 * from them by id. A play looks up the info, gives it the default audio source if it has none, and
 * hands it to SoundPlayer; whatever cannot be played yields InvalidSoundID. The other half
 * switches mixer levels on or off, from the user settings or by direct request. The static calls
 * work on the single Instance(), so the lookups need OnLoaded to have run.
 */
#include "shell/audio/GameAudioLut.h"

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"
#include "framework/sound/SoundInfo.h"
#include "framework/sound/SoundPlayer.h"
#include "scene/kernel/GameLogger.h"
#include "shell/base/GameSettings.h"

namespace JX::Shell {

using FromBrel::Sound::SoundInfo;
using FromBrel::Sound::SoundPlayer;

namespace {

// Rekeys a content table by enum value; the names must match those listed in the enum's Describe.
// An unknown name fails the load with an error that gives the table, field and name, rather than
// leaving a sound silently absent.
template <class E>
std::map<E, GameAudioLut::SoundInfoPtr> ById(const std::map<std::string, engine::Asset<SoundInfo>>& byName,
                                             const std::string& table, std::string_view field) {
    std::map<E, GameAudioLut::SoundInfoPtr> byId;
    for (const auto& [name, info] : byName) {
        const std::optional<E> id = engine::EnumFromName<E>(name);
        if (!id) throw engine::ContentError(fmt::format("{}: /{}/{}: no such sound id", table, field, name));
        byId[*id] = info.Shared();
    }
    return byId;
}

// An id absent from the table is logged, while an id listed with an empty info is silent; both
// return InvalidSoundID.
template <class E>
int PlayFromTable(E sound, const std::map<E, GameAudioLut::SoundInfoPtr>& table, engine::Vector3 position) {
    const auto found = table.find(sound);
    if (found == table.end()) {
        const char* name = engine::EnumToName(sound);
        // A value without a name is logged as its number, so a UISound of 5 would read "Sound 5
        // not found in the lut".
        QV::Brel::Core::GameLogger::LogError(
            GameAudioLut::ClassName,
            fmt::format("Sound {} not found in the lut", name ? name : std::to_string(static_cast<int>(sound))));
        return SoundPlayer::InvalidSoundID;
    }
    if (!found->second) return SoundPlayer::InvalidSoundID;
    GameAudioLut::FillDefaultAudioSource(*found->second);
    return SoundPlayer::Play(found->second, position);
}

} // namespace

void GameAudioLut::Describe(engine::Type<GameAudioLut>& type) {
    type.Base<engine::DataAsset>()
        .Field("_soundDic", &GameAudioLut::_soundDic)
        .Field("_uiSoundDic", &GameAudioLut::_uiSoundDic)
        .Field("_defaultAudioSource", &GameAudioLut::_defaultAudioSource)
        .Field("_audioMixer", &GameAudioLut::_audioMixer);
}

void GameAudioLut::OnLoaded() {
    _sounds = ById<GeneralSound>(_soundDic, ResourcePath(), "_soundDic");
    _uiSounds = ById<UISound>(_uiSoundDic, ResourcePath(), "_uiSoundDic");
}

// Null means either that the id is not in the table or that its entry holds no info.
GameAudioLut::SoundInfoPtr GameAudioLut::Find(GeneralSound sound) const {
    const auto found = _sounds.find(sound);
    return found == _sounds.end() ? nullptr : found->second;
}

GameAudioLut::SoundInfoPtr GameAudioLut::Find(UISound sound) const {
    const auto found = _uiSounds.find(sound);
    return found == _uiSounds.end() ? nullptr : found->second;
}

int GameAudioLut::Play(GeneralSound sound, const engine::Transform* transform) {
    return PlayFromTable(sound, Instance()._sounds, transform ? transform->Position() : engine::Vector3{});
}

int GameAudioLut::Play(UISound sound) {
    // Returns before the lookup so that None is not logged as a missing sound.
    if (sound == UISound::None) return SoundPlayer::InvalidSoundID;
    return PlayFromTable(sound, Instance()._uiSounds, engine::Vector3{});
}

int GameAudioLut::Play(const SoundInfoPtr& soundInfo) {
    return PlayAt(soundInfo, engine::Vector3{});
}

int GameAudioLut::PlayAt(const SoundInfoPtr& soundInfo, engine::Vector3 position) {
    if (!soundInfo) return SoundPlayer::InvalidSoundID;
    FillDefaultAudioSource(*soundInfo);
    return SoundPlayer::Play(soundInfo, position);
}

void GameAudioLut::StopSound(int soundID, float fadeOutTime) {
    SoundPlayer::FadeOutAndStop(soundID, fadeOutTime);
}

void GameAudioLut::FillDefaultAudioSource(SoundInfo& soundInfo) {
    // Writes into the shared info itself, so other holders of the same info see the source too;
    // one already set is left alone.
    if (!soundInfo.AudioSource) soundInfo.AudioSource = engine::Asset<engine::Template>(DefaultAudioSource());
}

std::shared_ptr<engine::Template> GameAudioLut::DefaultAudioSource() {
    return Instance()._defaultAudioSource.Shared();
}

std::shared_ptr<engine::AudioMixer> GameAudioLut::AudioMixer() {
    return Instance()._audioMixer.Shared();
}

void GameAudioLut::SetVolume(std::string_view parameter, bool on) {
    const std::shared_ptr<engine::AudioMixer> mixer = AudioMixer();
    if (!mixer) {
        QV::Brel::Core::GameLogger::LogError(ClassName, "The sound table names no mixer");
        return;
    }
    // The switch has two levels only: 0 dB for on and -80 dB for off.
    mixer->Set(parameter, on ? MaxVolume : MinVolume);
}

void GameAudioLut::SetMusicActive(bool on) {
    SetVolume(MusicVolume, on);
}

void GameAudioLut::SetSoundActive(bool on) {
    SetVolume(SoundVolume, on);
}

void GameAudioLut::SetSceneSoundActive(bool on) {
    SetVolume(SoundSceneVolume, on);
}

// The scene-sound level is not touched here; it changes only through SetSceneSoundActive.
void GameAudioLut::UpdateAudioMixState() {
    const UserGameSettingsData& settings = GameSettings::UserData();
    SetMusicActive(settings.MusicEnable);
    SetSoundActive(settings.SoundEnable);
}

void GameAudioLut::TempSetAudioActive(bool on) {
    if (on) {
        UpdateAudioMixState();
        return;
    }
    // Only the mixer changes, not the stored settings, which is why switching on again can restore
    // the player's choice.
    SetMusicActive(false);
    SetSoundActive(false);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::GameAudioLut)
