#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "framework/helpers/TweenCache.h"
#include "scene/kernel/ObjectInitializer.h"

namespace engine {
class Camera;
}

namespace QVCommon {
class QVTouch;
}

namespace QV::Brel::Core {

class CameraFloorLevel;
class CameraMovementContainer;
class INavigable;

/// What the scene camera does each frame: follow and pan, stand still, or sit on its target (the intro slide).
enum class CameraControllerState : int { Idle = 0, Locked = 1, ForceFollow = 2 };

/// The camera of a location scene: one finger pans it, it glides after its target with a capped step, carries the
/// last drag step on when the finger lifts, stays inside the floor area, pans sideways while a dragged object nears
/// the screen's left or right side, and slides down into the scene after the start logo.
class CameraController : public ObjectInitializer {
public:
    static void Describe(engine::Type<CameraController>& type);

    static constexpr std::string_view ClassName = "CameraController";
    // Guide steps the intro hands over to.
    static constexpr int GuideWelcome = 1001;
    static constexpr int GuideWaterDoneAndLetsStartNextStep = 3002;
    static constexpr float IntroStartDelay = 1.2f;
    static constexpr float IntroSlideDelay = 0.5f;
    static constexpr float IntroSlideDuration = 2.0f;

    // The camera of the loaded scenes, or none.
    static engine::Ref<CameraController> SceneInstance();

    // The camera's movement in the step.
    engine::Event<engine::Vector3> OnCameraMoving;

    engine::Ref<engine::Camera> MainCamera;
    // World units a second, as a share of the remaining way.
    float CameraLerp = 9.0f;
    // World units in one frame, whatever the frame time.
    float CameraMaxSpeed = 12.0f;
    // The last drag step is carried on this many times when the finger lifts.
    float RollOutSpeed = 10.0f;
    bool AutoNavigate = true;
    bool IsSlidingDown = false;

    void Initialize() override;

    engine::Transform& CameraTransform() const { return GetTransform(); }
    engine::Transform& CameraTarget() const { return *_cameraTarget; }
    // Callers follow with SyncCameraTargetToCamera or UpdateCameraClamp, as after a zoom.
    void SetCameraTarget(engine::Transform& target) { _cameraTarget = &target; }
    CameraControllerState State() const { return _state; }

    void LockCamera(bool isLocked);
    float CameraOrthographicSize() const;
    // Leaves the clamp range: callers follow with UpdateCameraClamp or SyncCameraTargetToCamera.
    void SetCameraOrthographicSize(float size);
    void UpdateCameraClamp();
    // Screen pixels along the bottom that UI covers (the home's edit panel): the camera may go that much lower than
    // the floor area allows, and with a cover it goes all the way, so that the floor's front edge shows above the
    // cover; 0 takes the cover away and the camera glides back into the floor area.
    void SetCoveredBottom(float pixels);
    float CoveredBottom() const { return _coveredBottom; }
    void SyncCameraTargetToCamera();
    // Only x is taken; the camera stands at the floor level's height.
    void SetCameraPosition(engine::Vector2 position);
    engine::Vector2 WorldToClosestFloorNormalizedPosition(engine::Vector2 worldPosition) const;

    static void AddDynamicTarget(INavigable& target);
    static void RemoveDynamicTarget(const INavigable& target);
    static bool HasAnyDynamicTarget();

    // Runs once in the scene root's scene-initialised step.
    void OnSceneInitializedHandler();

private:
    void OnMade() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    bool ShouldPlayCamMovingDownAnim() const;
    engine::Vector3 TouchWorldPosition(engine::Vector2 screenPosition) const;
    bool IsOnCameraBlocker(engine::Vector2 screenPosition) const;
    void OnTouchDown(QVCommon::QVTouch& touch);
    void OnTouching(QVCommon::QVTouch& touch);
    void OnTouchUp(QVCommon::QVTouch& touch);
    void MoveCameraTarget();

    void CalculateCameraTargetPositionMinMax();
    void ClampCameraTargetPosition();
    void AlignCameraTargetImmediately();
    void AlignCameraImmediately();
    void MoveCamera();
    void MoveCameraImmediately();
    void UpdateDynamicTargets();
    void MoveCameraFromTopToBottom();
    void ShowMainButtonsAndCheckDailyReward();

    engine::Ref<CameraFloorLevel> _currentFloorLevel;
    engine::Ref<CameraMovementContainer> _movementContainer;
    JX::Common::TweenCache _tweenCache;
    // May be empty: a second camera that draws world objects over the UI.
    engine::Ref<engine::Camera> _overUICamera;
    engine::Ref<engine::Transform> _cameraTarget;

    engine::Vector2 _lastTouchPosition;
    engine::Vector2 _currentTouchPosition;
    engine::Vector3 _lastTouchWorldPosition;
    engine::Vector3 _currentTouchWorldPosition;
    std::optional<int> _currentTouchId;
    engine::Vector3 _cameraTargetDeltaPosition;
    engine::Vector3 _cameraTargetPosition;
    engine::Vector2 _cameraTargetPositionMin;
    engine::Vector2 _cameraTargetPositionMax;
    engine::Vector3 _lastCameraPosition;
    engine::Vector3 _deltaCameraPosition;
    CameraControllerState _state = CameraControllerState::Idle;
    float _coveredBottom = 0.0f;
    bool _initialized = false;

    bool _isMovingFromUpToDown = false;
    engine::Ref<engine::Transform> _slidingDownStartPos;
    engine::Vector3 _defaultCameraPos;
};

} // namespace QV::Brel::Core
