#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioVoice;

/// Plays a clip on its entity, through a group of a mixer, and stops when it is disabled.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    AudioSource();
    ~AudioSource() override;

    // From the start; a new clip or group takes effect here.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip.Shared(); }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // A mixer asset's resource path and one of its groups; an empty path plays outside any mixer. An unknown mixer
    // throws ContentError.
    void SetGroup(std::string_view mixerPath, std::string group);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    // Makes the voice on first use and hands it the clip and group that the fields name.
    AudioVoice& Voice();
    void Bind();

    // Content names both by resource path; they load with the fields, so a wrong path fails where it is written.
    Asset<const AudioClip> _clip;
    Asset<AudioMixer> _mixer;
    std::string _group;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnEnable = true;

    std::shared_ptr<AudioMixer> _boundMixer;
    std::string _boundGroup;
    std::unique_ptr<AudioVoice> _voice;
};

} // namespace engine
