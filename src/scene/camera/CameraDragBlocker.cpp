/*
 * A marker without data: CameraController's touch-down raycast looks for its ICameraBlocker
 * interface.
 */
#include "scene/camera/CameraDragBlocker.h"

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

void CameraDragBlocker::Describe(engine::Type<CameraDragBlocker>& type) {
    type.Base<engine::Component>();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::CameraDragBlocker)
