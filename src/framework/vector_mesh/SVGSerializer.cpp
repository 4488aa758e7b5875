/*
 * Writes and reads a mesh as a fixed head followed by tagged chunks. The per-vertex chunks hold no
 * length of their own: both sides size them by the vertex count in the head, so writer and reader
 * must change together. The overloads for spans, streams and vectors lead into the one pair that
 * works on BinaryWriter and BinaryReader.
 */
#include "framework/vector_mesh/SVGSerializer.h"

#include <fmt/format.h>
#include <istream>
#include <iterator>
#include <ostream>

namespace QV::VectorGraphics {

namespace {

using Ext = BinaryReaderWriterExt;

void WriteChunkTag(BinaryWriter& writer, SVGSerializer::EChunkID id) {
    writer.Write(static_cast<std::uint8_t>(id));
}

// A count read from the data, checked against the bytes that are left before anything is sized by it.
std::size_t CheckedCount(BinaryReader& reader, std::int32_t count, std::size_t bytesEach, const char* what) {
    // The product is taken in 64 bits, so a large count cannot wrap round and pass. With 1000
    // bytes left, 83 vertices of 12 bytes fit (996) and 84 do not (1008).
    if (count < 0 || static_cast<std::uint64_t>(count) * bytesEach > reader.Remaining())
        throw SVGFormatError(fmt::format("The mesh data is damaged: {} {} does not fit the {} bytes left", what, count,
                                         reader.Remaining()));
    return static_cast<std::size_t>(count);
}

template <class T, class Read>
std::vector<T> ReadArray(BinaryReader& reader, std::int32_t count, std::size_t bytesEach, const char* what, Read read) {
    // Sized in one go, so the count is checked first. The check covers the loop as long as `read`
    // consumes `bytesEach` bytes a call.
    std::vector<T> values(CheckedCount(reader, count, bytesEach, what));
    for (T& value : values)
        value = read(reader);
    return values;
}

} // namespace

// One triangle without optional arrays or settings takes 70 bytes: 12 for magic, version and
// count, 36 for three vertices, 21 for the triangle chunk (tag, two counts, three indices) and 1
// for the end tag.
void SVGSerializer::SerializeMesh(BinaryWriter& writer, const SVGData& svg) {
    const std::size_t n = svg.Vertices.size();
    writer.Write(magic);
    writer.Write(version);
    writer.Write(static_cast<std::int32_t>(n));
    for (const engine::Vector3& vertex : svg.Vertices)
        Ext::WriteVector3(writer, vertex);

    // The reader expects n entries after this tag, so an array of another length would make it
    // take data for tags or tags for data.
    if (!svg.Normals.empty() && svg.Normals.size() == n) {
        WriteChunkTag(writer, EChunkID::Normals);
        for (const engine::Vector3& normal : svg.Normals)
            Ext::WriteVector3(writer, normal);
    }
    if (!svg.Colors32.empty() && svg.Colors32.size() == n) {
        WriteChunkTag(writer, EChunkID::Colors);
        for (const engine::Color32& color : svg.Colors32)
            Ext::WriteColor32(writer, color);
    }
    if (!svg.Uv.empty() && svg.Uv.size() == n) {
        WriteChunkTag(writer, EChunkID::UV);
        for (const engine::Vector2& uv : svg.Uv)
            Ext::WriteVector2(writer, uv);
    }
    if (!svg.Uv2.empty() && svg.Uv2.size() == n) {
        WriteChunkTag(writer, EChunkID::UV2);
        for (const engine::Vector2& uv : svg.Uv2)
            Ext::WriteVector2(writer, uv);
    }
    // This chunk carries its own counts, the number of sub-meshes and then the length of each,
    // because neither follows from the vertex count.
    if (!svg.Triangles.empty()) {
        WriteChunkTag(writer, EChunkID::Triangles);
        writer.Write(static_cast<std::int32_t>(svg.Triangles.size()));
        for (const std::vector<int>& subMesh : svg.Triangles) {
            writer.Write(static_cast<std::int32_t>(subMesh.size()));
            for (const int index : subMesh)
                writer.Write(static_cast<std::int32_t>(index));
        }
    }
    // The fields must keep the order the reader takes them in: 4 + 4 + 1 + 4 + 8 + 1 bytes, 22
    // after the tag.
    if (svg.Settings) {
        WriteChunkTag(writer, EChunkID::Settings);
        writer.Write(static_cast<std::int32_t>(svg.Settings->SVGFormat));
        writer.Write(static_cast<std::int32_t>(svg.Settings->UseGradients));
        writer.Write(svg.Settings->Antialiasing);
        writer.Write(svg.Settings->Scale);
        Ext::WriteVector2(writer, svg.Settings->PivotPoint);
        writer.Write(svg.Settings->IgnoreSVGCanvas);
    }
    WriteChunkTag(writer, EChunkID::End);
}

std::vector<std::byte> SVGSerializer::SerializeMesh(const SVGData& aSvg) {
    BinaryWriter writer;
    SerializeMesh(writer, aSvg);
    return writer.TakeBytes();
}

void SVGSerializer::SerializeMesh(std::ostream& aStream, const SVGData& aSvg) {
    const std::vector<std::byte> bytes = SerializeMesh(aSvg);
    aStream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

SVGData SVGSerializer::DeserializeMesh(BinaryReader& aReader) {
    SVGData svg;
    // Fewer than four bytes throw here. Another magic returns a record without Settings, which is
    // how SVGConverter recognises foreign data.
    if (aReader.ReadUInt32() != magic) return svg;
    aReader.ReadInt32(); // every version so far reads alike
    // Set to the defaults before any chunk is read, so a mesh saved without settings comes back
    // with default ones and the Settings chunk has a value to fill.
    svg.Settings = SVGSettings{};
    const std::int32_t n = aReader.ReadInt32();
    svg.Vertices = ReadArray<engine::Vector3>(aReader, n, 12, "the vertex count", Ext::ReadVector3);
    // Ends at the end tag or by an exception. Chunks may come in another order than the writer's,
    // and a repeated one replaces the earlier values.
    for (;;) {
        const auto tag = static_cast<EChunkID>(aReader.ReadByte());
        switch (tag) {
        case EChunkID::End: return svg;
        case EChunkID::Normals:
            svg.Normals = ReadArray<engine::Vector3>(aReader, n, 12, "the normal count", Ext::ReadVector3);
            break;
        case EChunkID::Colors:
            svg.Colors32 = ReadArray<engine::Color32>(aReader, n, 4, "the colour count", Ext::ReadColor32);
            break;
        case EChunkID::UV: svg.Uv = ReadArray<engine::Vector2>(aReader, n, 8, "the UV count", Ext::ReadVector2); break;
        case EChunkID::UV2:
            svg.Uv2 = ReadArray<engine::Vector2>(aReader, n, 8, "the UV2 count", Ext::ReadVector2);
            break;
        case EChunkID::Triangles: {
            const std::int32_t subMeshes = aReader.ReadInt32();
            // Each sub-mesh takes at least its own index count.
            std::vector<std::vector<int>> triangles(CheckedCount(aReader, subMeshes, 4, "the sub-mesh count"));
            for (std::vector<int>& subMesh : triangles) {
                const std::int32_t k = aReader.ReadInt32();
                subMesh = ReadArray<int>(aReader, k, 4, "the index count",
                                         [](BinaryReader& reader) { return static_cast<int>(reader.ReadInt32()); });
            }
            svg.Triangles = std::move(triangles);
            break;
        }
        case EChunkID::Settings: {
            SVGSettings& settings = *svg.Settings;
            settings.SVGFormat = aReader.ReadInt32();
            settings.UseGradients = aReader.ReadInt32();
            settings.Antialiasing = aReader.ReadBoolean();
            settings.Scale = aReader.ReadSingle();
            settings.PivotPoint = Ext::ReadVector2(aReader);
            settings.IgnoreSVGCanvas = aReader.ReadBoolean();
            break;
        }
        default:
            // A tag this reader does not know is passed over by itself.
            break;
        }
    }
}

SVGData SVGSerializer::DeserializeMesh(std::span<const std::byte> aData) {
    BinaryReader reader(aData);
    return DeserializeMesh(reader);
}

SVGData SVGSerializer::DeserializeMesh(std::istream& aStream) {
    // Reads to the end of the stream, even past the end tag, with buffer iterators that keep the
    // whitespace bytes formatted reading would skip.
    std::vector<char> raw{std::istreambuf_iterator<char>(aStream), std::istreambuf_iterator<char>()};
    return DeserializeMesh(std::as_bytes(std::span<const char>(raw)));
}

} // namespace QV::VectorGraphics
