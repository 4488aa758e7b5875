/*
 * Fans a character's pose out to its limb components and turns the whole body with a tween.
 * SetPose picks one lock or release call per limb and records the pose, which ReachItem later
 * consults. Initialize and the whole-body poses walk the same list from Limps, while the arm
 * locks, reaching and visibility go to named limbs. Body rotation is separate: SetPose does not
 * touch bodyTransform, so lying down also needs a call to RotateToSleep, and getting up a call to
 * RotateToNormal or its immediate form.
 */
#include "characters/limbs/AnimalLimpManager.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "framework/commands/ICommand.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

using Avatar::AvatarBodyPart;
using Avatar::AvatarLimpVisibility;
using Avatar::AvatarPose;
using Avatar::AvatarSleepDirection;

// Ties the pivots and limbs to string names. The current pose, the body tween and the built limb
// list are left out because they are run-time state.
void AnimalLimpManager::Describe(engine::Type<AnimalLimpManager>& type) {
    using M = AnimalLimpManager;
    type.Field("bodyTransform", &M::bodyTransform)
        .Field("torsoTransform", &M::torsoTransform)
        .Field("headTransform", &M::headTransform)
        .Field("_neckPivot", &M::_neckPivot)
        .Field("_headTopPivot", &M::_headTopPivot)
        .Field("_layDownSleepingOffsetPivot", &M::_layDownSleepingOffsetPivot)
        .Field("_standSleepingOffsetPivot", &M::_standSleepingOffsetPivot)
        .Field("_leftHandPivot", &M::_leftHandPivot)
        .Field("_rightHandPivot", &M::_rightHandPivot)
        .Field("_glassesPivot", &M::_glassesPivot)
        .Field("_hatPivot", &M::_hatPivot)
        .Field("_leftEyePivot", &M::_leftEyePivot)
        .Field("_rightEyePivot", &M::_rightEyePivot)
        .Field("_leftArmUpper", &M::_leftArmUpper)
        .Field("_rightArmUpper", &M::_rightArmUpper)
        .Field("_leftArmLower", &M::_leftArmLower)
        .Field("_rightArmLower", &M::_rightArmLower)
        .Field("_leftLegUpper", &M::_leftLegUpper)
        .Field("_rightLegUpper", &M::_rightLegUpper)
        .Field("_leftLegLower", &M::_leftLegLower)
        .Field("_rightLegLower", &M::_rightLegLower)
        .Field("_head", &M::_head)
        .Field("_hip", &M::_hip)
        .Field("_otherLimps", &M::_otherLimps);
}

// Gathers the named limbs first and the extra ones after them, skipping empty references. The
// references must be filled in before the first call, since one assigned later does not enter the
// list.
const std::vector<engine::Ref<AnimalLimpMovement>>& AnimalLimpManager::Limps() {
    if (_limpsBuilt) return _limps;
    // A flag rather than a test for an empty list, so that a character without limbs is not
    // scanned again on each call.
    _limpsBuilt = true;
    for (const auto* limb : {&_leftArmUpper, &_rightArmUpper, &_leftArmLower, &_rightArmLower, &_leftLegUpper,
                             &_rightLegUpper, &_leftLegLower, &_rightLegLower, &_head, &_hip})
        if (*limb) _limps.push_back(*limb);
    // Duplicates are not filtered: a limb that is also named above would receive each pose call
    // twice.
    for (const auto& limb : _otherLimps)
        if (limb) _limps.push_back(limb);
    return _limps;
}

void AnimalLimpManager::Initialize() {
    for (const auto& limb : Limps())
        if (limb) limb->Initialize();
}

// An unassigned pivot and a part with no case both leave the reference empty and end in the same
// logged fallback, so the caller gets a usable transform either way.
engine::Transform& AnimalLimpManager::GetTransform(AvatarBodyPart bodyPart) {
    engine::Ref<engine::Transform> found;
    switch (bodyPart) {
    case AvatarBodyPart::Base: found = bodyTransform; break;
    case AvatarBodyPart::LeftHand: found = _leftHandPivot; break;
    case AvatarBodyPart::RightHand: found = _rightHandPivot; break;
    case AvatarBodyPart::Hat: found = _hatPivot; break;
    case AvatarBodyPart::Glasses: found = _glassesPivot; break;
    case AvatarBodyPart::Hip: found = torsoTransform; break;
    case AvatarBodyPart::Neck: found = _neckPivot; break;
    case AvatarBodyPart::HeadTop: found = _headTopPivot; break;
    case AvatarBodyPart::LeftEye: found = _leftEyePivot; break;
    case AvatarBodyPart::RightEye: found = _rightEyePivot; break;
    default: break;
    }
    if (found) return *found;
    // The name can be null for a value the enum does not describe; the log then shows its number.
    const char* name = engine::EnumToName(bodyPart);
    GameLogger::LogError(ClassName,
                         fmt::format("GetTransform not work for {0}, returning transform",
                                     name ? std::string(name) : std::to_string(static_cast<int>(bodyPart))),
                         &GetEntity());
    return Component::GetTransform();
}

