/*
 * Places an object on its parent's plane so that it lines up with a chosen point of a camera's
 * view. The point becomes a world position on the near plane, and a ray from there along the
 * camera's forward axis is cut with the parent's plane.
 */
#include "scene/screen/BrelScreenAlign.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/host/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Projection.h"
#include "scene/camera/CameraViewport.h"

namespace QV::Brel::Core::Utility {

void BrelScreenAlign::Describe(engine::Type<BrelScreenAlign>& type) {
    type.Base<engine::Component>()
        .Field("_alignCamera", &BrelScreenAlign::_alignCamera)
        .Field("_alignPosition", &BrelScreenAlign::_alignPosition)
        .Method("Align", &BrelScreenAlign::Align);
}

void BrelScreenAlign::OnStart() {
    Align();
    // One alignment is enough in play; outside it the component stays enabled.
    if (engine::Application::IsPlaying()) SetEnabled(false);
}

void BrelScreenAlign::Align() {
    const engine::Camera* camera = _alignCamera.Get();
    if (!camera) return;
    engine::PixelRegion pixels =
        engine::ViewportPixels(camera->ViewportRect(), engine::Screen::Width(), engine::Screen::Height());
    // The position is a fraction of the viewport: 0.5 and 1 in 1920 by 1080 pixels give 960 and
    // 1080.
    engine::Vector3 screen = {_alignPosition.x * pixels.Width, _alignPosition.y * pixels.Height,
                              camera->NearClipPlane()};
    engine::Vector3 origin = CameraViewport::ScreenToWorldPoint(*camera, screen);
    engine::Vector3 direction = camera->GetTransform().Forward();
    // The plane of the parent's UI rectangle.
    const engine::Transform* parent = GetTransform().Parent();
    if (!parent) return;
    const engine::Transform& plane = *parent;
    engine::Vector3 normal = plane.Forward();
    float facing = engine::Vector3::Dot(direction, normal);
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::abs(facing) < 1e-6f) return;
    float distance = engine::Vector3::Dot(plane.Position() - origin, normal) / facing;
    // The plane lies behind the near plane, so the object keeps its place.
    if (distance < 0.0f) return;
    GetTransform().SetPosition(origin + direction * distance);
}

} // namespace QV::Brel::Core::Utility

ENGINE_REGISTER(QV::Brel::Core::Utility::BrelScreenAlign)
