#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "shell/audio/GameSounds.h"

namespace JX::FromBrel::Sound {
class SoundInfo;
}

namespace JX::Shell {

/// Plays a sound whenever the button on its entity is clicked: its own sound info when asked to, else a UI sound.
class UIButtonSound : public engine::Component {
public:
    static void Describe(engine::Type<UIButtonSound>& type);

    void SetSound(UISound uiSound) {
        _uiSound = uiSound;
        _useSoundInfo = false;
    }

protected:
    void OnMade() override;

private:
    void OnClick();

    UISound _uiSound = UISound::None;
    bool _useSoundInfo = false;
    engine::Asset<FromBrel::Sound::SoundInfo> _sound;
};

} // namespace JX::Shell
