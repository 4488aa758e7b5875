/*
 * Holds box and sphere colliders and bodies in slots reached through handles, and answers ray,
 * overlap and bounds queries against the colliders. A query filters the records, places each
 * remaining shape in world space with its current matrix, and hands the result to the geometric
 * tests at the top. Results are ordered by distance or creation serial, so slot reuse does not
 * affect their order. Step is separate: it integrates forces, gravity and drag into body poses and
 * does not consult the colliders. Poses come in through an optional source callback and go out
 * through an optional sink.
 */
#include "engine/physics/PhysicsWorld3D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

/// A box in the world: centre, unit axes and half extents along them.
struct OrientedBox {
    Vector3 center;
    Vector3 axes[3];
    float half[3];

    // Projects the offset from the centre onto each axis. This gives true box coordinates only
    // while the axes are unit length and perpendicular to each other.
    Vector3 ToLocal(Vector3 p) const {
        Vector3 d = p - center;
        return {Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]), Vector3::Dot(d, axes[2])};
    }
    Vector3 ClosestPoint(Vector3 p) const {
        // Clamping each local coordinate to the half extent keeps the result on or in the box.
        // With half extents of 1, local (3, 0.5, -2) becomes (1, 0.5, -1), and a point already
        // inside comes back as itself.
        Vector3 local = ToLocal(p), result = center;
        for (int i = 0; i < 3; ++i)
            result += axes[i] * std::clamp(local[i], -half[i], half[i]);
        return result;
    }
};

struct Sphere {
    Vector3 center;
    float radius;
};

Vector3 Column(const Matrix4x4& m, int c) {
    return {m.m[c][0], m.m[c][1], m.m[c][2]};
}

// Splits the matrix into unit axes and lengths, moving the scale into the half extents. A size of
// 2 under a column of length 3 gives a half extent of 3.
OrientedBox Place(const BoxShape3D& box, const Matrix4x4& m) {
    OrientedBox placed{m.MultiplyPoint3x4(box.center), {}, {}};
    static const Vector3 units[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int i = 0; i < 3; ++i) {
        Vector3 axis = Column(m, i);
        float length = axis.Magnitude();
        // A column scaled to zero has no direction, so a unit axis stands in and avoids a division
        // by zero. The half extent still becomes zero, leaving the box flat along it.
        placed.axes[i] = length > 0.0f ? axis / length : units[i];
        placed.half[i] = std::fabs(box.size[i]) * 0.5f * length;
    }
    return placed;
}

Sphere Place(const SphereShape3D& sphere, const Matrix4x4& m) {
    // A sphere stays a sphere under uneven scale by taking the longest column. Radius 0.5 under
    // scale (1, 2, 3) becomes 1.5.
    float scale = std::max({Column(m, 0).Magnitude(), Column(m, 1).Magnitude(), Column(m, 2).Magnitude()});
    return {m.MultiplyPoint3x4(sphere.center), std::fabs(sphere.radius) * scale};
}

struct Entry {
    float distance;
    Vector3 normal;
};

// Slab test: the ray is inside the box where its intervals between the three pairs of faces
// overlap. With half extents of 1, an origin at x = -5 and direction +x, the x slab spans 4 to 6,
// so the hit is at distance 4 with normal -x. The direction must be unit length for the result to
// be a distance.
std::optional<Entry> RayBox(Vector3 origin, Vector3 direction, float maxDistance, const OrientedBox& box) {
    Vector3 o = box.ToLocal(origin);
    // Starting at 0 and maxDistance limits the interval to the usable part of the ray. A box
    // wholly behind the origin has a negative exit, which falls below enter and is rejected.
    float enter = 0.0f, exit = maxDistance;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        float d = Vector3::Dot(direction, box.axes[i]);
        // A ray parallel to this pair of faces never crosses them, so dividing by d is avoided. It
        // misses if it starts outside the slab; otherwise this axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o[i] < -box.half[i] || o[i] > box.half[i]) return std::nullopt;
            continue;
        }
        float t0 = (-box.half[i] - o[i]) / d, t1 = (box.half[i] - o[i]) / d;
        float sign = -1.0f;
        // Travelling against the axis meets the positive face first, so the times swap and the
        // normal turns positive. The comma keeps both assignments under the if.
        if (t0 > t1) std::swap(t0, t1), sign = 1.0f;
        if (t0 > enter) enter = t0, enterAxis = i, enterSign = sign;
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    if (enterAxis < 0) return std::nullopt; // started inside
    return Entry{enter, box.axes[enterAxis] * enterSign};
}

