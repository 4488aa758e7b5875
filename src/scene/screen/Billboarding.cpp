#include "scene/screen/Billboarding.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"

namespace QV::Brel::Core::Rendering {

void Billboarding::Describe(engine::Type<Billboarding>& type) {
    type.Base<engine::Component>().Field("TargetCamera", &Billboarding::TargetCamera);
}

void Billboarding::Face() {
    const engine::Camera* camera = TargetCamera.Get();
    if (!camera) return;
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.Position();
    engine::Vector3 target = camera->GetTransform().Position();
    target.y = position.y;
    engine::Vector3 forward = target - position;
    // Straight below or above the camera there is no way to face; turning anyway would flip it every frame.
    if (forward.SqrMagnitude() <= 0.0f) return;
    // The art faces away from its forward axis.
    transform.SetRotation(engine::Quaternion::LookRotation(forward.Normalized(), engine::Vector3::Up()) *
                          engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up()));
}

} // namespace QV::Brel::Core::Rendering

ENGINE_REGISTER(QV::Brel::Core::Rendering::Billboarding)
