/*
 * Turns a moving segment into the area it swept during one step. Each update moves the current
 * ends to the previous ones and projects the two transforms anew; the triangles and the move
 * direction are then read from that pair of positions.
 */
#include "items/collision/LineSegmentCollider2D.h"

#include "engine/core/Entity.h"
#include "items/collision/SimpleCollisionSystem2D.h"

namespace QV::Brel::Core {

void LineSegmentCollider2D::Describe(engine::Type<LineSegmentCollider2D>& type) {
    type.Base<SimpleCollider2D>().Field("_a", &LineSegmentCollider2D::_a).Field("_b", &LineSegmentCollider2D::_b);
}

void LineSegmentCollider2D::OnMade() {
    // Read once here, so a later change of the entity's layer does not change which projector is
    // used.
    _layer = GetEntity().Layer();
}

void LineSegmentCollider2D::OnEnable() {
    _hasPosition = false;
    SimpleCollider2D::OnEnable();
}

void LineSegmentCollider2D::UpdateCollider() {
    auto system = SimpleCollisionSystem2D::Instance();
    auto project = [&](const engine::Ref<engine::Transform>& end) {
        // A missing end or system counts as (0, 0) on the plane.
        if (!end || !system) return engine::Vector2{};
        return system->Transform(_layer, end->Position());
    };
    _lastPosition = _curPosition;
    _curPosition.A = project(_a);
    _curPosition.B = project(_b);
    if (!_hasPosition) {
        _lastPosition = _curPosition;
        _hasPosition = true;
    }
}

// Splits the swept quad along one diagonal. Moving from (0,0)-(0,1) to (1,0)-(1,1) gives
// (0,0),(0,1),(1,0) and (1,0),(0,1),(1,1), which together fill the unit square.
void LineSegmentCollider2D::GetTrianglesNoAlloc(std::vector<Utility::Geom::Triangle2D>& results) {
    results.emplace_back(_lastPosition.A, _lastPosition.B, _curPosition.A);
    results.emplace_back(_curPosition.A, _lastPosition.B, _curPosition.B);
}

engine::Vector3 LineSegmentCollider2D::MoveDirection() const {
    const engine::Vector2 now = (_curPosition.A + _curPosition.B) * 0.5f;
    const engine::Vector2 before = (_lastPosition.A + _lastPosition.B) * 0.5f;
    return {now.x - before.x, now.y - before.y, 0.0f};
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::LineSegmentCollider2D)
