/*
 * Keeps one open question at a time and answers each callback at most once. DoShow stores the
 * callback and shows the seed; the confirm button answers true, while the cancel button, the
 * background and a newer question answer false. Every path takes the callback out of _onConfirm
 * before running it, so a further click before the panel is gone finds nothing to call and just
 * hides it.
 */
#include "farm/seeds/UISeedRemoveConfirmPopOut.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/seeds/SeedIcons.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/widgets/UIPopOutAnimComp.h"

namespace MyGame::Farm {

void UISeedRemoveConfirmPopOut::Describe(engine::Type<UISeedRemoveConfirmPopOut>& type) {
    type.Base<engine::Component>()
        .Field("_bgPanelButton", &UISeedRemoveConfirmPopOut::_bgPanelButton)
        .Field("_cancelButton", &UISeedRemoveConfirmPopOut::_cancelButton)
        .Field("_confirmButton", &UISeedRemoveConfirmPopOut::_confirmButton)
        .Field("_animComp", &UISeedRemoveConfirmPopOut::_animComp)
        .Field("_icon", &UISeedRemoveConfirmPopOut::_icon);
}

void UISeedRemoveConfirmPopOut::OnMade() {
    // A click beside the panel counts as a refusal, the same as the cancel button.
    if (_bgPanelButton) _bgPanelButton->OnClick.Add(this, &UISeedRemoveConfirmPopOut::Close);
    if (_cancelButton) _cancelButton->OnClick.Add(this, &UISeedRemoveConfirmPopOut::Close);
    if (_confirmButton) _confirmButton->OnClick.Add(this, &UISeedRemoveConfirmPopOut::HandleOnConfirmClicked);
}

void UISeedRemoveConfirmPopOut::DoShow(std::string seedGuid, std::function<void(bool)> callback) {
    // An unanswered question is declined, so its asker never waits for ever.
    if (std::function<void(bool)> previous = std::exchange(_onConfirm, nullptr)) previous(false);
    _onConfirm = std::move(callback);
    // The picture is looked up anew for each question, so an id the inventory does not know gives
    // an empty path rather than the last seed's picture.
    if (_icon) _icon->SetSprite(SeedIconOfGuid(seedGuid).Path());
    if (_animComp)
        _animComp->DoShow(false);
    else
        GetEntity().SetActive(true);
}

void UISeedRemoveConfirmPopOut::HandleOnConfirmClicked() {
    // The bin sound belongs to a confirmed removal; Close goes without it.
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::TrashCan);
    // Taken out first: the answer may ask the next question.
    if (std::function<void(bool)> callback = std::exchange(_onConfirm, nullptr)) callback(true);
    Hide();
}

void UISeedRemoveConfirmPopOut::Close() {
    if (std::function<void(bool)> callback = std::exchange(_onConfirm, nullptr)) callback(false);
    Hide();
}

void UISeedRemoveConfirmPopOut::Hide() {
    // With an animation component the panel's closing is left to it; without one the entity is
    // switched off at once.
    if (_animComp)
        _animComp->DoHide(false, nullptr);
    else
        GetEntity().SetActive(false);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UISeedRemoveConfirmPopOut)
