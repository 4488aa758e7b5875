/*
 * Listens to the click of the button on its own entity and plays one of two sounds; without a
 * button it stays silent. Which sound is used is decided at the click, so a sound set later
 * applies from the next click on.
 */
#include "shell/widgets/UIButtonSound.h"

#include "engine/ui/Button.h"
#include "framework/sound/SoundInfo.h"
#include "shell/audio/GameAudioLut.h"

namespace JX::Shell {

void UIButtonSound::Describe(engine::Type<UIButtonSound>& type) {
    type.Field("_uiSound", &UIButtonSound::_uiSound)
        .Field("_useSoundInfo", &UIButtonSound::_useSoundInfo)
        .Field("_sound", &UIButtonSound::_sound);
}

void UIButtonSound::OnMade() {
    if (engine::Ref<engine::Button> button = GetComponent<engine::Button>())
        button->OnClick.Add(this, &UIButtonSound::OnClick);
}

void UIButtonSound::OnClick() {
    if (_useSoundInfo)
        GameAudioLut::Play(_sound.Shared());
    else
        GameAudioLut::Play(_uiSound);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIButtonSound)
