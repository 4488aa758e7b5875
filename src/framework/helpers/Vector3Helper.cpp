/*
 * Reduces angles between 3D vectors to a signed angle in degrees: the three axis planes drop one
 * component and use GetCWAngleInPlane, while GetAngleInPlane works on the full vectors.
 */
#include "framework/helpers/Vector3Helper.h"

#include "framework/helpers/Vector3Extension.h"

#include <algorithm>
#include <cmath>

namespace QVCommon {

float Vector3Helper::GetAngleInXYPlane(engine::Vector3 from, engine::Vector3 to) {
    return Vector3Extension::GetCWAngleInPlane({from.x, from.y}, {to.x, to.y});
}

float Vector3Helper::GetAngleInYZPlane(engine::Vector3 from, engine::Vector3 to) {
    return Vector3Extension::GetCWAngleInPlane({from.y, from.z}, {to.y, to.z});
}

float Vector3Helper::GetAngleInXZPlane(engine::Vector3 from, engine::Vector3 to) {
    // z comes first here, so a turn from +z to +x gives -90.
    return Vector3Extension::GetCWAngleInPlane({from.z, from.x}, {to.z, to.x});
}

float Vector3Helper::GetAngleInPlane(engine::Vector3 from, engine::Vector3 to, engine::Vector3 normal) {
    const engine::Vector3 a = detail::NormalizedOrZero(from);
    const engine::Vector3 b = detail::NormalizedOrZero(to);
    // Unit vectors can give a dot product a rounding beyond +-1, which would make the arccosine undefined.
    float angle = std::acos(std::clamp(engine::Vector3::Dot(a, b), -1.0f, 1.0f));
    // The normal only chooses the sign; nothing is projected onto its plane. From +x to +y gives
    // 90 about (0, 0, 1) and -90 about (0, 0, -1).
    if (engine::Vector3::Dot(normal, engine::Vector3::Cross(a, b)) < 0.0f) angle = -angle;
    return angle * 57.29578f;
}

} // namespace QVCommon
