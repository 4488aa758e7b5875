/*
 * Runs one dialogue line from its text to its picture and reports when it is over. ShowDialog
 * resets the state, starts sound and animations and hands the text to the text controller, whose
 * completion starts PlayImagePopAnim. The end of that sequence clears IsPlaying and calls the
 * stored callback. ForceFinishTypingDialog cuts the typing short and FinishSettling the pop.
 */
#include "shell/guide/dialog/DialogController.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Ease.h"
#include "framework/sound/SoundInfo.h"

namespace JX::Shell {

void DialogController::Describe(engine::Type<DialogController>& type) {
    using T = DialogController;
    type.Field("_avatar", &T::_avatar)
        .Field("_image", &T::_image)
        .Field("_uiDialogTextController", &T::_uiDialogTextController)
        .Field("_customSoundPlayer", &T::_customSoundPlayer)
        .Field("_panelRect", &T::_panelRect)
        .Field("_animator", &T::_animator);
}

void DialogController::ShowDialog(const DialogRecord& record, std::function<void()> onComplete) {
    OnDialogShowAnimComplete = std::move(onComplete);
    IsPlaying = true;
    IsSkipping = false;
    // Drops the previous line's pop without completing it. Its closing callback would otherwise
    // clear IsPlaying and fire the completion just stored for this line.
    _tweenCache.KillAll(false);
    GetEntity().SetActive(true);

    if (record.DialogSound && _customSoundPlayer) _customSoundPlayer->Play(record.DialogSound.Shared());

    if (_animator) {
        if (record.PlayAnimation) _animator->Play(SpeakAnim, 0, 0.0f);
        if (record.WithPanelShake) _animator->Play(ShakePanelAnim, 0, 0.0f);
    }

    if (!record.Image) {
        _image->GetEntity().SetActive(false);
        _image->SetSprite({});
    } else {
        _image->SetSprite(record.Image.Path());
        // Alpha 0 keeps the picture invisible while the text types; the pop fades it in.
        _image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        auto& rect = static_cast<engine::RectTransform&>(_image->GetTransform());
        rect.SetSizeDelta({_image->PreferredSize(0), _image->PreferredSize(1)});
        _image->GetEntity().SetActive(true);
    }

    // The pop runs for a line without a picture too, because its last step is what ends the line
    // and reports completion.
    _uiDialogTextController->SetText(record.LocalizedString, [this] { PlayImagePopAnim(nullptr); });
}

// Fade and scale run together for 0.2 s and a hold of 0.3 s follows, so the line ends about 0.5 s
// after its text. The scale goes from 0.7 to 1, and OutBack overshoots 1 briefly on the way.
void DialogController::PlayImagePopAnim(std::function<void()> onComplete) {
    engine::Transform& imageTransform = _image->GetTransform();
    const engine::Vector3 normal{1.0f, 1.0f, 1.0f};
    imageTransform.SetLocalScale(normal * 0.7f);
    engine::Ref<engine::Image> image = _image;
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence
        .Append(engine::Tween::Fade([image] { return image->GetColor(); },
                                    [image](engine::Color color) { image->SetColor(color); }, 1.0f, ImagePopSeconds)
                    .SetTarget(*_image))
        .Join(engine::Tween::Scale(imageTransform, normal, ImagePopSeconds).SetEase(engine::Ease::OutBack))
        .AppendInterval(ImageHoldSeconds)
        .AppendCallback([this, onComplete = std::move(onComplete)] {
            IsPlaying = false;
            if (onComplete) onComplete();
            // Moved out before the call, since the callback may show another line and store a new
            // completion.
            if (std::function<void()> callback = std::move(OnDialogShowAnimComplete)) callback();
        });
    sequence.SetTarget(*this);
    _tweenCache.Add(sequence);
}

void DialogController::ForceFinishTypingDialog() {
    if (IsSkipping) return;
    // Stays set until the next ShowDialog, so further requests for the same line do nothing.
    IsSkipping = true;
    _uiDialogTextController->SkipText();
}

bool DialogController::IsTyping() const {
    const UIDialogTextController* text = _uiDialogTextController.Get();
    return text && text->IsTyping();
}

void DialogController::FinishSettling() {
    if (IsTyping()) return;
    // True completes the sequence, so its closing callback still runs; the calls with false drop
    // it.
    _tweenCache.KillAll(true);
}

void DialogController::Hide() {
    GetEntity().SetActive(false);
}

void DialogController::OnDestroy() {
    _tweenCache.KillAll(false);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::DialogController)
