#pragma once

#include <optional>

#include "engine/math/Rect.h"

namespace engine {

/// The screen the UI lays itself out for: its size in pixels and the safe area, both injectable. The host sets
/// them; tests set them directly.
class UiScreen {
public:
    static Vector2 Size() { return _size; }
    static void SetSize(Vector2 pixels) { _size = pixels; }
    // Pixels, origin bottom left; the whole screen unless a device reports notches or rounded corners.
    static Rect SafeArea() { return _safeArea ? *_safeArea : Rect{0.0f, 0.0f, _size.x, _size.y}; }
    static void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }

private:
    static inline Vector2 _size{1280.0f, 720.0f};
    static inline std::optional<Rect> _safeArea;
};

} // namespace engine
