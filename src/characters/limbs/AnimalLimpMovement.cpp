/*
 * Turns one bone about its z axis by choosing a target rotation and easing the bone toward it each
 * frame. Locks set the target once, swinging derives it from how far the reference body moved, and
 * the swim tween rewrites it continuously. A reach in progress overrides any of these. Initialize
 * must run first, since the frame update does nothing before it and targets take their x and y
 * angles from what it stores. Each change of status first kills the swim tween and restores the
 * bone's length.
 */
#include "characters/limbs/AnimalLimpMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"

namespace QV::Brel::Core {

using Avatar::AvatarPoseParameter;
using Avatar::AvatarSleepDirection;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {
// Keeps a blend share within a full turn to the target: a move of 3 units with a speed factor of 1
// counts as 1.
float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
} // namespace

void AnimalLimpMovement::MovementLimits::Describe(engine::Type<MovementLimits>& type) {
    type.Field("defaultAngle", &MovementLimits::defaultAngle)
        .Field("moveLeftLimit", &MovementLimits::moveLeftLimit)
        .Field("moveRightLimit", &MovementLimits::moveRightLimit)
        .Field("moveUpLimit", &MovementLimits::moveUpLimit)
        .Field("moveDownLimit", &MovementLimits::moveDownLimit)
        .Field("reachingLimit", &MovementLimits::reachingLimit);
}

// The status is among the fields, so a limb can start in another state than swinging; whether it
// is reaching is not.
void AnimalLimpMovement::Describe(engine::Type<AnimalLimpMovement>& type) {
    type.Field("referenceBody", &AnimalLimpMovement::referenceBody)
        .Field("dragLimits", &AnimalLimpMovement::dragLimits)
        .Field("moveSpeedFactor", &AnimalLimpMovement::moveSpeedFactor)
        .Field("lockedSitRotation", &AnimalLimpMovement::lockedSitRotation)
        .Field("sitLength", &AnimalLimpMovement::sitLength)
        .Field("_lockedSleepRotationLookup", &AnimalLimpMovement::_lockedSleepRotationLookup)
        .Field("moveSensitivity", &AnimalLimpMovement::moveSensitivity)
        .Field("swimRotation", &AnimalLimpMovement::swimRotation)
        .Field("startDelay", &AnimalLimpMovement::startDelay)
        .Field("_status", &AnimalLimpMovement::_status);
}

Quaternion AnimalLimpMovement::RotationFor(float angle) const {
    return Quaternion::Euler(_defaultRotation.x, _defaultRotation.y, angle);
}

// Resets the target to the rest angle, so a lock made earlier loses its angle and has to be made
// again.
void AnimalLimpMovement::Initialize() {
    _initialized = true;
    Vector3 euler = GetTransform().LocalEulerAngles();
    // Only x and y come from the bone as placed; its z gives way to the configured rest angle.
    _defaultRotation = {euler.x, euler.y, dragLimits.defaultAngle};
    _targetRotation = RotationFor(dragLimits.defaultAngle);
    // Starts from the body's present place, so that the first frame does not take its distance
    // from the default position for a move.
    if (referenceBody) {
        Vector3 at = referenceBody->Position();
        _lastPos = {at.x, at.y};
    }
}

// The order matters: Reach overwrites the target that Swing chose, and Ease then applies whichever
// came last.
void AnimalLimpMovement::UpdateTargetRotation() {
    // Returning before Ease leaves the bone's rotation to the animation; reaching has no effect in
    // that state either.
    if (!_initialized || _status == Status::ManagedByAnimation) return;
    if (_status == Status::SimulatingRagdoll) Swing();
    Reach();
    Ease();
}

void AnimalLimpMovement::Swing() {
    if (!referenceBody) return;
    Vector3 at = referenceBody->Position();
    Vector2 now{at.x, at.y};
    Vector2 d = now - _lastPos;
    float s = d.Magnitude();
    // The distance sets how far the target goes toward the full swing. With a move of 0.25 and a
    // factor of 2 the target lies halfway there, and Ease turns the bone a fifth of that, a tenth
    // of the whole way.
    if (s > moveSensitivity)
        _targetRotation =
            Quaternion::Slerp(GetTransform().LocalRotation(), SwingRotation(d), Clamp01(s * moveSpeedFactor));
    else
        _targetRotation = RotationFor(dragLimits.defaultAngle);
    // Stored even after a move too small to swing, so slow drift does not add up: at a sensitivity
    // of 0.1, repeated steps of 0.05 leave the limb at rest.
    _lastPos = now;
}

// The stronger axis of the movement picks the limit, and its share of the direction scales it. A
// move of (3, -4) has the direction (0.6, -0.8), so a down limit of 30 gives an offset of 24. The
// limits are added as they are, so each carries its own sign for the way it turns.
Quaternion AnimalLimpMovement::SwingRotation(Vector2 d) const {
    float length = d.Magnitude();
    Vector2 u = length > 0.00001f ? d * (1.0f / length) : Vector2{0.0f, 0.0f};
    float offset;
    // A tie goes to the vertical limits, and a zero move gives an offset of 0 there.
    if (std::abs(u.x) > std::abs(u.y))
        offset = u.x < 0.0f ? dragLimits.moveLeftLimit * -u.x : dragLimits.moveRightLimit * u.x;
    else
        offset = u.y < 0.0f ? dragLimits.moveDownLimit * -u.y : dragLimits.moveUpLimit * u.y;
    return RotationFor(dragLimits.defaultAngle + offset);
}

void AnimalLimpMovement::Reach() {
    if (_reachingStatus != ReachingStatus::Reaching) return;
    Vector3 local = GetTransform().InverseTransformPoint(_reachingPosition);
    Vector2 p{local.x, local.y};
    float length = p.Magnitude();
    // A point on the bone's own pivot has no direction, so the target chosen before stands.
    if (length <= 0.00001f) return;
    Vector2 u = p * (1.0f / length);
    // The turn from straight up to the point, counter-clockwise positive.
    float a = std::atan2(-u.x, u.y) * 180.0f / 3.14159265f;
    // The limit must not be negative, or the bounds given to clamp would be reversed. A local
    // point at (1, 1) gives -45, which a limit of 30 cuts to -30; with a rest angle of 10 the
    // target is -20.
    a = std::clamp(a, -dragLimits.reachingLimit, dragLimits.reachingLimit);
    _targetRotation = RotationFor(dragLimits.defaultAngle + a);
}

void AnimalLimpMovement::Ease() {
    engine::Transform& bone = GetTransform();
    // A fixed share per call, not scaled by frame time: a gap of 90 degrees shrinks to 72, then to
    // 57.6.
    bone.SetLocalRotation(Quaternion::Slerp(bone.LocalRotation(), _targetRotation, Sensitivity));
}

// The swim tween loops without end and writes the target, so it would override any new pose left
// to run beside it.
void AnimalLimpMovement::KillSwim() {
    _moveTweener.Kill();
    _moveTweener = {};
}

// Scales from the stored rest length, so repeated calls do not compound: at a rest scale of 2, a
// share of 0.5 gives 1, and a share of 1 gives 2 again.
void AnimalLimpMovement::SetLength(float share) {
    // Only this changes the bone's scale, so the first one found is its rest length.
    if (!_restScaleY) _restScaleY = GetTransform().LocalScale().y;
    Vector3 scale = GetTransform().LocalScale();
    scale.y = *_restScaleY * share;
    GetTransform().SetLocalScale(scale);
}

void AnimalLimpMovement::LockToSit() {
    LockToAngle(lockedSitRotation, false);
    // Has to follow LockToAngle, which sets the length back to full.
    SetLength(sitLength);
}

void AnimalLimpMovement::LockToAngle(float targetAngle, bool immediate) {
    KillSwim();
    SetLength(1.0f);
    _status = Status::Locked;
    _targetRotation = RotationFor(targetAngle);
    // Without this the bone eases to the angle over the next frames.
    if (immediate) GetTransform().SetLocalRotation(_targetRotation);
}

void AnimalLimpMovement::LockToAngle(const Avatar::AvatarPoseParameters& parameters) {
    // Without an angle the arm eases to rest, and the Immediate parameter is not looked at.
    if (std::optional<float> angle = parameters.TryGet<float>(AvatarPoseParameter::ArmLockingAngle)) {
        bool immediate = parameters.TryGet<bool>(AvatarPoseParameter::Immediate).value_or(false);
        LockToAngle(*angle, immediate);
        return;
    }
    LockToAngle(dragLimits.defaultAngle, false);
}

void AnimalLimpMovement::LockToSleep(const Avatar::AvatarPoseParameters& parameters) {
    // A missing direction and one with no angle in the lookup both end at the rest angle.
    if (std::optional<int> direction = parameters.TryGet<int>(AvatarPoseParameter::SleepDirection))
        if (const float* angle = _lockedSleepRotationLookup.Find(static_cast<AvatarSleepDirection>(*direction))) {
            LockToAngle(*angle, false);
            return;
        }
    LockToAngle(dragLimits.defaultAngle, false);
}

void AnimalLimpMovement::LockToSwim() {
    KillSwim();
    SetLength(1.0f);
    // Locked keeps Swing from overwriting the target that the tween writes.
    _status = Status::Locked;
    _targetRotation = RotationFor(dragLimits.defaultAngle);
    // The stroke starts at rest, and the bone heads there during the start delay. The far end is
    // swimRotation itself, an angle and not an offset from rest.
    _swimAngle = dragLimits.defaultAngle;
    // The stroke paddles the target between rest and the swim angle for as long as the pose lasts.
    _moveTweener = engine::Tween::To<float>([this] { return _swimAngle; },
                                            [this](float angle) {
                                                _swimAngle = angle;
                                                _targetRotation = RotationFor(angle);
                                            },
                                            swimRotation, 1.0f)
                       .SetEase(engine::Ease::Linear)
                       .SetDelay(startDelay)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetTarget(*this);
}

void AnimalLimpMovement::StartAnimating() {
    KillSwim();
    SetLength(1.0f);
    _status = Status::ManagedByAnimation;
}

// Sets no target, since Swing picks one on the next frame. Without a reference body Swing returns
// early and the limb stays at its former target.
void AnimalLimpMovement::StartSimulatingRagdoll() {
    KillSwim();
    SetLength(1.0f);
    _status = Status::SimulatingRagdoll;
}

void AnimalLimpMovement::ReachItem(Vector3 worldPoint) {
    _reachingStatus = ReachingStatus::Reaching;
    // Kept in world space and converted each frame, so the limb stays aimed at the point while the
    // character moves.
    _reachingPosition = worldPoint;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::AnimalLimpMovement)
ENGINE_REGISTER(QV::Brel::Core::AnimalLimpMovement::MovementLimits)
