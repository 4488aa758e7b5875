/*
 * Makes a shop's dealer speak. Taps, the idle timer, a language change and outside callers all end
 * in PlayDialog, which looks up a line and drives the bubble, the voice, the dealer's animation
 * and the typewriter. A line that is found restarts the idle wait, so the idle remark does not
 * follow close on another line. Listeners are held only between OnEnable and OnDisable.
 */
#include "farm/shop/UIDealerController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/locale/Languages.h"
#include "engine/locale/Localization.h"
#include "engine/reflect/Codec.h"
#include "farm/shop/DealerRendererManager.h"
#include "framework/sound/SoundInfo.h"
#include "scene/kernel/GameLogger.h"
#include "shell/audio/CustomSoundPlayer.h"
#include "shell/guide/dialog/RichText_Typewriter.h"
#include "shell/locale/LocalizationManager.h"

namespace MyGame::Shop {

using QV::Brel::Core::GameLogger;

namespace {

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. An é is the
// bytes C3 A9: the first counts, the second does not, giving 1.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string ParentName(const engine::Component& component) {
    const engine::Transform* parent = component.GetTransform().Parent();
    return parent ? parent->GetEntity().Name() : std::string();
}

} // namespace

void UIDealerController::Describe(engine::Type<UIDealerController>& type) {
    type.Field("_textWriter", &UIDealerController::_textWriter)
        .Field("_customSoundPlayer", &UIDealerController::_customSoundPlayer)
        .Field("_idleDialog", &UIDealerController::_idleDialog)
        .Field("_onTapButton", &UIDealerController::_onTapButton)
        .Field("_speed", &UIDealerController::_speed)
        .Field("_dialogBounceAnimator", &UIDealerController::_dialogBounceAnimator);
}

void UIDealerController::OnMade() {}

void UIDealerController::OnEnable() {
    if (_onTapButton) _onTapButton->OnClick.Add(this, &UIDealerController::OnTap);
    if (engine::Languages::Installed())
        engine::Languages::Active().OnChanged.Add(this, [this](const std::string&) { OnLocaleChanged(); });
    // Restarted on enabling, so time left over from an earlier visit does not trigger an early
    // remark.
    _coolDown.ResetToNextCoolDown();
    TryUpdateIfLocalChanged();
}

void UIDealerController::OnDisable() {
    if (_onTapButton) _onTapButton->OnClick.Remove(this, &UIDealerController::OnTap);
    // The language listener is a lambda and cannot be named for removal, so it is removed by its
    // owner.
    if (engine::Languages::Installed()) engine::Languages::Active().OnChanged.RemoveAll(this);
}

void UIDealerController::TryUpdateIfLocalChanged() {
    // Catches a language change that came while this component was disabled and not listening.
    // PlayDialog marks the language as seen, even when it finds no line.
    if (!_localChecker.HasChanged()) return;
    GameLogger::Log(ClassName, "Try Update" + ParentName(*this));
    PlayDialog(_idleDialog, false);
}

void UIDealerController::OnLocaleChanged() {
    GameLogger::Log(ClassName, "local changed" + ParentName(*this));
    PlayDialog(_idleDialog, false);
}

void UIDealerController::OnUpdate() {
    if (_coolDown.Tick()) PlayDialog(_idleDialog, false);
}

void UIDealerController::OnTap() {
    // The separate tap cool-down keeps rapid taps from restarting the line each time.
    if (_tapCoolDown.Tick()) PlayDialog(_idleDialog, true);
}

void UIDealerController::PlayDialog(DealerDialogType dealerDialogType, bool playSound) {
    _localChecker.MarkLocal();
    // A situation without a line says nothing: the bubble keeps what it showed, still, and the idle remark stays due.
    const DialogInfo* line =
        dealerDialogType == DealerDialogType::None ? nullptr : ShopDialogLut::GetDialog(dealerDialogType);
    if (!line) return;
    _coolDown.ResetToNextCoolDown();
    if (_dialogBounceAnimator) _dialogBounceAnimator->Play("UI_Dealer_DialogBox@Bounce", 0, 0.0f);
    if (playSound && line->SoundInfo && _customSoundPlayer) {
        // Stops the previous voice so that two lines do not overlap; an id below 0 means none has
        // been started yet.
        if (_playingSoundId >= 0) _customSoundPlayer->StopSound(_playingSoundId);
        _customSoundPlayer->Play(line->SoundInfo.Shared(), _playingSoundId);
    }
    if (engine::Ref<DealerRendererManager> dealers = DealerRendererManager::Instance())
        dealers->Play(line->AnimationID);

    const std::string key = "#DealerDialog_" + std::string(engine::EnumToName(dealerDialogType)) + "$" + line->DialogID;
    const std::string text = JX::Shell::LocalizationManager::GetLocalizedStr(key);
    if (!_textWriter) return;
    // At least 1, so an empty text does not divide by zero below.
    const float length = static_cast<float>(std::max<size_t>(CodePoints(text), 1));
    // Both figures passed on are scaled by the text's length. At 10 characters start is 0.5; at 40
    // it would be 0.125 and is raised to 0.2; at 4 it is held at 1. With the default _speed of 10,
    // 40 characters give a rate of 0.25.
    const float start = std::clamp(5.0f / length, 0.2f, 1.0f);
    // The callback may run after this component has gone, so it holds a Ref and tests it before
    // touching the sound.
    engine::Ref<UIDealerController> self(this);
    _textWriter->Play(text, start, _speed / length, [self] {
        if (self && self->_customSoundPlayer && self->_playingSoundId >= 0)
            self->_customSoundPlayer->StopSound(self->_playingSoundId);
    });
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UIDealerController)
