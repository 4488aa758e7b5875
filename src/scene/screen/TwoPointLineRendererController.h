#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
}

namespace QV::Brel::Core::Rendering {

/// Stretches lines straight between two points, as a lamp's wire hangs between its hook and its shade.
class TwoPointLineRendererController : public engine::Component {
public:
    static void Describe(engine::Type<TwoPointLineRendererController>& type);

    void UpdateVisual();
    void Enable(bool enable);

private:
    engine::Ref<engine::Transform> _pointA;
    engine::Ref<engine::Transform> _pointB;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;
    // Points between the two ends; below 0 counts as 0.
    int _extraPoints = 0;
};

/// Keeps the lines of the controller on its entity on their points after everything else moved.
class BrelPointLineRendererControllerUpdater : public engine::Component {
public:
    static void Describe(engine::Type<BrelPointLineRendererControllerUpdater>& type);

private:
    void OnMade() override;
    void OnLateUpdate() override;

    engine::Ref<TwoPointLineRendererController> _controller;
};

} // namespace QV::Brel::Core::Rendering
