#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/vector/VectorImage.h"

namespace icon {

// The picture drawn as the desktop shows a program: scaled to fit a square of `side` pixels and centred in it, with
// straight alpha, rows from the top down. Throws engine::VectorError for a side that makes no picture.
std::vector<engine::Color32> Render(const engine::VectorImage& picture, int side);

} // namespace icon
