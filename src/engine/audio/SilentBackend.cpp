/*
 * Voices here make no sound and keep only a state and a position on the steady clock. Nothing runs
 * in the background: Advance brings a voice up to date when a call needs it, and SetClip and Stop
 * skip it because they reset the position anyway. Except in DestroyVoice, an unknown id throws
 * from Get.
 */
#include "engine/audio/SilentBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

std::uint32_t SilentBackend::CreateVoice() {
    _voices.emplace(_next, Voice{});
    return _next++;
}

void SilentBackend::DestroyVoice(std::uint32_t voice) {
    _voices.erase(voice);
}

void SilentBackend::SetClip(std::uint32_t id, std::shared_ptr<const AudioClip> clip) {
    Voice& voice = Get(id);
    voice.State = VoiceState::Stopped;
    voice.Offset = 0.0f;
    voice.Length = clip ? clip->Length() : 0.0f;
}

void SilentBackend::Play(std::uint32_t id) {
    Voice& voice = Get(id);
    Advance(voice);
    if (voice.Length <= 0.0f) return;
    // Play on a sounding voice starts it over, while a paused one goes on from its Offset.
    if (voice.State == VoiceState::Playing) voice.Offset = 0.0f;
    voice.State = VoiceState::Playing;
    voice.Since = Clock::now();
}

void SilentBackend::Pause(std::uint32_t id) {
    Voice& voice = Get(id);
    Advance(voice);
    if (voice.State == VoiceState::Playing) voice.State = VoiceState::Paused;
}

void SilentBackend::Stop(std::uint32_t id) {
    Voice& voice = Get(id);
    voice.State = VoiceState::Stopped;
    voice.Offset = 0.0f;
}

VoiceState SilentBackend::State(std::uint32_t id) {
    Voice& voice = Get(id);
    Advance(voice);
    return voice.State;
}

void SilentBackend::SetPitch(std::uint32_t id, float pitch) {
    Voice& voice = Get(id);
    // Time already passed must be counted at the old pitch before the new one applies.
    Advance(voice);
    voice.Pitch = pitch;
}

void SilentBackend::SetLooping(std::uint32_t id, bool loop) {
    Voice& voice = Get(id);
    Advance(voice);
    voice.Loop = loop;
}

float SilentBackend::Time(std::uint32_t id) {
    Voice& voice = Get(id);
    Advance(voice);
    return voice.Offset;
}

void SilentBackend::SetTime(std::uint32_t id, float seconds) {
    Voice& voice = Get(id);
    Advance(voice);
    voice.Offset = std::fmax(0.0f, std::fmin(seconds, voice.Length));
}

void SilentBackend::Advance(Voice& voice) {
    if (voice.State != VoiceState::Playing) return;
    Clock::time_point now = Clock::now();
    voice.Offset += std::chrono::duration<float>(now - voice.Since).count() * voice.Pitch;
    voice.Since = now;
    // With a clip of 2 s, an Offset of 2.5 becomes 0.5 when looping, else the voice stops at 0.
    // Length is above zero here, since Play refuses an empty voice and SetClip stops it.
    if (voice.Offset < voice.Length) return;
    if (voice.Loop) {
        voice.Offset = std::fmod(voice.Offset, voice.Length);
    } else {
        voice.State = VoiceState::Stopped;
        voice.Offset = 0.0f;
    }
}

} // namespace engine
