// The dynamics half of the plane's world: bodies, fixtures and hinges kept in step with the registry on Box2D.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/physics/ColliderRecord2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

namespace {

// Both slacks apply to the size of a difference, the position's on x and y apart. SamePose uses
// them to ignore rounding, such as that of turning degrees to radians and back.
constexpr float PositionSlack = 1e-6f;
constexpr float AngleSlack = 1e-4f; // degrees
// The largest difference in one matrix element at which a collider keeps its fixtures. Beyond it
// SyncColliders builds them anew.
constexpr float LocalMatrixSlack = 1e-4f;

// Folds a handle into the one integer that Box2D keeps as user data: generation in the high 32
// bits, index in the low. Index 5 of generation 2 becomes 0x0000000200000005. It needs a 64-bit
// uintptr_t.
uintptr_t Pack(uint32_t index, uint32_t generation) {
    return (static_cast<uintptr_t>(generation) << 32) | index;
}

template <typename Handle>
Handle Unpack(uintptr_t packed) {
    // User data of zero gives generation 0, which Forget and DestroyBody skip when they count up,
    // so it names no live hinge or body.
    return {static_cast<uint32_t>(packed & 0xFFFFFFFFu), static_cast<uint32_t>(packed >> 32)};
}

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
    case BodyType2D::Dynamic: return b2_dynamicBody;
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// The turn is compared through DeltaAngle, so 0 and 360 degrees are the same pose.
bool SamePose(const BodyPose2D& a, const BodyPose2D& b) {
    return std::fabs(a.position.x - b.position.x) <= PositionSlack &&
           std::fabs(a.position.y - b.position.y) <= PositionSlack &&
           std::fabs(Mathf::DeltaAngle(a.rotation, b.rotation)) <= AngleSlack;
}

bool NearlyEqual(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (std::fabs(a.m[c][r] - b.m[c][r]) > LocalMatrixSlack) return false;
        }
    }
    return true;
}

// The scale is one, so multiplying a transform by the inverse of this matrix leaves the collider's
// scale in the result, from where it goes into the built shape.
Matrix4x4 PoseMatrix(b2Vec2 position, float angleRadians) {
    return Matrix4x4::TRS({position.x, position.y, 0.0f}, Quaternion::Euler(0.0f, 0.0f, angleRadians * Mathf::Rad2Deg),
                          Vector3::One());
}

// Box2D rejects slivers: its hull step welds corners closer than half a slop.
bool SolidPolygon(std::span<const Vector2> hull) {
    if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices) return false;
    float area = 0.0f;
    // The index wraps round, so the closing edge from the last corner to the first is tested and
    // summed too.
    for (size_t i = 0; i < hull.size(); ++i) {
        Vector2 a = hull[i], b = hull[(i + 1) % hull.size()];
        if ((b - a).Magnitude() < b2_linearSlop) return false;
        area += geometry2d::Cross(a, b);
    }
    // The area is signed, so corners in clockwise order fail here as well: a unit square sums to 2
    // and passes with 1 counter-clockwise, but gives -1 clockwise.
    return area * 0.5f > b2_linearSlop * b2_linearSlop;
}

// Ear clipping of one simple outline, either winding.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> outline) {
    std::vector<std::array<Vector2, 3>> triangles;
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i)
        area += geometry2d::Cross(outline[i], outline[(i + 1) % outline.size()]);
    // From here on the outline runs counter-clockwise, so a positive cross product marks a convex
    // corner in the tests below.
    if (area < 0.0f) std::reverse(outline.begin(), outline.end());
    while (outline.size() >= 3) {
        // Each pass cuts off one corner, so an outline of n corners gives at most n - 2 triangles:
        // a quad takes two passes and then has two points left, which ends the loop.
        size_t n = outline.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vector2 a = outline[(i + n - 1) % n], b = outline[i], c = outline[(i + 1) % n];
            // A reflex corner is no ear, and a straight one would give a triangle without area.
            if (geometry2d::Cross(b - a, c - b) <= 0.0f) continue;
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                Vector2 p = outline[j];
                // Compared by value, not by index, so a second corner at the same place as one of
                // the ear's does not block it.
                if (p == a || p == b || p == c) continue;
                // Blocked only by a point strictly inside. One that lies on the triangle's border
                // lets the ear be cut.
                blocked = geometry2d::Cross(b - a, p - a) > 0.0f && geometry2d::Cross(c - b, p - b) > 0.0f &&
                          geometry2d::Cross(a - c, p - c) > 0.0f;
            }
            if (blocked) continue;
            triangles.push_back({a, b, c});
            // With the tip gone its two neighbours become adjacent, which may turn either of them
            // into an ear in the next pass.
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break; // self-crossing or collapsed: keep what was clipped
    }
    return triangles;
}

} // namespace

// One slot of the body registry. Slots are held by pointer, so a reference to a record stays good
// when the registry grows. The Box2D body belongs to the Box2D world and is set while the slot is
// alive.
struct PhysicsWorld2D::BodyRecord {
    // Goes up when the body is destroyed, so handles given out earlier stop matching once the slot
    // is used again.
    uint32_t generation = 1;
    bool alive = false;
    BodyDesc2D desc;
    std::function<BodyPose2D()> source;
    std::function<void(const BodyPose2D&)> sink;
    b2Body* body = nullptr;
    BodyPose2D lastPose; // the pose last taken from the source or handed to the sink

