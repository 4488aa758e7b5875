/*
 * Registers the rig's references under their field names, then serves the owning character in two
 * ways: it points the event receivers at one executor, and it copies the template collider's
 * shape.
 */
#include "characters/rig/AvatarConfigurator.h"

namespace QV::Brel::Core::Avatar {

void AvatarConfigurator::Describe(engine::Type<AvatarConfigurator>& type) {
    using C = AvatarConfigurator;
    type.Field("_areas", &C::_areas)
        .Field("_eyeLookingArea", &C::_eyeLookingArea)
        .Field("_leftHandReachingArea", &C::_leftHandReachingArea)
        .Field("_rightHandReachingArea", &C::_rightHandReachingArea)
        .Field("_mouthArea", &C::_mouthArea)
        .Field("_mouthDecorationArea", &C::_mouthDecorationArea)
        .Field("_emojiEventReceiver", &C::_emojiEventReceiver)
        .Field("_emojiPoseEventReceiver", &C::_emojiPoseEventReceiver)
        .Field("_leftHandArea", &C::_leftHandArea)
        .Field("_rightHandArea", &C::_rightHandArea)
        .Field("_hatArea", &C::_hatArea)
        .Field("_glassesArea", &C::_glassesArea)
        .Field("_dragCollider", &C::_dragCollider)
        .Field("_equipmentAreas", &C::_equipmentAreas)
        .Field("_eventReceivers", &C::_eventReceivers);
}

void AvatarConfigurator::SetEventReceiverTarget(JX::FromBrel::Utils::ICommandExecutor* commandExecutor,
                                                engine::Ref<engine::Object> owner) {
    for (const auto& receiver : _eventReceivers) {
        if (!receiver) continue;
        // Target is a raw pointer, and LiveTarget yields it only while TargetOwner holds, so both
        // are set together. An empty owner would make the receiver report no target.
        receiver->Target = commandExecutor;
        receiver->TargetOwner = owner;
    }
}

void AvatarConfigurator::SetupDragCollider(engine::CapsuleCollider2D& dragCollider) const {
    // Without a template the character's collider keeps its own shape. Direction, size and offset
    // are copied once, so later template changes need another call.
    if (!_dragCollider) return;
    dragCollider.SetDirection(_dragCollider->Direction());
    dragCollider.SetSize(_dragCollider->Size());
    dragCollider.SetOffset(_dragCollider->Offset());
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarConfigurator)
