/*
 * Decodes mesh bytes with SVGSerializer and checks the result before building a drawable mesh from
 * it. The checks run from the whole record down to single indices. The first that fails logs its
 * reason and ends the load with an empty optional, so the indices of a returned image lie inside
 * its vertices.
 */
#include "framework/vector_mesh/SVGConverter.h"

#include "framework/kernel/Lg.h"
#include "framework/vector_mesh/SVGSerializer.h"

#include <fmt/format.h>

namespace QV::VectorGraphics {

namespace {
std::optional<SVGImage> Refuse(std::string_view why) {
    JX::FromBrel::Utils::Lg::LogError(fmt::format("SVGConverter: cannot load the mesh: {}", why));
    return std::nullopt;
}
} // namespace

std::optional<SVGImage> SVGConverter::LoadSVGImage(std::span<const std::byte> rawData) {
    SVGData svg;
    // Catches the reader's EndOfStreamError and the serializer's SVGFormatError alike, as both
    // derive from std::exception.
    try {
        svg = SVGSerializer::DeserializeMesh(rawData);
    } catch (const std::exception& error) {
        return Refuse(error.what());
    }
    // Only a record read past a right magic carries settings.
    if (!svg.Settings) return Refuse("the data does not start with the mesh magic");
    if (svg.Vertices.empty()) return Refuse("it has no vertices");
    if (svg.Triangles.empty()) return Refuse("it has no triangles");

    const std::size_t n = svg.Vertices.size();
    // Sub-meshes {0,1,2} and {2,1,3} become the one list 0,1,2,2,1,3. Indices refer to the shared
    // vertex array, so no offset is added.
    std::vector<std::uint32_t> indices;
    for (const std::vector<int>& subMesh : svg.Triangles) {
        // A list that ends inside a triangle would hand the drawing a partial one.
        if (subMesh.size() % 3 != 0)
            return Refuse(
                fmt::format("a sub-mesh has {} indices, which is no whole number of triangles", subMesh.size()));
        for (const int index : subMesh) {
            // With 4 vertices, 0 to 3 pass while 4 and -1 are refused.
            if (index < 0 || static_cast<std::size_t>(index) >= n)
                return Refuse(fmt::format("the index {} is outside its {} vertices", index, n));
            indices.push_back(static_cast<std::uint32_t>(index));
        }
    }

    std::vector<engine::Vector2> positions;
    positions.reserve(n);
    for (const engine::Vector3& vertex : svg.Vertices)
        positions.push_back({vertex.x, vertex.y});
    // Without a colours chunk the triangles draw white, as an uncoloured mesh does.
    std::vector<engine::Color32> colors =
        svg.Colors32.size() == n ? svg.Colors32 : std::vector<engine::Color32>(n, engine::Color32{255, 255, 255, 255});

    // The nested lists can be moved out here because the loop above has already copied their
    // indices.
    SVGImage image{engine::VectorMesh::FromTriangles(std::move(positions), std::move(colors), std::move(indices)),
                   std::move(svg.Triangles),
                   std::move(svg.Uv),
                   std::move(svg.Uv2),
                   std::move(svg.Normals),
                   *svg.Settings};
    return image;
}

} // namespace QV::VectorGraphics
