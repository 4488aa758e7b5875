#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

struct VectorCoverage;

/// A part of a texture and the rectangle it covers in its renderer's space (world units, around the pivot).
/// A texture whose rows run from the top takes a uv rectangle of negative height.
struct Sprite {
    std::shared_ptr<Texture> Page;
    Rect Uv = {0, 0, 1, 1};
    Rect Area = {-0.5f, -0.5f, 1, 1};
    // Nine-slice borders (left, bottom, right, top) in the area's units; zero when the picture has none.
    Vector4 Border;
    // Every pixel of the picture fully opaque, so that most of it can be drawn without blending.
    bool Opaque = false;
    // Where the picture shows, over its raster of `Width` by `Height` pixels, when the uv holds that raster whole;
    // none when not known. A renderer then draws only those parts, and its opaque parts without blending.
    std::shared_ptr<const VectorCoverage> Coverage;
    int Width = 0;
    int Height = 0;
    // For a picture whose uv shows only part of its raster (an image's box): that raster's coverage and the uv
    // rectangle that holds it whole, so that a part drawn can be known opaque.
    std::shared_ptr<const VectorCoverage> PartCoverage;
    Rect RasterUv;
};

} // namespace engine
