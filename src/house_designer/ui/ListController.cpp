/*
 * Moves a panel between three places given by pivots, one per state, and keeps a toggle and its
 * picture in step with the two active ones. A tap on the toggle and a call from outside both end
 * in SetListToState, which stops the running move, records the state and starts the next move. The
 * state changes at once, whereas IsOnScreen turns true at the end of the show move. The overlap
 * test works apart from this, on the panel's current position.
 */
#include "house_designer/ui/ListController.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/host/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "house_designer/ui/ToggleImage.h"

namespace QV::Brel::Kivo::HouseDesigner {

void ListController::Describe(engine::Type<ListController>& type) {
    type.Base<engine::Component>()
        .Field("_listToggle", &ListController::_listToggle)
        .Field("_listToggleImage", &ListController::_listToggleImage)
        .Field("_uiRect", &ListController::_uiRect)
        .Field("_uiOnPivot", &ListController::_uiOnPivot)
        .Field("_uiOnButHidePivot", &ListController::_uiOnButHidePivot)
        .Field("_uiOffPivot", &ListController::_uiOffPivot)
        .Field("_uiLeftEdgePivot", &ListController::_uiLeftEdgePivot)
        .Field("_uiMoveSpeed", &ListController::_uiMoveSpeed)
        .Field("_uiCamera", &ListController::_uiCamera)
        .Field("_uiPresentDelay", &ListController::_uiPresentDelay);
}

void ListController::Configure(engine::Ref<engine::Camera> uiCamera) {
    _uiCamera = std::move(uiCamera);
    // These replace whatever the template gave the two fields, so values set there have no effect
    // once this has run.
    _uiPresentDelay = 0.0f;
    _uiMoveSpeed = 2000.0f;
}

void ListController::OnMade() {
    if (engine::Toggle* toggle = _listToggle.Get()) toggle->OnValueChanged.Add(this, &ListController::OnToggled);
}

void ListController::OnDestroy() {
    _tweenCache.KillAll(false);
}

void ListController::OnToggled(bool on) {
    SetListToState(on ? ListState::ActiveAndOn : ListState::ActiveButHide);
}

void ListController::SetToggle(bool on) {
    // Set without notifying, because a notification would reach OnToggled and enter SetListToState
    // again; the picture therefore has to be switched by hand.
    if (engine::Toggle* toggle = _listToggle.Get()) toggle->SetIsOnWithoutNotify(on);
    if (ToggleImage* image = _listToggleImage.Get()) image->SetOn(on);
}

void ListController::SetListToState(ListState state) {
    _tweenCache.KillAll(false);
    _state = state;
    switch (state) {
    case ListState::ActiveAndOn:
        SetToggle(true);
        MoveTo(_uiOnPivot, _uiPresentDelay, true);
        break;
    case ListState::ActiveButHide:
        SetToggle(false);
        MoveTo(_uiOnButHidePivot, 0.0f, false);
        break;
    case ListState::Inactive:
        IsOnScreen = false;
        OnIsOnScreenChanged.Raise();
        MoveTo(_uiOffPivot, 0.0f, false);
        break;
    }
}

void ListController::MoveTo(const engine::Ref<engine::Transform>& pivot, float delay, bool reachedOnScreen) {
    engine::RectTransform* panel = _uiRect.Get();
    const engine::Transform* target = pivot.Get();
    if (!panel || !target) return;
    engine::TweenHandle tween = engine::Tween::MoveLocal(*panel, target->LocalPosition(), _uiMoveSpeed);
    // Being speed-based, the move reads the third argument above as a speed, and its time follows
    // from the distance: 500 units at 2000 take a quarter of a second.
    tween.SetSpeedBased().SetDelay(delay);
    if (reachedOnScreen)
        tween.OnComplete([self = engine::Ref<ListController>(this)] {
            if (!self) return;
            self->IsOnScreen = true;
            self->OnIsOnScreenChanged.Raise();
        });
    _tweenCache.Add(tween);
}

engine::Vector3 ListController::ToScreen(engine::Vector3 world) const {
    // Without a camera the canvas is an overlay, whose world units are screen pixels.
    engine::Vector3 screen =
        _uiCamera ? _uiCamera->WorldToScreenPoint(world, engine::Screen::Width(), engine::Screen::Height()) : world;
    screen.z = 0.0f;
    return screen;
}

bool ListController::IsScreenBoundsOverlapping(const engine::Bounds& bounds) const {
    const engine::Transform* edge = _uiLeftEdgePivot.Get();
    const engine::RectTransform* panel = _uiRect.Get();
    if (!edge || !panel) return false;
    const engine::Vector3 a = ToScreen(edge->Position()), b = ToScreen(panel->Position());
    // The two pivots serve as opposite corners, in either order. For (200, 300) and (1000, 0) the
    // panel spans x 200 to 1000 and y 0 to 300; a box centred on (150, 100) with extents of 50
    // reaches x 200 and just counts as overlapping.
    const engine::Vector3 panelMin = engine::Vector3::Min(a, b), panelMax = engine::Vector3::Max(a, b);
    const engine::Vector3 boxMin = bounds.center - bounds.extents, boxMax = bounds.center + bounds.extents;
    return panelMin.x <= boxMax.x && boxMin.x <= panelMax.x && panelMin.y <= boxMax.y && boxMin.y <= panelMax.y;
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::ListController)
