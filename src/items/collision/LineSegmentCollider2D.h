#pragma once

#include "engine/core/Transform.h"
#include "items/collision/SimpleCollider2D.h"

namespace QV::Brel::Core {

/// A segment between two transforms that collides with everything it swept over since the previous step, so that
/// a fast swing cannot pass through a shape between two steps.
class LineSegmentCollider2D : public SimpleCollider2D {
public:
    static void Describe(engine::Type<LineSegmentCollider2D>& type);

    /// The projected ends at one step.
    struct Position {
        engine::Vector2 A;
        engine::Vector2 B;
    };

    void UpdateCollider() override;
    void GetTrianglesNoAlloc(std::vector<Utility::Geom::Triangle2D>& results) override;
    // The move of the segment's middle over the last step, z 0.
    engine::Vector3 MoveDirection() const;

    const Position& LastPosition() const { return _lastPosition; }
    const Position& CurrentPosition() const { return _curPosition; }
    void SetEnds(engine::Ref<engine::Transform> a, engine::Ref<engine::Transform> b) {
        _a = std::move(a);
        _b = std::move(b);
    }

protected:
    void OnMade() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Transform> _a;
    engine::Ref<engine::Transform> _b;
    int _layer = 0;
    Position _lastPosition;
    Position _curPosition;
    // Cleared on enabling: the first step then sweeps nothing, not from wherever the segment last was.
    bool _hasPosition = false;
};

} // namespace QV::Brel::Core
