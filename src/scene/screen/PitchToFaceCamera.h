#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace QV::Brel::Core::Rendering {

/// Tilts an object about its x axis to face a camera that looks down or up at it, within limits.
class PitchToFaceCamera : public engine::Component {
public:
    static void Describe(engine::Type<PitchToFaceCamera>& type);

    // Degrees: lowest and highest tilt.
    engine::Vector2 PitchLimits = {-30.0f, 30.0f};
    engine::Ref<engine::Camera> TargetCamera;

private:
    void OnUpdate() override;
};

} // namespace QV::Brel::Core::Rendering
