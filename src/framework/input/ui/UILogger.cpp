#include "framework/input/ui/UILogger.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace UI {

void UILogger::Describe(engine::Type<UILogger>& type) {
    type.Field("_text", &UILogger::_text).Field("_animator", &UILogger::_animator);
}

void UILogger::Log(const std::string& message) {
    ShowText(message, LogType::Log);
}

void UILogger::LogWarning(const std::string& message) {
    ShowText(message, LogType::Warning);
}

void UILogger::LogError(const std::string& message) {
    ShowText(message, LogType::Error);
}

void UILogger::ShowText(const std::string& message, LogType logType) {
    engine::Color color = logType == LogType::Warning ? engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}
                          : logType == LogType::Error ? engine::Color{1.0f, 0.0f, 0.0f, 1.0f}
                                                      : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<UILogger> logger = Instance();
    if (!logger) return;
    if (logger->_text) {
        logger->_text->SetColor(color);
        logger->_text->SetText(message);
    }
    // From the start, also while it is playing.
    if (logger->_animator) logger->_animator->Play(PopOutAnim, 0, 0.0f);
}

} // namespace UI

ENGINE_REGISTER(UI::UILogger)
