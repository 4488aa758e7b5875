/*
 * Converts a drag's target into the velocities that its modes apply to the dragged object. Linear
 * speed grows with the distance left, while angular speed comes from a rotation still to be made,
 * cut to a share and divided by the step. The two public turn overloads differ in how they build
 * that rotation and in which setting gives the share. Nothing is kept between calls: the transform
 * and settings are read afresh.
 */
#include "framework/drag/modes/QVDragMode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/drag/QVDrag.h"
#include "framework/helpers/Vector3Extension.h"

namespace QVCommon {

using engine::Quaternion;
using engine::Vector3;

namespace {

// The look rotation whose forward is `forward`: the identity for a zero vector, and a turn of the z axis onto it when
// it lies along the up axis, where a look rotation has no answer.
Quaternion LookRotation(Vector3 forward) {
    Vector3 unit = detail::NormalizedOrZero(forward);
    if (unit == Vector3::Zero()) return Quaternion::Identity();
    // For unit vectors the squared cross product is the squared sine of the angle between them, so
    // this catches directions within about 1e-6 radians of straight up or down.
    if (Vector3::Cross(Vector3::Up(), unit).SqrMagnitude() < 1e-12f)
        return Quaternion::FromToRotation(Vector3::Forward(), unit);
    return Quaternion::LookRotation(unit, Vector3::Up());
}

} // namespace

Vector3 QVDragMode::GetTargetVelocity(Vector3 targetPosition, float deltaTime) const {
    // Written as a negation so that NaN is turned away too; the division below needs a time above
    // 0.
    if (!(deltaTime > 0.0f)) return Vector3::Zero();
    const QVDragSettings& settings = drag.Settings();
    Vector3 remaining = targetPosition - drag.MyTransform().Position();
    Vector3 velocity = remaining * settings.moveSpeed * QVDragSettings::constSpeedMultiplier;
    // With 2 units left, a speed product of 5 and a step of 0.02 s, the velocity is 10 and the cap
    // 100, so the step covers 0.2 units. Above a product of 50 the cap takes over and the step
    // ends on the target.
    return Vector3Extension::CopyClampMagnitude(velocity, 0.0f, remaining.Magnitude() / deltaTime);
}

Vector3 QVDragMode::GetTargetAngularVelocity(Vector3 targetNormal, float deltaTime) const {
    // The inverse on the left leaves the turn still to make in the object's local axes: current
    // rotation times delta gives the goal.
    Quaternion delta = Quaternion::Inverse(drag.MyTransform().Rotation()) * LookRotation(-targetNormal);
    return AngularVelocityOf(delta, drag.Settings().rotationSpeed, deltaTime);
}

Vector3 QVDragMode::GetTargetAngularVelocity(Quaternion targetRotation, float deltaTime) const {
    Quaternion delta = Quaternion::Inverse(drag.MyTransform().Rotation()) * targetRotation;
    return AngularVelocityOf(delta, drag.Settings().moveSpeed, deltaTime);
}

Vector3 QVDragMode::AngularVelocityOf(Quaternion delta, float share, float deltaTime) const {
    if (!(deltaTime > 0.0f)) return Vector3::Zero();
    // Lerp from the identity keeps just a share of the turn. The share is per call and not scaled
    // by the time, so a longer step does not turn further.
    Quaternion partial = Quaternion::Lerp(Quaternion::Identity(), delta, std::clamp(share, 0.0f, 1.0f));
    Vector3 euler = partial.EulerAngles();
    Vector3 result;
    for (int i = 0; i < 3; ++i) {
        float a = euler[i];
        // Wraps the angle into one turn, then into -180 to 180, so that the object goes the short
        // way: 350 becomes -10, which over 0.02 s is about -8.73 radians per second.
        a = a - std::floor(a / 360.0f) * 360.0f;
        a = std::clamp(a, 0.0f, 360.0f);
        if (a > 180.0f) a -= 360.0f;
        result[i] = a * engine::Mathf::Deg2Rad / deltaTime;
    }
    return result;
}

} // namespace QVCommon
