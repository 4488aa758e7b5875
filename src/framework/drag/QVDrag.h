#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "framework/drag/QVDragSettings.h"
#include "framework/drag/modes/QVDragMode.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "framework/input/raycast/QVRaycaster.h"

namespace QVCommon {

class QVTouch;
class QVInput;
class QVDragAreaController;
class QVDragManager;

/// Lets the player move or turn a scene object with a finger. It tracks the touches that begin on its receivers,
/// starts once the driving finger (the last one tracked) has travelled its threshold, casts that finger's ray into
/// its drag area every frame and hands the point and normal to its mode. The drag manager runs the per-frame and
/// per-step work while it is needed.
class QVDrag : public engine::Component {
public:
    static void Describe(engine::Type<QVDrag>& type);

    enum class DragState { Idle = 0, Dragging = 1 };
    using DragHandler = engine::Event<QVDrag&>;

    DragHandler OnDragStart;
    // Every frame for the transform modes, every physics step for the physics modes, never for the idle mode.
    DragHandler OnDragging;
    DragHandler OnDragEnd;

    DragState State() const { return _state; }
    QVDragSettings& Settings() { return settings; }
    const QVDragSettings& Settings() const { return settings; }
    engine::Transform& MyTransform() const { return _myTransform ? *_myTransform : GetTransform(); }
    QVDragMode* DragMode() const { return dragMode.get(); }
    // The driving finger's screen position, z 0, and the world point under it.
    engine::Vector3 LastDraggingScreenPosition() const { return _lastDraggingScreenPosition; }
    engine::Vector3 LastDraggingWorldPosition() const { return _lastDraggingWorldPosition; }

    // As if the touch had begun on one of the drag's receivers: hands a finger that is still down to this object.
    void ForceStartDragging(QVRaycastHit rayHit);
    // Ends every tracked touch as a touch-up would; only while the program plays.
    void ForceStopDragging();
    void StartDragging();
    void StopDragging();

    virtual QVDragAreaController& DragAreaController() = 0;
    virtual void SetMode(QVDragModeType type) = 0;
    virtual bool HasRigidbody() = 0;

    // True when the area controller has a fallback plane.
    bool PlaneInitialised();
    // Makes a plane at the drag's position, named after the drag's entity, and falls back on it.
    void InstantiatePlane();

    // The checks made when the drag is edited: a physics type needs a body, and a changed type takes effect.
    void OnValidate();

    // The manager's calls.
    void QVUpdate();
    void QVFixedUpdate();

    QVDragSettings settings;

protected:
    void OnMade() override;
    void OnDestroy() override;

    // The common part of SetMode: `bodyName` names the rigid body that the physics types need.
    void ApplyMode(QVDragModeType type, const char* bodyName);

    std::unique_ptr<QVDragMode> dragMode;

private:
    void Initialize();
    void ApplySettings();
    void ListenToTouchEvents();
    void SetVariables();
    void HandleOnTouch(QVRaycastHit rayHit);
    void HandleOnTouchUp(QVTouch& touch);
    void DragStartCheck();
    void UpdateTargetPosition();
    void TriggerEvent(DragHandler& event);
    void RegisterUpdate();
    void UnregisterUpdate();

    DragState _state = DragState::Idle;
    // In order of arrival; the last one drives the drag. The input component keeps the records' addresses stable.
    std::vector<QVTouch*> _touches;
    engine::Ref<engine::Transform> _myTransform;
    engine::Vector2 _initialOffset;
    // Screen pixels the driving finger travelled while the drag was idle.
    float _totalDistance = 0.0f;
    std::optional<engine::Vector3> _targetNormal;
    std::optional<engine::Vector3> _targetPosition;
    engine::Ref<QVDragManager> _qvDragManager;
    engine::Ref<QVInput> _input;
    bool _isQVUpdateRegistered = false;
    engine::Vector3 _lastDraggingScreenPosition;
    engine::Vector3 _lastDraggingWorldPosition;
};

} // namespace QVCommon
