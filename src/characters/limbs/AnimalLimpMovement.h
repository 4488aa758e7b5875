#pragma once

#include <optional>

#include "characters/look/AvatarPoseParameters.h"
#include "characters/look/EnumMap.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "items/avatar/AvatarPose.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

/// One loose limb bone: it trails behind its body like a rag doll's when the body moves, locks at an angle in poses,
/// paddles while swimming and turns toward what the character reaches for.
class AnimalLimpMovement : public engine::Component, public IInitializeable {
public:
    static void Describe(engine::Type<AnimalLimpMovement>& type);

    /// Angles in degrees about the bone's z axis: the rest angle, how far each way of movement swings it from there,
    /// and how far it may turn to reach.
    struct MovementLimits {
        static void Describe(engine::Type<MovementLimits>& type);
        float defaultAngle = 0.0f;
        float moveLeftLimit = 0.0f;
        float moveRightLimit = 0.0f;
        float moveUpLimit = 0.0f;
        float moveDownLimit = 0.0f;
        float reachingLimit = 0.0f;
    };
    enum class Status { Locked = 0, SimulatingRagdoll = 1, ManagedByAnimation = 2 };
    enum class ReachingStatus { Reaching = 0, NotReaching = 1 };

    // The share of the way left that the bone turns each frame.
    static constexpr float Sensitivity = 0.2f;

    void Initialize() override;
    void LockToAngle(float targetAngle, bool immediate);
    void LockToAngle(const Avatar::AvatarPoseParameters& parameters);
    void LockToNormal() { LockToAngle(dragLimits.defaultAngle, false); }
    void LockToSit();
    void LockToStand() { LockToAngle(dragLimits.moveUpLimit, false); }
    void LockToSwim();
    void LockToSwimRing() { LockToAngle(swimRotation, false); }
    void LockToSleep(const Avatar::AvatarPoseParameters& parameters);
    void StartAnimating();
    void StartSimulatingRagdoll();
    void ReachItem(engine::Vector3 worldPoint);
    void StopReaching() { _reachingStatus = ReachingStatus::NotReaching; }
    void SetMoveSensitivity(float sensitivity) { moveSensitivity = sensitivity; }
    // One frame of the bone's movement.
    void UpdateTargetRotation();

    Status CurrentStatus() const { return _status; }
    ReachingStatus CurrentReachingStatus() const { return _reachingStatus; }
    engine::Quaternion TargetRotation() const { return _targetRotation; }
    // The rotation with the rest x and y and the given z.
    engine::Quaternion RotationFor(float angle) const;

    engine::Ref<engine::Transform> referenceBody;
    MovementLimits dragLimits;
    float moveSpeedFactor = 1.0f;
    float lockedSitRotation = 0.0f;
    // The share of the bone's length drawn while sitting: a leg that points at the viewer from a seat looks shorter.
    float sitLength = 1.0f;
    float moveSensitivity = 0.1f;
    float swimRotation = 1.0f;
    float startDelay = 0.0f;

private:
    void OnLateUpdate() override { UpdateTargetRotation(); }
    void OnDestroy() override { KillSwim(); }
    void Swing();
    void Reach();
    void Ease();
    void KillSwim();
    // Draws the bone at the given share of its rest length.
    void SetLength(float share);
    engine::Quaternion SwingRotation(engine::Vector2 d) const;

    Avatar::EnumMap<Avatar::AvatarSleepDirection, float> _lockedSleepRotationLookup;
    Status _status = Status::SimulatingRagdoll;
    ReachingStatus _reachingStatus = ReachingStatus::NotReaching;
    engine::Vector3 _reachingPosition;
    engine::Vector2 _lastPos;
    engine::Quaternion _targetRotation;
    engine::TweenHandle _moveTweener;
    float _swimAngle = 0.0f;
    engine::Vector3 _defaultRotation;
    std::optional<float> _restScaleY;
    bool _initialized = false;
};

constexpr auto Describe(AnimalLimpMovement::Status) {
    using S = AnimalLimpMovement::Status;
    return std::array{engine::EnumName<S>{S::Locked, "Locked"},
                      engine::EnumName<S>{S::SimulatingRagdoll, "SimulatingRagdoll"},
                      engine::EnumName<S>{S::ManagedByAnimation, "ManagedByAnimation"}};
}

} // namespace QV::Brel::Core
