/*
 * In the editor, turns the mouse and left Alt into a second finger and passes its phase and
 * position to QVInput. Pressing Alt fixes a centre, holding it reflects the mouse through that
 * centre, and letting go ends the finger. The secondTouch record carries the last position from
 * frame to frame.
 */
#include "framework/input/simulators/QVDoubleTouchSimulator.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/input/QVInput.h"
#include "framework/input/simulators/MainCamera.h"

namespace QVCommon {

using engine::TouchPhase;

void QVDoubleTouchSimulator::Describe(engine::Type<QVDoubleTouchSimulator>& type) {
    type.Field("radius", &QVDoubleTouchSimulator::radius);
}

void QVDoubleTouchSimulator::OnStart() {
    if (engine::Application::IsEditor()) {
        engine::SceneManager::KeepAcrossScenes(GetEntity());
        secondTouch =
            QVTouch(FakeFingerId, TouchPhase::Ended, currentPosition, {}, engine::Time::DeltaTime(), false, true);
    }
    if (!FindMainCamera())
        engine::Log::Warning("to work with QVDoubleTouchSimulator you need to have the main camera with the main "
                             "camera tag");
}

void QVDoubleTouchSimulator::OnUpdate() {
    if (!engine::Application::IsEditor()) return;
    MouseButton mouse = MouseButton::Read();
    if (mouse.position) currentPosition = *mouse.position;
    if (engine::Input::GetKeyDown(engine::Key::LeftAlt)) {
        // The frame of the press just fixes the centre; the finger is reported from the next frame
        // on.
        startPosition = currentPosition;
        return;
    }
    TouchPhase phase;
    if (engine::Input::GetKey(engine::Key::LeftAlt)) {
        // A point reflection: with the centre at (100, 100) and the mouse at (130, 90), the finger
        // stands at (70, 110).
        engine::Vector2 mirrored = startPosition * 2.0f - currentPosition;
        // Taken before touchPosition is overwritten, or the delta would come out as zero.
        secondTouch.deltaPosition = mirrored - secondTouch.touchPosition;
        secondTouch.touchPosition = mirrored;
        secondTouch.deltaTime = engine::Time::DeltaTime();
        // Pressed is tested first, since a button that went down this frame also counts as held.
        if (mouse.pressed)
            phase = TouchPhase::Began;
        else if (mouse.held)
            phase = secondTouch.deltaPosition.SqrMagnitude() > engine::Mathf::Epsilon ? TouchPhase::Moved
                                                                                      : TouchPhase::Stationary;
        else
            phase = mouse.released ? TouchPhase::Ended : TouchPhase::Moved;
    } else if (engine::Input::GetKeyUp(engine::Key::LeftAlt)) {
        // Letting go of Alt ends the finger at its last mirrored position, even while the mouse
        // button is still down.
        phase = TouchPhase::Ended;
    } else {
        return;
    }
    secondTouch.touchPhase = phase;
    QVInput::Instance().HandleFakeTouch(FakeFingerId, phase, secondTouch.touchPosition);
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVDoubleTouchSimulator)
