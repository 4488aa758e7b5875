#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field("_time", &TrailRenderer::_time)
        .Field("_minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Field("_startWidth", &TrailRenderer::_startWidth)
        .Field("_endWidth", &TrailRenderer::_endWidth)
        .Field("_startColor", &TrailRenderer::_startColor)
        .Field("_endColor", &TrailRenderer::_endColor)
        .Field("_emitting", &TrailRenderer::_emitting);
}

void TrailRenderer::OnLateUpdate() {
    double now = Time::GameTime() + Time::DeltaTime();
    while (!_points.empty() && now - _points.front().Born >= _time)
        _points.pop_front();
    if (!_emitting) return;
    Vector3 head = GetTransform().Position();
    if (_points.empty() || Vector3::Distance(_points.back().Position, head) >= _minVertexDistance)
        _points.push_back({head, now});
}

void TrailRenderer::Collect(DrawList& list, uint32_t group) const {
    if (_points.size() < 2) return;
    // The style runs from the first point to the last, so the head goes first.
    std::vector<Vector3> line;
    line.reserve(_points.size());
    for (auto point = _points.rbegin(); point != _points.rend(); ++point)
        line.push_back(point->Position);
    LineStyle style{.StartWidth = _startWidth,
                    .EndWidth = _endWidth,
                    .StartColor = _startColor * GetColor(),
                    .EndColor = _endColor * GetColor()};
    list.AddPolyline(Matrix4x4::Identity(), line, style, State(nullptr, group));
}

} // namespace engine

ENGINE_REGISTER(engine::TrailRenderer)
