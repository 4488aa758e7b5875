/*
 * Copies the pivots' positions into the line renderer found in OnMade, once per late update, in
 * list order. Without a renderer it does nothing.
 */
#include "framework/effects/LineRendererFromPivots.h"

namespace JX::FromBrel {

void LineRendererFromPivots::Describe(engine::Type<LineRendererFromPivots>& type) {
    type.Field("_pivots", &LineRendererFromPivots::_pivots);
}

void LineRendererFromPivots::OnMade() {
    _lineRenderer = GetComponent<engine::LineRenderer>();
}

void LineRendererFromPivots::OnLateUpdate() {
    if (!_lineRenderer) return;
    int count = static_cast<int>(_pivots.size());
    // The count is matched before the points are written, so that each index below exists in the
    // line.
    if (_lineRenderer->PositionCount() != count) _lineRenderer->SetPositionCount(count);
    for (int i = 0; i < count; ++i)
        _lineRenderer->SetPosition(i, _pivots[static_cast<size_t>(i)]->Position());
}

} // namespace JX::FromBrel

ENGINE_REGISTER(JX::FromBrel::LineRendererFromPivots)
