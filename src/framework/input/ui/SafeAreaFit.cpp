/*
 * Turns the safe area from pixels into anchor fractions of the screen for the given panels.
 */
#include "framework/input/ui/SafeAreaFit.h"

#include "engine/host/Screen.h"

namespace JX::UITools {

void SafeAreaFit::Fit(std::span<const engine::Ref<engine::RectTransform>> panels) {
    const engine::Rect area = engine::Screen::SafeArea();
    bool same = area.x == _fittedArea.x && area.y == _fittedArea.y && area.width == _fittedArea.width &&
                area.height == _fittedArea.height && engine::Screen::Width() == _fittedWidth &&
                engine::Screen::Height() == _fittedHeight;
    // The panels are not compared: one first passed in after a fit waits for the next change.
    if (same) return;
    _fittedWidth = engine::Screen::Width();
    _fittedHeight = engine::Screen::Height();
    float width = static_cast<float>(_fittedWidth);
    float height = static_cast<float>(_fittedHeight);
    for (const engine::Ref<engine::RectTransform>& panel : panels) {
        if (!panel) continue;
        // On a 1000 by 2000 screen, an area at (0, 100) of 1000 by 1800 gives (0, 0.05) and (1,
        // 0.95).
        panel->SetAnchors({area.x / width, area.y / height},
                          {(area.x + area.width) / width, (area.y + area.height) / height});
    }
    _fittedArea = area;
}

} // namespace JX::UITools
