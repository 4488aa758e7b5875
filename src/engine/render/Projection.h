#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// World to clip space for an orthographic camera placed by `cameraToWorld`, looking along its +z: `size` is half the
// visible height in world units, `aspect` width over height. The camera's near and far planes bound the depth seen.
Matrix4x4 OrthographicViewProjection(const Matrix4x4& cameraToWorld, float size, float aspect, float zNear = 0.3f,
                                     float zFar = 1000.0f);

// A viewport given as fractions of the target (0..1, from the lower left) in whole pixels, clipped to the target.
PixelRegion ViewportPixels(const Rect& normalized, int targetWidth, int targetHeight);

} // namespace engine
