#pragma once

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

/// The topmost element under a screen point.
struct UiHit {
    Ref<Graphic> graphic;
    Canvas* canvas = nullptr;
    Vector3 worldPosition;
};

/// Routes pointers and keys to UI elements. The UI pass at the start of each frame, right after the host's input is
/// taken in, lays out the canvases and delivers this frame's touches (the mouse is the touch whose finger id is -1),
/// typed text and editing keys. Each event goes
/// to the nearest element, from the one hit upward, that handles its type. Up goes to the pressed element, before
/// end-drag, even when a list recycled it meanwhile; a drag step comes only when the pointer moved.
class EventSystem {
public:
    // The UI pass over this frame's input; the runtime runs it in the input phase of every frame.
    static void Process();
    // One touch, as the pass delivers it: pixels, origin bottom left.
    static void HandleTouch(const Touch& touch);

    // Whether the pointer was over an element that takes hits at the last pass; a pointer released in that pass
    // still answers until the next one. The world behind the UI should ignore such pointers.
    static bool IsPointerOverUi(int pointerId);
    static std::optional<UiHit> Raycast(Vector2 position);

    static void SetDragThreshold(float pixels);

    static void SetFocused(IFocusHandler* handler);

    // Forgets every pointer and the focus, for a fresh start in tests.
    static void Reset();
    // Adds the UI pass to the runtime's input phase; canvases call it when they are made.
    static void Install();
};

} // namespace engine
