/*
 * Pushes away the bodies that an item overlaps at the moment it is placed. It listens to the
 * first-contact event of the item's physics component while enabled, and each arrival outside
 * loading takes a trigger number that graph variables can use to suppress the push.
 */
#include "items/physics/ItemCompPhysicsAddForceToFirstContacts.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/physics/ItemCompPhysics.h"
#include "items/physics/ItemCompPhysicsContext.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

using Self = ItemCompPhysicsAddForceToFirstContacts;

void Self::Describe(engine::Type<Self>& type) {
    type.Requires<ItemCompPhysics>()
        .Field("_force", &Self::_force)
        .Field("_forceMode", &Self::_forceMode)
        .Field("_triggerCount", &Self::_triggerCount);
}

void Self::OnMade() {
    _itemComp = GetComponent<ItemCompPhysics>();
}

void Self::OnEnable() {
    if (_itemComp) _itemComp->OnPhysicsItemFirstContactWithOthers.Add(this, &Self::HandleFirstContacts);
}

void Self::OnDisable() {
    if (_itemComp) _itemComp->OnPhysicsItemFirstContactWithOthers.Remove(this, &Self::HandleFirstContacts);
}

void Self::HandleFirstContacts(std::span<const engine::Ref<engine::Collider2D>> colliders, int count) {
    // Saved objects coming back are not arriving: nothing is pushed and nothing counted.
    if (LocalSceneManager::NSSIsLoading()) return;
    // Counted before the check, so a suppressed arrival uses up its number too: with "DisableOnce"
    // arrival 0 is skipped and arrival 1 pushes.
    const int trigger = _triggerCount++;
    if (ItemCompPhysicsContext::CheckDisabled(GetEntity(), ItemCompPhysicsContext::AddForceToFirstContacts, trigger))
        return;
    const engine::Vector3 own3 = GetTransform().Position();
    const engine::Vector2 own{own3.x, own3.y};
    // The span covers the whole shared buffer, of which only the first entries count. A negative
    // count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const size_t n = std::min(colliders.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < n; ++i) {
        const engine::Ref<engine::Collider2D>& collider = colliders[i];
        if (!collider) continue;
        engine::Ref<engine::Rigidbody2D> body = collider->AttachedRigidbody();
        if (!body) continue;
        engine::Vector2 away = body->Position() - own;
        // Bodies at practically the same position have no direction, so they get a zero push
        // instead of a division by zero. From (1, 1) to a body at (4, 5) the offset (3, 4) has
        // length 5 and gives (0.6, 0.8).
        away = away.Magnitude() > 0.00001f ? away.Normalized() : engine::Vector2{0.0f, 0.0f};
        // The point of attack lies on the line through the body's position, so the push adds spin
        // only where the centre of mass is off that line.
        body->AddForceAtPosition(away * _force, own, _forceMode);
    }
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompPhysicsAddForceToFirstContacts)
