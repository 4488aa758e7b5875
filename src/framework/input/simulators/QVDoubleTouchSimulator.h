#pragma once

#include "engine/core/Component.h"
#include "framework/input/QVTouch.h"

namespace QVCommon {

/// In the editor, holding left Alt adds a second finger that mirrors the mouse through the point where Alt went down.
class QVDoubleTouchSimulator : public engine::Component {
public:
    static void Describe(engine::Type<QVDoubleTouchSimulator>& type);

    static constexpr int FakeFingerId = -2;

    // Of the marker spheres an editor would draw, 0 to 1.
    float radius = 0.004f;
    engine::Vector2 startPosition;
    engine::Vector2 currentPosition;
    QVTouch secondTouch;
    bool isAltPressed = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace QVCommon
