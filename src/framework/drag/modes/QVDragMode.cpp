#include "framework/drag/modes/QVDragMode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/drag/QVDrag.h"

namespace QVCommon {

using engine::Quaternion;
using engine::Vector3;

namespace detail {

Vector3 NormalizedOrZero(Vector3 v) {
    float length = v.Magnitude();
    return length > 1e-5f ? v / length : Vector3::Zero();
}

Quaternion LookRotation(Vector3 forward) {
    Vector3 unit = NormalizedOrZero(forward);
    if (unit == Vector3::Zero()) return Quaternion::Identity();
    if (Vector3::Cross(Vector3::Up(), unit).SqrMagnitude() < 1e-12f)
        return Quaternion::FromToRotation(Vector3::Forward(), unit);
    return Quaternion::LookRotation(unit, Vector3::Up());
}

float AngleInPlane(Vector3 from, Vector3 to, Vector3 normal) {
    Vector3 a = NormalizedOrZero(from);
    Vector3 b = NormalizedOrZero(to);
    // Unit vectors can give a dot product that rounds beyond ±1, where the arccosine is undefined.
    float angle = std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    return Vector3::Dot(normal, Vector3::Cross(a, b)) < 0.0f ? -angle : angle;
}

Vector3 ClampMagnitude(Vector3 v, float max) {
    float length = v.Magnitude();
    return length > max && length > 0.0f ? v * (max / length) : v;
}

} // namespace detail

Vector3 QVDragMode::GetTargetVelocity(Vector3 targetPosition, float deltaTime) const {
    if (!(deltaTime > 0.0f)) return Vector3::Zero();
    const QVDragSettings& settings = drag.Settings();
    Vector3 remaining = targetPosition - drag.MyTransform().Position();
    Vector3 velocity = remaining * settings.moveSpeed * QVDragSettings::constSpeedMultiplier;
    float limit = remaining.Magnitude() / deltaTime;
    float length = std::clamp(velocity.Magnitude(), 0.0f, limit);
    return detail::NormalizedOrZero(velocity) * length;
}

Vector3 QVDragMode::GetTargetAngularVelocity(Vector3 targetNormal, float deltaTime) const {
    Quaternion delta = Quaternion::Inverse(drag.MyTransform().Rotation()) * detail::LookRotation(-targetNormal);
    return AngularVelocityOf(delta, drag.Settings().rotationSpeed, deltaTime);
}

Vector3 QVDragMode::GetTargetAngularVelocity(Quaternion targetRotation, float deltaTime) const {
    Quaternion delta = Quaternion::Inverse(drag.MyTransform().Rotation()) * targetRotation;
    return AngularVelocityOf(delta, drag.Settings().moveSpeed, deltaTime);
}

Vector3 QVDragMode::AngularVelocityOf(Quaternion delta, float share, float deltaTime) const {
    if (!(deltaTime > 0.0f)) return Vector3::Zero();
    Quaternion partial = Quaternion::Lerp(Quaternion::Identity(), delta, std::clamp(share, 0.0f, 1.0f));
    Vector3 euler = partial.EulerAngles();
    Vector3 result;
    for (int i = 0; i < 3; ++i) {
        float a = euler[i];
        a = a - std::floor(a / 360.0f) * 360.0f;
        a = std::clamp(a, 0.0f, 360.0f);
        if (a > 180.0f) a -= 360.0f;
        result[i] = a * engine::Mathf::Deg2Rad / deltaTime;
    }
    return result;
}

} // namespace QVCommon
