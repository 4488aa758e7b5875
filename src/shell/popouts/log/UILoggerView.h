/*
 * Declares a pop log line that carries text and sets the inherited duration to 1 as soon as it is
 * constructed.
 */
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "shell/popouts/log/PopLogLine.h"

namespace JX::Shell::PopOuts {

/// One floating line of text.
class UILoggerView : public PopLogLine {
public:
    static void Describe(engine::Type<UILoggerView>& type);

    UILoggerView() { _duration = 1.0f; }

    void Config(const std::string& msg);

private:
    engine::Ref<engine::Text> _msg;
};

} // namespace JX::Shell::PopOuts
