/*
 * Pins the byte layout of the mesh format and what its reader and converter do with whole, cut and
 * damaged input. SVGSerializer turns a record into bytes and back, and SVGConverter builds a
 * drawable image from the same bytes. On cut-off bytes the serializer throws, while the converter
 * returns an empty optional. The fixture gathers error messages from the log, so a test can count
 * what a refusal reports.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/vector_mesh/SVGConverter.h"
#include "framework/vector_mesh/SVGSerializer.h"

#include <cstring>
#include <random>
#include <sstream>

namespace QV::VectorGraphics {
namespace {

// A square of two triangles with everything the format can hold.
SVGData Square() {
    // Each per-vertex array has four entries like the vertices. An array of another length may be
    // left out on writing, as the short normals in the layout test are.
    SVGData svg;
    svg.Vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    svg.Colors32 = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 128}};
    svg.Uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    svg.Uv2 = svg.Uv;
    svg.Normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    svg.Triangles = {{0, 1, 2}, {0, 2, 3}};
    // Scale and IgnoreSVGCanvas differ from the defaults of 0.027 and true, so reading them back
    // proves that the settings chunk was used.
    svg.Settings = SVGSettings{.SVGFormat = SVGSettings::UICanvas,
                               .UseGradients = SVGSettings::Never,
                               .Antialiasing = true,
                               .Scale = 0.5f,
                               .PivotPoint = {0.25f, 0.75f},
                               .IgnoreSVGCanvas = false};
    return svg;
}

// std::byte takes no int implicitly; gathering the casts here keeps the expected bytes readable as
// plain lists.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (const int v : values)
        bytes.push_back(static_cast<std::byte>(v));
    return bytes;
}

// Copies in the machine's own byte order, which matches the format on a little-endian host. The
// caller must keep at + 4 within the vector.
void PutInt(std::vector<std::byte>& bytes, std::size_t at, std::int32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

class MeshFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener captures this, so TearDown has to remove it before the fixture goes. Each
        // text is copied into a string of the fixture's own.
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
    }
    void TearDown() override { engine::Log::RemoveListener(_log); }
    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(MeshFormatTest, AMeshReadsBackAsItWasWritten) {
    const SVGData square = Square();
    // This half goes through the stream overloads, the image below through the byte vector.
    std::stringstream stream;
    SVGSerializer::SerializeMesh(stream, square);
    const SVGData read = SVGSerializer::DeserializeMesh(stream);
    EXPECT_EQ(read.Vertices.size(), 4u);
    EXPECT_EQ(read.Vertices[2].y, 1.0f);
    EXPECT_EQ(read.Colors32, square.Colors32);
    EXPECT_EQ(read.Uv2[2].x, 1.0f);
    EXPECT_EQ(read.Normals[3].z, -1.0f);
    EXPECT_EQ(read.Triangles, square.Triangles);
    ASSERT_TRUE(read.Settings);
    // Plain numbers, not enumerators, pin the stored values: renumbering the enum would change the
    // meaning of meshes already written.
    EXPECT_EQ(read.Settings->SVGFormat, 2);
    EXPECT_EQ(read.Settings->UseGradients, 2);
    EXPECT_TRUE(read.Settings->Antialiasing);
    EXPECT_EQ(read.Settings->Scale, 0.5f);
    EXPECT_EQ(read.Settings->PivotPoint.y, 0.75f);
    EXPECT_FALSE(read.Settings->IgnoreSVGCanvas);

    const std::optional<SVGImage> image = SVGConverter::LoadSVGImage(SVGSerializer::SerializeMesh(square));
    ASSERT_TRUE(image);
    // The two triangle lists are joined in order into one index list, while the sub-meshes keep
    // their count of two.
    EXPECT_EQ(image->Mesh.Indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(image->Mesh.Bounds().Max().x, 1.0f);
    EXPECT_EQ(image->SubMeshes.size(), 2u);
    EXPECT_EQ(image->Settings.Scale, 0.5f);
}

TEST_F(MeshFormatTest, TheLayoutIsLittleEndianWithChunksInOrder) {
    SVGData svg;
    svg.Vertices = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    svg.Normals = {{0, 0, 1}, {0, 0, 1}}; // one short: left out
    svg.Triangles = {{0, 1, 2, 0, 1, 2}, {2, 1, 0}};
    const std::vector<std::byte> bytes = SVGSerializer::SerializeMesh(svg);
    // The header is twelve bytes: four of magic, then version 1 and vertex count 3 as four-byte
    // integers.
    EXPECT_EQ(std::vector<std::byte>(bytes.begin(), bytes.begin() + 12),
              Bytes({0x4D, 0x65, 0x73, 0x68, 1, 0, 0, 0, 3, 0, 0, 0}));
    const std::size_t chunk = 12 + 3 * 12;
    // After 48 bytes of header and vertices come the tag (1), the sub-mesh count (4), the first
    // index count (4) with six indices (24), the second count (4) with three indices (12) and the
    // closing byte (1): 98 in all.
    ASSERT_EQ(bytes.size(), chunk + 1 + 4 + 4 + 6 * 4 + 4 + 3 * 4 + 1);
    EXPECT_EQ(bytes[chunk], std::byte{5}) << "no normals chunk; the triangles come first";
    EXPECT_EQ(std::vector<std::byte>(bytes.begin() + chunk + 1, bytes.begin() + chunk + 9),
              Bytes({2, 0, 0, 0, 6, 0, 0, 0}));
    EXPECT_EQ(bytes.back(), std::byte{0});
    const SVGData read = SVGSerializer::DeserializeMesh(bytes);
    EXPECT_TRUE(read.Normals.empty());
    ASSERT_TRUE(read.Settings);
    EXPECT_EQ(read.Settings->Scale, 0.027f) << "without a settings chunk the defaults stand";
    EXPECT_EQ(read.Settings->SVGFormat, SVGSettings::Transparent);
    EXPECT_TRUE(read.Settings->IgnoreSVGCanvas);
}

TEST_F(MeshFormatTest, AnotherMagicGivesAnEmptyRecordAndOtherVersionsReadAlike) {
    std::vector<std::byte> bytes = SVGSerializer::SerializeMesh(Square());
    std::vector<std::byte> other = bytes;
    // One changed magic byte is enough. The serializer does not throw but returns a record without
    // settings, and the converter gives no image for it.
    other[0] = std::byte{'m'};
    const SVGData empty = SVGSerializer::DeserializeMesh(other);
    EXPECT_FALSE(empty.Settings);
    EXPECT_TRUE(empty.Vertices.empty());
    EXPECT_FALSE(SVGConverter::LoadSVGImage(other));

    // The version stands at offset 4, right after the magic.
    PutInt(bytes, 4, 2);
    EXPECT_EQ(SVGSerializer::DeserializeMesh(bytes).Vertices.size(), 4u);
}

TEST_F(MeshFormatTest, CutOffBytesAndCountsOutOfRangeAreErrors) {
    const std::vector<std::byte> bytes = SVGSerializer::SerializeMesh(Square());
    // The range runs from no bytes at all to everything but the closing byte, so even a file that
    // lacks only its end mark must be refused.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::span<const std::byte> cut(bytes.data(), length);
        EXPECT_THROW(SVGSerializer::DeserializeMesh(cut), std::runtime_error) << length;
        EXPECT_FALSE(SVGConverter::LoadSVGImage(cut)) << length;
    }

    // Vertex count, then the sub-mesh count and the first index count of the triangles chunk.
    const std::size_t triangles = 12 + 4 * 12 + (1 + 4 * 12) + (1 + 4 * 4) + 2 * (1 + 4 * 8);
    // Guards the sum above, 12 + 48 + 49 + 17 + 66 = 192. If the layout changes, the test stops
    // here and does not damage the wrong bytes.
    ASSERT_EQ(bytes[triangles], std::byte{5});
    for (const std::size_t at : {std::size_t{8}, triangles + 1, triangles + 5})
        for (const std::int32_t count : {-1, 0x7fffffff, 1 << 28}) {
            std::vector<std::byte> damaged = bytes;
            PutInt(damaged, at, count);
            EXPECT_THROW(SVGSerializer::DeserializeMesh(damaged), SVGFormatError) << at << " " << count;
        }
}

TEST_F(MeshFormatTest, TheConverterRefusesMeshesItCannotDraw) {
    SVGData outside = Square();
    // The square has vertices 0 to 3, so 4 is the first index out of range.
    outside.Triangles = {{0, 1, 4}};
    SVGData negative = Square();
    negative.Triangles = {{0, -1, 2}};
    SVGData noTriangles = Square();
    noTriangles.Triangles.clear();
    SVGData noVertices;
    noVertices.Triangles = {{0, 1, 2}};
    SVGData partial = Square();
    // Four indices do not divide into triangles of three.
    partial.Triangles = {{0, 1, 2, 0}};
    for (const SVGData& svg : {outside, negative, noTriangles, noVertices, partial}) {
        // Cleared for each mesh, so the count below means one error for each refusal.
        errors.clear();
        EXPECT_FALSE(SVGConverter::LoadSVGImage(SVGSerializer::SerializeMesh(svg)));
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(MeshFormatTest, DamagedBytesNeverCrash) {
    const std::vector<std::byte> bytes = SVGSerializer::SerializeMesh(Square());
    // The fixed seed makes mt19937 give the same numbers on each run, so a failing round can be
    // repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::byte> damaged = bytes;
        // One to four bytes are hit, depending on the round. A position may be drawn twice, and a
        // byte may get the value it had.
        for (int flips = 0; flips < 1 + round % 4; ++flips)
            damaged[random() % damaged.size()] = static_cast<std::byte>(random());
        // Any outcome but a crash or a wild allocation will do.
        (void)SVGConverter::LoadSVGImage(damaged);
    }
}

} // namespace
} // namespace QV::VectorGraphics
