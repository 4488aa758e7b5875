/*
 * Moves four simulated fingers by keys in the editor and feeds their phases to QVInput. A row of
 * fingerKeys and the touch and position arrays built in OnStart and OnUpdate share one index, so
 * their orders must match. One instance is kept across scenes: OnStart claims the static reference
 * and OnDestroy gives it up.
 */
#include "framework/input/simulators/QVKeyboardTouchSimulator.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "framework/input/QVInput.h"
#include "framework/input/simulators/MainCamera.h"

namespace QVCommon {

using engine::Key;
using engine::TouchPhase;

namespace {
struct FingerKeys {
    int fingerId;
    Key left, right, down, up, touch;
};
// The loops below count to 4, so a new row also needs its own position, its own touch record and a
// higher bound.
constexpr FingerKeys fingerKeys[] = {
    {-2, Key::Left, Key::Right, Key::Down, Key::Up, Key::RightAlt},
    {-3, Key::A, Key::D, Key::S, Key::W, Key::Q},
    {-4, Key::F, Key::H, Key::G, Key::T, Key::R},
    {-5, Key::J, Key::L, Key::K, Key::I, Key::U},
};
} // namespace

void QVKeyboardTouchSimulator::Describe(engine::Type<QVKeyboardTouchSimulator>& type) {
    type.Field("speed", &QVKeyboardTouchSimulator::speed).Field("radius", &QVKeyboardTouchSimulator::radius);
}

void QVKeyboardTouchSimulator::OnStart() {
    // Outside the editor, or when another instance already holds the reference, the component
    // destroys itself.
    if (engine::Application::IsEditor() && !instance) {
        instance = engine::Ref<QVKeyboardTouchSimulator>(this);
        engine::SceneManager::KeepAcrossScenes(GetEntity());
        QVTouch* touches[] = {&touch, &touch2, &touch3, &touch4};
        for (int i = 0; i < 4; ++i)
            *touches[i] =
                QVTouch(fingerKeys[i].fingerId, TouchPhase::Ended, {}, {}, engine::Time::DeltaTime(), false, true);
    } else {
        engine::Runtime::Destroy(*this);
    }
    if (!FindMainCamera())
        engine::Log::Warning("to work with QVKeyboardTouchSimulator you need to have the main camera with the main "
                             "camera tag");
}

void QVKeyboardTouchSimulator::OnDestroy() {
    // A duplicate that destroys itself must not clear the reference to the instance that was kept.
    if (instance.Get() == this) instance.Reset();
}

void QVKeyboardTouchSimulator::OnUpdate() {
    if (!engine::Application::IsEditor()) return;
    engine::Vector2* positions[] = {&currentPosition, &currentPosition2, &currentPosition3, &currentPosition4};
    QVTouch* touches[] = {&touch, &touch2, &touch3, &touch4};
    // Scaled by the frame time to keep the speed even: 500 pixels a second over a 0.02 second
    // frame gives 10 pixels.
    float step = speed * engine::Time::DeltaTime();
    for (int i = 0; i < 4; ++i) {
        const FingerKeys& keys = fingerKeys[i];
        engine::Vector2& position = *positions[i];
        QVTouch& record = *touches[i];
        // Opposite keys held together cancel out. The position also moves while the touch key is
        // up, so a finger can be placed before it goes down.
        if (engine::Input::GetKey(keys.left)) position.x -= step;
        if (engine::Input::GetKey(keys.right)) position.x += step;
        if (engine::Input::GetKey(keys.down)) position.y -= step;
        if (engine::Input::GetKey(keys.up)) position.y += step;

        auto update = [&](TouchPhase phase) {
            // Measured from the last reported position, not from the last frame, so a Began
            // carries the whole distance moved while the finger was up.
            record.deltaPosition = position - record.touchPosition;
            record.touchPosition = position;
            record.deltaTime = engine::Time::DeltaTime();
            record.fingerId = keys.fingerId;
            // Began and Ended pass through unchanged even when the finger has not moved.
            if (phase == TouchPhase::Moved && record.deltaPosition.SqrMagnitude() <= engine::Mathf::Epsilon)
                phase = TouchPhase::Stationary;
            record.touchPhase = phase;
            QVInput::Instance().HandleFakeTouch(keys.fingerId, phase, record.touchPosition);
        };
        // These are separate checks, not a chain. If GetKey already holds on the frame of the
        // press, Began is followed at once by Stationary, because the first call has stored the
        // position.
        if (engine::Input::GetKeyDown(keys.touch)) update(TouchPhase::Began);
        if (engine::Input::GetKey(keys.touch)) update(TouchPhase::Moved);
        if (engine::Input::GetKeyUp(keys.touch)) update(TouchPhase::Ended);
    }
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVKeyboardTouchSimulator)
