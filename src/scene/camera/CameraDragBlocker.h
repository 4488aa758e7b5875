#pragma once

#include "engine/core/Component.h"
#include "scene/camera/ICameraBlocker.h"

namespace QV::Brel::Core {

/// Placed beside a collider so that a touch there never pans the camera.
class CameraDragBlocker : public engine::Component, public ICameraBlocker {
public:
    static void Describe(engine::Type<CameraDragBlocker>& type);
};

} // namespace QV::Brel::Core
