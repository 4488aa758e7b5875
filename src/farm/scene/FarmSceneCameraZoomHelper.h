#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class Transform;
}

namespace QV::Brel::Core {
class CameraController;
}

namespace MyGame::Farm {

/// Moves the farm camera in onto a plot and back out to the farm's resting view.
class FarmSceneCameraZoomHelper {
public:
    static constexpr float DefaultCameraOrthographicSize = 12.3f;
    static constexpr float ZoomInCameraOrthographicSize = 9.0f;
    static constexpr float ZoomInDuration = 0.3f;
    static constexpr float ZoomOutDuration = 0.25f;
    static inline const engine::Vector3 DefaultCameraTargetPosition{0.0f, 12.56f, 0.0f};
    static inline const engine::Vector3 Offset{0.0f, 2.33f, 0.0f};

    static JX::Common::TweenCache& TweenCache();
    // The scene root's camera, or none.
    static QV::Brel::Core::CameraController* CameraController();

    // Completes a running zoom first, locks the camera and glides in; `onComplete` runs when the zoom ends.
    static void ZoomInTo(const engine::Transform& target, std::function<void()> onComplete);
    // Glides back to the resting view, then hands the camera back to the player.
    static void ZoomOutToDefault();
    static void TryKillZoomTween();
};

} // namespace MyGame::Farm
