/*
 * Lets touches on raycast receivers drag an object over a drag area. An accepted touch joins
 * _touches and registers the object for updates; while idle, the updates add up the finger's
 * travel until a drag starts, and afterwards they cast the newest touch into the area and hand the
 * target to the current mode. Transform modes report progress from QVUpdate and physics modes from
 * QVFixedUpdate. Lifting the last touch ends the updates and, with autoStartStop, the drag.
 * Initialize must run before any of this, as it connects the events and creates the mode.
 */
#include "framework/drag/QVDrag.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/drag/QVDragManager.h"
#include "framework/drag/areas/QVDragAreaController.h"
#include "framework/drag/areas/QVPlane.h"
#include "framework/drag/modes/QVDragModeMovePhysics.h"
#include "framework/drag/modes/QVDragModeMoveTransform.h"
#include "framework/drag/modes/QVDragModeRotate.h"
#include "framework/drag/modes/QVDragModeRotatePhysics.h"
#include "framework/input/QVInput.h"
#include "framework/input/QVTouch.h"
#include "framework/input/gestures/QVGestureRecognizer.h"
#include "framework/input/raycast/QVRaycastReceiver.h"
#include "framework/input/simulators/MainCamera.h"
#include "framework/pool/CollectionPools.h"

namespace QVCommon {

using engine::Vector2;
using engine::Vector3;

namespace {

// Idle and any value outside the list get the idle mode, so the result is never null.
std::unique_ptr<QVDragMode> MakeMode(QVDragModeType type, QVDrag& drag) {
    switch (type) {
    case QVDragModeType::MoveTransform: return std::make_unique<QVDragModeMoveTransform>(drag);
    case QVDragModeType::MovePhysics: return std::make_unique<QVDragModeMovePhysics>(drag);
    case QVDragModeType::RotateTransform: return std::make_unique<QVDragModeRotate>(drag);
    case QVDragModeType::RotatePhysics: return std::make_unique<QVDragModeRotatePhysics>(drag);
    case QVDragModeType::Idle: break;
    }
    return std::make_unique<QVDragModeIdle>(drag);
}

} // namespace

void QVDrag::Describe(engine::Type<QVDrag>& type) {
    type.Field("settings", &QVDrag::settings)
        .Method("ForceStopDragging", &QVDrag::ForceStopDragging)
        .Method("StartDragging", &QVDrag::StartDragging)
        .Method("StopDragging", &QVDrag::StopDragging);
}

void QVDrag::OnMade() {
    // The editor's check comes first, so that a physics type without a rigidbody is already
    // replaced in the settings when Initialize sets the mode.
    if (engine::Application::IsEditor()) OnValidate();
    Initialize();
}

void QVDrag::Initialize() {
    // The settings come first because they fill in the receivers that ListenToTouchEvents
    // subscribes to.
    ApplySettings();
    ListenToTouchEvents();
    SetVariables();
    SetMode(settings.dragModeType);
    _qvDragManager = engine::Ref<QVDragManager>(QVDragManager::Instance());
}

// Fills the gaps in the settings: with no receivers listed, the one on this entity is used, and
// with no camera set, the main camera.
void QVDrag::ApplySettings() {
    if (settings.raycastReceivers.empty()) {
        engine::Ref<QVRaycastReceiver> own = GetComponent<QVRaycastReceiver>();
        if (!own) engine::Log::Error("Please specify raycast receiver for {}", Name());
        settings.raycastReceivers = {own};
    }
    if (!settings.raycastCamera) settings.raycastCamera = engine::Ref<engine::Camera>(FindMainCamera());
}

void QVDrag::ListenToTouchEvents() {
    for (const auto& ref : settings.raycastReceivers)
        if (QVRaycastReceiver* receiver = ref.Get()) receiver->OnTouch.Add(this, &QVDrag::HandleOnTouch);
    QVInput& input = QVInput::Instance();
    input.OnTouchUp.Add(this, &QVDrag::HandleOnTouchUp);
    _input = engine::Ref<QVInput>(input);
}

void QVDrag::SetVariables() {
    _touches = {};
    // A negative maxTouches is raised to 0 before the cast, which would otherwise turn it into a
    // huge size.
    _touches.reserve(static_cast<size_t>(std::max(settings.maxTouches, 0)));
    _myTransform = engine::Ref<engine::Transform>(GetTransform());
}

void QVDrag::OnDestroy() {
    // Only the input component listened to: none is made while the game quits.
    if (QVInput* input = _input.Get()) input->OnTouchUp.Remove(this, &QVDrag::HandleOnTouchUp);
    for (const auto& ref : settings.raycastReceivers)
        if (QVRaycastReceiver* receiver = ref.Get()) receiver->OnTouch.Remove(this, &QVDrag::HandleOnTouch);
    if (QVDragManager* manager = _qvDragManager.Get()) {
        manager->UnRegisterQVUpdate(*this);
        manager->UnRegisterQVFixedUpdate(*this);
    }
    _isQVUpdateRegistered = false;
}

// Refuses a physics mode without a rigidbody. If a mode already exists, it and the settings stay
// as they were. Otherwise the mode and its type are set together, so that the settings name the
// mode in use.
void QVDrag::ApplyMode(QVDragModeType type, const char* bodyName) {
    if (IsPhysicsType(type) && !HasRigidbody()) {
        engine::Log::Error("To enable DragModePhysics, entity {} needs a {} component", Name(), bodyName);
        // A drag must always have a mode: without one the transform counterpart stands in.
        if (!dragMode) {
            QVDragModeType counterpart = TransformCounterpart(type);
            dragMode = MakeMode(counterpart, *this);
            settings.dragModeType = counterpart;
        }
        return;
    }
    dragMode = MakeMode(type, *this);
    settings.dragModeType = type;
}

// Corrects the settings only, in the physics case. An existing mode is replaced when its type
// differs from the settings; before the first mode is made there is nothing to compare.
void QVDrag::OnValidate() {
    if (IsPhysicsType(settings.dragModeType) && !HasRigidbody()) {
        engine::Log::Error("To enable DragModePhysics, entity {} needs a rigidbody component", Name());
        settings.dragModeType = TransformCounterpart(settings.dragModeType);
        return;
    }
    if (dragMode && dragMode->dragModeType != settings.dragModeType) SetMode(settings.dragModeType);
}

void QVDrag::ForceStartDragging(QVRaycastHit rayHit) {
    HandleOnTouch(rayHit);
}

void QVDrag::ForceStopDragging() {
    if (!engine::Application::IsPlaying()) return;
    // HandleOnTouchUp erases from _touches, so the loop runs over a pooled copy. Each touch is
    // ended as if its finger had been lifted, hence the drag itself stops here only with
    // autoStartStop.
    std::vector<QVTouch*> touches = JX::FromBrel::Utils::ListPool<QVTouch*>::Get();
    touches.assign(_touches.begin(), _touches.end());
    for (QVTouch* touch : touches)
        HandleOnTouchUp(*touch);
    JX::FromBrel::Utils::ListPool<QVTouch*>::Release(touches);
}

void QVDrag::HandleOnTouch(QVRaycastHit rayHit) {
    if (!rayHit.touch) return;
    QVTouch& touch = *rayHit.touch;
    // A touch that is being ended is reset as soon as its touch-up returns: taking it on would keep a dead record.
    if (QVInput::IsEnding(touch)) return;
    // Touches beyond maxTouches are ignored, and so is one already tracked, which a receiver may
    // report again.
    if (static_cast<int>(_touches.size()) >= settings.maxTouches) return;
    if (std::find(_touches.begin(), _touches.end(), &touch) != _touches.end()) return;
    _touches.push_back(&touch);
    if (!_isQVUpdateRegistered) RegisterUpdate();
    if (settings.keepInitialTouchScreenOffset) {
        const engine::Camera& camera = *rayHit.camera;
        auto [width, height] = CameraTargetSize(camera);
        Vector3 screen = camera.WorldToScreenPoint(MyTransform().Position(), width, height);
        // Keeps the object from jumping under the finger. An object seen at (300, 200) and touched
        // at (280, 190) gives (20, 10); with the finger at (400, 300) the ray then goes through
        // (420, 310).
        _initialOffset = Vector2{screen.x, screen.y} - touch.touchPosition;
    }
}

void QVDrag::HandleOnTouchUp(QVTouch& touch) {
    // The newest touch drives the drag, so it is noted before the erase. With A and then B down,
    // lifting A changes nothing else, while lifting B leaves A driving with a zero offset.
    QVTouch* last = _touches.empty() ? nullptr : _touches.back();
    int fingerId = touch.fingerId;
    std::erase_if(_touches, [fingerId](const QVTouch* tracked) { return tracked->fingerId == fingerId; });
    if (last && last == &touch) {
        if (_state == DragState::Dragging && _touches.empty() && settings.autoStartStop) StopDragging();
        _totalDistance = 0.0f;
        _initialOffset = Vector2::Zero();
    }
    if (_touches.empty()) UnregisterUpdate();
}

void QVDrag::RegisterUpdate() {
    // The manager is looked up again if the one kept from Initialize has gone.
    QVDragManager& manager = _qvDragManager ? *_qvDragManager : QVDragManager::Instance();
    _qvDragManager = engine::Ref<QVDragManager>(manager);
    manager.RegisterQVUpdate(*this);
    _isQVUpdateRegistered = true;
}

void QVDrag::UnregisterUpdate() {
    if (QVDragManager* manager = _qvDragManager.Get()) manager->UnRegisterQVUpdate(*this);
    _isQVUpdateRegistered = false;
}

void QVDrag::QVUpdate() {
    if (!IsActiveAndEnabled()) return;
    // A start found by the check returns as well, so the mode makes its first move in the next
    // update.
    if (_state == DragState::Idle) {
        DragStartCheck();
        return;
    }
    UpdateTargetPosition();
    if (dragMode && dragMode->HasQvUpdate()) dragMode->QVUpdate(_targetPosition, _targetNormal);
    // Physics modes are left out here because QVFixedUpdate raises the event for them; each step
    // of a drag is thus reported from one place.
    if (settings.dragModeType == QVDragModeType::MoveTransform ||
        settings.dragModeType == QVDragModeType::RotateTransform)
        TriggerEvent(OnDragging);
}

void QVDrag::QVFixedUpdate() {
    if (!IsActiveAndEnabled()) return;
    if (dragMode) dragMode->QVFixedUpdate(_targetPosition, _targetNormal);
    if (settings.dragModeType == QVDragModeType::MovePhysics || settings.dragModeType == QVDragModeType::RotatePhysics)
        TriggerEvent(OnDragging);
}

// Adds up the path's length, not the distance from the start. At 40 pixels per cm, moves of 10, 10
// and 10 pixels make 0.75 cm, which passes a threshold of 0.6.
void QVDrag::DragStartCheck() {
    if (_touches.empty()) return;
    _totalDistance += _touches.back()->deltaPosition.Magnitude();
    // Without autoStartStop the travel is still counted, but StartDragging is left to the caller.
    if (!settings.autoStartStop) return;
    bool travelled = _totalDistance / QVGestureRecognizer::ScreenPixelsPerCm() > settings.startDistanceThreshold;
    // A threshold of 0 needs its own test, since a finger that has not moved travels 0, which is
    // not greater than 0.
    if (travelled || settings.startDistanceThreshold == 0.0f) {
        // Computed before the start, so that listeners to OnDragStart can already read the current
        // drag position.
        UpdateTargetPosition();
        StartDragging();
    }
}

void QVDrag::UpdateTargetPosition() {
    engine::Camera* camera = settings.raycastCamera.Get();
    if (!camera) {
        engine::Log::Error("null RaycastCamera");
        return;
    }
    // Without a touch the previous target is kept, so a drag started by hand does not lose it.
    if (_touches.empty()) return;
    const QVTouch& touch = *_touches.back();
    _lastDraggingScreenPosition = {touch.touchPosition.x, touch.touchPosition.y, 0.0f};
    QVDragAreaController& area = DragAreaController();
    Vector3 normal;
    _targetPosition = area.Raycast(ScreenPointToRay(*camera, touch.touchPosition + _initialOffset), normal);
    _targetNormal = normal;
    // A ray that misses the area leaves the target empty, and the last world position stays at the
    // previous hit.
    if (!_targetPosition) return;
    Vector3 world = *_targetPosition;
    if (settings.keepInitialTouchScreenOffset) {
        Vector3 ignored;
        // The target follows the shifted ray, but the reported world position is the point under
        // the finger itself; if that ray misses, the shifted hit is used.
        if (auto under = area.Raycast(ScreenPointToRay(*camera, touch.touchPosition), ignored)) world = *under;
    }
    _lastDraggingWorldPosition = world;
    // Puts the pivot, not the origin, on the hit point. For an unrotated object with pivot (1, 0,
    // 0) and a hit at (5, 2, 0), the target becomes (4, 2, 0).
    if (settings.customPivot.enabled)
        *_targetPosition = *_targetPosition - MyTransform().Rotation() * settings.customPivot.pivot;
}

void QVDrag::StartDragging() {
    if (_state == DragState::Dragging) {
        engine::Log::Error("You are already dragging this object.");
        return;
    }
    // The state changes before the mode and the listeners are called, so a listener that asks for
    // another start gets the error above.
    _state = DragState::Dragging;
    if (dragMode) {
        dragMode->StartDragging();
        if (dragMode->HasQVFixedUpdate()) {
            QVDragManager& manager = _qvDragManager ? *_qvDragManager : QVDragManager::Instance();
            _qvDragManager = engine::Ref<QVDragManager>(manager);
            manager.RegisterQVFixedUpdate(*this);
        }
    }
    TriggerEvent(OnDragStart);
    QVDragAreaController& area = DragAreaController();
    if (area.CollidersCount() == 0 && !area.fallbackPlane)
        engine::Log::Warning("You didn't assign any drag colliders or fallback plane to DragAreaController on {}",
                             Name());
}

void QVDrag::StopDragging() {
    if (_state == DragState::Idle) {
        engine::Log::Error("This object is not being dragged.");
        return;
    }
    // Idle is set before OnDragEnd is raised, so a listener may start a new drag from inside the
    // event.
    _state = DragState::Idle;
    _targetPosition.reset();
    if (dragMode) {
        dragMode->StopDragging();
        if (dragMode->HasQVFixedUpdate())
            if (QVDragManager* manager = _qvDragManager.Get()) manager->UnRegisterQVFixedUpdate(*this);
    }
    TriggerEvent(OnDragEnd);
}

void QVDrag::TriggerEvent(DragHandler& event) {
    if (event.Empty()) return;
    // A standard exception from a listener is logged here and does not break off the update or the
    // touch handling that raised the event.
    try {
        event.Raise(*this);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, DebugName());
    }
}

bool QVDrag::PlaneInitialised() {
    return static_cast<bool>(DragAreaController().fallbackPlane);
}

// Creates the fallback plane as a separate entity at the object's current position; it replaces a
// plane already set, so callers can ask PlaneInitialised first.
void QVDrag::InstantiatePlane() {
    engine::Entity& entity = engine::Entity::Create(Name() + "FallBackDragPlane");
    entity.GetTransform().SetPosition(MyTransform().Position());
    QVPlane& plane = entity.AddComponent<QVPlane>();
    DragAreaController().fallbackPlane = engine::Ref<QVPlane>(plane);
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVDrag)
