#pragma once

#include <string>

#include "framework/input/ui/UIInfoManagerSettings.h"
#include "framework/kernel/SingleBehaviour.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace UI {

/// A line of text that pops up on screen in the colour of its level.
class UILogger : public JX::FromBrel::Utils::SingleBehaviour<UILogger, UIInfoManagerSettings> {
public:
    static void Describe(engine::Type<UILogger>& type);

    enum class LogType { Log = 0, Warning = 1, Error = 2 };
    // The animator state that pops the text.
    static constexpr const char* PopOutAnim = "UILogger@Pop";

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

private:
    static void ShowText(const std::string& message, LogType logType);

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Animator> _animator;
};

} // namespace UI
