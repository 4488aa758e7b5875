#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon left behind by its moving entity: points in world space that live `Time` seconds each, with width and
/// colour running from the head (just left) to the tail (about to go) by age.
class TrailRenderer : public Renderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    // Seconds of game time a point lives.
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    // How far the entity moves before the trail takes a new point.
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    // Colours at age 0 and at `Time`, alpha included; multiplied by the renderer's colour.
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    // A trail that is not emitting takes no points and stops following its entity; what it left fades as usual.
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    // Drops every point at once.
    void Clear() { _points.clear(); }
    int PositionCount() const { return static_cast<int>(_points.size()); }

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
    float _time = 5.0f;
    float _minVertexDistance = 0.1f;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    bool _emitting = true;
    // Kept between frames so that a steady trail allocates nothing.
    mutable std::vector<Point> _ribbon;
    mutable std::vector<MeshVertex> _vertices;
    mutable std::vector<uint32_t> _indices;
};

} // namespace engine
