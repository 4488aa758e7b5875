#pragma once

#include "engine/vector/VectorMesh.h"
#include "framework/vector_mesh/SVGData.h"
#include "framework/vector_mesh/SVGSettings.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace QV::VectorGraphics {

/// A vector-graphics asset built from mesh bytes: the coloured triangles to draw and what the importer kept.
struct SVGImage {
    // Every sub-mesh's triangles, in order, in one index list.
    engine::VectorMesh Mesh;
    std::vector<std::vector<int>> SubMeshes;
    std::vector<engine::Vector2> Uv;
    std::vector<engine::Vector2> Uv2;
    std::vector<engine::Vector3> Normals;
    SVGSettings Settings;
};

struct SVGConverter {
    // None, with a logged error, for bytes of another kind, damaged ones, or a mesh without vertices or triangles
    // or with an index outside its vertices.
    static std::optional<SVGImage> LoadSVGImage(std::span<const std::byte> rawData);
};

} // namespace QV::VectorGraphics
