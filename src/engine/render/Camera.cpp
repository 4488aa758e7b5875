/*
 * Keeps the enabled cameras in one shared list and converts between world points and target
 * pixels. Enabling and disabling a camera add it to that list and take it out, and ByDepth hands
 * out a sorted copy. Both conversions start from the viewport's pixel rectangle: the way out goes
 * through ViewProjection, the way back undoes viewport and size by hand and then applies the
 * camera's position and rotation.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/render/Projection.h"

namespace engine {

namespace {

// The list holds plain pointers, so a camera must leave it through OnDisable before it is
// destroyed.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("_orthographicSize", &Camera::_orthographicSize)
        .Field("_depth", &Camera::_depth)
        .Field("_cullingMask", &Camera::_cullingMask)
        .Field("_viewport", &Camera::_viewport)
        .Field("_backgroundColor", &Camera::_backgroundColor)
        .Field("_clear", &Camera::_clear)
        .Field("_near", &Camera::_near)
        .Field("_far", &Camera::_far);
}

void Camera::SetBackgroundColor(std::optional<Color> color) {
    _clear = color.has_value();
    if (color) _backgroundColor = *color;
}

Matrix4x4 Camera::ViewProjection(float aspect) const {
    // Scale is not part of a camera's view.
    const Transform& t = GetTransform();
    Matrix4x4 pose = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One());
    return OrthographicViewProjection(pose, _orthographicSize, aspect, _near, _far);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, int targetWidth, int targetHeight) const {
    PixelRegion vp = ViewportPixels(_viewport, targetWidth, targetHeight);
    float aspect = vp.Height > 0 ? static_cast<float>(vp.Width) / vp.Height : 1.0f;
    Vector3 clip = ViewProjection(aspect).MultiplyPoint(world);
    float distance = GetTransform().InverseTransformPoint(world).z;
    // Clip -1 to 1 is spread over the viewport: in one 800 pixels wide at x 0, clip x 0.5 lands on
    // pixel 600.
    return {vp.X + (clip.x + 1.0f) * 0.5f * vp.Width, vp.Y + (clip.y + 1.0f) * 0.5f * vp.Height, distance};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, int targetWidth, int targetHeight) const {
    PixelRegion vp = ViewportPixels(_viewport, targetWidth, targetHeight);
    float aspect = vp.Height > 0 ? static_cast<float>(vp.Width) / vp.Height : 1.0f;
    // An empty viewport would divide by zero, so its middle is taken instead.
    float x = vp.Width > 0 ? (screen.x - vp.X) / vp.Width * 2.0f - 1.0f : 0.0f;
    float y = vp.Height > 0 ? (screen.y - vp.Y) / vp.Height * 2.0f - 1.0f : 0.0f;
    // The point in the camera's own space, then placed by its pose.
    Vector3 local = {x * _orthographicSize * aspect, y * _orthographicSize, screen.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

std::vector<Camera*> Camera::ByDepth() {
    std::vector<Camera*> cameras = EnabledCameras();
    // A plain sort could shuffle cameras of equal depth. Sorting a copy leaves the order of
    // enabling intact.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->_depth < b->_depth; });
    return cameras;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& list = EnabledCameras();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

} // namespace engine

ENGINE_REGISTER(engine::Camera)