    // The angle is not wrapped: a body that has turned twice reads 720 degrees.
    BodyPose2D Pose() const { return {FromB2(body->GetPosition()), body->GetAngle() * Mathf::Rad2Deg}; }
};

// Mirrors the registry in a Box2D world. Before a step SyncBodies and SyncColliders carry the
// records' changes in; after it QueueStays and WriteBack carry touches and poses out. Box2D's
// callbacks come back to this same object, which only queues events and keeps its own books in
// them.
struct PhysicsWorld2D::Dynamics final : b2ContactListener, b2ContactFilter, b2DestructionListener {
    /// The Box2D side of one collider.
    struct Fixtures {
        uint32_t colliderIndex = 0;
        uint32_t generation = 0;
        std::vector<b2Fixture*> fixtures;
        // The body the fixtures hang on: a registered body's, or ownStatic. Null before the first
        // build and after Orphan.
        b2Body* owner = nullptr;
        // Made by SyncColliders and destroyed by Release, or by SyncColliders once the collider
        // has a body.
        b2Body* ownStatic = nullptr; // for a collider without a body
        bool built = false;
        // The collider's transform in its owner's frame as the fixtures were built with it.
        // WriteBack uses it to carry the collider along.
        Matrix4x4 local;
        // This and the values below are those the fixtures were made with; a difference from the
        // record means that they are out of date.
        uint32_t shapeVersion = 0;
        bool trigger = false;
        uint32_t layer = 0;
        float density = 0.0f, friction = 0.0f, bounciness = 0.0f;
        // What the last sync saw: the collider's move count and where its owner stood.
        uint64_t moves = 0;
        // The world's count of the collider's changes when it was last looked at, and whether it can change without
        // one: a body moves it, or a source that does not say when it moves.
        uint64_t changes = ~uint64_t{0};
        // Starts true, so a fresh state is looked at whatever the count says.
        bool followsOthers = true;
        b2Vec2 ownerPosition{0.0f, 0.0f};
        float ownerAngle = 0.0f;
    };
    // A hinge's slot. The Box2D world owns the joint; the pointer is cleared by Forget.
    struct JointRecord {
        uint32_t generation = 1;
        bool alive = false;
        b2RevoluteJoint* joint = nullptr;
    };

    explicit Dynamics(PhysicsWorld2D& owner) : world(owner), box2d(b2Vec2(0.0f, -9.81f)) {
        box2d.SetContactListener(this);
        box2d.SetContactFilter(this);
        box2d.SetDestructionListener(this);
        // A static body at the origin without rotation, so a point in its frame is a world point.
        // Hinges without a connected body are pinned to it.
        b2BodyDef def;
        def.type = b2_staticBody;
        ground = box2d.CreateBody(&def);
    }

    PhysicsWorld2D& world;
    b2World box2d;
    b2Body* ground = nullptr;
    std::vector<Fixtures> fixtures; // by collider index
    std::vector<JointRecord> joints;
    std::vector<uint32_t> freeJoints;
    // Grows over any number of steps until DrainContacts takes it.
    std::vector<ContactEvent2D> queue;
    // Contacts that began since the last QueueStays, so that a touch does not report Enter and
    // Stay in the same step.
    std::unordered_set<b2Contact*> begun;

    // Goes through the handle in the user data rather than a pointer to the record, so a fixture
    // whose collider is gone yields null.
    const ColliderRecord* ColliderOf(b2Fixture* fixture) const {
        auto handle = Unpack<ColliderHandle2D>(fixture->GetUserData().pointer);
        return world.IsAlive(handle) ? world._colliders[handle.index].get() : nullptr;
    }

