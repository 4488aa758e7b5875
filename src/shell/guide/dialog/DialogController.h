#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/TweenCache.h"
#include "shell/audio/CustomSoundPlayer.h"
#include "shell/guide/dialog/DialogData.h"
#include "shell/guide/dialog/UIDialogTextController.h"

namespace JX::Shell {

/// The speech panel: types one line, plays its sound and animations, then pops its picture in.
class DialogController : public engine::Component {
public:
    static void Describe(engine::Type<DialogController>& type);

    static constexpr const char* SpeakAnim = "Speak";
    static constexpr const char* ShakePanelAnim = "ShakePanel";
    // How long the picture takes to pop in after the text; the panel counts as playing until then.
    static constexpr float ImagePopSeconds = 0.2f;
    static constexpr float ImageHoldSeconds = 0.3f;

    void ShowDialog(const DialogRecord& record, std::function<void()> onComplete);
    void ForceFinishTypingDialog();
    // Ends the picture's pop of a line that is typed out, as if it had run its course.
    void FinishSettling();
    void Hide();

    // The line's text is still being revealed.
    bool IsTyping() const;

    // A line is being typed or its picture is popping in.
    bool IsPlaying = false;
    // The player asked to finish the current line.
    bool IsSkipping = false;

private:
    void OnDestroy() override;
    void PlayImagePopAnim(std::function<void()> onComplete);

    engine::Ref<engine::Image> _avatar;
    engine::Ref<engine::Image> _image;
    engine::Ref<UIDialogTextController> _uiDialogTextController;
    engine::Ref<CustomSoundPlayer> _customSoundPlayer;
    engine::Ref<engine::RectTransform> _panelRect;
    engine::Ref<engine::Animator> _animator;

    Common::TweenCache _tweenCache;
    std::function<void()> OnDialogShowAnimComplete;
};

} // namespace JX::Shell
