#pragma once

#include <array>

#include "engine/core/Component.h"
#include "framework/input/QVTouch.h"

namespace QVCommon {

/// In the editor, four fingers moved by keys and put down by a touch key each, to try multi-finger play on a desktop.
class QVKeyboardTouchSimulator : public engine::Component {
public:
    static void Describe(engine::Type<QVKeyboardTouchSimulator>& type);

    // Pixels a second.
    float speed = 500.0f;
    // Of the marker spheres an editor would draw, 0 to 1.
    float radius = 1.0f;
    engine::Vector2 currentPosition;
    engine::Vector2 currentPosition2;
    engine::Vector2 currentPosition3;
    engine::Vector2 currentPosition4;

    static inline engine::Ref<QVKeyboardTouchSimulator> instance;
    QVTouch touch;
    QVTouch touch2;
    QVTouch touch3;
    QVTouch touch4;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace QVCommon
