/*
 * Turns a dialogue line's key into text in the current language and hands it to the typewriter
 * with a starting fraction and a rate. Both are worked out from the text's length, because the
 * typewriter takes shares of the whole line rather than character counts.
 */
#include "shell/guide/dialog/UIDialogTextController.h"

#include <algorithm>

#include "engine/reflect/Registry.h"
#include "engine/text/Utf8.h"
#include "shell/locale/LocalizationManager.h"

namespace JX::Shell {

void UIDialogTextController::Describe(engine::Type<UIDialogTextController>& type) {
    type.Field("_text", &UIDialogTextController::_text).Field("_speed", &UIDialogTextController::_speed);
}

// A 10-character line starts at 0.5, a 100-character one at 0.2 instead of 0.05, and a 4-character
// one at 1 instead of 1.25. Length 0 counts as 1, so nothing divides by zero.
float UIDialogTextController::StartPercent(int length) {
    // Five characters show at once, but never less than a fifth of the line.
    return std::clamp(5.0f / static_cast<float>(std::max(length, 1)), 0.2f, 1.0f);
}

// At 10 characters a second, a 50-character line gains 0.2 of itself each second.
float UIDialogTextController::Speed(float charactersPerSecond, int length) {
    return charactersPerSecond / static_cast<float>(std::max(length, 1));
}

void UIDialogTextController::SetText(const std::string& localizedString, std::function<void()> onComplete) {
    std::string text = LocalizationManager::GetLocalizedStr(localizedString);
    // Measured before the call below moves the text away.
    const int length = engine::utf8::Length(text);
    _text->Play(std::move(text), StartPercent(length), Speed(_speed, length), [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void UIDialogTextController::SkipText() {
    _text->Skip(true);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIDialogTextController)
