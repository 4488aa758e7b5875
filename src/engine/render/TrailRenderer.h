#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon left behind by its moving entity: a point wherever it has moved far enough, each living `TrailTime`
/// seconds. The head is the entity's current position; width and colour run from the head to the tail by age.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    // Seconds of game time a point lives.
    float TrailTime() const { return _time; }
    void SetTrailTime(float seconds) { _time = seconds; }
    // How far the entity moves before the trail takes a new point.
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    // Widths at age 0 and at the trail's time.
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidths(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    // Colours at age 0 and at the trail's time, alpha included; multiplied by the renderer's colour.
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    // A trail that is not emitting takes no points and stops following its entity; what it left fades as usual.
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    // Forgets every point, as after a jump.
    void Clear() { _points.clear(); }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    // Oldest first.
    Vector3 Position(int index) const { return _points.at(static_cast<size_t>(index)).position; }

    void Collect(DrawList& list, uint32_t group) const override;

protected:
    void OnLateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double born = 0.0;
    };

    // Oldest first.
    std::vector<Point> _points;
    float _time = 1.0f;
    float _minVertexDistance = 0.1f;
    float _startWidth = 0.1f;
    float _endWidth = 0.0f;
    Color _startColor = Color::White();
    Color _endColor = Color::White().WithAlpha(0.0f);
    bool _emitting = true;
    // Kept between frames so that a steady trail allocates nothing.
    mutable std::vector<Point> _ribbon;
    mutable std::vector<MeshVertex> _vertices;
    mutable std::vector<uint32_t> _indices;
};

} // namespace engine
