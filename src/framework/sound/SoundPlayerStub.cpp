/*
 * Forwards a component's sound to SoundPlayer and keeps the returned id, so that a later stop
 * reaches that playback. With an override source set, play and stop act on that source directly
 * and the id stays as it was.
 */
#include "framework/sound/SoundPlayerStub.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "framework/sound/SoundInfo.h"
#include "framework/sound/SoundPlayer.h"

namespace JX::FromBrel::Sound {

void SoundPlayerStub::Describe(engine::Type<SoundPlayerStub>& type) {
    type.Base<engine::Component>()
        .Field("_soundInfo", &SoundPlayerStub::_soundInfo)
        .Field("_overrideAudioSource", &SoundPlayerStub::_overrideAudioSource)
        .Field("_playOnEnable", &SoundPlayerStub::_playOnEnable)
        .Method("Play", &SoundPlayerStub::Play)
        .Method("Stop", &SoundPlayerStub::Stop);
}

void SoundPlayerStub::Play() {
    if (_overrideAudioSource) {
        SoundPlayer::Play(_soundInfo.Shared(), *_overrideAudioSource);
        return;
    }
    // The position is passed by value, so the sound starts where this object is now.
    _soundID = SoundPlayer::Play(_soundInfo.Shared(), GetTransform().Position());
}

void SoundPlayerStub::Stop() {
    if (_overrideAudioSource)
        _overrideAudioSource->Stop();
    else
        SoundPlayer::Stop(_soundID);
}

void SoundPlayerStub::OnEnable() {
    if (_playOnEnable) Play();
}

void SoundPlayerStub::OnDisable() {
    // Until a pooled sound has started, the id is still -1, the player's InvalidSoundID.
    SoundPlayer::Stop(_soundID);
}

} // namespace JX::FromBrel::Sound

ENGINE_REGISTER(JX::FromBrel::Sound::SoundPlayerStub)
