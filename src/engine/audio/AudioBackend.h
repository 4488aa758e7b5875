#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class AudioClip;

enum class VoiceState { Stopped, Playing, Paused };

/// What a device does for the voices on it: real sources on a sound card or a loopback, or a silent stand-in.
/// Voices are known by small numbers that the backend hands out.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::uint32_t CreateVoice() = 0;
    virtual void DestroyVoice(std::uint32_t voice) = 0;

    // Setting a clip stops the voice; null leaves it without one.
    virtual void SetClip(std::uint32_t voice, std::shared_ptr<const AudioClip> clip) = 0;
    virtual void Play(std::uint32_t voice) = 0;
    virtual void Pause(std::uint32_t voice) = 0;
    virtual void Stop(std::uint32_t voice) = 0;
    virtual VoiceState State(std::uint32_t voice) = 0;

    virtual void SetGain(std::uint32_t voice, float gain) = 0;
    // 1 leaves the high band alone; lower values muffle it.
    virtual void SetHighBandGain(std::uint32_t voice, float gain) = 0;
    virtual void SetPitch(std::uint32_t voice, float pitch) = 0;
    virtual void SetLooping(std::uint32_t voice, bool loop) = 0;
    // In seconds from the clip's start.
    virtual float Time(std::uint32_t voice) = 0;
    virtual void SetTime(std::uint32_t voice, float seconds) = 0;

    // 0 when nothing is heard.
    virtual int SampleRate() const { return 0; }
    virtual bool HasLowPass() const { return false; }
    // Mixes the next frames into interleaved stereo; only a loopback device can.
    virtual bool Render(std::span<float>) { return false; }
};

} // namespace engine
