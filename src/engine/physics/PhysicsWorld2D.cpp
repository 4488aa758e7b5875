/*
 * Stores colliders in reusable slots named by index and generation, and answers ray and overlap
 * queries over them. Changes of shape or place only queue the slot; the next query brings the
 * broad phase up to date before reading it. A query takes candidates from the broad phase by area
 * and layer, filters them, and runs the exact test on the placed shapes. Results are sorted by
 * creation serial, or by distance for rays, so they do not depend on slot reuse or on the order of
 * the broad phase.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/physics/ColliderRecord2D.h"

namespace engine {

namespace {

// Grows the box on all four sides: a 2 by 2 box at (0, 0) grown by 0.5 becomes 3 by 3 at (-0.5,
// -0.5).
Rect Expand(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2.0f * by, rect.height + 2.0f * by};
}

// The box a collider is filed under: wider than its bounds by the tolerance of the exact tests and by the rounding
// of points far out, so that whatever those tests meet lies inside it.
Rect Padded(const Rect& rect) {
    // The largest absolute coordinate of the box, as float rounding grows with it. For a box that
    // reaches out to 1000 the second term adds 0.01 to each side, on top of four tolerances.
    float reach = std::max(
        {std::fabs(rect.x), std::fabs(rect.y), std::fabs(rect.x + rect.width), std::fabs(rect.y + rect.height)});
    return Expand(rect, 4.0f * geometry2d::Tolerance + 1e-5f * reach);
}

// The layer bit a query's filter must hold for the collider to count at all; none while it cannot count.
uint32_t QueryMask(bool alive, const ColliderDesc2D& desc) {
    // A mask of 0 shares no bit with any filter, so a dead or disabled collider can stay filed
    // without being found. Layers are held to 31 on the way in, which keeps the shift in range.
    return alive && desc.enabled ? 1u << desc.layer : 0u;
}

// The part of a ray that can meet a box between the corners, as the box round it; false when it cannot meet any.
bool RayBox(Vector2 origin, Vector2 unit, float distance, Vector2 min, Vector2 max, Rect& box) {
    // Cuts the ray down axis by axis to the stretch that lies between the corners. The distance
    // may be infinite: a unit direction has at least one axis that is not zero, and the box limits
    // the stretch there.
    float from = 0.0f, to = distance;
    const float origins[2] = {origin.x, origin.y}, units[2] = {unit.x, unit.y};
    const float mins[2] = {min.x, min.y}, maxs[2] = {max.x, max.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis never enters or leaves its slab, so it either starts inside
        // or misses. Dividing by zero is avoided as well.
        if (units[axis] == 0.0f) {
            if (origins[axis] < mins[axis] || origins[axis] > maxs[axis]) return false;
            continue;
        }
        float a = (mins[axis] - origins[axis]) / units[axis], b = (maxs[axis] - origins[axis]) / units[axis];
        // A ray going the negative way meets the far side first. From 0 with direction -1 and a
        // slab from -3 to -1, a is 3 and b is 1, and the swap makes the stretch run from 1 to 3.
        if (a > b) std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
    }
    // Written as a negation so that a NaN counts as a miss too. The box is left untouched on every
    // false return, which RaycastAll relies on.
    if (!(from <= to)) return false;
    Vector2 start = origin + unit * from, end = origin + unit * to;
    box = Padded(Rect::MinMax(Vector2::Min(start, end), Vector2::Max(start, end)));
    return true;
}

} // namespace

// Shares the check in the const overload; casting const away is allowed because this world is not
// const here.
PhysicsWorld2D::ColliderRecord& PhysicsWorld2D::Record(ColliderHandle2D collider) {
    return const_cast<ColliderRecord&>(std::as_const(*this).Record(collider));
}

const PhysicsWorld2D::ColliderRecord& PhysicsWorld2D::Record(ColliderHandle2D collider) const {
    if (!IsAlive(collider)) throw std::out_of_range("PhysicsWorld2D: the collider handle names no live collider");
    return *_colliders[collider.index];
}

// The generation must match as well as the slot, so a handle kept from before the slot was reused
// fails. An empty handle fails at the first test.
bool PhysicsWorld2D::IsAlive(ColliderHandle2D collider) const {
    return collider && collider.index < _colliders.size() && _colliders[collider.index]->alive &&
           _colliders[collider.index]->generation == collider.generation;
}

// The body is checked before a slot is taken, so a throw leaves the world unchanged. Freed slots
// are used again, last freed first, before the list grows.
ColliderHandle2D PhysicsWorld2D::CreateCollider(const ColliderDesc2D& desc) {
    if (desc.body && !IsAlive(desc.body)) throw std::out_of_range("PhysicsWorld2D: a collider's body is not alive");
    uint32_t index;
    if (!_freeColliders.empty()) {
        index = _freeColliders.back();
        _freeColliders.pop_back();
    } else {
        index = static_cast<uint32_t>(_colliders.size());
        _colliders.push_back(std::make_unique<ColliderRecord>());
        // Runs parallel to _colliders: each slot has one change count, and it is not reset when
        // the slot is reused.
        _changes.push_back(0);
    }
    ColliderRecord& record = *_colliders[index];
    // The generation has to outlive the reset of the record, or handles to the slot's former
    // collider could match again.
    uint32_t generation = record.generation;
    record = ColliderRecord{};
    record.generation = generation;
    record.alive = true;
    // Serials only grow, while slot indices repeat, so creation order is read from the serial. A
    // collider placed in freed slot 0 still sorts after an older one in slot 4.
    record.serial = _nextSerial++;
    record.desc = desc;
    // Layers above 31 are held at 31, so 40 becomes 31 and the layer always fits a bit of a 32-bit
    // mask.
    record.desc.layer = std::min<uint32_t>(desc.layer, 31);
    Queue(index);
    return {index, generation};
}

// Counts each change, but lists the slot once however often it moves between two refreshes. A
// collider moved ten times gets its broad-phase box worked out once.
void PhysicsWorld2D::Queue(uint32_t index) {
    ColliderRecord& record = *_colliders[index];
    ++record.moves;
    ++_changes[index];
    if (record.queued) return;
    record.queued = true;
    _queued.push_back(index);
}

// Tells the world that a collider's transform source now gives another place. A dead handle is
// ignored here, where the setters throw.
void PhysicsWorld2D::MarkMoved(ColliderHandle2D collider) {
    if (IsAlive(collider)) Queue(collider.index);
}

// Const because queries call it: it changes only the broad phase and the queue, not what the world
// describes. It must run before the broad phase is queried, or moved colliders would be looked for
// at their old places.
void PhysicsWorld2D::Refresh() const {
    for (uint32_t index : _queued) {
        const ColliderRecord& record = *_colliders[index];
        // Cleared first, so that a later change puts the slot in the queue again.
        const_cast<ColliderRecord&>(record).queued = false;
        if (!record.alive)
            _broadPhase.Remove(index);
        else if (record.source && !record.watched)
            _broadPhase.SetAside(index, QueryMask(record.alive, record.desc));
        else
            _broadPhase.Set(index, Padded(record.PlacedBounds()), QueryMask(record.alive, record.desc));
    }
    _queued.clear();
}

// Returns slots that may touch the area, in no promised order. The list is one shared buffer that
// the next call overwrites, so a caller must not start another query while looping over it.
const std::vector<uint32_t>& PhysicsWorld2D::Near(const Rect& area, uint32_t layerMask) const {
    Refresh();
    _near.clear();
    _broadPhase.Query(area, _near, layerMask);
    return _near;
}

// A second call with the same handle returns at the first line. The slot stays in _colliders for
// reuse, and its broad-phase entry goes at the next refresh.
void PhysicsWorld2D::DestroyCollider(ColliderHandle2D collider) {
    if (!IsAlive(collider)) return;
    ColliderRecord& record = Record(collider);
    record.desc.enabled = false;
    // Hides the collider from the broad phase at once, without waiting for the queue.
    _broadPhase.SetMask(collider.index, 0u);
    ReleaseFixtures(collider);
    record.alive = false;
    // Lets go of the transform function and whatever it captured, which would otherwise stay until
    // the slot is reused.
    record.source = nullptr;
    record.desc.shape = BoxShape2D{};
    Queue(collider.index);
    // Makes all handles to this collider stale. After 4294967295 the count wraps to 0, which marks
    // an empty handle, so it moves on to 1.
    if (++record.generation == 0) record.generation = 1;
    _freeColliders.push_back(collider.index);
}

void PhysicsWorld2D::SetShape(ColliderHandle2D collider, const Shape2D& shape) {
    ColliderRecord& record = Record(collider);
    record.desc.shape = shape;
    // Counted apart from moves, so a change of shape can be told from a mere change of place.
    ++record.shapeVersion;
    Queue(collider.index);
}

// A fixed transform replaces any source, so the collider is filed by its box from then on.
void PhysicsWorld2D::SetTransform(ColliderHandle2D collider, const Matrix4x4& transform) {
    ColliderRecord& record = Record(collider);
    record.desc.transform = transform;
    record.source = nullptr;
    record.watched = false;
    Queue(collider.index);
}

// With watched set, the caller promises to call MarkMoved whenever the source's result changes,
// and the collider is filed by its box. Otherwise the broad phase keeps it aside, since nothing
// would say when a stored box went out of date.
void PhysicsWorld2D::SetTransformSource(ColliderHandle2D collider, std::function<Matrix4x4()> source, bool watched) {
    ColliderRecord& record = Record(collider);
    record.source = std::move(source);
    record.watched = watched;
    Queue(collider.index);
}

Matrix4x4 PhysicsWorld2D::GetTransform(ColliderHandle2D collider) const {
    return Record(collider).Transform();
}

void PhysicsWorld2D::SetEnabled(ColliderHandle2D collider, bool enabled) {
    ColliderRecord& record = Record(collider);
    record.desc.enabled = enabled;
    ++_changes[collider.index];
    // The bounds do not change, so only the mask is written and nothing is queued. If the slot is
    // still waiting in the queue, Refresh works out the same mask from the record.
    _broadPhase.SetMask(collider.index, QueryMask(record.alive, record.desc));
}

bool PhysicsWorld2D::IsEnabled(ColliderHandle2D collider) const {
    return Record(collider).desc.enabled;
}

void PhysicsWorld2D::SetTrigger(ColliderHandle2D collider, bool isTrigger) {
    // Needs no broad-phase update: the mask does not hold the trigger flag, and Passes reads it
    // from the record.
    Record(collider).desc.isTrigger = isTrigger;
    ++_changes[collider.index];
}

bool PhysicsWorld2D::IsTrigger(ColliderHandle2D collider) const {
    return Record(collider).desc.isTrigger;
}

void PhysicsWorld2D::SetLayer(ColliderHandle2D collider, uint32_t layer) {
    ColliderRecord& record = Record(collider);
    // Clamped as in CreateCollider, since QueryMask and Passes shift by this value.
    record.desc.layer = std::min<uint32_t>(layer, 31);
    ++_changes[collider.index];
    _broadPhase.SetMask(collider.index, QueryMask(record.alive, record.desc));
}

uint32_t PhysicsWorld2D::GetLayer(ColliderHandle2D collider) const {
    return Record(collider).desc.layer;
}

void PhysicsWorld2D::SetMaterial(ColliderHandle2D collider, float density, float friction, float bounciness) {
    ColliderRecord& record = Record(collider);
    record.desc.density = density;
    record.desc.friction = friction;
    record.desc.bounciness = bounciness;
    ++_changes[collider.index];
}

// An empty handle detaches the collider; one that names a dead body throws before anything is
// changed.
void PhysicsWorld2D::AttachToBody(ColliderHandle2D collider, BodyHandle2D body) {
    if (body && !IsAlive(body)) throw std::out_of_range("PhysicsWorld2D: a collider's body is not alive");
    Record(collider).desc.body = body;
    ++_changes[collider.index];
}

// A collider can still hold the handle of a destroyed body; this reports it as no body.
BodyHandle2D PhysicsWorld2D::GetBody(ColliderHandle2D collider) const {
    BodyHandle2D body = Record(collider).desc.body;
    return IsAlive(body) ? body : BodyHandle2D{};
}

uint64_t PhysicsWorld2D::GetUserData(ColliderHandle2D collider) const {
    return Record(collider).desc.userData;
}

// The cheap flag tests come first, because reading the transform may have to call the collider's
// source. Both depth limits are inclusive, and a depth of NaN fails.
bool PhysicsWorld2D::Passes(const ColliderRecord& record, const QueryFilter2D& filter) const {
    if (!record.alive || !record.desc.enabled) return false;
    if ((filter.layerMask & (1u << record.desc.layer)) == 0) return false;
    if (record.desc.isTrigger && !filter.includeTriggers) return false;
    float depth = record.Transform().m[3][2];
    return depth >= filter.minDepth && depth <= filter.maxDepth;
}

// Shared by all overlap queries: broad-phase candidates, then filter and bounds, then the exact
// test. The test runs while the shared list from Near is being read, so it must not query the
// world itself.
template <typename Test>
std::vector<ColliderHandle2D> PhysicsWorld2D::Collect(const QueryFilter2D& filter, const Rect& area, Test test) const {
    std::vector<std::pair<uint64_t, ColliderHandle2D>> found;
    for (uint32_t i : Near(area, filter.layerMask)) {
        const ColliderRecord& record = *_colliders[i];
        // The filed boxes are padded generously and colliders kept aside come without an area
        // check, so the current bounds are compared again before the costlier shape test.
        if (!Passes(record, filter) || !Expand(record.PlacedBounds(), geometry2d::Tolerance).Overlaps(area)) continue;
        if (test(record.Placed())) found.push_back({record.serial, {i, record.generation}});
    }
    // Puts the hits in order of creation, whatever order the broad phase gave them in.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ColliderHandle2D> result;
    result.reserve(found.size());
    for (const auto& entry : found)
        result.push_back(entry.second);
    return result;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     const QueryFilter2D& filter) const {
    std::vector<std::pair<uint64_t, RaycastHit2D>> hits;
    // A direction shorter than about 1e-10 cannot be normalised sensibly, so the ray becomes a
    // point test at the origin with distance 0 and a zero normal.
    bool pointTest = direction.SqrMagnitude() <= 1e-20f;
    if (pointTest) {
        for (ColliderHandle2D collider : OverlapPointAll(origin, filter)) {
            hits.push_back({Record(collider).serial, RaycastHit2D{collider, origin, Vector2::Zero(), 0.0f, 0.0f}});
        }
    } else {
        Vector2 unit = direction.Normalized();
        // A negative distance becomes 0. A NaN passes through this call unchanged and is caught by
        // the finite check below.
        distance = std::max(distance, 0.0f);
        auto test = [&](uint32_t i) {
            const ColliderRecord& record = *_colliders[i];
            if (!Passes(record, filter)) return;
            auto entry = record.Placed().Raycast(origin, unit, distance);
            if (!entry) return;
            // The share of the ray travelled: a hit at 2.5 on a ray of 10 gives 0.25. A ray of
            // zero or infinite length has no such share and reports 0.
            float fraction = distance > 0.0f && std::isfinite(distance) ? entry->distance / distance : 0.0f;
            hits.push_back({record.serial, RaycastHit2D{{i, record.generation},
                                                        origin + unit * entry->distance,
                                                        entry->normal,
                                                        entry->distance,
                                                        fraction}});
        };
        // An infinite distance still counts as usable here, since RayBox cuts it to the extent.
        // Other values that are not finite give no sensible box, so every slot is tested instead.
        const bool finite = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(unit.x) &&
                            std::isfinite(unit.y) && !std::isnan(distance);
        if (finite) {
            // Whatever the ray meets in the grid lies in its extent; an area of no size names only those kept aside.
            Refresh();
            Vector2 min, max;
            // Keeps its negative size when the grid is empty or the ray misses its extent.
            Rect box{0.0f, 0.0f, -1.0f, -1.0f};
            if (_broadPhase.Extent(min, max)) RayBox(origin, unit, distance, min, max, box);
            for (uint32_t i : Near(box, filter.layerMask))
                test(i);
        } else {
            for (uint32_t i = 0; i < _colliders.size(); ++i)
                test(i);
        }
    }
    // Nearest first; at equal distance the collider made earlier comes first, so the order is the
    // same from one call to the next.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
        return a.first < b.first;
    });
    std::vector<RaycastHit2D> result;
    result.reserve(hits.size());
    for (const auto& hit : hits)
        result.push_back(hit.second);
    return result;
}

std::optional<RaycastHit2D> PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                    const QueryFilter2D& filter) const {
    auto hits = RaycastAll(origin, direction, distance, filter);
    // The list is already sorted, so its front is the nearest hit.
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<ColliderHandle2D> PhysicsWorld2D::OverlapPointAll(Vector2 point, const QueryFilter2D& filter) const {
    return Collect(filter, {point.x, point.y, 0.0f, 0.0f},
                   [&](const WorldShape2D& shape) { return shape.Contains(point); });
}

// The query circle is built as a shape of its own, so the same overlap test serves circles, boxes
// and capsules.
std::vector<ColliderHandle2D> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius,
                                                               const QueryFilter2D& filter) const {
    WorldShape2D circle = WorldShape2D::Circle(center, radius);
    return Collect(filter, circle.Bounds(), [&](const WorldShape2D& shape) { return shape.Overlaps(circle); });
}

std::vector<ColliderHandle2D> PhysicsWorld2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                            const QueryFilter2D& filter) const {
    WorldShape2D box = WorldShape2D::Box(center, size, angleDegrees);
    return Collect(filter, box.Bounds(), [&](const WorldShape2D& shape) { return shape.Overlaps(box); });
}

std::vector<ColliderHandle2D> PhysicsWorld2D::OverlapAreaAll(Vector2 cornerA, Vector2 cornerB,
                                                             const QueryFilter2D& filter) const {
    // The corners may come in any order: (3, 1) and (1, 5) give a box centred on (2, 3) with size
    // (2, 4).
    Vector2 min = Vector2::Min(cornerA, cornerB), max = Vector2::Max(cornerA, cornerB);
    return OverlapBoxAll((min + max) * 0.5f, max - min, 0.0f, filter);
}

std::vector<ColliderHandle2D> PhysicsWorld2D::OverlapCapsuleAll(Vector2 center, Vector2 size,
                                                                CapsuleDirection2D direction, float angleDegrees,
                                                                const QueryFilter2D& filter) const {
    WorldShape2D capsule = WorldShape2D::Capsule(center, size, direction, angleDegrees);
    return Collect(filter, capsule.Bounds(), [&](const WorldShape2D& shape) { return shape.Overlaps(capsule); });
}

// Uses the collider's own placed shape as the query. The address comparison keeps it from
// reporting itself, and a dead handle throws.
std::vector<ColliderHandle2D> PhysicsWorld2D::OverlapCollider(ColliderHandle2D collider,
                                                              const QueryFilter2D& filter) const {
    const ColliderRecord& self = Record(collider);
    const WorldShape2D& shape = self.Placed();
    return Collect(filter, Expand(self.PlacedBounds(), geometry2d::Tolerance),
                   [&](const WorldShape2D& other) { return &other != &shape && other.Overlaps(shape); });
}

// Casts against one collider without the broad phase or a filter, so layer, trigger flag and depth
// play no part. A disabled collider is never hit, and the rules for short directions and negative
// distances are those of RaycastAll.
std::optional<RaycastHit2D> PhysicsWorld2D::Raycast(ColliderHandle2D collider, Vector2 origin, Vector2 direction,
                                                    float distance) const {
    const ColliderRecord& record = Record(collider);
    if (!record.desc.enabled) return std::nullopt;
    if (direction.SqrMagnitude() <= 1e-20f) {
        if (!record.Placed().Contains(origin)) return std::nullopt;
        return RaycastHit2D{collider, origin, Vector2::Zero(), 0.0f, 0.0f};
    }
    Vector2 unit = direction.Normalized();
    distance = std::max(distance, 0.0f);
    auto entry = record.Placed().Raycast(origin, unit, distance);
    if (!entry) return std::nullopt;
    float fraction = distance > 0.0f && std::isfinite(distance) ? entry->distance / distance : 0.0f;
    return RaycastHit2D{collider, origin + unit * entry->distance, entry->normal, entry->distance, fraction};
}

bool PhysicsWorld2D::OverlapPoint(ColliderHandle2D collider, Vector2 point) const {
    const ColliderRecord& record = Record(collider);
    // A disabled collider contains no point, just as in the world-wide queries.
    return record.desc.enabled && record.Placed().Contains(point);
}

Vector2 PhysicsWorld2D::ClosestPoint(ColliderHandle2D collider, Vector2 point) const {
    // Does not look at the enabled flag, so a disabled collider still gives an answer; a dead
    // handle throws.
    return Record(collider).Placed().ClosestPoint(point);
}

Rect PhysicsWorld2D::GetBounds(ColliderHandle2D collider) const {
    // Read from the record instead of the broad phase, so it needs no Refresh and comes without
    // the padding.
    return Record(collider).PlacedBounds();
}

} // namespace engine
