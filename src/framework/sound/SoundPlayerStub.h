#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace JX::FromBrel::Sound {

class SoundInfo;

/// Plays one sound when it is enabled, on a pooled source or on a source of its own, and stops it when disabled.
class SoundPlayerStub : public engine::Component {
public:
    static void Describe(engine::Type<SoundPlayerStub>& type);

    void Play();
    void Stop();

    int SoundID() const { return _soundID; }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Asset<SoundInfo> _soundInfo;
    // Played on instead of a pooled source when set; such a sound is not tracked.
    engine::Ref<engine::AudioSource> _overrideAudioSource;
    bool _playOnEnable = false;
    int _soundID = -1;
};

} // namespace JX::FromBrel::Sound
