#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace JX::Shell {

/// The start-up bar: its shown value runs towards the target the starter sets, at a steady speed.
class UIProgressBar : public engine::Component {
public:
    static void Describe(engine::Type<UIProgressBar>& type);

    static constexpr float MaxValue = 100.0f;

    void SetAchievedProgress(float progress) { _achievedProgress = progress; }
    float AchievedProgress() const { return _achievedProgress; }
    float CurrentPercent() const { return _currentPercent; }

private:
    void OnUpdate() override;

    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Text> _textPercent;
    // Percent per second.
    int speed = 100;
    float _currentPercent = 0.0f;
    float _achievedProgress = 0.0f;
};

} // namespace JX::Shell
