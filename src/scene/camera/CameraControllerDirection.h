#pragma once

namespace QV::Brel::Core {

/// The screen edge a watched object is near, or which way a swipe went; flags, so the two axes can be tested whole.
enum class CameraControllerDirection : int {
    None = 1,
    Left = 2,
    Right = 4,
    Up = 8,
    Down = 16,
    Horizontal = Left | Right,
    Vertical = Up | Down,
};

constexpr bool HasAny(CameraControllerDirection value, CameraControllerDirection flags) {
    return (static_cast<int>(value) & static_cast<int>(flags)) != 0;
}

} // namespace QV::Brel::Core
