/*
 * Listens to the trigger beside it while enabled and passes on the items that the link would take.
 * For such an item physics goes off, both notices are raised, and the handover follows either at
 * once or after a glide to the pivot. HandOver is the shared last step: it tries the link's
 * action, then a plain attach, and finally reports the item as an orphan.
 */
#include "items/triggers/TriggerAreaLink.h"

#include <array>

#include "engine/core/Entity.h"
#include "engine/tween/Tween.h"
#include "items/draggable/ItemDraggable.h"
#include "items/tween/ItemTweener.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

void TriggerAreaLink::Describe(engine::Type<TriggerAreaLink>& type) {
    type.Requires<Physics::Trigger>()
        .Requires<ActionAreaLink>()
        .Field("_useTween", &TriggerAreaLink::_useTween)
        .Field("_pivot", &TriggerAreaLink::_pivot)
        .Field("_speed", &TriggerAreaLink::_speed)
        .Field("_useTweenOnLinkedArea", &TriggerAreaLink::_useTweenOnLinkedArea)
        .Field("_onTriggered", &TriggerAreaLink::_onTriggered);
}

void TriggerAreaLink::OnMade() {
    _actionAreaLink = GetComponent<ActionAreaLink>();
    _trigger = GetComponent<Physics::Trigger>();
}

void TriggerAreaLink::OnEnable() {
    if (_trigger) _trigger->OnItemEnterTrigger2D.Add(this, &TriggerAreaLink::HandleItemEnter);
}

void TriggerAreaLink::OnDisable() {
    if (_trigger) _trigger->OnItemEnterTrigger2D.Remove(this, &TriggerAreaLink::HandleItemEnter);
}

// A distance of 6 at speed 3 takes 2 seconds. The speed is a divisor and must be above zero. The
// glide passes local positions, so there it counts in the parent's units.
float TriggerAreaLink::GetDuration(engine::Vector3 a, engine::Vector3 b) const {
    return engine::Vector3::Distance(a, b) / _speed;
}

void TriggerAreaLink::HandleItemEnter(ItemCompPhysics& physics) {
    ItemDraggable* item = physics.GetItemDraggable();
    if (!item || !_actionAreaLink || !_actionAreaLink->CanItemTriggerArea(*item, false)) return;
    // Switched off before the glide starts, so that the simulation and the tween do not both move
    // the item.
    physics.EnablePhysics(false);
    OnTriggered.Raise();
    _onTriggered.Invoke();
    if (!_useTween || !_pivot) {
        HandOver(*item);
        return;
    }
    engine::Transform& transform = item->GetTransform();
    const engine::Transform* parent = transform.Parent();
    // MoveLocal works in the parent's space, so the pivot's world position has to be converted;
    // without a parent the two spaces are the same.
    const engine::Vector3 target = parent ? parent->InverseTransformPoint(_pivot->Position()) : _pivot->Position();
    engine::Sequence glide = engine::Tween::NewSequence();
    glide.Append(engine::Tween::MoveLocal(transform, target, GetDuration(transform.LocalPosition(), target))
                     .SetEase(engine::Ease::OutBack));
    // Appended, so the scaling starts only when the move has ended.
    glide.Append(engine::Tween::Scale(transform, _pivot->LocalScale(), 0.15f));
    engine::Ref<ItemDraggable> held(item);
    engine::Ref<TriggerAreaLink> self(this);
    // The item or this component may be destroyed during the glide, so both are held as references
    // and checked; if either is gone, no handover takes place.
    glide.AppendCallback([held, self] {
        if (held && self) self->HandOver(*held);
    });
    glide.SetTarget(transform);
}

void TriggerAreaLink::HandOver(ItemDraggable& item) {
    item.Detach();
    const bool taken = _actionAreaLink && _actionAreaLink->TriggerAction(&item, _useTweenOnLinkedArea, std::nullopt);
    // Runs whether or not the action took the item, since the glide may have left it at the
    // pivot's scale.
    ItemTweener::ScaleDownItemDraggable(item);
    if (taken) return;
    // The linked area may have filled up meanwhile: an item left here would float in no area and never be saved.
    const std::array<ActionArea* const, 1> link{static_cast<ActionArea*>(_actionAreaLink.Get())};
    if (item.TryToAttach({}, link, std::nullopt, _useTweenOnLinkedArea)) return;
    LocalSceneManager::StaticNotifyOrphanItem(item, true);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::TriggerAreaLink)
