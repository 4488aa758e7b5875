#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip;
class MixerGroups;

/// One clip playing on a device, with its own volume, pitch and looping, heard through a mixer group.
class AudioVoice {
public:
    explicit AudioVoice(const AudioDevice& device);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // A new clip stops the voice.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    // Throws when the mixer has no such group. Without a group the voice is heard at its own volume.
    void SetGroup(std::shared_ptr<MixerGroups> mixer, std::string_view group);
    void ClearGroup();
    const std::shared_ptr<MixerGroups>& Mixer() const { return _mixer; }
    int Group() const { return _group; }

    // From the start, also when already playing; from where it was when paused.
    void Play();
    void Pause();
    // Goes on after a pause; does nothing otherwise.
    void Resume();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;

    // Linear, 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Speed and pitch together: 2 plays an octave up in half the time.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

private:
    friend class MixerGroups;
    void ApplyMix();

    std::shared_ptr<AudioBackend> _backend;
    std::uint32_t _id;
    std::shared_ptr<const AudioClip> _clip;
    std::shared_ptr<MixerGroups> _mixer;
    int _group = -1;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
};

} // namespace engine
