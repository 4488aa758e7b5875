/*
 * Keeps one shared list of the enabled capturers and takes pictures through their cameras.
 * Enabling adds a component to the list and disabling takes it out; the static calls look
 * capturers up there and leave the work to CaptureOne, which wraps the camera capture in the two
 * events.
 */
#include "scene/screen/ScreenCapture.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "scene/screen/CameraCaptureExtentions.h"

namespace QV::Brel::Core::Rendering {

void ScreenCapture::CaptureEvent::Describe(engine::Type<CaptureEvent>& type) {
    type.Field("calls", &CaptureEvent::Calls);
}

void ScreenCapture::Describe(engine::Type<ScreenCapture>& type) {
    type.Base<engine::Component>()
        .Requires<engine::Camera>()
        .Field("_capturerName", &ScreenCapture::_capturerName)
        .Field("_cullingMask", &ScreenCapture::_cullingMask)
        .Field("_willCapture", &ScreenCapture::WillCapture)
        .Field("_didCapture", &ScreenCapture::DidCapture);
}

// Being local to the function, the list is built on first use, so it exists whenever the first
// capturer is enabled.
std::vector<engine::Ref<ScreenCapture>>& ScreenCapture::Captures() {
    static std::vector<engine::Ref<ScreenCapture>> captures;
    return captures;
}

void ScreenCapture::OnMade() {
    _camera = GetComponent<engine::Camera>();
}

void ScreenCapture::OnEnable() {
    Captures().emplace_back(this);
}

void ScreenCapture::OnDisable() {
    auto& captures = Captures();
    auto found = std::find(captures.begin(), captures.end(), engine::Ref<ScreenCapture>(this));
    if (found != captures.end()) captures.erase(found);
}

std::shared_ptr<engine::Texture> ScreenCapture::Capture(const std::string& name) {
    // The loop returns straight after the capture and never steps on, so an event that changes the
    // list cannot upset it; CaptureAll does go on, and needs its copy.
    for (const auto& capture : Captures())
        if (ScreenCapture* capturer = capture.Get(); capturer && capturer->_capturerName == name)
            return capturer->CaptureOne();
    return nullptr;
}

std::vector<std::shared_ptr<engine::Texture>> ScreenCapture::CaptureAll() {
    std::vector<std::shared_ptr<engine::Texture>> textures;
    // A copy: the events may enable or disable capturers.
    std::vector<engine::Ref<ScreenCapture>> captures = Captures();
    // A capturer destroyed by an earlier one's event is skipped, but a failed capture still adds
    // its null, so the result can hold empty entries.
    for (const auto& capture : captures)
        if (ScreenCapture* capturer = capture.Get()) textures.push_back(capturer->CaptureOne());
    return textures;
}

// DidCapture is raised even when the capture gives null, so whatever WillCapture set up can be
// undone there. The factor of 1 keeps the viewport's full pixel size.
std::shared_ptr<engine::Texture> ScreenCapture::CaptureOne() {
    WillCapture.Invoke();
    std::shared_ptr<engine::Texture> texture = CameraCaptureExtentions::Capture(*_camera, _cullingMask, 1.0f);
    DidCapture.Invoke();
    return texture;
}

} // namespace QV::Brel::Core::Rendering

ENGINE_REGISTER(QV::Brel::Core::Rendering::ScreenCapture::CaptureEvent)
ENGINE_REGISTER(QV::Brel::Core::Rendering::ScreenCapture)
