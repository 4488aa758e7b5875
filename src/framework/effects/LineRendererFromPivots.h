#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace JX::FromBrel {

/// Keeps its line running through its pivots' world positions, after every update of the frame.
class LineRendererFromPivots : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererFromPivots>& type);

    void SetPivots(std::vector<engine::Ref<engine::Transform>> pivots) { _pivots = std::move(pivots); }

private:
    void OnMade() override;
    void OnLateUpdate() override;

    std::vector<engine::Ref<engine::Transform>> _pivots;
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

} // namespace JX::FromBrel