// Sets the full state on each call: a flag that is missing hides its limb. With LeftArm and Head
// given, the left arm and head become active and the right arm and both legs inactive. Lower
// pieces, the hip and the extra limbs are not switched here.
void AnimalLimpManager::SetLimpVisibility(AvatarLimpVisibility visibility) {
    auto show = [visibility](const engine::Ref<AnimalLimpMovement>& limb, AvatarLimpVisibility flag) {
        if (limb) limb->GetEntity().SetActive((visibility & flag) == flag);
    };
    show(_leftArmUpper, AvatarLimpVisibility::LeftArm);
    show(_rightArmUpper, AvatarLimpVisibility::RightArm);
    show(_leftLegUpper, AvatarLimpVisibility::LeftLeg);
    show(_rightLegUpper, AvatarLimpVisibility::RightLeg);
    show(_head, AvatarLimpVisibility::Head);
}

void AnimalLimpManager::ReachItem(bool isLeft, engine::Vector3 worldPoint) {
    if (_currentPose != AvatarPose::Normal) return;
    if (const auto& arm = isLeft ? _leftArmUpper : _rightArmUpper) arm->ReachItem(worldPoint);
}

// Has no pose check, unlike ReachItem, because SetPose does not end a reach: one begun in the
// Normal pose can still be stopped after the pose has changed.
void AnimalLimpManager::StopReaching(bool isLeft) {
    if (const auto& arm = isLeft ? _leftArmUpper : _rightArmUpper) arm->StopReaching();
}

void AnimalLimpManager::SetPose(AvatarPose pose, const Avatar::AvatarPoseParameters& parameters) {
    // Parameters count only when the pose changes; the same pose with new parameters does nothing.
    if (pose == _currentPose) return;
    // An arm lock concerns one upper arm. The other limbs keep the state the former pose gave
    // them, so legs locked by Sit stay locked.
    if (pose == AvatarPose::LeftArmLocked || pose == AvatarPose::RightArmLocked) {
        if (const auto& arm = pose == AvatarPose::LeftArmLocked ? _leftArmUpper : _rightArmUpper)
            arm->LockToAngle(parameters);
        _currentPose = pose;
        return;
    }
    for (const auto& limb : Limps()) {
        if (!limb) continue;
        switch (pose) {
        case AvatarPose::Sit: limb->LockToSit(); break;
        case AvatarPose::Sleep: limb->LockToSleep(parameters); break;
        case AvatarPose::Stand: limb->LockToStand(); break;
        case AvatarPose::Swim: limb->LockToSwim(); break;
        case AvatarPose::LockedNormal: limb->LockToNormal(); break;
        case AvatarPose::SwimmingRing: limb->LockToSwimRing(); break;
        case AvatarPose::Animating: limb->StartAnimating(); break;
        // Normal has no case of its own and lands here, which frees limbs that an earlier pose
        // locked.
        default: limb->StartSimulatingRagdoll(); break;
        }
    }
    _currentPose = pose;
}

void AnimalLimpManager::RotateToSleep(AvatarSleepDirection direction) {
    StopBodyTween();
    // Stand stops a running turn but starts none, so the body stays at the angle it had reached.
    if (direction == AvatarSleepDirection::Stand || !bodyTransform) return;
    float z = direction == AvatarSleepDirection::Left ? 90.0f : -90.0f;
    _bodyTween = engine::Tween::RotateLocal(*bodyTransform, {0.0f, 0.0f, z}, SleepTweenDuration).SetTarget(*this);
}

void AnimalLimpManager::RotateToNormal() {
    StopBodyTween();
    if (!bodyTransform) return;
    // The callback captures this, which is why OnDestroy kills a turn that is still running.
    _bodyTween = engine::Tween::RotateLocal(*bodyTransform, {0.0f, 0.0f, 0.0f}, SleepTweenDuration)
                     .SetTarget(*this)
                     .OnComplete([this] { _bodyTween = {}; });
}

void AnimalLimpManager::RotateToNormalImmediately() {
    // The tween has to go first, or it would go on writing its own rotation over the identity set
    // here.
    StopBodyTween();
    if (bodyTransform) bodyTransform->SetLocalRotation(engine::Quaternion::Identity());
}

void AnimalLimpManager::StopBodyTween() {
    // Also runs when no turn was started, so Kill has to accept an empty handle.
    _bodyTween.Kill();
    _bodyTween = {};
}

// Double dispatch: the command picks its own action and gets this manager to act on.
void AnimalLimpManager::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::AnimalLimpManager)
