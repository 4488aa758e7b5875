/*
 * Stores a rig's references, which Describe registers as fields, and hands them to the owning
 * character through getters. The getters return const references to the members: a caller can't
 * point them elsewhere, but still reaches the shared objects behind them. Two further methods use
 * those objects directly, for the command target and the drag shape. No reference is checked on
 * the way out, so a caller has to allow for an empty one.
 */
#pragma once

#include <vector>

#include "characters/rig/AvatarCommandReceiver.h"
#include "characters/rig/AvatarEquipmentAreas.h"
#include "characters/rig/EmojiAttachEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/physics/Colliders2D.h"
#include "items/areas/ActionArea.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core::Avatar {

/// The directory of a rig: the areas, receivers and colliders that the character owning it wires up.
class AvatarConfigurator : public engine::Component {
public:
    static void Describe(engine::Type<AvatarConfigurator>& type);

    // The list is returned by reference, not copied; it lives as long as this component.
    const std::vector<engine::Ref<ActionArea>>& Areas() const { return _areas; }
    const engine::Ref<ActionAreaAttach>& EyeLookingArea() const { return _eyeLookingArea; }
    const engine::Ref<ActionAreaAttach>& LeftHandReachingArea() const { return _leftHandReachingArea; }
    const engine::Ref<ActionAreaAttach>& RightHandReachingArea() const { return _rightHandReachingArea; }
    // The mouth eats and drinks; it holds nothing, so it is no attach area.
    const engine::Ref<ActionArea>& MouthArea() const { return _mouthArea; }
    const engine::Ref<ActionAreaAttach>& MouthDecorationArea() const { return _mouthDecorationArea; }
    const engine::Ref<EmojiAttachEventReceiver>& EmojiEventReceiver() const { return _emojiEventReceiver; }
    const engine::Ref<EmojiPoseAttachEventReceiver>& EmojiPoseEventReceiver() const { return _emojiPoseEventReceiver; }
    const engine::Ref<ActionAreaAttach>& LeftHandArea() const { return _leftHandArea; }
    const engine::Ref<ActionAreaAttach>& RightHandArea() const { return _rightHandArea; }
    const engine::Ref<ActionAreaAttach>& HatArea() const { return _hatArea; }
    const engine::Ref<ActionAreaAttach>& GlassesArea() const { return _glassesArea; }
    // A template, read for its shape by SetupDragCollider; the collider to be shaped is passed in
    // there.
    const engine::Ref<engine::CapsuleCollider2D>& DragCollider() const { return _dragCollider; }
    // Nothing here calls Initialize on it, and until that has run its areas and tappables raise no
    // equip or removal requests.
    const engine::Ref<AvatarEquipmentAreas>& EquipmentAreas() const { return _equipmentAreas; }
    // Entries can be empty: SetEventReceiverTarget skips those, and a caller that walks the list
    // has to do the same.
    const std::vector<engine::Ref<AvatarCommandReceiver>>& EventReceivers() const { return _eventReceivers; }

    // Every receiver hands its commands to the executor; `owner` is the object whose end ends that.
    void SetEventReceiverTarget(JX::FromBrel::Utils::ICommandExecutor* commandExecutor,
                                engine::Ref<engine::Object> owner);
    // The character's drag collider takes the template's shape.
    void SetupDragCollider(engine::CapsuleCollider2D& dragCollider) const;

private:
    std::vector<engine::Ref<ActionArea>> _areas;
    engine::Ref<ActionAreaAttach> _eyeLookingArea;
    engine::Ref<ActionAreaAttach> _leftHandReachingArea;
    engine::Ref<ActionAreaAttach> _rightHandReachingArea;
    engine::Ref<ActionArea> _mouthArea;
    engine::Ref<ActionAreaAttach> _mouthDecorationArea;
    engine::Ref<EmojiAttachEventReceiver> _emojiEventReceiver;
    engine::Ref<EmojiPoseAttachEventReceiver> _emojiPoseEventReceiver;
    engine::Ref<ActionAreaAttach> _leftHandArea;
    engine::Ref<ActionAreaAttach> _rightHandArea;
    engine::Ref<ActionAreaAttach> _hatArea;
    engine::Ref<ActionAreaAttach> _glassesArea;
    engine::Ref<engine::CapsuleCollider2D> _dragCollider;
    engine::Ref<AvatarEquipmentAreas> _equipmentAreas;
    std::vector<engine::Ref<AvatarCommandReceiver>> _eventReceivers;
};

} // namespace QV::Brel::Core::Avatar
