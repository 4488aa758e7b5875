/*
 * Drives one backend voice by its id. Volume and group settings meet in ApplyMix, which runs when
 * either changes here and when MixerGroups::Set changes a parameter. The voice shares ownership of
 * its backend and mixer, but the mixer points back without owning, so each attach must be matched
 * by a detach.
 */
#include "engine/audio/AudioVoice.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerGroups.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioVoice::AudioVoice(const AudioDevice& device) : _backend(device.Backend()), _id(_backend->CreateVoice()) {}

AudioVoice::~AudioVoice() {
    // The mixer's list holds plain pointers; left in it, this voice would be called by a later Set
    // after its destruction.
    if (_mixer) _mixer->Detach(this);
    _backend->DestroyVoice(_id);
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    _backend->SetClip(_id, _clip);
}

void AudioVoice::SetGroup(std::shared_ptr<MixerGroups> mixer, std::string_view group) {
    std::optional<int> index = mixer ? mixer->FindGroup(group) : std::nullopt;
    // A null mixer ends here too. Nothing has changed yet, so the voice keeps its old group.
    if (!index) throw std::invalid_argument(fmt::format("audio: the mixer has no group \"{}\"", group));
    // Detaching comes before attaching, so moving between groups of one mixer leaves the voice in
    // its list exactly once.
    if (_mixer) _mixer->Detach(this);
    _mixer = std::move(mixer);
    _group = *index;
    _mixer->Attach(this);
    ApplyMix();
}

void AudioVoice::ClearGroup() {
    if (_mixer) _mixer->Detach(this);
    _mixer.reset();
    _group = -1;
    ApplyMix();
}

void AudioVoice::Play() {
    _backend->Play(_id);
}

void AudioVoice::Pause() {
    _backend->Pause(_id);
}

void AudioVoice::Resume() {
    if (IsPaused()) _backend->Play(_id);
}

void AudioVoice::Stop() {
    _backend->Stop(_id);
}

bool AudioVoice::IsPlaying() const {
    return _backend->State(_id) == VoiceState::Playing;
}

bool AudioVoice::IsPaused() const {
    return _backend->State(_id) == VoiceState::Paused;
}

void AudioVoice::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume);
    ApplyMix();
}

void AudioVoice::SetPitch(float pitch) {
    // The device takes no speed of zero or below; a tiny one is as close as it gets.
    _pitch = std::isnan(pitch) ? 1.0f : Mathf::Clamp(pitch, 0.01f, 100.0f);
    _backend->SetPitch(_id, _pitch);
}

void AudioVoice::SetLoop(bool loop) {
    _loop = loop;
    _backend->SetLooping(_id, loop);
}

float AudioVoice::Time() const {
    return _backend->Time(_id);
}

void AudioVoice::SetTime(float seconds) {
    _backend->SetTime(_id, std::isnan(seconds) ? 0.0f : seconds);
}

void AudioVoice::ApplyMix() {
    // At volume 0.5 in a top group at -20 dB, the gain is 0.5 * 0.1 = 0.05. Without a mixer the
    // volume passes unchanged and the high band stays at 1.
    float gain = _volume;
    float highBand = 1.0f;
    if (_mixer) {
        gain *= _mixer->Gain(_group);
        highBand = _mixer->HighBandGain(_group);
    }
    _backend->SetGain(_id, gain);
    _backend->SetHighBandGain(_id, highBand);
}

} // namespace engine