    // Takes the place of Box2D's own category and mask test. Box2D remembers the answer for a
    // pair, so a change of layers or of the layer table takes effect on existing pairs only
    // through Refilter.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const ColliderRecord* ra = ColliderOf(a);
        const ColliderRecord* rb = ColliderOf(b);
        if (!ra || !rb) return false;
        return world.GetLayerCollision(ra->desc.layer, rb->desc.layer);
    }

    ContactEvent2D Describe(b2Contact* contact, ContactPhase2D phase, bool withPoints) const {
        ContactEvent2D event;
        event.phase = phase;
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        event.isTrigger = a->IsSensor() || b->IsSensor();
        // Fixture A is reported as the collider and B as the other, which agrees with Box2D's
        // normal, pointing from A to B. The handles are filled in even for a dead collider; its
        // user data then stays 0.
        event.collider = Unpack<ColliderHandle2D>(a->GetUserData().pointer);
        event.other = Unpack<ColliderHandle2D>(b->GetUserData().pointer);
        if (const ColliderRecord* ra = ColliderOf(a)) event.colliderData = ra->desc.userData;
        if (const ColliderRecord* rb = ColliderOf(b)) event.otherData = rb->desc.userData;
        if (withPoints && !event.isTrigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Only the first pointCount entries of the world manifold hold points, two at most.
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
                event.points.push_back(FromB2(manifold.points[i]));
            event.normal = FromB2(manifold.normal);
        }
        return event;
    }

    void BeginContact(b2Contact* contact) override {
        queue.push_back(Describe(contact, ContactPhase2D::Enter, true));
        begun.insert(contact);
    }

    // Box2D also calls this outside a step, when touching fixtures or bodies are destroyed or a
    // body is disabled, so exits can be queued between steps. Erasing matters because the contact
    // is about to be freed and its address may be used for a new one.
    void EndContact(b2Contact* contact) override {
        queue.push_back(Describe(contact, ContactPhase2D::Exit, false));
        begun.erase(contact);
    }

    // Called for joints that die with one of their bodies, not for those destroyed by
    // DestroyJoint, which therefore calls Forget itself.
    void SayGoodbye(b2Joint* joint) override {
        auto handle = Unpack<JointHandle2D>(joint->GetUserData().pointer);
        if (handle.index < joints.size() && joints[handle.index].joint == joint) Forget(handle.index);
    }

    // Nothing to do: Orphan has already dropped the pointers to fixtures that go down with a body.
    void SayGoodbye(b2Fixture*) override {}

    void Forget(uint32_t jointIndex) {
        JointRecord& record = joints[jointIndex];
        record.alive = false;
        record.joint = nullptr;
        // Zero is skipped when the count wraps, since it is what empty user data unpacks to.
        if (++record.generation == 0) record.generation = 1;
        freeJoints.push_back(jointIndex);
    }

    // Makes states up to the index on demand. Growing moves them, so a reference does not outlive
    // a call with a higher index.
    Fixtures& StateOf(uint32_t colliderIndex) {
        while (fixtures.size() <= colliderIndex)
            fixtures.push_back({.colliderIndex = static_cast<uint32_t>(fixtures.size())});
        return fixtures[colliderIndex];
    }

    b2RevoluteJoint* HingeOf(JointHandle2D joint) const {
        if (!world.IsAlive(joint)) throw std::out_of_range("PhysicsWorld2D: the joint handle names no live hinge");
        return joints[joint.index].joint;
    }

    // Leaves the owner set. Box2D recomputes a body's mass when a fixture goes, so a caller that
    // keeps a dynamic body has to run ApplyMass afterwards.
    void DestroyFixtures(Fixtures& state) {
        if (state.owner) {
            for (b2Fixture* fixture : state.fixtures)
                state.owner->DestroyFixture(fixture);
        }
        state.fixtures.clear();
        state.built = false;
    }

    void Release(Fixtures& state) {
        DestroyFixtures(state);
        if (state.ownStatic) box2d.DestroyBody(state.ownStatic);
        // Everything but the index returns to its default, so the next sync treats the collider as
        // one not seen before.
        state = Fixtures{.colliderIndex = state.colliderIndex};
    }

    // Forgets, without destroying, the fixtures that go down with a Box2D body.
    void Orphan(b2Body* body) {
        for (Fixtures& state : fixtures) {
            if (state.owner == body) {
                state.fixtures.clear();
                state.built = false;
                state.owner = nullptr;
            }
        }
    }

    // Gives the body exactly the mass its description asks for, whatever its colliders' densities
    // add up to; the densities only settle the centre and how the weight is spread. Needed after
    // each change that makes Box2D recompute the mass.
    void ApplyMass(BodyRecord& record) {
        b2Body* body = record.body;
        body->ResetMassData();
        if (body->GetType() != b2_dynamicBody) return;
        b2MassData mass;
        body->GetMassData(&mass);
        // Zero or a negative mass becomes 0.0001, so that a dynamic body can still be divided by
        // its mass.
        float target = std::max(record.desc.mass, 1e-4f);
        if (mass.mass > 0.0f) {
            // Inertia grows in line with mass: fixtures weighing 4 with an inertia of 2, brought
            // to a mass of 1, leave 0.5.
            mass.I *= target / mass.mass;
        } else {
            // No fixture gives any weight, so the centre is put at the body's origin and an
            // inertia is made up: a mass of 3 gets 0.5.
            mass.center = b2Vec2_zero;
            mass.I = target / 6.0f; // as a unit square would turn
        }
        mass.mass = target;
        body->SetMassData(&mass);
    }

    // Box2D copies the shape, so callers may pass one from their stack. The user data carries the
    // collider's handle, which is how the callbacks find their way back to the record.
    void AddFixture(b2Body* body, Fixtures& state, const ColliderRecord& record, const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = record.desc.density;
        def.friction = record.desc.friction;
        def.restitution = record.desc.bounciness;
        def.isSensor = record.desc.isTrigger;
        def.userData.pointer = Pack(state.colliderIndex, record.generation);
        state.fixtures.push_back(body->CreateFixture(&def));
    }

    void AddPolygon(b2Body* body, Fixtures& state, const ColliderRecord& record, std::span<const Vector2> hull,
                    float radius) {
        // A refused piece is left out without an error, so a collider can count as built and have
        // no fixtures.
        if (!SolidPolygon(hull)) return;
        b2Vec2 points[b2_maxPolygonVertices];
        for (size_t i = 0; i < hull.size(); ++i)
            points[i] = ToB2(hull[i]);
        b2PolygonShape polygon;
        polygon.Set(points, static_cast<int32>(hull.size()));
        // Box2D needs at least its own skin around a polygon; a larger radius rounds the corners.
        polygon.m_radius = std::max(radius, b2_polygonRadius);
        AddFixture(body, state, record, polygon);
    }

    void AddCircle(b2Body* body, Fixtures& state, const ColliderRecord& record, Vector2 center, float radius) {
        if (radius < b2_linearSlop) return;
        b2CircleShape circle;
        circle.m_p = ToB2(center);
        circle.m_radius = radius;
        AddFixture(body, state, record, circle);
    }

    // Places the shape in the owner's frame and makes a fixture for each piece by its number of
    // corners: one is a disc, two an edge or a capsule, more a polygon. Outlines of a region are
    // cut into triangles, as Box2D polygons have to be convex.
    void Build(b2Body* body, Fixtures& state, const ColliderRecord& record, const Matrix4x4& local) {
        WorldShape2D placed = WorldShape2D::Place(record.desc.shape, local);
        // Pieces of an edge and of a capsule both have two points and a radius, so only the
        // shape's type tells them apart.
        bool isEdge = std::holds_alternative<EdgeShape2D>(record.desc.shape);
        for (const WorldShape2D::Piece& piece : placed.Pieces()) {
            if (piece.hull.size() == 1) {
                AddCircle(body, state, record, piece.hull[0], piece.radius);
            } else if (piece.hull.size() == 2 && isEdge) {
                if ((piece.hull[1] - piece.hull[0]).Magnitude() < b2_linearSlop) continue;
                b2EdgeShape edge;
                edge.SetTwoSided(ToB2(piece.hull[0]), ToB2(piece.hull[1]));
                edge.m_radius = std::max(piece.radius, b2_polygonRadius);
                AddFixture(body, state, record, edge);
            } else if (piece.hull.size() == 2) {
                // A capsule: two discs and the band between them, so that it has mass.
                Vector2 a = piece.hull[0], b = piece.hull[1];
                // At right angles to the capsule's axis and as long as its radius. For ends (0, 0)
                // and (0, 2) with radius 0.5 it is (0.5, 0), and the band's corners are (-0.5, 0),
                // (-0.5, 2), (0.5, 2), (0.5, 0).
                Vector2 n = Vector2((b - a).y, -(b - a).x).Normalized() * piece.radius;
                Vector2 band[4] = {a - n, b - n, b + n, a + n};
                // SolidPolygon refuses clockwise corners. Those of the example run clockwise;
                // swapping the second and the fourth turns them round.
                if (geometry2d::Cross(band[1] - band[0], band[2] - band[1]) < 0.0f) std::swap(band[1], band[3]);
                AddPolygon(body, state, record, band, 0.0f);
                // The discs go in even when the ends coincide and the band is refused.
                AddCircle(body, state, record, a, piece.radius);
                AddCircle(body, state, record, b, piece.radius);
            } else {
                AddPolygon(body, state, record, piece.hull, piece.radius);
            }
        }
        for (const auto& path : placed.Region()) {
            for (const auto& triangle : Triangulate(path))
                AddPolygon(body, state, record, triangle, 0.0f);
        }
    }

    // Brings the Box2D body to its pose source, keeping its angle continuous for the hinges.
    void FollowSource(BodyRecord& record) {
        if (!record.source) return;
        BodyPose2D pose = record.source();
        // Compared with the pose last exchanged, not with where the body stands, so a simulated
        // body is not pulled back while its source merely repeats what the sink was given.
        if (SamePose(pose, record.lastPose)) return;
        record.lastPose = pose;
        float angle = record.body->GetAngle() * Mathf::Rad2Deg;
        // Takes the shorter way round from the present angle: a body at 350 degrees whose source
        // says 10 goes to 370. Setting 10 outright would make a hinge read a jump of -340 degrees.
        angle += Mathf::DeltaAngle(angle, pose.rotation);
        record.body->SetTransform(ToB2(pose.position), angle * Mathf::Deg2Rad);
        record.body->SetAwake(true);
    }

    // Has to run before SyncColliders, which measures colliders against the poses set here.
    void SyncBodies() {
        for (auto& slot : world._bodies) {
            if (!slot->alive) continue;
            if (slot->body->IsEnabled() != slot->desc.simulated) slot->body->SetEnabled(slot->desc.simulated);
            FollowSource(*slot);
        }
    }

    // Brings fixtures in line with the collider records, doing as little as it can: unchanged
    // colliders are skipped, moved ones are measured again, and only those that differ in their
    // owner's frame or their settings are rebuilt.
    void SyncColliders() {
        std::vector<BodyRecord*> reweigh;
        // Makes room for all states first, so none of them moves during the loop.
        if (!world._colliders.empty()) StateOf(static_cast<uint32_t>(world._colliders.size() - 1));
        for (uint32_t i = 0; i < world._colliders.size(); ++i) {
            Fixtures& state = StateOf(i);
            // A collider on no body, whose source says when it moves, changes only through the world's calls, which
            // count every change: a busy room holds hundreds of such, scattered in memory.
            const uint64_t changes = world._changes[i];
            if (state.changes == changes && !state.followsOthers) continue;
            ColliderRecord& record = *world._colliders[i];
            state.changes = changes;
            state.followsOthers = BodyOf(record) || (record.source && !record.watched);
            if (!record.alive) continue;
            if (state.generation != record.generation) {
                // The slot now holds another collider than the one the fixtures were made for.
                // Release also resets the count and the flag set just above, so the collider gets
                // one more look at the next sync before it can be skipped.
                Release(state);
                state.generation = record.generation;
            }
            if (!record.desc.enabled) {
                if (state.built) {
                    // The collider's own static body, if it has one, is kept for when it is
                    // enabled again.
                    DestroyFixtures(state);
                    if (BodyRecord* body = BodyOf(record)) reweigh.push_back(body);
                }
                continue;
            }
            BodyRecord* body = BodyOf(record);
            if (Quiet(record, state, body)) continue;
            Matrix4x4 transform = record.Transform();
            b2Body* owner;
            if (body) {
                owner = body->body;
                if (state.ownStatic) {
                    // Fixtures go before their body, since destroying the body frees them and
                    // would leave the list pointing at nothing. The owner is replaced below,
                    // because an unbuilt state is stale.
                    DestroyFixtures(state);
                    box2d.DestroyBody(state.ownStatic);
                    state.ownStatic = nullptr;
                }
            } else {
                if (!state.ownStatic) {
                    // The collider has left a living body. When that body was destroyed, Orphan
                    // has cleared the owner and there is nothing to take off.
                    if (state.owner) DestroyFixtures(state);
                    b2BodyDef def;
                    def.type = b2_staticBody;
                    state.ownStatic = box2d.CreateBody(&def);
                }
                owner = state.ownStatic;
                b2Vec2 position{transform.m[3][0], transform.m[3][1]};
                // The first column is where the x axis points, so this is its angle. Position and
                // angle go into the static body, and scale stays in the local matrix.
                float angle = std::atan2(transform.m[0][1], transform.m[0][0]);
                // Guarded because setting a transform makes Box2D look at the body's fixtures
                // again.
                if (!(owner->GetPosition() == position) || owner->GetAngle() != angle)
                    owner->SetTransform(position, angle);
            }
            // Collider and owner moving together leave this unchanged: with no rotation, an owner
            // at (3, 0) and a collider at (5, 0) give an offset of (2, 0), and so do (10, 0) and
            // (12, 0). The fixtures then stay as they are.
            Matrix4x4 local = PoseMatrix(owner->GetPosition(), owner->GetAngle()).Inverse() * transform;
            bool stale = !state.built || state.owner != owner || state.shapeVersion != record.shapeVersion ||
                         state.trigger != record.desc.isTrigger || state.density != record.desc.density ||
                         state.friction != record.desc.friction || state.bounciness != record.desc.bounciness ||
                         !NearlyEqual(state.local, local);
            if (stale) {
                DestroyFixtures(state);
                state.owner = owner;
                Build(owner, state, record, local);
                state.built = true;
                // Stored only on a build, not at each sync, so small differences are measured from
                // what was built and cannot creep past the slack unseen.
                state.local = local;
                state.shapeVersion = record.shapeVersion;
                state.trigger = record.desc.isTrigger;
                state.density = record.desc.density;
                state.friction = record.desc.friction;
                state.bounciness = record.desc.bounciness;
                state.layer = record.desc.layer;
                if (body) reweigh.push_back(body);
            } else if (state.layer != record.desc.layer) {
                // ShouldCollide reads the layer from the record, so the fixtures can stay; their
                // pairs just have to be judged again.
                state.layer = record.desc.layer;
                for (b2Fixture* fixture : state.fixtures)
                    fixture->Refilter();
            }
            state.moves = record.moves;
            state.ownerPosition = owner->GetPosition();
            state.ownerAngle = owner->GetAngle();
        }
        // Done last, since each fixture added or removed can make Box2D work out the mass from
        // densities again. A body listed twice is merely weighed twice with the same result.
        for (BodyRecord* body : reweigh)
            ApplyMass(*body);
    }

    // True when nothing the fixtures were built from has changed since the last sync: the collider has not moved
    // (a source that is not watched may have), it rides on the same owner, which stands where it stood, and its
    // shape, layer and material are the same.
    static bool Quiet(const ColliderRecord& record, const Fixtures& state, const BodyRecord* body) {
        if (!state.built || state.moves != record.moves || (record.source && !record.watched)) return false;
        b2Body* owner = body ? body->body : state.ownStatic;
        if (!owner || state.owner != owner || (body && state.ownStatic)) return false;
        // Exact comparison works here because the values were copied from the body itself; the
        // slightest move leads to a new measurement.
        return owner->GetPosition() == state.ownerPosition && owner->GetAngle() == state.ownerAngle &&
               state.shapeVersion == record.shapeVersion && state.trigger == record.desc.isTrigger &&
               state.density == record.desc.density && state.friction == record.desc.friction &&
               state.bounciness == record.desc.bounciness && state.layer == record.desc.layer;
    }

    // Null both for a collider with no body and for one whose body has been destroyed, which from
    // then on is treated as a fixed collider.
    BodyRecord* BodyOf(const ColliderRecord& record) {
        BodyHandle2D handle = record.desc.body;
        return world.IsAlive(handle) ? world._bodies[handle.index].get() : nullptr;
    }

    void QueueStays() {
        for (b2Contact* contact = box2d.GetContactList(); contact; contact = contact->GetNext()) {
            // Goes over the whole contact list, so resting bodies that have fallen asleep in touch
            // still report Stay.
            if (contact->IsTouching() && !begun.contains(contact)) {
                queue.push_back(Describe(contact, ContactPhase2D::Stay, true));
            }
        }
        begun.clear();
    }

    void WriteBack() {
        for (auto& slot : world._bodies) {
            if (!slot->alive || slot->body->GetType() == b2_staticBody || !slot->body->IsEnabled()) continue;
            BodyPose2D pose = slot->Pose();
            // Resting bodies do not call their sink. The last pose is left alone, so a slow drift
            // adds up until it passes the slack and is handed over.
            if (SamePose(pose, slot->lastPose)) continue;
            // Remembered so that FollowSource sees no move when the source reads back what the
            // sink stored.
            slot->lastPose = pose;
            if (slot->sink) slot->sink(pose);
        }
        // Colliders with no transform source ride on their body.
        for (uint32_t i = 0; i < world._colliders.size() && i < fixtures.size(); ++i) {
            ColliderRecord& record = *world._colliders[i];
            BodyRecord* body = record.alive ? BodyOf(record) : nullptr;
            // A collider with its own source gets its transform from there, and an unbuilt one has
            // no valid local matrix to ride with.
            if (!body || record.source || !fixtures[i].built) continue;
            record.desc.transform = PoseMatrix(body->body->GetPosition(), body->body->GetAngle()) * fixtures[i].local;
        }
    }
};

