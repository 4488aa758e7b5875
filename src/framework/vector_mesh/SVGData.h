#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/vector_mesh/SVGSettings.h"

#include <optional>
#include <vector>

namespace QV::VectorGraphics {

/// A triangulated vector image with the settings it was imported with, as the mesh format holds it.
struct SVGData {
    std::optional<SVGSettings> Settings;
    std::vector<engine::Vector3> Vertices;
    std::vector<engine::Color32> Colors32;
    std::vector<engine::Vector2> Uv;
    std::vector<engine::Vector2> Uv2;
    std::vector<engine::Vector3> Normals;
    // Sub-meshes, three vertex indices a triangle.
    std::vector<std::vector<int>> Triangles;
};

} // namespace QV::VectorGraphics
