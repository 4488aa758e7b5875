/*
 * Turns the places an entity has passed into a tapering ribbon. The late update ages the stored
 * points out and may add the current position; Collect then reads them without changing them and
 * builds two vertices per point and two triangles per segment. Both measure age on the game clock.
 * The scratch buffers are refilled by each Collect that gets far enough to use them.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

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
    double now = Time::GameTime();
    // Points are born in order, so the expired ones are a run at the front.
    auto alive = std::find_if(_points.begin(), _points.end(),
                              [&](const Point& p) { return now - p.born < static_cast<double>(_time); });
    _points.erase(_points.begin(), alive);
    // Checked after the erase, so a trail that has stopped emitting still loses its old points.
    if (!_emitting) return;
    Vector3 here = GetTransform().Position();
    // Distance is taken from the last stored point, not the last frame, so slow movement adds up
    // until it reaches the threshold.
    if (_points.empty() || Vector3::Distance(_points.back().position, here) >= _minVertexDistance)
        _points.push_back({here, now});
}

void TrailRenderer::Collect(DrawList& list, uint32_t group) const {
    // Age is divided by this time further down, so zero must not get past here.
    if (_time <= 0.0f) return;
    double now = Time::GameTime();
    // Head first: the entity itself while emitting, then the points from the newest back, without repeats.
    _ribbon.clear();
    if (_emitting) _ribbon.push_back({GetTransform().Position(), now});
    for (auto p = _points.rbegin(); p != _points.rend(); ++p) {
        // Going from newest to oldest, the first expired point means the rest are expired too.
        if (now - p->born >= static_cast<double>(_time)) break;
        // Neighbours with the same x and y would leave direction dividing by a zero length; a
        // difference in z alone does not count.
        if (!_ribbon.empty() && Vector2(_ribbon.back().position) == Vector2(p->position)) continue;
        _ribbon.push_back(*p);
    }
    size_t count = _ribbon.size();
    if (count < 2) return;

    auto direction = [](Vector3 from, Vector3 to) {
        Vector2 d = Vector2(to) - Vector2(from);
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        return d / length;
    };
    Color tint = GetColor();
    _vertices.clear();
    _indices.clear();
    for (size_t i = 0; i < count; ++i) {
        float age = static_cast<float>(now - _ribbon[i].born) / _time;
        age = std::clamp(age, 0.0f, 1.0f);
        // With a time of 1 and widths 0.1 to 0, a point aged 0.5 gets a width of 0.05, so half is
        // 0.025.
        float half = 0.5f * (_startWidth + (_endWidth - _startWidth) * age);
        Color color = Color::Lerp(_startColor, _endColor, age) * tint;
        // The joint's normal bisects its two segments, widened so that both keep their width (capped at sharp turns).
        Vector2 along = i == 0 ? direction(_ribbon[0].position, _ribbon[1].position)
                               : direction(_ribbon[i - 1].position, _ribbon[i].position);
        Vector2 normal(-along.y, along.x);
        if (i > 0 && i + 1 < count) {
            Vector2 next = direction(_ribbon[i].position, _ribbon[i + 1].position);
            Vector2 n1(-next.y, next.x);
            Vector2 miter = normal + n1;
            float length = std::sqrt(miter.x * miter.x + miter.y * miter.y);
            // On a full reversal the two normals cancel out, and the incoming segment's normal is
            // kept.
            if (length > 1e-4f) {
                miter = miter / length;
                // A right-angle turn has a dot of about 0.71 and widens the offset 1.41 times; the
                // floor of 0.5 limits it to twice, reached at a 120 degree turn.
                normal = miter / std::max(Vector2::Dot(miter, normal), 0.5f);
            }
        }
        Vector2 centre = _ribbon[i].position;
        Vector2 offset = normal * half;
        Color32 c32 = Color32::From(color);
        float u = static_cast<float>(i) / static_cast<float>(count - 1);
        _vertices.push_back({Vector3(centre + offset), c32, {u, 1.0f}});
        _vertices.push_back({Vector3(centre - offset), c32, {u, 0.0f}});
    }
    // Three points give six vertices and the quads 0 1 2, 2 1 3 and 2 3 4, 4 3 5.
    for (uint32_t i = 0; i + 1 < count; ++i) {
        uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        _indices.insert(_indices.end(), {a, b, c, c, b, d});
    }
    // The vertices already hold world positions and the tint, hence the identity matrix and white.
    list.AddMesh(Matrix4x4::Identity(), _vertices, _indices, Color::White(), State(nullptr, group));
}

} // namespace engine

ENGINE_REGISTER(engine::TrailRenderer)
