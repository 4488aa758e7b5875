#pragma once

#include "engine/math/Vector.h"

namespace QV::VectorGraphics {

/// The importer settings a mesh was made with.
struct SVGSettings {
    // The importer's asset format: opaque 0, transparent 1, 2 for assets drawn on UI canvases.
    enum Format : int { Opaque = 0, Transparent = 1, UICanvas = 2 };
    enum GradientUse : int { Always = 0, Auto = 1, Never = 2 };

    int SVGFormat = Transparent;
    int UseGradients = Auto;
    bool Antialiasing = false;
    float Scale = 0.027f;
    engine::Vector2 PivotPoint{0.5f, 0.5f};
    bool IgnoreSVGCanvas = true;
};

} // namespace QV::VectorGraphics
