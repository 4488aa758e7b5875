#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace JX::UITools {

/// Anchors panels to the screen's safe area, again only when that area or the screen's size has changed since the
/// last fit.
class SafeAreaFit {
public:
    void Fit(std::span<const engine::Ref<engine::RectTransform>> panels);

private:
    // Screen pixels.
    engine::Rect _fittedArea;
    int _fittedWidth = 0;
    int _fittedHeight = 0;
};

} // namespace JX::UITools