// Dynamics receives this world while it is still being constructed, so its constructor may only
// keep the reference.
PhysicsWorld2D::PhysicsWorld2D() : _dynamics(std::make_unique<Dynamics>(*this)) {
    // All bits set: every layer touches every other and itself.
    _layerCollision.fill(0xFFFFFFFFu);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Fixtures go with the Box2D world; nothing is reported from the teardown.
    _dynamics->box2d.SetContactListener(nullptr);
    _dynamics->box2d.SetDestructionListener(nullptr);
}

void PhysicsWorld2D::ReleaseFixtures(ColliderHandle2D collider) {
    // States are made during a step, so a collider that has not been through one may have none.
    if (collider.index < _dynamics->fixtures.size()) _dynamics->Release(_dynamics->fixtures[collider.index]);
}

PhysicsWorld2D::BodyRecord& PhysicsWorld2D::Record(BodyHandle2D body) {
    return const_cast<BodyRecord&>(std::as_const(*this).Record(body));
}

const PhysicsWorld2D::BodyRecord& PhysicsWorld2D::Record(BodyHandle2D body) const {
    if (!IsAlive(body)) throw std::out_of_range("PhysicsWorld2D: the body handle names no live body");
    return *_bodies[body.index];
}

bool PhysicsWorld2D::IsAlive(BodyHandle2D body) const {
    return body && body.index < _bodies.size() && _bodies[body.index]->alive &&
           _bodies[body.index]->generation == body.generation;
}

