/*
 * Turns a character's eyes to an item hovering over the area, then back to their default. Every
 * hover call that finds eyes restarts the ReturnDelay countdown, so the gaze returns only after
 * such calls cease.
 */
#include "items/areas/ActionAreaAnimalLookAt.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "framework/helpers/RoutineExtensions.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

void ActionAreaAnimalLookAt::Describe(engine::Type<ActionAreaAnimalLookAt>& type) {
    type.Base<ActionAreaAttachHover>().Field("_eyeLookingObject", &ActionAreaAnimalLookAt::_eyeLookingObject);
}

Avatar::IEyeLooking* ActionAreaAnimalLookAt::EyeLooking() {
    // The result is kept; a failed lookup is retried on the next call.
    if (!_eyeLooking && _eyeLookingObject) _eyeLooking = _eyeLookingObject->GetComponent<Avatar::IEyeLooking>();
    return _eyeLooking.Get();
}

void ActionAreaAnimalLookAt::OnItemHovering(ItemDraggable& item) {
    ActionAreaAttachHover::OnItemHovering(item);
    Avatar::IEyeLooking* eyes = EyeLooking();
    if (!eyes) return;
    engine::Vector3 at = item.GetTransform().Position();
    eyes->LookAt({at.x, at.y});
    // Without this, an earlier countdown would reset the eyes mid-hover.
    _lookingAtInvoke.Stop();
    // The delayed call tests this reference in case the area is gone by then.
    engine::Ref<ActionAreaAnimalLookAt> self(this);
    _lookingAtInvoke = JX::FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, ReturnDelay, [self] {
        if (self) self->StopLookingAt();
    });
}

void ActionAreaAnimalLookAt::StopLookingAt() {
    if (Avatar::IEyeLooking* eyes = EyeLooking()) eyes->LookAtDefault();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaAnimalLookAt)
