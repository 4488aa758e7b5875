/*
 * Registers the component with the engine and describes one field, its raycast mode.
 */
#include "framework/input/raycast/QVRaycasterHUD.h"

namespace QVCommonExtensions {

void QVRaycasterHUD::Describe(engine::Type<QVRaycasterHUD>& type) {
    type.Field("_mode", &QVRaycasterHUD::_mode);
}

} // namespace QVCommonExtensions

ENGINE_REGISTER(QVCommonExtensions::QVRaycasterHUD)
