#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/vector/VectorImage.h"

namespace engine {

/// A picture as coloured triangles in units around its pivot, y up, to draw in order with blending and no culling.
/// Fills and strokes are flat: a gradient draws as the mean of its stops; clips, masks and filters are left out.
class VectorMesh {
public:
    // `tolerance` is the largest distance, in units, between a curve and the lines that stand for it.
    static VectorMesh Build(const VectorImage& image, const VectorLook& look, float tolerance = 0.1f);
    // A mesh made elsewhere (read from a file); every index must name a position.
    static VectorMesh FromTriangles(std::vector<Vector2> positions, std::vector<Color32> colors,
                                    std::vector<uint32_t> indices);

    std::vector<Vector2> Positions;
    // Straight (not premultiplied) alpha, opacities applied.
    std::vector<Color32> Colors;
    // Three a triangle, back to front.
    std::vector<uint32_t> Indices;

    // The triangles' extent; empty at the origin when there are none.
    Rect Bounds() const { return _bounds; }

private:
    void UpdateBounds();
    Rect _bounds;
};

} // namespace engine
