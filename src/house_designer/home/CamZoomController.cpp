/*
 * Turns slider movement into camera zoom. The listener added in OnMade runs for each value change,
 * computes a size with SizeFor and hands it to the current scene's camera; OnDestroy takes the
 * listener off again.
 */
#include "house_designer/home/CamZoomController.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "scene/camera/CameraController.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Kivo::HouseDesigner {

void CamZoomController::Describe(engine::Type<CamZoomController>& type) {
    type.Base<engine::Component>()
        .Field("_slider", &CamZoomController::_slider)
        .Field("_zoomRange", &CamZoomController::_zoomRange);
}

float CamZoomController::SizeFor(engine::Vector2 zoomRange, float value) {
    // With the default range, 0.5 gives 3.6 + 0.5 * (2.4 - 3.6) = 3.0; a higher value gives a
    // smaller size and so a closer view.
    return zoomRange.x + std::clamp(value, 0.0f, 1.0f) * (zoomRange.y - zoomRange.x);
}

void CamZoomController::OnMade() {
    if (_slider) _slider->OnValueChanged.Add(this, &CamZoomController::OnSliderValueChanged);
}

void CamZoomController::OnDestroy() {
    if (_slider) _slider->OnValueChanged.Remove(this, &CamZoomController::OnSliderValueChanged);
}

void CamZoomController::OnSliderValueChanged(float value) {
    Core::LocalSceneManager* root = Core::LocalSceneManager::Instance();
    if (!root) return;
    engine::Ref<Core::CameraController> camera = root->GetCameraController();
    if (!camera) return;
    // The size is set first so that the clamp is updated for the new view.
    camera->SetCameraOrthographicSize(SizeFor(_zoomRange, value));
    camera->UpdateCameraClamp();
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::CamZoomController)
