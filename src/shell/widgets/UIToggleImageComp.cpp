/*
 * Keeps a toggle's picture, icon animation and sound in step with its value. A change reported by
 * the toggle arrives with sound, while the first sync at start is silent and other callers choose
 * for themselves. All of them meet in ToggleVisual, which also writes the value to the toggle, so
 * it can be called from either side.
 */
#include "shell/widgets/UIToggleImageComp.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "shell/audio/GameAudioLut.h"

namespace JX::Shell {

void UIToggleImageComp::Describe(engine::Type<UIToggleImageComp>& type) {
    type.Field("_uiSound", &UIToggleImageComp::_uiSound)
        .Field("_image", &UIToggleImageComp::_image)
        .Field("_onSprite", &UIToggleImageComp::_onSprite)
        .Field("_offSprite", &UIToggleImageComp::_offSprite)
        .Field("_updateToggleVisualOnStart", &UIToggleImageComp::_updateToggleVisualOnStart);
}

void UIToggleImageComp::Setup(engine::Ref<engine::Image> image, std::string onSprite, std::string offSprite,
                              UISound uiSound) {
    _image = std::move(image);
    _onSprite = std::move(onSprite);
    _offSprite = std::move(offSprite);
    _uiSound = uiSound;
}

void UIToggleImageComp::OnMade() {
    _iconAnimator = GetComponent<engine::Animator>();
    _toggle = GetComponent<engine::Toggle>();
    if (_toggle) _toggle->OnValueChanged.Add(this, &UIToggleImageComp::OnValueChanged);
}

void UIToggleImageComp::OnStart() {
    // Runs at start, after OnMade has found the toggle, and without sound because nobody has
    // flipped anything yet.
    if (_updateToggleVisualOnStart && _toggle) ToggleVisual(_toggle->IsOn(), false);
}

void UIToggleImageComp::ToggleVisual(bool isOn, bool withSound) {
    // A notifying setter would lead back into OnValueChanged, which would play the sound even for
    // a caller that asked for silence.
    if (_toggle) _toggle->SetIsOnWithoutNotify(isOn);
    if (_image) _image->SetSprite(isOn ? _onSprite : _offSprite);
    if (_iconAnimator) _iconAnimator->Play(isOn ? InState : OutState);
    if (withSound) GameAudioLut::Play(_uiSound);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIToggleImageComp)
