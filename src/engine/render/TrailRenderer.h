#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace engine {

/// A line left behind by a moving entity: a point wherever it has moved far enough, each fading out after `_time`
/// seconds. The head is the entity's current position.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    float TrailTime() const { return _time; }
    void SetTrailTime(float seconds) { _time = seconds; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    void SetWidths(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    // Forgets every point, as after a jump.
    void Clear() { _points.clear(); }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    // Oldest first.
    Vector3 Position(int index) const { return _points.at(static_cast<size_t>(index)).Position; }

    void Collect(DrawList& list, uint32_t group) const override;

protected:
    void OnLateUpdate() override;

private:
    struct Point {
        Vector3 Position;
        double Born = 0.0;
    };

    float _time = 1.0f;
    float _minVertexDistance = 0.1f;
    float _startWidth = 0.1f;
    float _endWidth = 0.0f;
    Color _startColor = Color::White();
    Color _endColor = Color::White().WithAlpha(0.0f);
    bool _emitting = true;
    std::deque<Point> _points;
};

} // namespace engine