// Solves the quadratic for the nearer crossing, with the leading term dropped because direction
// must be unit length. From 5 units away, aimed at the centre of a sphere of radius 1: c = 24, b =
// -5, the discriminant is 1 and t = 4.
std::optional<Entry> RaySphere(Vector3 origin, Vector3 direction, float maxDistance, const Sphere& sphere) {
    Vector3 m = origin - sphere.center;
    float c = m.SqrMagnitude() - sphere.radius * sphere.radius;
    if (c < 0.0f) return std::nullopt; // started inside
    float b = Vector3::Dot(m, direction);
    // The origin is on or outside the surface here, so a positive b means the ray is heading away
    // and cannot hit.
    if (b > 0.0f) return std::nullopt;
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    float t = std::max(0.0f, -b - std::sqrt(discriminant));
    if (t > maxDistance) return std::nullopt;
    return Entry{t, (origin + direction * t - sphere.center).Normalized()};
}

// Separating axis test: two boxes are apart exactly when their projections leave a gap on a face
// axis of either box or on a cross product of one axis from each. Boxes that just touch count as
// overlapping, because the comparison is strict.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    auto separated = [&](Vector3 axis) {
        // Parallel edges give a cross product near zero, which has no usable direction. Skipping
        // it loses nothing, as the face axes cover that case.
        if (axis.SqrMagnitude() < 1e-12f) return false;
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::fabs(Vector3::Dot(a.axes[i], axis));
            rb += b.half[i] * std::fabs(Vector3::Dot(b.axes[i], axis));
        }
        return std::fabs(Vector3::Dot(b.center - a.center, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(a.axes[i]) || separated(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separated(Vector3::Cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

bool SphereMeets(const Sphere& s, const Shape3D& shape, const Matrix4x4& m) {
    if (auto box = std::get_if<BoxShape3D>(&shape)) {
        return (Place(*box, m).ClosestPoint(s.center) - s.center).SqrMagnitude() <= s.radius * s.radius;
    }
    Sphere other = Place(std::get<SphereShape3D>(shape), m);
    float reach = s.radius + other.radius;
    return (other.center - s.center).SqrMagnitude() <= reach * reach;
}

} // namespace

// Common gate for handle access: a stale or empty handle throws here before any slot is read. The
// Destroy methods test IsAlive themselves and so ignore such handles instead.
const PhysicsWorld3D::ColliderRecord& PhysicsWorld3D::Record(ColliderHandle3D collider) const {
    if (!IsAlive(collider)) throw std::out_of_range("PhysicsWorld3D: the collider handle names no live collider");
    return _colliders[collider.index];
}

PhysicsWorld3D::ColliderRecord& PhysicsWorld3D::Record(ColliderHandle3D collider) {
    // as_const selects the const overload; without it this function would call itself without end.
    // Casting const away is sound because this object is not const here.
    return const_cast<ColliderRecord&>(std::as_const(*this).Record(collider));
}

const PhysicsWorld3D::BodyRecord& PhysicsWorld3D::Record(BodyHandle3D body) const {
    if (!IsAlive(body)) throw std::out_of_range("PhysicsWorld3D: the body handle names no live body");
    return _bodies[body.index];
}

PhysicsWorld3D::BodyRecord& PhysicsWorld3D::Record(BodyHandle3D body) {
    return const_cast<BodyRecord&>(std::as_const(*this).Record(body));
}

// The generation must match as well as the index, since a slot may have been handed to a newer
// collider after the handle was issued.
bool PhysicsWorld3D::IsAlive(ColliderHandle3D collider) const {
    return collider && collider.index < _colliders.size() && _colliders[collider.index].alive &&
           _colliders[collider.index].generation == collider.generation;
}

bool PhysicsWorld3D::IsAlive(BodyHandle3D body) const {
    return body && body.index < _bodies.size() && _bodies[body.index].alive &&
           _bodies[body.index].generation == body.generation;
}

ColliderHandle3D PhysicsWorld3D::CreateCollider(const ColliderDesc3D& desc) {
    uint32_t index;
    if (!_freeColliders.empty()) {
        index = _freeColliders.back();
        _freeColliders.pop_back();
    } else {
        index = static_cast<uint32_t>(_colliders.size());
        _colliders.emplace_back();
    }
    ColliderRecord& record = _colliders[index];
    record.alive = true;
    // The serial grows with each creation while indices are reused, so it is what records creation
    // order for the sorted query results.
    record.serial = _nextSerial++;
    record.desc = desc;
    // The layer is used as a shift count in Passes, where shifting a 32-bit value by 32 or more
    // would be undefined.
    record.desc.layer = std::min<uint32_t>(desc.layer, 31);
    record.source = nullptr;
    return {index, record.generation};
}

void PhysicsWorld3D::DestroyCollider(ColliderHandle3D collider) {
    if (!IsAlive(collider)) return;
    ColliderRecord& record = _colliders[collider.index];
    record.alive = false;
    record.source = nullptr;
    // Advancing the generation invalidates handles still held to this slot. A counter that wraps
    // to 0 moves on to 1.
    if (++record.generation == 0) record.generation = 1;
    _freeColliders.push_back(collider.index);
}

void PhysicsWorld3D::SetShape(ColliderHandle3D collider, const Shape3D& shape) {
    Record(collider).desc.shape = shape;
}

void PhysicsWorld3D::SetTransform(ColliderHandle3D collider, const Matrix4x4& transform) {
    ColliderRecord& record = Record(collider);
    record.desc.transform = transform;
    // A fixed matrix replaces any callback set earlier through SetTransformSource.
    record.source = nullptr;
}

void PhysicsWorld3D::SetTransformSource(ColliderHandle3D collider, std::function<Matrix4x4()> source) {
    Record(collider).source = std::move(source);
}

void PhysicsWorld3D::SetEnabled(ColliderHandle3D collider, bool enabled) {
    Record(collider).desc.enabled = enabled;
}

void PhysicsWorld3D::SetTrigger(ColliderHandle3D collider, bool isTrigger) {
    Record(collider).desc.isTrigger = isTrigger;
}

void PhysicsWorld3D::SetLayer(ColliderHandle3D collider, uint32_t layer) {
    Record(collider).desc.layer = std::min<uint32_t>(layer, 31);
}

uint64_t PhysicsWorld3D::GetUserData(ColliderHandle3D collider) const {
    return Record(collider).desc.userData;
}

bool PhysicsWorld3D::Passes(const ColliderRecord& record, const QueryFilter3D& filter) const {
    // The layer selects one bit of the mask: layer 3 tests bit value 8. Triggers pass only when
    // the filter asks for them.
    return record.alive && record.desc.enabled && (filter.layerMask & (1u << record.desc.layer)) != 0 &&
           (filter.includeTriggers || !record.desc.isTrigger);
}

// Tests one named collider without a filter, so layer and trigger settings play no part; a
// disabled collider still gives no hit.
std::optional<RaycastHit3D> PhysicsWorld3D::Raycast(ColliderHandle3D collider, Vector3 origin, Vector3 direction,
                                                    float distance) const {
    const ColliderRecord& record = Record(collider);
    if (!record.desc.enabled || direction.SqrMagnitude() <= 1e-20f) return std::nullopt;
    // Normalizing makes distance a world length whatever the length of direction: (0, 0, 2) with
    // distance 10 reaches 10 units, not 20.
    Vector3 unit = direction.Normalized();
    distance = std::max(distance, 0.0f);
    Matrix4x4 m = record.Transform();
    std::optional<Entry> entry;
    if (auto box = std::get_if<BoxShape3D>(&record.desc.shape)) {
        entry = RayBox(origin, unit, distance, Place(*box, m));
    } else {
        entry = RaySphere(origin, unit, distance, Place(std::get<SphereShape3D>(record.desc.shape), m));
    }
    if (!entry) return std::nullopt;
    return RaycastHit3D{collider, origin + unit * entry->distance, entry->normal, entry->distance};
}

std::vector<RaycastHit3D> PhysicsWorld3D::RaycastAll(Vector3 origin, Vector3 direction, float distance,
                                                     const QueryFilter3D& filter) const {
    std::vector<std::pair<uint64_t, RaycastHit3D>> hits;
    for (uint32_t i = 0; i < _colliders.size(); ++i) {
        const ColliderRecord& record = _colliders[i];
        if (!Passes(record, filter)) continue;
        if (auto hit = Raycast({i, record.generation}, origin, direction, distance))
            hits.push_back({record.serial, *hit});
    }
    // Equal distances fall back to the serial. std::sort does not keep the order of equal
    // elements, so without this ties could come out in any order.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    std::vector<RaycastHit3D> result;
    for (const auto& hit : hits)
        result.push_back(hit.second);
    return result;
}

std::optional<RaycastHit3D> PhysicsWorld3D::Raycast(Vector3 origin, Vector3 direction, float distance,
                                                    const QueryFilter3D& filter) const {
    // The nearest hit is the front of the sorted list, so this costs as much as RaycastAll and
    // settles ties the same way.
    auto hits = RaycastAll(origin, direction, distance, filter);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<ColliderHandle3D> PhysicsWorld3D::OverlapSphere(Vector3 center, float radius,
                                                            const QueryFilter3D& filter) const {
    std::vector<ColliderHandle3D> found;
    for (uint32_t i = 0; i < _colliders.size(); ++i) {
        const ColliderRecord& record = _colliders[i];
        if (Passes(record, filter) && SphereMeets({center, radius}, record.desc.shape, record.Transform())) {
            found.push_back({i, record.generation});
        }
    }
    // The loop runs in slot order, which differs from creation order once a freed slot is reused,
    // so the handles are sorted by serial.
    std::sort(found.begin(), found.end(),
              [&](auto a, auto b) { return _colliders[a.index].serial < _colliders[b.index].serial; });
    return found;
}

std::vector<ColliderHandle3D> PhysicsWorld3D::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                                         const QueryFilter3D& filter) const {
    // Place halves the size it is given, so the half extents are doubled first: 1.5 becomes 3 and
    // returns to 1.5.
    OrientedBox query = Place(BoxShape3D{{}, halfExtents * 2.0f}, Matrix4x4::TRS(center, rotation, Vector3::One()));
    std::vector<ColliderHandle3D> found;
    for (uint32_t i = 0; i < _colliders.size(); ++i) {
        const ColliderRecord& record = _colliders[i];
        if (!Passes(record, filter)) continue;
        Matrix4x4 m = record.Transform();
        bool meets;
        if (auto box = std::get_if<BoxShape3D>(&record.desc.shape)) {
            meets = BoxesOverlap(query, Place(*box, m));
        } else {
            Sphere sphere = Place(std::get<SphereShape3D>(record.desc.shape), m);
            meets = (query.ClosestPoint(sphere.center) - sphere.center).SqrMagnitude() <= sphere.radius * sphere.radius;
        }
        if (meets) found.push_back({i, record.generation});
    }
    std::sort(found.begin(), found.end(),
              [&](auto a, auto b) { return _colliders[a.index].serial < _colliders[b.index].serial; });
    return found;
}

Bounds PhysicsWorld3D::GetBounds(ColliderHandle3D collider) const {
    const ColliderRecord& record = Record(collider);
    Matrix4x4 m = record.Transform();
    if (auto box = std::get_if<BoxShape3D>(&record.desc.shape)) {
        OrientedBox placed = Place(*box, m);
        Vector3 extents;
        // Each axis adds its absolute components scaled by its half extent, giving the tightest
        // world-aligned box. A cube with half extents of 1 turned 45 degrees about y reaches about
        // 0.707 + 0.707 = 1.414 along x.
        for (int i = 0; i < 3; ++i) {
            extents += Vector3(std::fabs(placed.axes[i].x), std::fabs(placed.axes[i].y), std::fabs(placed.axes[i].z)) *
                       placed.half[i];
        }
        return {placed.center, extents};
    }
    Sphere sphere = Place(std::get<SphereShape3D>(record.desc.shape), m);
    return {sphere.center, {sphere.radius, sphere.radius, sphere.radius}};
}

BodyHandle3D PhysicsWorld3D::CreateBody(const BodyDesc3D& desc) {
    uint32_t index;
    if (!_freeBodies.empty()) {
        index = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(_bodies.size());
        _bodies.emplace_back();
    }
    BodyRecord& record = _bodies[index];
    record.alive = true;
    record.desc = desc;
    // A reused slot may still hold force, torque and callbacks from its former body, so they are
    // cleared; the generation is kept because the new handle needs it.
    record.force = record.torque = Vector3::Zero();
    record.source = nullptr;
    record.sink = nullptr;
    return {index, record.generation};
}

void PhysicsWorld3D::DestroyBody(BodyHandle3D body) {
    if (!IsAlive(body)) return;
    BodyRecord& record = _bodies[body.index];
    record.alive = false;
    record.source = nullptr;
    record.sink = nullptr;
    if (++record.generation == 0) record.generation = 1;
    _freeBodies.push_back(body.index);
}

BodyDesc3D& PhysicsWorld3D::Body(BodyHandle3D body) {
    return Record(body).desc;
}

const BodyDesc3D& PhysicsWorld3D::Body(BodyHandle3D body) const {
    return Record(body).desc;
}

void PhysicsWorld3D::SetPoseSource(BodyHandle3D body, std::function<BodyPose3D()> source) {
    Record(body).source = std::move(source);
}

void PhysicsWorld3D::SetPoseSink(BodyHandle3D body, std::function<void(const BodyPose3D&)> sink) {
    Record(body).sink = std::move(sink);
}

void PhysicsWorld3D::AddForce(BodyHandle3D body, Vector3 force, ForceMode3D mode) {
    BodyRecord& record = Record(body);
    // Force mode accumulates until the next Step, which scales it by time. The other branch
    // changes velocity at once: 10 on a mass of 2 adds 5. The mass floor prevents division by
    // zero.
    if (mode == ForceMode3D::Force) {
        record.force += force;
    } else {
        record.desc.velocity += force / std::max(record.desc.mass, 1e-6f);
    }
}

void PhysicsWorld3D::AddTorque(BodyHandle3D body, Vector3 torque, ForceMode3D mode) {
    // Inertia is taken as the mass's: the bodies here turn only as the drag modes spin them.
    BodyRecord& record = Record(body);
    if (mode == ForceMode3D::Force) {
        record.torque += torque;
    } else {
        record.desc.angularVelocity += torque / std::max(record.desc.mass, 1e-6f);
    }
}

void PhysicsWorld3D::Step(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    for (BodyRecord& record : _bodies) {
        if (!record.alive) continue;
        BodyDesc3D& body = record.desc;
        // Reading the pose first lets changes made outside the world count before this step moves
        // the body.
        if (record.source) body.pose = record.source();
        if (body.isKinematic) {
            // A kinematic body is not moved here and its sink is not called. Dropping its
            // accumulated force stops it being released in one burst if the body later becomes
            // dynamic.
            record.force = record.torque = Vector3::Zero();
            continue;
        }
        float inverseMass = 1.0f / std::max(body.mass, 1e-6f);
        if (body.useGravity) body.velocity += _gravity * deltaTime;
        body.velocity += record.force * (inverseMass * deltaTime);
        body.angularVelocity += record.torque * (inverseMass * deltaTime);
        // The sums apply to one step only, so a lasting push needs AddForce before each Step.
        record.force = record.torque = Vector3::Zero();
        // Dividing by 1 + drag * deltaTime slows the body without reversing it, however large a
        // positive drag is. Drag 1 over 0.5 seconds leaves two thirds of the velocity.
        body.velocity *= 1.0f / (1.0f + body.drag * deltaTime);
        body.angularVelocity *= 1.0f / (1.0f + body.angularDrag * deltaTime);
        float spin = body.angularVelocity.Magnitude();
        // spin is updated with the vector so that dividing by it below still gives a unit axis.
        // With a limit of 7, a spin of 14 is halved.
        if (spin > body.maxAngularVelocity)
            body.angularVelocity *= body.maxAngularVelocity / spin, spin = body.maxAngularVelocity;
        // Position uses the velocity just updated, so forces and drag from this step already
        // affect the movement.
        body.pose.position += body.velocity * deltaTime;
        // Without spin there is no axis to divide out, so the rotation is left alone.
        if (spin > 0.0f) {
            Quaternion turn = Quaternion::AngleAxis(spin * deltaTime * Mathf::Rad2Deg, body.angularVelocity / spin);
            // Normalizing each time stops rounding errors from building up over many steps and
            // distorting the rotation.
            body.pose.rotation = (turn * body.pose.rotation).Normalized();
        }
        if (record.sink) record.sink(body.pose);
    }
}

} // namespace engine
