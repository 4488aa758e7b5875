/*
 * Turns the layer chosen for the component into the draw depth of the camera beside it, once, when
 * the component is made; a layer changed afterwards does not reach the camera from here.
 */
#include "scene/screen/CameraDepth.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"

namespace QV::Brel::Core::Rendering {

void CameraDepth::Describe(engine::Type<CameraDepth>& type) {
    type.Base<engine::Component>().Requires<engine::Camera>().Field("_cameraDepthLayer",
                                                                    &CameraDepth::_cameraDepthLayer);
}

void CameraDepth::OnMade() {
    _camera = GetComponent<engine::Camera>();
    if (engine::Camera* camera = _camera.Get()) camera->SetDepth(static_cast<float>(_cameraDepthLayer));
}

} // namespace QV::Brel::Core::Rendering

ENGINE_REGISTER(QV::Brel::Core::Rendering::CameraDepth)
