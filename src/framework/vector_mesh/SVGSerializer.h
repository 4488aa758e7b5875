#pragma once

#include "framework/vector_mesh/BinaryReaderWriterExt.h"
#include "framework/vector_mesh/SVGData.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <vector>

namespace QV::VectorGraphics {

/// Damaged mesh bytes: a count that cannot be right.
class SVGFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The chunked mesh format: magic, version, vertices, then tagged chunks up to an end tag. Little-endian throughout.
struct SVGSerializer {
    // The bytes "Mesh" in file order.
    static constexpr std::uint32_t magic = 1752393037;
    static constexpr std::int32_t version = 1;

    enum class EChunkID : std::uint8_t {
        End = 0,
        Normals = 1,
        Colors = 2,
        UV = 3,
        UV2 = 4,
        Triangles = 5,
        Settings = 6
    };

    // Optional arrays whose length differs from the vertex count are left out.
    static std::vector<std::byte> SerializeMesh(const SVGData& aSvg);
    static void SerializeMesh(std::ostream& aStream, const SVGData& aSvg);
    static void SerializeMesh(BinaryWriter& writer, const SVGData& svg);

    // Another magic gives an empty record. Bytes that end before the end tag throw EndOfStreamError, and a count
    // that is negative or larger than the bytes left throws SVGFormatError before anything is allocated for it.
    static SVGData DeserializeMesh(std::span<const std::byte> aData);
    static SVGData DeserializeMesh(std::istream& aStream);
    static SVGData DeserializeMesh(BinaryReader& aReader);
};

} // namespace QV::VectorGraphics
