#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "shell/guide/dialog/RichText_Typewriter.h"

namespace JX::Shell {

/// Types a dialogue line on the panel's label at a steady number of characters a second.
class UIDialogTextController : public engine::Component {
public:
    static void Describe(engine::Type<UIDialogTextController>& type);

    // Resolves the line in the current language now and types it; `onComplete` runs when it is all shown.
    void SetText(const std::string& localizedString, std::function<void()> onComplete);
    void SkipText();
    bool IsTyping() const { return _text && _text->IsRevealing(); }

    // The shown fraction at the start and the reveal rate for a text of `length` characters, markup included.
    static float StartPercent(int length);
    static float Speed(float charactersPerSecond, int length);

private:
    engine::Ref<RichText_Typewriter> _text;
    // Characters a second.
    float _speed = 10.0f;
};

} // namespace JX::Shell
