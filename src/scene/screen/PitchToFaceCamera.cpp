/*
 * On each update, turns the target camera's forward direction into one clamped pitch and writes it
 * as the object's whole local rotation, so a yaw or roll set elsewhere is overwritten.
 */
#include "scene/screen/PitchToFaceCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"

namespace QV::Brel::Core::Rendering {

namespace {
constexpr float RadiansToDegrees = 57.29578f;
}

void PitchToFaceCamera::Describe(engine::Type<PitchToFaceCamera>& type) {
    type.Base<engine::Component>()
        .Field("PitchLimits", &PitchToFaceCamera::PitchLimits)
        .Field("TargetCamera", &PitchToFaceCamera::TargetCamera);
}

void PitchToFaceCamera::OnUpdate() {
    const engine::Camera* camera = TargetCamera.Get();
    if (!camera) return;
    engine::Vector3 d = camera->GetTransform().Forward();
    // The rotation set below is local, so the direction has to be in the parent's space first.
    if (const engine::Transform* parent = GetTransform().Parent()) d = parent->InverseTransformDirection(d);
    // The angle from the horizontal, with x left out: (0, -0.5, 0.866) gives 90 - 60 = 30, which
    // the sign of y makes -30 and the last line applies as +30 about x.
    float angle = 90.0f - std::atan2(std::abs(d.z), std::abs(d.y)) * RadiansToDegrees;
    if (d.y < 0.0f) angle = -angle;
    angle = std::clamp(angle, PitchLimits.x, PitchLimits.y);
    GetTransform().SetLocalRotation(engine::Quaternion::Euler(-angle, 0.0f, 0.0f));
}

} // namespace QV::Brel::Core::Rendering

ENGINE_REGISTER(QV::Brel::Core::Rendering::PitchToFaceCamera)
