/*
 * Puts a rig into a pose in two visits: one overload of AvatarSetPose drives the animator and the
 * other drives the limbs. The remaining commands pass an arm target, an arm release or visibility
 * flags on to the limb manager. Each GetStatic refills one shared instance.
 */
#include "characters/commands/AvatarPoseCommands.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/limbs/AnimalLimpManager.h"
#include "characters/look/AvatarMiscDefinitions.h"
#include "characters/rig/Avatar.h"

namespace QV::Brel::Core::Avatar::Commands {

AvatarSetPose& AvatarSetPose::GetStatic(AvatarPose pose) {
    static AvatarSetPose instance;
    instance._pose = pose;
    return instance;
}

AvatarSetPose& AvatarSetPose::SetParameters(AvatarPoseParameters parameters) {
    _parameters = std::move(parameters);
    return *this;
}

void AvatarSetPose::Accept(Avatar& avatar) {
    const bool sitting = _pose == AvatarPose::Sit;
    // Set before the animator check, so the flag follows the pose even on a rig without an
    // animator. AvatarSetEmojiPoseAction reads it to leave a sitting character alone.
    avatar.IsUsingSittingAvatarMask = sitting;
    const auto& animator = avatar.Animator();
    if (!animator) return;
    animator->SetBool(IsSitting, sitting);
    auto& database = AvatarVisualDatabase::Instance();
    if (_pose != AvatarPose::Animating) {
        // The rig rests in its default drawing and the limbs are left to the limb manager.
        if (auto* rest = database.GetDefaultVisualDefinition<AvatarPoseDefinition>(AvatarVisualDefinitionType::Pose))
            animator->SetTrigger(rest->Trigger);
        // The zero-length step lets the animator take in the trigger and the sitting flag before
        // it is switched off; in the other order the rest drawing might not appear.
        animator->Step(0.0f);
        animator->SetEnabled(false);
        return;
    }
    animator->SetEnabled(true);
    // With no pose name, or one the database does not know, the animator still runs but gets no
    // new trigger.
    if (auto name = _parameters.TryGet<std::string>(AvatarPoseParameter::AnimatingPose))
        if (auto* pose = database.GetVisualDefinition<AvatarPoseDefinition>(AvatarVisualDefinitionType::Pose, *name))
            animator->SetTrigger(pose->Trigger);
}

void AvatarSetPose::Accept(AnimalLimpManager& limpManager) {
    limpManager.SetPose(_pose, _parameters);
    // An animating pose leaves the body's rotation as it is.
    if (_pose == AvatarPose::Animating) return;
    if (_pose == AvatarPose::Sleep) {
        // The direction travels as an int and is cast back here. Without one, the sleeping body
        // keeps its present rotation.
        if (auto direction = _parameters.TryGet<int>(AvatarPoseParameter::SleepDirection))
            limpManager.RotateToSleep(static_cast<AvatarSleepDirection>(*direction));
        return;
    }
    // Reached by the poses other than Animating and Sleep, such as Sit, so that getting up also
    // undoes the lying rotation.
    limpManager.RotateToNormal();
}

AvatarReachItem& AvatarReachItem::GetStatic(bool leftHand, engine::Vector3 worldPos) {
    static AvatarReachItem instance;
    instance._leftHand = leftHand;
    instance._worldPos = worldPos;
    return instance;
}

void AvatarReachItem::Accept(AnimalLimpManager& limpManager) {
    limpManager.ReachItem(_leftHand, _worldPos);
}

AvatarStopReaching& AvatarStopReaching::GetStatic(bool leftHand) {
    static AvatarStopReaching instance;
    instance._leftHand = leftHand;
    return instance;
}

void AvatarStopReaching::Accept(AnimalLimpManager& limpManager) {
    limpManager.StopReaching(_leftHand);
}

AvatarSetLimpVisibility& AvatarSetLimpVisibility::GetStatic(AvatarLimpVisibility visibility) {
    static AvatarSetLimpVisibility instance;
    instance._visibility = visibility;
    return instance;
}

void AvatarSetLimpVisibility::Accept(AnimalLimpManager& limpManager) {
    limpManager.SetLimpVisibility(_visibility);
}

} // namespace QV::Brel::Core::Avatar::Commands
