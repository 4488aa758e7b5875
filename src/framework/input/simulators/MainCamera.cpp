/*
 * Finds the tagged camera and turns the host's mouse finger into button flags for the simulators.
 */
#include "framework/input/simulators/MainCamera.h"

#include "engine/core/Entity.h"
#include "engine/input/Input.h"

namespace QVCommon {

engine::Camera* FindMainCamera() {
    for (engine::Camera* camera : engine::Camera::ByDepth())
        if (camera->GetEntity().CompareTag("MainCamera")) return camera;
    return nullptr;
}

MouseButton MouseButton::Read() {
    MouseButton mouse;
    const engine::Touch* touch = engine::Input::FindTouch(engine::Input::MouseFingerId);
    // Without a touch the flags stay false and the position empty.
    if (!touch) return mouse;
    mouse.position = touch->position;
    bool lifted = touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled;
    // On the frame of the press, pressed and held are both true.
    mouse.pressed = touch->phase == engine::TouchPhase::Began;
    mouse.held = !lifted;
    mouse.released = lifted;
    return mouse;
}

} // namespace QVCommon
