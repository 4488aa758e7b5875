/*
 * Lays evenly spaced points between two transforms and gives the same set to each line renderer.
 * The controller does this only when UpdateVisual is called; the updater component, placed on the
 * same entity, makes that call on each late update, so that movement made earlier in the frame is
 * already in the positions.
 */
#include "scene/screen/TwoPointLineRendererController.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/render/LineRenderer.h"

namespace QV::Brel::Core::Rendering {

void TwoPointLineRendererController::Describe(engine::Type<TwoPointLineRendererController>& type) {
    type.Base<engine::Component>()
        .Field("_pointA", &TwoPointLineRendererController::_pointA)
        .Field("_pointB", &TwoPointLineRendererController::_pointB)
        .Field("_lineRenderers", &TwoPointLineRendererController::_lineRenderers)
        .Field("_extraPoints", &TwoPointLineRendererController::_extraPoints)
        .Method("UpdateVisual", &TwoPointLineRendererController::UpdateVisual)
        .Method("Enable", &TwoPointLineRendererController::Enable);
}

void TwoPointLineRendererController::UpdateVisual() {
    const engine::Transform* a = _pointA.Get();
    const engine::Transform* b = _pointB.Get();
    // With either end missing, the lines keep the positions they last had.
    if (!a || !b) return;
    // The two ends are always there, so the count is at least 2 and the division by count - 1
    // below never meets zero. Three extra points make five, at 0, 0.25, 0.5, 0.75 and 1.
    int count = std::max(_extraPoints, 0) + 2;
    std::vector<engine::Vector3> positions(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        positions[static_cast<size_t>(i)] =
            engine::Vector3::LerpUnclamped(a->Position(), b->Position(), static_cast<float>(i) / (count - 1));
    for (const auto& entry : _lineRenderers)
        if (engine::LineRenderer* line = entry.Get()) line->SetPositions(positions);
}

// Switches only the renderers: UpdateVisual goes on moving disabled lines, so they are in place
// when enabled again.
void TwoPointLineRendererController::Enable(bool enable) {
    for (const auto& entry : _lineRenderers)
        if (engine::LineRenderer* line = entry.Get()) line->SetEnabled(enable);
}

void BrelPointLineRendererControllerUpdater::Describe(engine::Type<BrelPointLineRendererControllerUpdater>& type) {
    type.Base<engine::Component>().Requires<TwoPointLineRendererController>();
}

// The required component makes the controller available here; the reference is kept so that late
// updates need no lookup.
void BrelPointLineRendererControllerUpdater::OnMade() {
    _controller = GetComponent<TwoPointLineRendererController>();
}

void BrelPointLineRendererControllerUpdater::OnLateUpdate() {
    if (TwoPointLineRendererController* controller = _controller.Get()) controller->UpdateVisual();
}

} // namespace QV::Brel::Core::Rendering

ENGINE_REGISTER(QV::Brel::Core::Rendering::TwoPointLineRendererController)
ENGINE_REGISTER(QV::Brel::Core::Rendering::BrelPointLineRendererControllerUpdater)
