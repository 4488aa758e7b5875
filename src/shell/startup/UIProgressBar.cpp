#include "shell/startup/UIProgressBar.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

void UIProgressBar::Describe(engine::Type<UIProgressBar>& type) {
    type.Base<engine::Component>()
        .Field("_fillImage", &UIProgressBar::_fillImage)
        .Field("_textPercent", &UIProgressBar::_textPercent)
        .Field("speed", &UIProgressBar::speed);
}

void UIProgressBar::OnUpdate() {
    // The target passes 100 once every step has been taken; the bar stops at the first frame beyond it.
    if (_currentPercent <= MaxValue && _currentPercent < _achievedProgress)
        _currentPercent += engine::Time::DeltaTime() * static_cast<float>(speed);
    if (_fillImage) _fillImage->SetFillAmount(_currentPercent / MaxValue);
    if (_textPercent) _textPercent->SetText(fmt::format("{:.0f}%", std::trunc(_currentPercent)));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIProgressBar)