BodyHandle2D PhysicsWorld2D::CreateBody(const BodyDesc2D& desc) {
    uint32_t index;
    if (!_freeBodies.empty()) {
        index = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(_bodies.size());
        _bodies.push_back(std::make_unique<BodyRecord>());
    }
    BodyRecord& record = *_bodies[index];
    // The generation outlives the reset of the slot; starting again at 1 would bring old handles
    // back to life.
    uint32_t generation = record.generation;
    record = BodyRecord{};
    record.generation = generation;
    record.alive = true;
    record.desc = desc;
    // The starting pose counts as already exchanged, so the sink hears nothing until the body
    // moves away from it.
    record.lastPose = desc.pose;
    b2BodyDef def;
    def.type = ToB2(desc.type);
    def.position = ToB2(desc.pose.position);
    def.angle = desc.pose.rotation * Mathf::Deg2Rad;
    def.gravityScale = desc.gravityScale;
    def.linearDamping = desc.linearDrag;
    def.angularDamping = desc.angularDrag;
    def.fixedRotation = desc.freezeRotation;
    def.enabled = desc.simulated;
    def.userData.pointer = Pack(index, generation);
    record.body = _dynamics->box2d.CreateBody(&def);
    // There are no fixtures yet, so this gives the body its mass and the made-up inertia with
    // which it can move on its own.
    _dynamics->ApplyMass(record);
    return {index, generation};
}

