/*
 * Turns pointer events and interactability into one of four states and shows that state as a tint
 * on a graphic. The pointer handlers only record pressed and hovered flags and call ApplyState,
 * which picks the colour, starts a fade and raises the change event; OnUpdate advances the fade.
 * The punch is a separate scale animation that shares the same update. Both run on unscaled time,
 * so they continue when game time is slowed or paused.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void ColorBlock::Describe(Type<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("disabled", &ColorBlock::disabled)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Base<Component>()
        .Field("interactable", &Selectable::_interactable)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("colors", &Selectable::_colors)
        .Field("punchScale", &Selectable::_punchScale)
        .Field("punchSeconds", &Selectable::_punchSeconds)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::InteractableAt(GetEntity());
}

// The order of the checks sets the priority: disabled hides a press, and a press hides a hover.
// The flags are kept up to date even while disabled, so the right state appears once the control
// is interactable again.
SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnMade() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

// Pointer flags are dropped because the matching up or exit event may not arrive while disabled. A
// punch cut short gives back the scale it started from, and the graphic loses its tint.
void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    if (_punchTime >= 0.0f) GetTransform().SetLocalScale(_punchBase);
    _punchTime = -1.0f;
    if (Graphic* graphic = _targetGraphic.Get()) graphic->SetTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pressed = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyState(false);
}

void Selectable::Punch() {
    if (_punchScale == 0.0f || _punchSeconds <= 0.0f) return;
    // The base scale is taken only when no punch is running. A restart halfway would otherwise
    // record the swollen scale as the base, and the control would grow with repeated punches.
    if (_punchTime < 0.0f) _punchBase = GetTransform().LocalScale();
    _punchTime = 0.0f;
}

void Selectable::ApplyState(bool instant) {
    SelectionState state = State();
    Color target = state == SelectionState::Disabled      ? _colors.disabled
                   : state == SelectionState::Pressed     ? _colors.pressed
                   : state == SelectionState::Highlighted ? _colors.highlighted
                                                          : _colors.normal;
    Graphic* graphic = _targetGraphic.Get();
    // Fading from the tint now on the graphic, not from the old state's colour, avoids a jump when
    // a new state interrupts a fade.
    _tintFrom = graphic ? graphic->Tint() : Color::White();
    _tintTo = target;
    // A time equal to the duration marks the fade as finished, so OnUpdate skips it. That also
    // keeps a duration of zero out of the division there.
    _tintTime = instant || _colors.fadeDuration <= 0.0f ? _colors.fadeDuration : 0.0f;
    if (graphic && (instant || _colors.fadeDuration <= 0.0f)) graphic->SetTint(target);
    // Reapplying the same state raises no event. The shown state is stored first, so a listener
    // that causes another ApplyState is compared with the new state.
    if (state != _shown) {
        _shown = state;
        OnStateChanged.Raise(state);
    }
}

void Selectable::OnUpdate() {
    float dt = Time::UnscaledDeltaTime();
    // Interactable may change through a canvas group above without telling anyone.
    if (State() != _shown) ApplyState(false);
    if (_tintTime < _colors.fadeDuration) {
        _tintTime = std::min(_colors.fadeDuration, _tintTime + dt);
        if (Graphic* graphic = _targetGraphic.Get())
            graphic->SetTint(Color::Lerp(_tintFrom, _tintTo, _tintTime / _colors.fadeDuration));
    }
    // A negative time means no punch is running. The scale follows half a sine wave: with a punch
    // scale of 0.08 it peaks at 1.08 times the base halfway through, and the exact base is
    // restored at the end so that no rounding remains.
    if (_punchTime >= 0.0f) {
        _punchTime += dt;
        float t = _punchTime / _punchSeconds;
        if (t >= 1.0f) {
            GetTransform().SetLocalScale(_punchBase);
            _punchTime = -1.0f;
        } else {
            GetTransform().SetLocalScale(_punchBase * (1.0f + _punchScale * std::sin(Mathf::PI * t)));
        }
    }
}

} // namespace engine

ENGINE_REGISTER(engine::ColorBlock)
ENGINE_REGISTER(engine::Selectable)
