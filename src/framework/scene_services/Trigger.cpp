/*
 * Finds who enters and leaves a trigger by asking the physics for overlaps on each fixed step and
 * comparing the result with that of the step before, kept in _inside. Colliders found in only one
 * of the two lists become enter or exit events if their entity passes the layer and identifier
 * filter. The comparison is by collider, so an entity with two colliders is reported for each of
 * them.
 */
#include "framework/scene_services/Trigger.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "framework/kernel/Lg.h"
#include "framework/scene_services/EntityIdentifier.h"

namespace JX::FromBrel::Game {

void Trigger::TriggerEvent::Describe(engine::Type<TriggerEvent>& type) {
    type.Field("calls", &TriggerEvent::Calls);
}

void Trigger::Describe(engine::Type<Trigger>& type) {
    type.Field("_triggerEnterEvent", &Trigger::_triggerEnterEvent)
        .Field("_triggerExitEvent", &Trigger::_triggerExitEvent)
        .Field("_layerMask", &Trigger::_layerMask)
        .Field("_identifiers", &Trigger::_identifiers);
}

std::vector<engine::Ref<engine::Collider>> Trigger::Inside() const {
    std::vector<engine::Ref<engine::Collider>> inside;
    engine::Ref<engine::Collider> own = GetComponent<engine::Collider>();
    // Without an enabled trigger collider the list is empty, so anything that was inside counts as
    // having left on the next fixed step.
    if (!own || !own->IsTrigger() || !own->IsActiveAndEnabled()) return inside;
    const engine::Transform& transform = GetTransform();
    engine::Vector3 scale = transform.LossyScale();
    engine::QueryFilter3D filter{.includeTriggers = false};
    std::vector<engine::Ref<engine::Collider>> found;
    engine::Shape3D shape = own->Shape();
    if (const auto* box = std::get_if<engine::BoxShape3D>(&shape)) {
        // The absolute value keeps a mirrored scale from giving a negative extent: size 2 at scale
        // -3 gives a half extent of 3.
        engine::Vector3 half{std::fabs(box->size.x * scale.x) * 0.5f, std::fabs(box->size.y * scale.y) * 0.5f,
                             std::fabs(box->size.z * scale.z) * 0.5f};
        found = engine::Physics::OverlapBox(transform.TransformPoint(box->center), half, transform.Rotation(), filter);
    } else if (const auto* sphere = std::get_if<engine::SphereShape3D>(&shape)) {
        // A sphere stays a sphere under uneven scale by growing with the largest axis: radius 0.5
        // at scale (1, 2, -3) becomes 1.5.
        float grow = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        found = engine::Physics::OverlapSphere(transform.TransformPoint(sphere->center), sphere->radius * grow, filter);
    }
    for (const auto& collider : found)
        if (collider && &collider->GetEntity() != &GetEntity()) inside.push_back(collider);
    return inside;
}

// The filter is asked at the moment of each report and its answer is not remembered, so a change
// of mask or identifiers applies to colliders already inside when they leave.
bool Trigger::Passes(const engine::Entity& entity) const {
    if ((_layerMask & (1u << entity.Layer())) == 0) return false;
    return _identifiers.empty() || EntityIdentifier::ContainsAny(entity, _identifiers);
}

void Trigger::OnFixedUpdate() {
    std::vector<engine::Ref<engine::Collider>> now = Inside();
    std::vector<engine::Ref<engine::Collider>> before = std::move(_inside);
    // Stored before any event is raised: if a handler disables this trigger, the clearing in
    // OnDisable then stands. The loops work on local lists, which a handler cannot change.
    _inside = now;
    for (const auto& left : before) {
        if (std::find(now.begin(), now.end(), left) != now.end()) continue;
        // A destroyed collider leaves nothing to report; a disabled one's entity still lives.
        if (!left) continue;
        engine::Entity& entity = left->GetEntity();
        if (!entity.IsDoomed() && Passes(entity)) _triggerExitEvent.Invoke(entity);
    }
    for (const auto& entered : now) {
        if (std::find(before.begin(), before.end(), entered) != before.end()) continue;
        // A handler called earlier in this step may have destroyed the collider.
        if (!entered) continue;
        engine::Entity& entity = entered->GetEntity();
        if (Passes(entity)) _triggerEnterEvent.Invoke(entity);
    }
}

void Trigger::OnEnable() {
    engine::Ref<engine::Collider> own = GetComponent<engine::Collider>();
    if (!own || !own->IsTrigger())
        Utils::Lg::LogError(fmt::format("{}: Trigger needs a 3D trigger collider on its entity", GetEntity().Path()),
                            this);
}

void Trigger::OnDisable() {
    // No exit events are raised here. Whatever is still inside after enabling again is reported as
    // entering anew.
    _inside.clear();
}

} // namespace JX::FromBrel::Game

ENGINE_REGISTER(JX::FromBrel::Game::Trigger::TriggerEvent)
ENGINE_REGISTER(JX::FromBrel::Game::Trigger)
