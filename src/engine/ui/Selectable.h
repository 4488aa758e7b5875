#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// The colours of a control's states, multiplied over its target graphic.
struct ColorBlock {
    static void Describe(Type<ColorBlock>& type);

    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    // Seconds for a tint to change, in real time.
    float fadeDuration = 0.1f;
};

/// Base of controls: interactable (also through canvas groups above), a colour tint over a target graphic for its
/// states, and a scale punch when it is used. OnStateChanged lets game code hang its own motion on the states.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    SelectionState State() const;
    void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = graphic; }
    ColorBlock& Colors() { return _colors; }
    // Swells and settles back once.
    void Punch();

    Event<SelectionState> OnStateChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    // The state's tint is applied at once instead of fading.
    void ApplyState(bool instant);

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    // How much bigger the control grows at the height of a punch; 0 turns the punch off.
    float _punchScale = 0.08f;
    float _punchSeconds = 0.2f;

private:
    bool _pressed = false;
    bool _hovered = false;
    SelectionState _shown = SelectionState::Normal;
    Color _tintFrom = Color::White();
    Color _tintTo = Color::White();
    float _tintTime = 0.0f;
    float _punchTime = -1.0f;
    Vector3 _punchBase = Vector3::One();
};

} // namespace engine
