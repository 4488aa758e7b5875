#include "shell/guide/dialog/UIDialogManager.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Registry.h"
#include "shell/guide/tutorial/GuideManager.h"

namespace JX::Shell {

void UIDialogManager::Describe(engine::Type<UIDialogManager>& type) {
    using T = UIDialogManager;
    type.Field("_dialog", &T::_dialog)
        .Field("_dialogPageButton", &T::_dialogPageButton)
        .Field("_fullScreenPageButton", &T::_fullScreenPageButton)
        .Field("_bgButtonImage", &T::_bgButtonImage)
        .Field("_uiPopOutAnim", &T::_uiPopOutAnim);
}

void UIDialogManager::OnEnable() {
    _fullScreenPageButton->OnClick.Add(this, &UIDialogManager::OnDialogClick);
}

void UIDialogManager::OnDisable() {
    if (_fullScreenPageButton) _fullScreenPageButton->OnClick.Remove(this, &UIDialogManager::OnDialogClick);
}

void UIDialogManager::StartDialog(std::shared_ptr<const DialogData> dialogData, std::function<void()> completed) {
    _currentId = 0;
    _dialogData = std::move(dialogData);
    _onCompleted = std::move(completed);
    PlayNextDialog();
}

void UIDialogManager::PlayNextDialog() {
    std::optional<DialogRecord> record;
    if (_dialogData) record = _dialogData->GetDialogRecord(_currentId);
    if (!record) {
        ForceHide();
        return;
    }
    GuideManager::IsOn = true;
    _showing = true;
    _uiPopOutAnim->DoShow(false);
    ShowDialogRecord(*record);
    ++_currentId;
}

void UIDialogManager::ShowDialogRecord(const DialogRecord& record) {
    _currentBlocks = record.BlockAllUITap;
    if (record.BlockAllUITap) {
        // The dim catcher stays for the whole line, so the tap after it moves on.
        _bgButtonImage->SetColor(DefaultBgColor);
        _fullScreenPageButton->GetEntity().SetActive(true);
        _dialog->ShowDialog(record, nullptr);
        return;
    }
    // A clear catcher only while typing: once the line is complete the game's own UI takes taps again.
    _bgButtonImage->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    _fullScreenPageButton->GetEntity().SetActive(true);
    engine::Ref<engine::Button> catcher = _fullScreenPageButton;
    _dialog->ShowDialog(record, [catcher] {
        if (catcher) catcher->GetEntity().SetActive(false);
    });
}

void UIDialogManager::OnDialogClick() {
    if (_dialog->IsTyping()) {
        if (!_dialog->IsSkipping) _dialog->ForceFinishTypingDialog();
        return;
    }
    // Typed out but its picture still popping in: the player has read it, so the tap counts. A line that lets the
    // game's UI take taps only settles, and its catcher goes.
    if (_dialog->IsPlaying) {
        _dialog->FinishSettling();
        if (!_currentBlocks) return;
    }
    PlayNextDialog();
}

void UIDialogManager::ForceFinishTypingDialog() {
    _dialog->ForceFinishTypingDialog();
}

void UIDialogManager::ForceHide() {
    GuideManager::IsOn = false;
    _showing = false;
    _uiPopOutAnim->DoHide(false, nullptr);
    _fullScreenPageButton->GetEntity().SetActive(false);
    // Moved out, and the panel hidden, before the completion runs: it may start the next dialogue, whose panel must
    // stay on screen.
    std::function<void()> completed = std::move(_onCompleted);
    _dialog->Hide();
    if (completed) completed();
    if (_showing) return;
    std::vector<std::function<void()>> waiting = std::move(_whenIdle);
    _whenIdle.clear();
    for (std::function<void()>& then : waiting)
        if (then) then();
}

void UIDialogManager::WhenIdle(std::function<void()> then) {
    if (!then) return;
    if (!_showing) {
        then();
        return;
    }
    _whenIdle.push_back(std::move(then));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIDialogManager)
