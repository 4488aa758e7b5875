/*
 * Builds the camera's orthographic matrix and turns fractional viewports into whole pixels.
 */
#include "engine/render/Projection.h"

#include <algorithm>
#include <cmath>

namespace engine {

Matrix4x4 OrthographicViewProjection(const Matrix4x4& cameraToWorld, float size, float aspect, float zNear,
                                     float zFar) {
    // The camera looks along +z while clip space looks along -z: mirror z between view and projection.
    Matrix4x4 view = Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.Inverse();
    float halfWidth = size * aspect;
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -size, size, zNear, zFar) * view;
}

PixelRegion ViewportPixels(const Rect& normalized, int targetWidth, int targetHeight) {
    // Edges are rounded, not widths, so viewports that share an edge neither gap nor overlap: on a
    // target 101 wide, halves meet at 50.5, rounded to 51, giving widths 51 and 50.
    auto x0 = static_cast<int>(std::lround(std::clamp(normalized.x, 0.0f, 1.0f) * targetWidth));
    auto y0 = static_cast<int>(std::lround(std::clamp(normalized.y, 0.0f, 1.0f) * targetHeight));
    auto x1 = static_cast<int>(std::lround(std::clamp(normalized.x + normalized.width, 0.0f, 1.0f) * targetWidth));
    auto y1 = static_cast<int>(std::lround(std::clamp(normalized.y + normalized.height, 0.0f, 1.0f) * targetHeight));
    // A negative width or height gives an empty region, not a negative size.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace engine
