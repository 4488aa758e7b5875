/*
 * Supplies the concrete 2D shapes. Each class keeps its own dimensions, and Shape() joins them
 * with the base's Offset() into a value that Collider2D hands to the world or places itself.
 * Getters read the stored fields and ask nothing of the world, so they answer the same while
 * disabled.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle, optionally rounded by an edge radius.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);
    // The initialisers go by position, size before offset; both are Vector2, so swapping them
    // would still compile.
    Shape2D Shape() const override { return BoxShape2D{_size, Offset(), _edgeRadius}; }

private:
    Vector2 _size{1.0f, 1.0f};
    float _edgeRadius = 0.0f;
};

/// A disc.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Shape2D Shape() const override { return CircleShape2D{_radius, Offset()}; }

private:
    float _radius = 0.5f;
};

// The unnamed parameter only selects this overload by its type; its value is not read. A further
// direction would need its own pair here.
constexpr auto Describe(CapsuleDirection2D) {
    return std::array{EnumName<CapsuleDirection2D>{CapsuleDirection2D::Vertical, "Vertical"},
                      EnumName<CapsuleDirection2D>{CapsuleDirection2D::Horizontal, "Horizontal"}};
}

/// A stadium filling its size.
class CapsuleCollider2D : public Collider2D {
public:
    static void Describe(Type<CapsuleCollider2D>& type);
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);
    Shape2D Shape() const override { return CapsuleShape2D{_size, Offset(), _direction}; }

private:
    // With the vertical default this gives round ends of radius 0.25 and a straight part 0.5 long
    // between them.
    Vector2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

/// Closed outlines: inside any of them counts, each even-odd.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);
    const std::vector<std::vector<Vector2>>& Paths() const { return _paths; }
    void SetPaths(std::vector<std::vector<Vector2>> paths);
    Shape2D Shape() const override { return PolygonShape2D{_paths, Offset()}; }

private:
    // One unit square around the origin, counter-clockwise from the lower left; the edge from the
    // last point back to the first is implied.
    std::vector<std::vector<Vector2>> _paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

/// An open polyline.
class EdgeCollider2D : public Collider2D {
public:
    static void Describe(Type<EdgeCollider2D>& type);
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);
    Shape2D Shape() const override { return EdgeShape2D{_points, Offset(), _edgeRadius}; }

private:
    std::vector<Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float _edgeRadius = 0.0f;
};

} // namespace engine