void PhysicsWorld2D::DestroyBody(BodyHandle2D body) {
    // A dead handle is ignored here, while the accessors that go through Record throw.
    if (!IsAlive(body)) return;
    BodyRecord& record = Record(body);
    // Must come before the body is destroyed, which frees its fixtures. Its hinges die with it too
    // and reach Forget through SayGoodbye, so their handles end as well.
    _dynamics->Orphan(record.body);
    _dynamics->box2d.DestroyBody(record.body);
    record.body = nullptr;
    record.alive = false;
    // Drops the callbacks now, with whatever they captured, instead of when the slot is used
    // again.
    record.source = nullptr;
    record.sink = nullptr;
    if (++record.generation == 0) record.generation = 1;
    _freeBodies.push_back(body.index);
}

void PhysicsWorld2D::SetPoseSource(BodyHandle2D body, std::function<BodyPose2D()> source) {
    BodyRecord& record = Record(body);
    record.source = std::move(source);
    // No finite pose equals infinity, so the call below takes the source's pose at once, even if
    // it is the one the body already has.
    record.lastPose = {{Mathf::Infinity, Mathf::Infinity}, 0.0f}; // take it at the next step
    _dynamics->FollowSource(record);
}

void PhysicsWorld2D::SetPoseSink(BodyHandle2D body, std::function<void(const BodyPose2D&)> sink) {
    Record(body).sink = std::move(sink);
}

void PhysicsWorld2D::SetPose(BodyHandle2D body, const BodyPose2D& pose) {
    BodyRecord& record = Record(body);
    // The angle is set as given, without the shorter way that FollowSource takes, so a hinge on
    // this body may read a jump by whole turns.
    record.body->SetTransform(ToB2(pose.position), pose.rotation * Mathf::Deg2Rad);
    record.body->SetAwake(true);
    // The sink is not told of this pose. A source that still reports another one puts the body
    // back there at the next step.
    record.lastPose = pose;
}

BodyPose2D PhysicsWorld2D::GetPose(BodyHandle2D body) const {
    return Record(body).Pose();
}

