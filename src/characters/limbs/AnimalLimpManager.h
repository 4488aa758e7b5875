/*
 * Declares the component that stands between a character and its limb bones. Callers set a pose, a
 * visibility mask or a reach target here, and the manager passes it on to the limbs concerned. The
 * limb and pivot references are expected to be set before Initialize, which builds the cached limb
 * list. One tween handle is shared by the methods that turn the body, so a new turn replaces the
 * one before it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "characters/limbs/AnimalLimpMovement.h"
#include "characters/look/AvatarEnums.h"
#include "characters/look/AvatarPoseParameters.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/commands/ICommandExecutor.h"
#include "items/avatar/AvatarPose.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

/// Holds a character's loose limbs: it switches them between swinging, locked and animated as the pose changes,
/// turns the whole body to lie down, and says which transform stands for each body part.
class AnimalLimpManager : public engine::Component,
                          public IInitializeable,
                          public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AnimalLimpManager>& type);
    static constexpr std::string_view ClassName = "AnimalLimpManager";
    // Both turns use this length whatever the angle left, so a turn back from 45 degrees takes as
    // long as one from 90.
    static constexpr float SleepTweenDuration = 0.5f;

    void Initialize() override;
    // Turns the body upright over time; the pose, the limbs and their visibility stay as they are.
    void Reset() { RotateToNormal(); }
    // A part with no pivot of its own is logged and answered with the manager's own transform.
    engine::Transform& GetTransform(Avatar::AvatarBodyPart bodyPart);
    using engine::Component::GetTransform;
    void SetLimpVisibility(Avatar::AvatarLimpVisibility visibility);
    // The same transform that GetTransform gives for Hip, but an empty reference is handed out as
    // it is, without a log entry.
    engine::Ref<engine::Transform> GetSettingMatchPivot() const { return torsoTransform; }
    engine::Ref<engine::Transform> GetLayDownSleepingMatchPivot() const { return _layDownSleepingOffsetPivot; }
    engine::Ref<engine::Transform> GetStandSleepingMatchPivot() const { return _standSleepingOffsetPivot; }
    // Only a character standing normally reaches.
    void ReachItem(bool isLeft, engine::Vector3 worldPoint);
    void StopReaching(bool isLeft);
    // The parameters are read for Sleep and for the two arm locks; other poses ignore them.
    void SetPose(Avatar::AvatarPose pose, const Avatar::AvatarPoseParameters& parameters);
    void RotateToSleep(Avatar::AvatarSleepDirection direction);
    void RotateToNormal();
    void RotateToNormalImmediately();
    // Leaves the body at whatever angle the turn had reached.
    void StopBodyTween();
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    // The pose last accepted by SetPose. The limbs ease toward it, so they may still be on their
    // way.
    Avatar::AvatarPose CurrentPose() const { return _currentPose; }
    const engine::Ref<engine::Transform>& BodyTransform() const { return bodyTransform; }
    const engine::Ref<engine::Transform>& HeadTransform() const { return headTransform; }
    // Built once, in a fixed order.
    const std::vector<engine::Ref<AnimalLimpMovement>>& Limps();

    engine::Ref<engine::Transform> bodyTransform;
    engine::Ref<engine::Transform> torsoTransform;
    engine::Ref<engine::Transform> headTransform;

private:
    void OnDestroy() override { StopBodyTween(); }

    engine::Ref<engine::Transform> _neckPivot;
    engine::Ref<engine::Transform> _headTopPivot;
    engine::Ref<engine::Transform> _layDownSleepingOffsetPivot;
    engine::Ref<engine::Transform> _standSleepingOffsetPivot;
    engine::Ref<engine::Transform> _leftHandPivot;
    engine::Ref<engine::Transform> _rightHandPivot;
    engine::Ref<engine::Transform> _glassesPivot;
    engine::Ref<engine::Transform> _hatPivot;
    engine::Ref<engine::Transform> _leftEyePivot;
    engine::Ref<engine::Transform> _rightEyePivot;
    // The upper arms are the ones that reach, take the arm locks and follow the arm visibility
    // flags.
    engine::Ref<AnimalLimpMovement> _leftArmUpper;
    engine::Ref<AnimalLimpMovement> _rightArmUpper;
    engine::Ref<AnimalLimpMovement> _leftArmLower;
    engine::Ref<AnimalLimpMovement> _rightArmLower;
    engine::Ref<AnimalLimpMovement> _leftLegUpper;
    engine::Ref<AnimalLimpMovement> _rightLegUpper;
    engine::Ref<AnimalLimpMovement> _leftLegLower;
    engine::Ref<AnimalLimpMovement> _rightLegLower;
    engine::Ref<AnimalLimpMovement> _head;
    engine::Ref<AnimalLimpMovement> _hip;
    // Extra limbs follow Initialize and the whole-body poses, but have no visibility flag and do
    // not reach.
    std::vector<engine::Ref<AnimalLimpMovement>> _otherLimps;
    std::vector<engine::Ref<AnimalLimpMovement>> _limps;
    bool _limpsBuilt = false;
    // Matches the default status of a limb, which is swinging. A first SetPose with Normal
    // therefore returns without touching the limbs.
    Avatar::AvatarPose _currentPose = Avatar::AvatarPose::Normal;
    // Cleared when a turn back to normal completes; a finished turn to sleep keeps its handle
    // until the next StopBodyTween.
    engine::TweenHandle _bodyTween;
};

} // namespace QV::Brel::Core
