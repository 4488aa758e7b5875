#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/helpers/TweenCache.h"

namespace JX::Shell::PopOuts {

/// A floating line that rises and fades: the part the get-item log line and the toast share.
class PopLogLine : public engine::Component {
public:
    static void Describe(engine::Type<PopLogLine>& type);

    // Each later line starts this much lower.
    static constexpr float OrderSpacing = 100.0f;

    // Places the line by its order, waits order ÷ 3 s, fades it in and floats it up while it fades out; then
    // `onComplete` runs.
    void PlayPopLogAnim(int order, std::function<void()> onComplete);
    // Sets the rect's left edge to `left` and its right edge to `right` in from the right, keeping its height;
    // the layout is redone on the next frame.
    void UpdateLeftAndRight(float left, float right);

protected:
    // Kills the running tweens without running their completion.
    void OnDestroy() override;
    // What the next-frame layout pass redoes besides the rect.
    virtual void RelayoutContent() {}

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _yOffset = 200.0f;
    float _duration = 0.7f;
    Common::TweenCache _tweenCache;
};

} // namespace JX::Shell::PopOuts