void PhysicsWorld2D::SetBodyType(BodyHandle2D body, BodyType2D type) {
    BodyRecord& record = Record(body);
    record.desc.type = type;
    record.body->SetType(ToB2(type));
    // Box2D works out the mass anew when the type changes, which would lose the one asked for.
    _dynamics->ApplyMass(record);
}

BodyType2D PhysicsWorld2D::GetBodyType(BodyHandle2D body) const {
    return Record(body).desc.type;
}

void PhysicsWorld2D::SetSimulated(BodyHandle2D body, bool simulated) {
    BodyRecord& record = Record(body);
    // Kept in the description too, because SyncBodies sets the body to what it says before each
    // step.
    record.desc.simulated = simulated;
    record.body->SetEnabled(simulated);
}

void PhysicsWorld2D::SetVelocity(BodyHandle2D body, Vector2 velocity) {
    Record(body).body->SetLinearVelocity(ToB2(velocity));
}

Vector2 PhysicsWorld2D::GetVelocity(BodyHandle2D body) const {
    return FromB2(Record(body).body->GetLinearVelocity());
}

void PhysicsWorld2D::SetAngularVelocity(BodyHandle2D body, float degreesPerSecond) {
    Record(body).body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float PhysicsWorld2D::GetAngularVelocity(BodyHandle2D body) const {
    return Record(body).body->GetAngularVelocity() * Mathf::Rad2Deg;
}

// A force acts over the next step, while an impulse changes the velocity at once: an impulse of 4
// on a mass of 2 adds 2, and a force of 4 for half a second adds 1. Both wake the body.
void PhysicsWorld2D::AddForce(BodyHandle2D body, Vector2 force, ForceMode2D mode) {
    b2Body* b = Record(body).body;
    if (mode == ForceMode2D::Force) {
        b->ApplyForceToCenter(ToB2(force), true);
    } else {
        b->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

// The position is a world point; a push that misses the centre of mass also turns the body.
void PhysicsWorld2D::AddForceAtPosition(BodyHandle2D body, Vector2 force, Vector2 position, ForceMode2D mode) {
    b2Body* b = Record(body).body;
    if (mode == ForceMode2D::Force) {
        b->ApplyForce(ToB2(force), ToB2(position), true);
    } else {
        b->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    }
}

void PhysicsWorld2D::AddTorque(BodyHandle2D body, float torque, ForceMode2D mode) {
    b2Body* b = Record(body).body;
    if (mode == ForceMode2D::Force) {
        b->ApplyTorque(torque, true);
    } else {
        b->ApplyAngularImpulse(torque, true);
    }
}

void PhysicsWorld2D::SetGravityScale(BodyHandle2D body, float scale) {
    BodyRecord& record = Record(body);
    record.desc.gravityScale = scale;
    record.body->SetGravityScale(scale);
    // A sleeping body is not moved by the step, so the new scale would have no effect until
    // something else woke it.
    record.body->SetAwake(true);
}

void PhysicsWorld2D::SetFreezeRotation(BodyHandle2D body, bool freeze) {
    BodyRecord& record = Record(body);
    record.desc.freezeRotation = freeze;
    record.body->SetFixedRotation(freeze);
    // Box2D recomputes mass and inertia when this flag changes, so the wanted mass is put back.
    _dynamics->ApplyMass(record);
}

void PhysicsWorld2D::SetMass(BodyHandle2D body, float mass) {
    BodyRecord& record = Record(body);
    record.desc.mass = mass;
    _dynamics->ApplyMass(record);
}

void PhysicsWorld2D::SetDrag(BodyHandle2D body, float linear, float angular) {
    BodyRecord& record = Record(body);
    record.desc.linearDrag = linear;
    record.desc.angularDrag = angular;
    record.body->SetLinearDamping(linear);
    record.body->SetAngularDamping(angular);
}

bool PhysicsWorld2D::IsAwake(BodyHandle2D body) const {
    return Record(body).body->IsAwake();
}

JointHandle2D PhysicsWorld2D::CreateHinge(const HingeDesc2D& desc) {
    BodyRecord& own = Record(desc.body);
    if (desc.connectedBody && !IsAlive(desc.connectedBody)) {
        throw std::out_of_range("PhysicsWorld2D: a hinge's connected body is not alive");
    }
    // The anchor and the starting angle below are measured from where both bodies stand, so their
    // sources are read first.
    _dynamics->FollowSource(own);
    b2Body* connected = _dynamics->ground;
    if (desc.connectedBody) {
        BodyRecord& other = Record(desc.connectedBody);
        _dynamics->FollowSource(other);
        connected = other.body;
    }
    b2RevoluteJointDef def;
    // Box2D measures a hinge as B relative to A, so with the connected body as A the angle is that
    // of the body relative to it.
    def.bodyA = connected;
    def.bodyB = own.body;
    def.localAnchorB = ToB2(desc.anchor);
    // Carries the body's anchor through the world into the connected body's frame, so the pin is
    // already met and nothing snaps. A body at (2, 0) with anchor (-1, 0) is pinned to the world
    // at (1, 0), if it is not rotated.
    def.localAnchorA = desc.autoConfigureConnectedAnchor
                           ? connected->GetLocalPoint(own.body->GetWorldPoint(def.localAnchorB))
                           : ToB2(desc.connectedAnchor);
    // Makes the present stance angle zero: with the body at 30 degrees and the connected one at
    // 10, this is 20 and the hinge starts at 0.
    def.referenceAngle = own.body->GetAngle() - connected->GetAngle();
    def.collideConnected = desc.enableCollision;
    def.enableLimit = desc.useLimits;
    // Box2D requires the lower limit not to be above the upper, so a swapped pair is put in order.
    def.lowerAngle = std::min(desc.lowerAngle, desc.upperAngle) * Mathf::Deg2Rad;
    def.upperAngle = std::max(desc.lowerAngle, desc.upperAngle) * Mathf::Deg2Rad;
    def.enableMotor = desc.useMotor;
    def.motorSpeed = desc.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = desc.maxMotorTorque;
    auto& joints = _dynamics->joints;
    uint32_t index;
    if (!_dynamics->freeJoints.empty()) {
        index = _dynamics->freeJoints.back();
        _dynamics->freeJoints.pop_back();
    } else {
        index = static_cast<uint32_t>(joints.size());
        joints.emplace_back();
    }
    // Taken after the list may have grown, which would have moved the record.
    Dynamics::JointRecord& record = joints[index];
    // Lets SayGoodbye find the slot when the joint goes down with a body.
    def.userData.pointer = Pack(index, record.generation);
    record.alive = true;
    record.joint = static_cast<b2RevoluteJoint*>(_dynamics->box2d.CreateJoint(&def));
    return {index, record.generation};
}

void PhysicsWorld2D::DestroyJoint(JointHandle2D joint) {
    if (!IsAlive(joint)) return;
    _dynamics->box2d.DestroyJoint(_dynamics->joints[joint.index].joint);
    _dynamics->Forget(joint.index);
}

bool PhysicsWorld2D::IsAlive(JointHandle2D joint) const {
    const auto& joints = _dynamics->joints;
    return joint && joint.index < joints.size() && joints[joint.index].alive &&
           joints[joint.index].generation == joint.generation;
}

void PhysicsWorld2D::SetHingeLimits(JointHandle2D joint, bool useLimits, float lowerAngle, float upperAngle) {
    // HingeOf throws for a hinge that is gone, including one that went with its body.
    b2RevoluteJoint* hinge = _dynamics->HingeOf(joint);
    hinge->EnableLimit(useLimits);
    hinge->SetLimits(std::min(lowerAngle, upperAngle) * Mathf::Deg2Rad,
                     std::max(lowerAngle, upperAngle) * Mathf::Deg2Rad);
}

void PhysicsWorld2D::SetHingeMotor(JointHandle2D joint, bool useMotor, float speed, float maxTorque) {
    b2RevoluteJoint* hinge = _dynamics->HingeOf(joint);
    hinge->EnableMotor(useMotor);
    hinge->SetMotorSpeed(speed * Mathf::Deg2Rad);
    hinge->SetMaxMotorTorque(maxTorque);
}

float PhysicsWorld2D::GetHingeAngle(JointHandle2D joint) const {
    // Not wrapped: a hinge turned by one and a quarter turns reads 450 degrees.
    return _dynamics->HingeOf(joint)->GetJointAngle() * Mathf::Rad2Deg;
}

float PhysicsWorld2D::GetHingeSpeed(JointHandle2D joint) const {
    return _dynamics->HingeOf(joint)->GetJointSpeed() * Mathf::Rad2Deg;
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    _dynamics->box2d.SetGravity(ToB2(gravity));
}

Vector2 PhysicsWorld2D::GetGravity() const {
    return FromB2(_dynamics->box2d.GetGravity());
}

void PhysicsWorld2D::SetLayerCollision(uint32_t layerA, uint32_t layerB, bool collide) {
    if (layerA > 31 || layerB > 31) throw std::out_of_range("PhysicsWorld2D: layers run from 0 to 31");
    // Each row holds one layer's partners as bits. For layers 2 and 5 the two calls change bit 5
    // of row 2 and bit 2 of row 5, which keeps the table symmetric.
    auto set = [&](uint32_t row, uint32_t column) {
        _layerCollision[row] =
            collide ? (_layerCollision[row] | (1u << column)) : (_layerCollision[row] & ~(1u << column));
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Pairs that Box2D already tracks keep their old answer until they are filtered again.
    for (auto& state : _dynamics->fixtures) {
        for (b2Fixture* fixture : state.fixtures)
            fixture->Refilter();
    }
}

bool PhysicsWorld2D::GetLayerCollision(uint32_t layerA, uint32_t layerB) const {
    // Asking about a layer out of range gives false, where the setter throws.
    if (layerA > 31 || layerB > 31) return false;
    return (_layerCollision[layerA] >> layerB) & 1u;
}

// Bodies are placed first, then colliders against them; after the solver the stays are queued and
// poses written back. Sinks run once Box2D has finished, but inside a loop over the bodies, so
// they must not create any.
void PhysicsWorld2D::Step(float deltaTime) {
    _dynamics->SyncBodies();
    _dynamics->SyncColliders();
    // The 8 and 3 are the solver's velocity and position iterations. With a time of zero or less
    // nothing is simulated, yet changes are still synced and touching pairs still report Stay.
    if (deltaTime > 0.0f) _dynamics->box2d.Step(deltaTime, 8, 3);
    _dynamics->QueueStays();
    _dynamics->WriteBack();
}

std::vector<ContactEvent2D> PhysicsWorld2D::DrainContacts() {
    // Moves the events out in the order they were queued and leaves an empty queue, so each is
    // handed over once.
    return std::exchange(_dynamics->queue, {});
}

} // namespace engine
