#pragma once

#include <chrono>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Stands in when there is no sound device: voices keep their state and advance their time on the clock, so code
/// that waits for a sound to end behaves as with sound, but nothing is heard.
class SilentBackend final : public AudioBackend {
public:
    std::uint32_t CreateVoice() override;
    void DestroyVoice(std::uint32_t voice) override;
    void SetClip(std::uint32_t voice, std::shared_ptr<const AudioClip> clip) override;
    void Play(std::uint32_t voice) override;
    void Pause(std::uint32_t voice) override;
    void Stop(std::uint32_t voice) override;
    VoiceState State(std::uint32_t voice) override;
    void SetGain(std::uint32_t, float) override {}
    void SetHighBandGain(std::uint32_t, float) override {}
    void SetPitch(std::uint32_t voice, float pitch) override;
    void SetLooping(std::uint32_t voice, bool loop) override;
    float Time(std::uint32_t voice) override;
    void SetTime(std::uint32_t voice, float seconds) override;

private:
    using Clock = std::chrono::steady_clock;
    struct Voice {
        float Length = 0.0f;
        float Pitch = 1.0f;
        bool Loop = false;
        VoiceState State = VoiceState::Stopped;
        // The position when the voice last started or changed speed, and when that was.
        float Offset = 0.0f;
        Clock::time_point Since;
    };

    Voice& Get(std::uint32_t voice) { return _voices.at(voice); }
    // Brings Offset up to now, and stops a voice whose clip has run out.
    void Advance(Voice& voice);

    std::unordered_map<std::uint32_t, Voice> _voices;
    std::uint32_t _next = 1;
};

} // namespace engine
