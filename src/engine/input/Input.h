#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/reflect/Type.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
constexpr auto Describe(TouchPhase) {
    return std::array{
        EnumName<TouchPhase>{TouchPhase::Began, "Began"}, EnumName<TouchPhase>{TouchPhase::Moved, "Moved"},
        EnumName<TouchPhase>{TouchPhase::Stationary, "Stationary"}, EnumName<TouchPhase>{TouchPhase::Ended, "Ended"},
        EnumName<TouchPhase>{TouchPhase::Canceled, "Canceled"}};
}

/// One finger in this frame. Pixels, origin bottom left, y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

enum class Key {
    None,
    Escape,
    Return,
    Backspace,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    LeftAlt,
    RightAlt,
    LeftShift,
    LeftControl,
    Delete,
    Home,
    End,
    F1,
    Backquote,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};
// The key's name as the driver and the console write it ("Escape", "A"); Key::None for an unknown name.
Key KeyFromName(std::string_view name);

/// What the fingers and keys did, frame by frame. The host feeds events as they come; each frame sees them in order,
/// so a press and a release within one frame show in two frames. The mouse is the finger whose id equals its UI
/// pointer id, MouseFingerId.
class Input {
public:
    static constexpr int MouseFingerId = -1;

    // Live touches of this frame, in order of arrival. A held finger reports every frame (Stationary when still).
    static std::span<const Touch> Touches();
    static const Touch* FindTouch(int fingerId);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Text typed this frame, UTF-8.
    static const std::string& TypedText();

    // Events from the host.
    static void PointerDown(int fingerId, Vector2 position);
    static void PointerMove(int fingerId, Vector2 position);
    static void PointerUp(int fingerId, Vector2 position, bool canceled = false);
    static void KeyChanged(Key key, bool down);
    static void TextTyped(std::string_view text);
    // Every finger and key lifts; the host calls it when focus or the app goes away.
    static void CancelAll();

    // Moves the queued events into this frame's state; the runtime's input phase calls it first.
    static void BeginFrame();
    static void Reset();
};

} // namespace engine
