/*
 * Keeps the settings of a sound in fields and hands them to a voice that is made only when first
 * needed. Setters store the value and also pass it on if a voice exists; Play runs Bind first,
 * which brings the voice up to date with all the fields.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/MixerGroups.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Field("_clip", &AudioSource::_clip)
        .Field("_mixer", &AudioSource::_mixer)
        .Field("_group", &AudioSource::_group)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_playOnEnable", &AudioSource::_playOnEnable)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

AudioSource::AudioSource() = default;
// Defined here because the header only declares AudioVoice, and unique_ptr needs the whole type to
// delete it.
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    if (_voice) _voice->Stop();
}

AudioVoice& AudioSource::Voice() {
    if (!_voice) _voice = std::make_unique<AudioVoice>(AudioSystem::Device());
    return *_voice;
}

void AudioSource::Bind() {
    AudioVoice& voice = Voice();
    // A new clip stops the voice, so an unchanged one is not set again: SetGroup also comes
    // through here, and the voice may be playing.
    if (voice.Clip() != _clip.Shared()) voice.SetClip(_clip.Shared());
    // Content or code may have changed the group since the last play.
    if (_mixer.Shared() != _boundMixer || _group != _boundGroup) {
        if (!_mixer)
            voice.ClearGroup();
        else
            voice.SetGroup(_mixer->Groups(), _group);
        // Recorded only once the voice has taken the group. If SetGroup throws on an unknown
        // group, the old values stay and the next Bind tries again.
        _boundMixer = _mixer.Shared();
        _boundGroup = _group;
    }
    voice.SetVolume(_volume);
    voice.SetPitch(_pitch);
    voice.SetLoop(_loop);
}

void AudioSource::Play() {
    // Makes the voice if there is none, so _voice can be used on the next line.
    Bind();
    _voice->Play();
}

void AudioSource::Stop() {
    if (_voice) _voice->Stop();
}

void AudioSource::Pause() {
    if (_voice) _voice->Pause();
}

void AudioSource::UnPause() {
    if (_voice) _voice->Resume();
}

bool AudioSource::IsPlaying() const {
    return _voice && _voice->IsPlaying();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    if (_voice) _voice->SetClip(_clip.Shared());
}

void AudioSource::SetGroup(std::string_view mixerPath, std::string group) {
    // Loading comes first: if it throws, both fields keep their old values.
    _mixer = mixerPath.empty() ? nullptr : Resources::Load<AudioMixer>(mixerPath);
    _group = std::move(group);
    // Without a voice the fields are enough, since Play binds them later.
    if (_voice) Bind();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (_voice) _voice->SetVolume(volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    if (_voice) _voice->SetPitch(pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice) _voice->SetLoop(loop);
}

float AudioSource::Time() const {
    return _voice ? _voice->Time() : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    Voice().SetTime(seconds);
}

} // namespace engine

ENGINE_REGISTER(engine::AudioSource)
