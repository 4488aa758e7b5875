#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/input/QVInput.h"
#include "framework/input/QVTouch.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "framework/input/raycast/QVRaycastReceiver.h"
#include "scene/rendering/SortingSetting.h"

namespace QV::Brel::Core {

/// Turns the touches that reach its object's raycast receiver into touch down, dragging, touch up and tap events,
/// following one finger at a time, and tells sorted picking where the object draws.
class ObjectTappable : public engine::Component, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<ObjectTappable>& type);

    static constexpr int NoTouch = -100;
    // Seconds: the longest touch that still counts as a tap.
    static constexpr float ReleaseTimeLimit = 1.0f;

    engine::Event<QVCommon::QVRaycastHit> OnTouchAndRelease;
    engine::Event<QVCommon::QVRaycastHit> OnTouchDragging;
    engine::Event<QVCommon::QVRaycastHit> OnTouchDown;
    // The touch goes back to the pool right after this event: do not keep it.
    engine::Event<QVCommon::QVTouch&> OnTouchUp;

    int GetSortingLayerValue() override { return _sortingSetting.GetSortingLayerValue(); }
    int GetOrderInLayer() override { return _sortingSetting.GetOrderInLayer(); }

    virtual void HandleOnTouch(QVCommon::QVRaycastHit hit);
    void HandleOnTouching(QVCommon::QVRaycastHit hit);
    void HandleOnTouchAndRelease(QVCommon::QVRaycastHit hit);
    void HandleOnTouchUp(QVCommon::QVTouch& touch);

    void SetDragEventTriggerDistance(float pixels) { _dragEventTriggerDistance = pixels; }
    void SetAlwaysSendTouchingEvent(bool always) { _alwaysSendTouchingEvent = always; }
    SortingSetting& GetSortingSetting() { return _sortingSetting; }
    int TrackedFinger() const { return _touchId; }

protected:
    // The touch-down step itself, without any gate in front of it.
    void TouchDown(const QVCommon::QVRaycastHit& hit);

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Subscribe(bool on);

    // Screen pixels; negative switches the drag notice off.
    float _dragEventTriggerDistance = -1.0f;
    bool _alwaysSendTouchingEvent = false;
    SortingSetting _sortingSetting;

    int _touchId = NoTouch;
    engine::Vector2 _touchPosition;
    // Scaled game time of the last accepted touch-down.
    double _touchTime = 0.0;
    bool _hasTriggeredDrag = false;
    engine::Ref<QVCommon::QVRaycastReceiver> _inputReceiver;
    engine::Ref<QVCommon::QVInput> _input;
};

/// A tappable object that ignores touches for a while after each one it accepted.
class ObjectTappableWithCD : public ObjectTappable {
public:
    static void Describe(engine::Type<ObjectTappableWithCD>& type);

    void HandleOnTouch(QVCommon::QVRaycastHit hit) override;
    void SetCooldown(float seconds) { _cooldown = seconds; }
    bool IsTappable() const { return _isTappable; }

private:
    // Seconds of scaled game time.
    float _cooldown = 0.0f;
    bool _isTappable = true;
    double _cooldownStart = 0.0;
};

} // namespace QV::Brel::Core
