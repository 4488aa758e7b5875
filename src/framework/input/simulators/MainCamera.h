#pragma once

#include "engine/render/Camera.h"

namespace QVCommon {

// The first enabled camera on an entity tagged "MainCamera", or null.
engine::Camera* FindMainCamera();

// The mouse as the host reports it: the finger whose id is the mouse's.
struct MouseButton {
    bool pressed = false;
    bool held = false;
    bool released = false;
    // Only known while the button is down; the last one stands otherwise.
    std::optional<engine::Vector2> position;

    static MouseButton Read();
};

} // namespace QVCommon
