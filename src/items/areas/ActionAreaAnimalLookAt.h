#pragma once

#include "engine/async/Routine.h"
#include "items/areas/ActionAreaAttachHover.h"
#include "items/avatar/IEyeLooking.h"

namespace QV::Brel::Core {

/// The zone around a character's eyes: they follow an item dragged over it and go back to rest two seconds after it
/// last hovered.
class ActionAreaAnimalLookAt : public ActionAreaAttachHover {
public:
    static void Describe(engine::Type<ActionAreaAnimalLookAt>& type);
    static constexpr float ReturnDelay = 2.0f;

    void OnItemHovering(ItemDraggable& item) override;
    // Found on the eye-looking object on first use; none without one.
    Avatar::IEyeLooking* EyeLooking();
    void StopLookingAt();

    engine::Ref<engine::Component> _eyeLookingObject;

private:
    engine::Ref<Avatar::IEyeLooking> _eyeLooking;
    engine::RoutineHandle _lookingAtInvoke;
};

} // namespace QV::Brel::Core
