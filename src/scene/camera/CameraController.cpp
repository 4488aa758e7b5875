/*
 * Moves the scene camera by way of a separate target transform: drags, automatic panning and the
 * intro slide move the target, and the late update brings the camera after it. The target is held
 * in a stored range worked out from the floor collider, the view size and any covered strip at the
 * bottom, so a change to one of these needs a recalculation. The state decides how the frame runs:
 * Idle pans and glides, Locked skips the movement, ForceFollow ignores touches and sits on the
 * target while the intro's tween moves it. Touches and late updates take effect once Initialize
 * has run in play mode.
 */
#include "scene/camera/CameraController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/RoutineExtensions.h"
#include "framework/input/QVInput.h"
#include "framework/input/raycast/QVRaycastCamera.h"
#include "framework/kernel/SortedAction.h"
#include "scene/camera/CameraFloorLevel.h"
#include "scene/camera/CameraLinks.h"
#include "scene/camera/CameraMovementContainer.h"
#include "scene/camera/CameraNavigation.h"
#include "scene/camera/CameraViewport.h"
#include "scene/camera/ICameraBlocker.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/SortedRaycaster.h"

namespace QV::Brel::Core {

namespace {
using engine::Vector2;
using engine::Vector3;
using QVCommon::QVInput;
using QVCommon::QVTouch;

// A dragged object further than this from the screen's middle, in viewport units, pans the camera after it.
constexpr float AutoNavigateBand = 0.3f;

// Active by its own flag and its parents': while the scene is being made, later entities are not yet marked active.
bool IsActive(const engine::Entity& entity) {
    for (const engine::Entity* e = &entity; e; e = e->Parent())
        if (!e->ActiveSelf()) return false;
    return true;
}

// Tests min first, so a range that rounding has turned slightly inside out still gives a definite
// result (min); std::clamp has no defined result when min is above max.
float ClampAxis(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
} // namespace

// The string is the name a field is known by, and it may differ from the member: CameraTarget
// fills _cameraTarget. MainCamera, _currentFloorLevel and _movementContainer are used without a
// check during Initialize, so they have to be filled by then; the over-UI camera, the target and
// the slide's start may stay empty.
void CameraController::Describe(engine::Type<CameraController>& type) {
    type.Base<ObjectInitializer>()
        .Field("_currentFloorLevel", &CameraController::_currentFloorLevel)
        .Field("_movementContainer", &CameraController::_movementContainer)
        .Field("MainCamera", &CameraController::MainCamera)
        .Field("_overUICamera", &CameraController::_overUICamera)
        .Field("CameraTarget", &CameraController::_cameraTarget)
        .Field("CameraLerp", &CameraController::CameraLerp)
        .Field("CameraMaxSpeed", &CameraController::CameraMaxSpeed)
        .Field("RollOutSpeed", &CameraController::RollOutSpeed)
        .Field("AutoNavigate", &CameraController::AutoNavigate)
        .Field("_isMovingFromUpToDown", &CameraController::_isMovingFromUpToDown)
        .Field("_slidingDownStartPos", &CameraController::_slidingDownStartPos);
}

engine::Ref<CameraController> CameraController::SceneInstance() {
    // Asked several times a frame while something is dragged; the search walks every entity of the scene. What it
    // found stays first while no component comes or goes and the scenes' roots stand as they were.
    static engine::Ref<CameraController> found;
    // Empty until the first search, so that the first call searches whatever the two counters
    // hold. A search that found nothing is remembered in the same way.
    static std::optional<std::pair<uint64_t, uint64_t>> foundAt;
    const std::pair<uint64_t, uint64_t> now{engine::HierarchyChanges::Structure, engine::HierarchyChanges::Roots};
    if (foundAt != now) {
        found = engine::SceneManager::FindFirst<CameraController>(true);
        foundAt = now;
    }
    return found;
}

void CameraController::OnMade() {
    LayerMaskConstants& layers = LayerMaskConstants::Instance();
    if (engine::Camera* camera = MainCamera.Get()) {
        // The layers are named as those not clickable, so the mask is inverted to leave the
        // raycast all the others.
        if (auto raycast = camera->GetComponent<QVCommon::QVRaycastCamera>())
            raycast->mask = ~static_cast<uint32_t>(layers.NotClickableMask);
        engine::Camera* overUI = _overUICamera.Get();
        // Which mask the main camera gets depends on whether the second camera really draws: with
        // it, the over-UI world layer is left to that camera; without it, the main camera has to
        // draw the layer itself or its objects would not show.
        if (overUI && IsActive(overUI->GetEntity())) {
            camera->SetCullingMask(static_cast<uint32_t>(layers.MainCameraCullingMaskWithoutOverUIWorldLayer));
            overUI->SetCullingMask(static_cast<uint32_t>(layers.OverUIWorldCullingMask));
        } else {
            camera->SetCullingMask(static_cast<uint32_t>(layers.MainCameraCullingMaskWithOverUIWorldLayer));
        }
    }
    // Initialize pulls this into the floor range, so the slide ends at the start position clamped, not at the
    // camera's place in the scene file.
    if (ShouldPlayCamMovingDownAnim() && _slidingDownStartPos)
        CameraTransform().SetPosition(_slidingDownStartPos->Position());
}

// Needs both the scene's own setting and the start-up flag. The flag is cleared at the end of
// OnSceneInitializedHandler, so the answer can change from yes to no after that.
bool CameraController::ShouldPlayCamMovingDownAnim() const {
    const CameraLinks& links = CameraLinks::Current();
    return _isMovingFromUpToDown && links.ShouldPlayCamMovingDownAnim && links.ShouldPlayCamMovingDownAnim();
}

void CameraController::Initialize() {
    ObjectInitializer::Initialize();
    if (!_cameraTarget) {
        engine::Entity& target = engine::Entity::Create("CameraTarget");
        _cameraTarget = &target.GetTransform();
    }
    // The target starts from the camera's place and is clamped; the next call then puts the camera
    // on the clamped target. In the other order the camera would be set to wherever the target
    // stood before.
    SyncCameraTargetToCamera();
    AlignCameraImmediately();
    _movementContainer->Initialize();
    // A repeated call realigns the camera but goes no further, so the touch handlers are added
    // once. Outside play mode _initialized stays false, which also keeps OnLateUpdate idle.
    if (_initialized || !engine::Application::IsPlaying()) return;
    const CameraLinks& links = CameraLinks::Current();
    if (links.SceneInitializedList)
        if (JX::FromBrel::Utils::SortedAction* list = links.SceneInitializedList())
            list->Add(this, &CameraController::OnSceneInitializedHandler);
    QVInput& input = QVInput::Instance();
    input.OnTouchDown.Add(this, &CameraController::OnTouchDown);
    input.OnTouching.Add(this, &CameraController::OnTouching);
    input.OnTouchUp.Add(this, &CameraController::OnTouchUp);
    _initialized = true;
}

void CameraController::OnDestroy() {
    // Handlers are removed only if Initialize added them and the input object is still there.
    if (QVInput* input = QVInput::Existing(); input && _initialized) {
        input->OnTouchDown.Remove(this, &CameraController::OnTouchDown);
        input->OnTouching.Remove(this, &CameraController::OnTouching);
        input->OnTouchUp.Remove(this, &CameraController::OnTouchUp);
    }
    // The slide's completion callback captures this, so the tween must not outlive the controller.
    _tweenCache.KillAll(false);
}

// Overwrites whatever state was set: unlocking leads to Idle even from ForceFollow, and the end of
// the intro slide sets Idle even after a lock.
void CameraController::LockCamera(bool isLocked) {
    _state = isLocked ? CameraControllerState::Locked : CameraControllerState::Idle;
}

float CameraController::CameraOrthographicSize() const {
    return MainCamera->OrthographicSize();
}

void CameraController::SetCameraOrthographicSize(float size) {
    MainCamera->SetOrthographicSize(size);
    // Most scenes have no over-UI camera.
    if (engine::Camera* overUI = _overUICamera.Get()) overUI->SetOrthographicSize(size);
}

// Moves only the target into the new range; the camera glides there in the following Idle frames.
// _cameraTargetPosition may lag behind here, because the methods that use it first read it afresh
// from the target.
void CameraController::UpdateCameraClamp() {
    CalculateCameraTargetPositionMinMax();
    AlignCameraTargetImmediately();
}

void CameraController::SetCoveredBottom(float pixels) {
    _coveredBottom = std::max(pixels, 0.0f);
    // The cover is stored before this check, so one set too early still counts at the next range
    // calculation.
    if (!MainCamera || !_currentFloorLevel || !_cameraTarget) return;
    CalculateCameraTargetPositionMinMax();
    _cameraTargetPosition = _cameraTarget->Position();
    // The range was recalculated just above, so its lower end already includes the cover. When the
    // cover is taken away the clamp below lifts the target back instead.
    if (_coveredBottom > 0.0f) _cameraTargetPosition.y = _cameraTargetPositionMin.y;
    ClampCameraTargetPosition();
}

void CameraController::SyncCameraTargetToCamera() {
    if (!_cameraTarget) return;
    _cameraTarget->SetPosition(CameraTransform().Position());
    _cameraTarget->SetRotation(CameraTransform().Rotation());
    // The range must be current before the target is clamped to it. It depends on the view's size
    // and the floor, not on where the camera stands.
    CalculateCameraTargetPositionMinMax();
    AlignCameraTargetImmediately();
    _cameraTargetPosition = _cameraTarget->Position();
    _lastCameraPosition = _cameraTarget->Position();
}

void CameraController::SetCameraPosition(Vector2 position) {
    Vector3 before = CameraTransform().Position();
    // A first placement only: the two calls below clamp x and y to the floor range, so the camera
    // may end up elsewhere than asked.
    CameraTransform().SetPosition({position.x, _currentFloorLevel->GetTransform().Position().y, 0.0f});
    SyncCameraTargetToCamera();
    AlignCameraImmediately();
    Vector3 after = CameraTransform().Position();
    // Measured after the clamp, so listeners get the distance really covered; a position beyond
    // the edge reports only the way to the edge. The change in z is left out.
    OnCameraMoving.Raise(Vector3{after.x - before.x, after.y - before.y, 0.0f});
}

Vector2 CameraController::WorldToClosestFloorNormalizedPosition(Vector2 worldPosition) const {
    return _movementContainer->WorldToClosestFloorNormalizedPosition(worldPosition);
}

void CameraController::AddDynamicTarget(INavigable& target) {
    if (auto navigation = CameraNavigation::Instance()) navigation->Add(target);
}

void CameraController::RemoveDynamicTarget(const INavigable& target) {
    if (auto navigation = CameraNavigation::Instance()) navigation->Remove(target);
}

bool CameraController::HasAnyDynamicTarget() {
    auto navigation = CameraNavigation::Instance();
    return navigation && navigation->HasAny();
}

// Clamp range and alignment.

void CameraController::CalculateCameraTargetPositionMinMax() {
    const engine::Camera& camera = *MainCamera;
    // Centre minus corner gives half the view in world units, and the camera's own position
    // cancels out in the subtraction.
    Vector3 centre = CameraViewport::ViewportToWorldPoint(camera, {0.5f, 0.5f, 0.0f});
    Vector3 corner = CameraViewport::ViewportToWorldPoint(camera, {0.0f, 0.0f, 0.0f});
    Vector2 halfView = {centre.x - corner.x, centre.y - corner.y};
    // Read live from the collider, so a resized floor counts at the next call. Size and offset are
    // taken as world units.
    const engine::BoxCollider2D& floor = *_currentFloorLevel->FloorCollider();
    // A floor smaller than the view pins that axis at the floor's centre.
    Vector2 halfFloor = {std::max(floor.Size().x * 0.5f, halfView.x), std::max(floor.Size().y * 0.5f, halfView.y)};
    Vector3 level = _currentFloorLevel->GetTransform().Position();
    Vector2 floorCentre = {level.x + floor.Offset().x, level.y + floor.Offset().y};
    // Keeps the view's edges inside the floor. A floor 30 wide around 0 with a view 10 wide gives
    // 0 - 15 + 5 = -10 to 0 + 15 - 5 = 10. A floor only 6 wide has its half raised from 3 to 5,
    // and both ends become 0.
    _cameraTargetPositionMin = floorCentre - halfFloor + halfView;
    _cameraTargetPositionMax = floorCentre + halfFloor - halfView;
    if (_coveredBottom > 0.0f) {
        // The difference between two screen points turns pixels into world height. If 1000 pixels
        // show 10 units, a cover of 200 lowers the minimum by 2; the maximum stays.
        Vector3 bottom = CameraViewport::ScreenToWorldPoint(camera, {0.0f, 0.0f, 0.0f});
        Vector3 cover = CameraViewport::ScreenToWorldPoint(camera, {0.0f, _coveredBottom, 0.0f});
        _cameraTargetPositionMin.y -= cover.y - bottom.y;
    }
}

// Expects the range to be calculated already. Writes the result to the target transform, which is
// what the camera follows, and leaves z as it was.
void CameraController::ClampCameraTargetPosition() {
    _cameraTargetPosition.x =
        ClampAxis(_cameraTargetPosition.x, _cameraTargetPositionMin.x, _cameraTargetPositionMax.x);
    _cameraTargetPosition.y =
        ClampAxis(_cameraTargetPosition.y, _cameraTargetPositionMin.y, _cameraTargetPositionMax.y);
    _cameraTarget->SetPosition(_cameraTargetPosition);
}

// Clamps the transform's own position and leaves _cameraTargetPosition alone, unlike
// ClampCameraTargetPosition, which would overwrite the transform with that stored value.
void CameraController::AlignCameraTargetImmediately() {
    Vector3 position = _cameraTarget->Position();
    position.x = ClampAxis(position.x, _cameraTargetPositionMin.x, _cameraTargetPositionMax.x);
    position.y = ClampAxis(position.y, _cameraTargetPositionMin.y, _cameraTargetPositionMax.y);
    _cameraTarget->SetPosition(position);
}

void CameraController::AlignCameraImmediately() {
    _cameraTargetPosition = _cameraTarget->Position();
    ClampCameraTargetPosition();
    CameraTransform().SetPosition(_cameraTarget->Position());
    // MoveCamera measures its step from this position, so a jump that did not record it would be
    // counted again as movement in the next frame.
    _lastCameraPosition = CameraTransform().Position();
}

// Touches.

Vector3 CameraController::TouchWorldPosition(Vector2 screenPosition) const {
    Vector3 world = CameraViewport::ScreenToWorldPoint(*MainCamera, {screenPosition.x, screenPosition.y, 0.0f});
    // Both ends of a drag step get the same z, so their difference moves the target in x and y
    // only.
    world.z = _currentFloorLevel->GetTransform().Position().z;
    return world;
}

bool CameraController::IsOnCameraBlocker(Vector2 screenPosition) const {
    Vector3 world = CameraViewport::ScreenToWorldPoint(*MainCamera, {screenPosition.x, screenPosition.y, 0.0f});
    // Searches with the mask for all layers, so a blocker counts even on a layer that the camera's
    // own raycast leaves out.
    return SortedRaycaster::RaycastForwardUnsorted<ICameraBlocker>(Vector2{world.x, world.y},
                                                                   LayerMaskConstants::Instance().AllMask);
}

void CameraController::OnTouchDown(QVTouch& touch) {
    if (touch.isOverUI || _state == CameraControllerState::ForceFollow) return;
    // One finger holds the pan until it lifts; further fingers are ignored meanwhile. The raycast
    // comes second, so it is made only when no finger holds the pan.
    if (_currentTouchId || IsOnCameraBlocker(touch.touchPosition)) return;
    // Without this, a tap that never moves would roll the camera on by the previous drag's last
    // step.
    _cameraTargetDeltaPosition = {};
    _currentTouchId = touch.fingerId;
    _lastTouchPosition = touch.touchPosition;
}

void CameraController::OnTouching(QVTouch& touch) {
    // With no finger held the id is empty and differs from every finger's, so this also turns away
    // touches that began over the UI or on a blocker.
    if (_state != CameraControllerState::Idle || _currentTouchId != touch.fingerId) return;
    if (touch.touchPhase != engine::TouchPhase::Moved) return;
    _currentTouchPosition = touch.touchPosition;
    _currentTouchWorldPosition = TouchWorldPosition(_currentTouchPosition);
    // The earlier screen point is converted again with the camera where it stands now. A world
    // position kept from the last event would mix the camera's own glide since then into the
    // finger's movement.
    _lastTouchWorldPosition = TouchWorldPosition(_lastTouchPosition);
    _lastTouchPosition = _currentTouchPosition;
    MoveCameraTarget();
}

void CameraController::MoveCameraTarget() {
    // The world under the finger moves with the finger.
    _cameraTargetDeltaPosition = _lastTouchWorldPosition - _currentTouchWorldPosition;
    // The target goes against the finger: a drag from world x 3 to x 2 gives a delta of 1 and
    // moves the target 1 to the right. The delta itself is kept unclamped for OnTouchUp.
    _cameraTargetPosition = _cameraTarget->Position() + _cameraTargetDeltaPosition;
    ClampCameraTargetPosition();
}

void CameraController::OnTouchUp(QVTouch& touch) {
    if (_state == CameraControllerState::ForceFollow || _currentTouchId != touch.fingerId) return;
    _currentTouchId.reset();
    // A last step of 0.3 units with RollOutSpeed 10 sends the target 3 units further, and the
    // usual glide brings the camera there. The clamp below cuts this short at the floor's edge.
    _cameraTargetPosition = _cameraTarget->Position() + RollOutSpeed * _cameraTargetDeltaPosition;
    ClampCameraTargetPosition();
}

// Every frame.

void CameraController::OnLateUpdate() {
    if (!_initialized) return;
    switch (_state) {
    case CameraControllerState::ForceFollow: MoveCameraImmediately(); break;
    case CameraControllerState::Idle:
        // Goes before MoveCamera so that a pan takes effect in the same frame.
        UpdateDynamicTargets();
        MoveCamera();
        break;
    case CameraControllerState::Locked: break;
    }
}

void CameraController::MoveCamera() {
    // At 60 frames a second t is 9 / 60 = 0.15, so a camera 10 units away moves 1.5 and then 15%
    // of what is left. The upper limit of 1 keeps a frame longer than 1/9 second from overshooting
    // the target.
    float t = std::clamp(engine::Time::DeltaTime() * CameraLerp, 0.0f, 1.0f);
    Vector3 camera = CameraTransform().Position();
    Vector3 wanted = camera + (_cameraTarget->Position() - camera) * t;
    Vector3 step = wanted - _lastCameraPosition;
    // Capped per frame, not per second: a far jump still takes several frames.
    float length = step.Magnitude();
    // Scales the whole vector, so the direction is kept: with 100 units to go the step of 15 is
    // cut to 12.
    if (length > CameraMaxSpeed && length > 0.0f) step = step * (CameraMaxSpeed / length);
    CameraTransform().SetPosition(camera + step);
    _deltaCameraPosition = step;
    OnCameraMoving.Raise(step);
    _lastCameraPosition = CameraTransform().Position();
}

void CameraController::MoveCameraImmediately() {
    OnCameraMoving.Raise(CameraTransform().Position() - _lastCameraPosition);
    // Neither eased nor capped, so the tween's own movement of the target shows unchanged on
    // screen.
    CameraTransform().SetPosition(_cameraTarget->Position());
    _lastCameraPosition = CameraTransform().Position();
}

void CameraController::UpdateDynamicTargets() {
    auto navigation = CameraNavigation::Instance();
    if (!navigation) return;
    // Runs even with AutoNavigate off, so that the watched targets stay up to date; the switch
    // stops only the panning.
    navigation->UpdateTargets(*MainCamera);
    if (!AutoNavigate) return;
    CameraNavigation::Item first = navigation->FirstOrDefault();
    if (!first) return;
    // Viewport units taken as world units: the overshoot past the band, every frame.
    const float offset = first->PanOvershoot(AutoNavigateBand);
    // Starts from the target's present position, so the pan adds up frame by frame until the clamp
    // stops it at the floor's edge.
    _cameraTargetPosition = _cameraTarget->Position() + Vector3{offset, 0.0f, 0.0f};
    ClampCameraTargetPosition();
}

// The intro.

void CameraController::OnSceneInitializedHandler() {
    CameraLinks& links = CameraLinks::Current();
    if (ShouldPlayCamMovingDownAnim()) {
        if (links.PlayStartAnim) links.PlayStartAnim();
        IsSlidingDown = true;
        // Where the slide will end. It has to be taken before MoveCameraImmediately puts the
        // camera at the start position.
        _defaultCameraPos = CameraTransform().Position();
        // Set before the delay, so that touches cannot move the target and the glide does not run
        // while the intro waits. The start position is not clamped either, so it may lie outside
        // the floor range.
        _state = CameraControllerState::ForceFollow;
        if (_slidingDownStartPos) _cameraTarget->SetPosition(_slidingDownStartPos->Position());
        MoveCameraImmediately();
        // The slide ends 1.2 + 0.5 + 2.0 = 3.7 after this point: this delay, then the sequence's
        // interval and its move.
        JX::FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, IntroStartDelay,
                                                             [this] { MoveCameraFromTopToBottom(); });
    } else {
        ShowMainButtonsAndCheckDailyReward();
    }
    // The intro plays once a start: the first scene clears the flag whether it played or not.
    if (links.ClearShouldPlayCamMovingDownAnim) links.ClearShouldPlayCamMovingDownAnim();
    if (links.ClearIsFirstTimeInThisSession) links.ClearIsFirstTimeInThisSession();
}

void CameraController::MoveCameraFromTopToBottom() {
    CameraLinks& links = CameraLinks::Current();
    if (links.SceneInitializedList)
        if (JX::FromBrel::Utils::SortedAction* list = links.SceneInitializedList())
            list->Remove(this, &CameraController::OnSceneInitializedHandler);
    // OnTouchUp returns early during ForceFollow and leaves the id set. A finger lifted in that
    // time would otherwise hold the pan for good, and no later touch would be accepted.
    _currentTouchId.reset();
    engine::Sequence slide = engine::Tween::NewSequence();
    slide.AppendInterval(IntroSlideDelay);
    // Only the target is tweened; the ForceFollow branch of OnLateUpdate carries the camera along.
    slide.Append(engine::Tween::Move(*_cameraTarget, _defaultCameraPos, IntroSlideDuration));
    slide.OnComplete([this] {
        IsSlidingDown = false;
        _cameraTarget->SetPosition(_defaultCameraPos);
        // The range is made current before Idle lets drags and panning clamp to it again.
        CalculateCameraTargetPositionMinMax();
        _state = CameraControllerState::Idle;
        CameraLinks& links = CameraLinks::Current();
        // A missing HasCompleteGuide counts as not done: the welcome dialog is then asked for and
        // the main buttons are not. The buttons depend on the later guide step, not on the welcome
        // one.
        bool welcomeDone = links.HasCompleteGuide && links.HasCompleteGuide(GuideWelcome);
        if (!welcomeDone && links.ShowGuideDialog) links.ShowGuideDialog(GuideWelcome);
        if (links.HasCompleteGuide && links.HasCompleteGuide(GuideWaterDoneAndLetsStartNextStep))
            ShowMainButtonsAndCheckDailyReward();
    });
    // Kept so that OnDestroy can stop a slide still under way.
    _tweenCache.Add(slide);
}

// Reached at once when no intro plays, otherwise from the slide's end. The buttons are switched on
// without snapping, and the reward check is not forced.
void CameraController::ShowMainButtonsAndCheckDailyReward() {
    CameraLinks& links = CameraLinks::Current();
    if (links.ToggleMainUIButtons) links.ToggleMainUIButtons(true, false);
    if (links.CheckDailyReward) links.CheckDailyReward(false);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::CameraController)
