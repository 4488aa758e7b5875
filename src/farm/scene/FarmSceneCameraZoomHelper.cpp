/*
 * Moves the camera's position and orthographic size together, in one tween sequence per zoom. Both
 * directions first finish whatever zoom the shared cache holds, so two sequences never pull at the
 * camera at once. Zooming in locks the camera, and the lock stays on until a zoom out completes.
 */
#include "farm/scene/FarmSceneCameraZoomHelper.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "scene/camera/CameraController.h"
#include "scene/root/LocalSceneManager.h"

namespace MyGame::Farm {

using QV::Brel::Core::LocalSceneManager;

JX::Common::TweenCache& FarmSceneCameraZoomHelper::TweenCache() {
    static JX::Common::TweenCache cache;
    return cache;
}

QV::Brel::Core::CameraController* FarmSceneCameraZoomHelper::CameraController() {
    // Looked up afresh on each call, so no pointer to a camera outlives its scene here.
    LocalSceneManager* root = LocalSceneManager::Instance();
    return root ? root->GetCameraController().Get() : nullptr;
}

namespace {

// The camera's size as one tweenable value, read when the tween starts.
engine::TweenHandle SizeTween(QV::Brel::Core::CameraController& camera, float end, float duration) {
    // The tween may outlive the camera, so both lambdas go through this reference and do nothing
    // harmful once it is empty.
    engine::Ref<QV::Brel::Core::CameraController> ref(&camera);
    return engine::Tween::To<float>([ref] { return ref ? ref->CameraOrthographicSize() : 0.0f; },
                                    [ref](float size) {
                                        if (ref) ref->SetCameraOrthographicSize(size);
                                    },
                                    end, duration);
}

} // namespace

void FarmSceneCameraZoomHelper::ZoomInTo(const engine::Transform& target, std::function<void()> onComplete) {
    TryKillZoomTween();
    QV::Brel::Core::CameraController* camera = CameraController();
    if (!camera) {
        // With no camera to move, the callback still runs, at once, so the caller's next step is
        // not lost.
        if (onComplete) onComplete();
        return;
    }
    // Has to follow TryKillZoomTween: completing a zoom out unlocks the camera, which would undo a
    // lock taken earlier.
    camera->LockCamera(true);
    engine::Transform& cameraTransform = camera->CameraTransform();
    engine::Vector3 to = target.Position();
    // Keeps the camera's own depth. A plot at (3, 5, 0) with the camera at z = -10 gives (3, 7.33,
    // -10) once Offset is added.
    to.z = cameraTransform.Position().z;
    to = to + Offset;
    engine::Sequence zoom = engine::Tween::NewSequence();
    zoom.Append(engine::Tween::Move(cameraTransform, to, ZoomInDuration).SetEase(engine::Ease::Linear));
    // Join runs the resize alongside the move, over the same duration.
    zoom.Join(SizeTween(*camera, ZoomInCameraOrthographicSize, ZoomInDuration).SetEase(engine::Ease::Linear));
    zoom.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    TweenCache().Add(zoom);
}

void FarmSceneCameraZoomHelper::ZoomOutToDefault() {
    TryKillZoomTween();
    QV::Brel::Core::CameraController* camera = CameraController();
    if (!camera) return;
    engine::Ref<QV::Brel::Core::CameraController> ref(camera);
    engine::Sequence zoom = engine::Tween::NewSequence();
    zoom.Append(engine::Tween::Move(camera->CameraTransform(), DefaultCameraTargetPosition, ZoomOutDuration)
                    .SetEase(engine::Ease::Linear));
    zoom.Join(SizeTween(*camera, DefaultCameraOrthographicSize, ZoomOutDuration).SetEase(engine::Ease::Linear));
    zoom.OnComplete([ref] {
        if (!ref) return;
        ref->SetCameraOrthographicSize(DefaultCameraOrthographicSize);
        // The target is brought to the camera before the lock comes off, so the player takes over
        // from the resting view.
        ref->SyncCameraTargetToCamera();
        ref->LockCamera(false);
    });
    TweenCache().Add(zoom);
}

void FarmSceneCameraZoomHelper::TryKillZoomTween() {
    // True completes the tweens rather than dropping them, so their completion callbacks run
    // inside this call.
    TweenCache().KillAll(true);
}

} // namespace MyGame::Farm
