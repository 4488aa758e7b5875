#pragma once

#include <variant>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

/// A rectangle around its offset; the edge radius rounds it and grows it outwards.
struct BoxShape2D {
    Vector2 size{1.0f, 1.0f};
    Vector2 offset;
    float edgeRadius = 0.0f;
};

/// A disc; under non-uniform scale the radius follows the larger axis.
struct CircleShape2D {
    float radius = 0.5f;
    Vector2 offset;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

/// A stadium filling its size box: round ends across the narrow side.
struct CapsuleShape2D {
    Vector2 size{0.5f, 1.0f};
    Vector2 offset;
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
};

/// Closed outlines; a point is inside when it is inside any of them, each counted even-odd.
struct PolygonShape2D {
    std::vector<std::vector<Vector2>> paths;
    Vector2 offset;
};

/// An open polyline, optionally thickened by an edge radius.
struct EdgeShape2D {
    std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    Vector2 offset;
    float edgeRadius = 0.0f;
};

using Shape2D = std::variant<BoxShape2D, CircleShape2D, CapsuleShape2D, PolygonShape2D, EdgeShape2D>;

} // namespace engine
