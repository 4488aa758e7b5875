#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/kernel/SingleBehaviour.h"
#include "shell/guide/dialog/DialogController.h"
#include "shell/guide/dialog/DialogData.h"
#include "shell/pages/UIPageAnimBase.h"

namespace JX::Shell {

/// The main canvas's dialogue layer: plays a dialogue line by line, a tap finishing a line and then moving on.
class UIDialogManager
    : public FromBrel::Utils::SingleBehaviour<UIDialogManager, FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<UIDialogManager>& type);

    // The dimming behind a line that blocks the rest of the UI.
    static constexpr engine::Color DefaultBgColor{0.0f, 0.0f, 0.0f, 0.35f};

    // Replaces a dialogue still open, and its completion, without calling that.
    void StartDialog(std::shared_ptr<const DialogData> dialogData, std::function<void()> completed);
    void PlayNextDialog();
    void ShowDialogRecord(const DialogRecord& record);
    void OnDialogClick();
    void ForceFinishTypingDialog();
    // Closes the layer in any state and calls the dialogue's completion.
    void ForceHide();
    // Runs `then` once no dialogue is on screen: at once, or when the one shown closes and its completion starts no
    // other. What pops up over the game waits here, so that it never opens on top of a guide's line.
    void WhenIdle(std::function<void()> then);

    const DialogController& Dialog() const { return *_dialog; }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<DialogController> _dialog;
    engine::Ref<engine::Button> _dialogPageButton;
    engine::Ref<engine::Button> _fullScreenPageButton;
    engine::Ref<engine::Image> _bgButtonImage;
    engine::Ref<UIPageAnimBase> _uiPopOutAnim;

    std::shared_ptr<const DialogData> _dialogData;
    int _currentId = 0;
    // The line shown keeps the game's UI from taps.
    bool _currentBlocks = false;
    std::function<void()> _onCompleted;
    bool _showing = false;
    std::vector<std::function<void()>> _whenIdle;
};

} // namespace JX::Shell
