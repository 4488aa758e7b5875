/*
 * Gives the concrete 2D shapes their described fields and their setters. Each setter stores first
 * and calls ShapeChanged last, because that call reads the fields back through Shape(); in the
 * other order the world would get the old shape. Values are stored as given, with no range check
 * here.
 */
#include "engine/physics/Colliders2D.h"

namespace engine {

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    // Base links to the description of Collider2D, which names isTrigger and offset, so only the
    // box's own fields are listed.
    type.Base<Collider2D>().Field("size", &BoxCollider2D::_size).Field("edgeRadius", &BoxCollider2D::_edgeRadius);
}

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    ShapeChanged();
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider2D::Describe(Type<CapsuleCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &CapsuleCollider2D::_size).Field("direction", &CapsuleCollider2D::_direction);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    ShapeChanged();
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Field("paths", &PolygonCollider2D::_paths);
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vector2>> paths) {
    _paths = std::move(paths);
    ShapeChanged();
}

void EdgeCollider2D::Describe(Type<EdgeCollider2D>& type) {
    type.Base<Collider2D>().Field("points", &EdgeCollider2D::_points).Field("edgeRadius", &EdgeCollider2D::_edgeRadius);
}

// Replaces the whole polyline. Points() gives const access only, so changing one point means
// copying, editing and setting them all.
void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    ShapeChanged();
}

} // namespace engine

ENGINE_REGISTER(engine::BoxCollider2D)
ENGINE_REGISTER(engine::CircleCollider2D)
ENGINE_REGISTER(engine::CapsuleCollider2D)
ENGINE_REGISTER(engine::PolygonCollider2D)
ENGINE_REGISTER(engine::EdgeCollider2D)
