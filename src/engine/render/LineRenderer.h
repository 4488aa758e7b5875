/*
 * Holds the points and look of a line that is handed to the draw list whenever a camera collects
 * it.
 */
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A thick polyline through its points, in world space or its entity's space.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    // Replaces an existing point only: an index outside the list, negative ones included, throws
    // std::out_of_range.
    void SetPosition(int index, Vector3 position) { _positions.at(static_cast<size_t>(index)) = position; }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // A negative count empties the line; shrinking drops points from the end, and growing keeps
    // those already there.
    void SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(count, 0))); }

    LineStyle& Style() { return _style; }
    const LineStyle& Style() const { return _style; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }

    void Collect(DrawList& list, uint32_t group) const override;

private:
    std::vector<Vector3> _positions;
    LineStyle _style;
    bool _useWorldSpace = true;
};

} // namespace engine
