#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "framework/kernel/SingleBehaviour.h"

namespace JX::Shell::PopOuts {

/// Floats a line of text up over the UI of its canvas, such as word that no ad is ready.
class UILogger : public FromBrel::Utils::SingleBehaviour<UILogger, FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<UILogger>& type);

    static constexpr int MaxPoolSize = 10;

    // Drawn above the rest of the canvas.
    void Log(const std::string& msg);
    void PopLog(const std::string& msg);

private:
    engine::Asset<engine::Template> _template;
};

} // namespace JX::Shell::PopOuts
