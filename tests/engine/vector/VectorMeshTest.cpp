/*
 * Checks the triangles built from a picture by asking them two questions: which colour lies on top
 * at a point, and how much area they cover. Picture wraps a fragment of SVG into a 100 by 100
 * document, Build turns it and a look into a mesh, and ColourAt and Area read the mesh's
 * positions, indices and colours. Testing points and areas rather than vertices leaves the
 * triangulation free to change. The mesh is a snapshot, so a test that edits a look has to build
 * again to see the edit.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/vector/VectorMesh.h"

using namespace engine;

namespace {

// Twice the signed area of the triangle, positive when a, b, c turn anticlockwise with y up. The
// sign tells on which side of the line from a to b the point c lies.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The colour drawn last over a point, as a painter would leave it.
std::optional<Color32> ColourAt(const VectorMesh& mesh, Vector2 point) {
    std::optional<Color32> colour;
    // Triangles are taken in index order and a later hit replaces an earlier one, so this depends
    // on the mesh listing shapes from back to front.
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        Vector2 a = mesh.Positions[mesh.Indices[i]], b = mesh.Positions[mesh.Indices[i + 1]],
                c = mesh.Positions[mesh.Indices[i + 2]];
        float d0 = Cross(a, b, point), d1 = Cross(b, c, point), d2 = Cross(c, a, point);
        // A point is outside only when the signs are mixed. This accepts triangles of either
        // winding and counts a point on an edge as inside.
        bool negative = d0 < 0 || d1 < 0 || d2<0, positive = d0> 0 || d1 > 0 || d2 > 0;
        // The first corner's colour stands for the whole triangle, which holds while a triangle
        // has one flat colour.
        if (!(negative && positive)) colour = mesh.Colors[mesh.Indices[i]];
    }
    return colour;
}

float Area(const VectorMesh& mesh) {
    // Absolute areas are summed, so winding does not matter but overlapping triangles count twice.
    // The sum equals the covered area only where they do not overlap.
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3)
        area += std::fabs(Cross(mesh.Positions[mesh.Indices[i]], mesh.Positions[mesh.Indices[i + 1]],
                                mesh.Positions[mesh.Indices[i + 2]])) /
                2;
    return area;
}

VectorImage Picture(std::string_view body) {
    // With the pivot at 0 0 a file point (x, y) lands at (x, 100 - y) in the mesh.
    std::string text = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" data-pivot="0 0">)svg";
    text.append(body);
    text.append("</svg>");
    return VectorImage::Parse("art/mesh.svg", text);
}

} // namespace

TEST(VectorMesh, FillsTakeTheLooksColoursAndOpacity) {
    auto image = Picture(R"svg(<g id="back"><rect x="0" y="0" width="100" height="100" fill="#a9d46f"/></g>
        <g id="front"><circle id="sun" cx="50" cy="50" r="20" fill="#f7c948" fill-opacity="0.5"/></g>)svg");
    auto look = image.NewLook();
    auto authored = VectorMesh::Build(image, look);
    EXPECT_EQ(authored.Bounds(), (Rect{0, 0, 100, 100}));
    // y is up: the top left corner of the file is at (0, 100).
    EXPECT_EQ(ColourAt(authored, {5, 95}), (Color32{0xa9, 0xd4, 0x6f, 255}));
    EXPECT_EQ(ColourAt(authored, {50, 50}), (Color32{0xf7, 0xc9, 0x48, 128}));

    (*look.FindFill("sun"))->Color = Color32{0xe9, 0x70, 0x5f, 200};
    // Only the colour was replaced, so the authored opacity of 0.5 still applies: alpha 200
    // becomes 100.
    auto recoloured = VectorMesh::Build(image, look);
    EXPECT_EQ(ColourAt(recoloured, {50, 50}), (Color32{0xe9, 0x70, 0x5f, 100}));
    EXPECT_EQ(ColourAt(recoloured, {5, 95}), (Color32{0xa9, 0xd4, 0x6f, 255}));

    look.SetLayerVisible(0, false);
    auto front = VectorMesh::Build(image, look);
    EXPECT_FALSE(ColourAt(front, {5, 95}));
    // With the background hidden, just the circle of radius 20 is left. The slack of 1% allows for
    // its edge being made of straight pieces.
    EXPECT_NEAR(Area(front), Mathf::PI * 400, Mathf::PI * 4);
}

TEST(VectorMesh, CurvesHolesAndFillRulesCoverTheRightArea) {
    struct Case {
        const char* Shape;
        float Area;
        Vector2 Empty;
    };
    // Empty is a point that must stay uncovered, given with y up. For the cubic, the area is three
    // fifths of its 80 by 80 control box, 3840, and the curve peaks at file y 30, so (50, 80),
    // which is file y 20, lies above it.
    const Case cases[] = {
        // Outer square and an inner one wound the other way: a hole by either rule.
        {R"svg(<path d="M10 10 H90 V90 H10 Z M30 30 V70 H70 V30 Z" fill="#fff"/>)svg", 6400 - 1600, {50, 50}},
        // Both wound alike: nonzero fills the middle, evenodd leaves it out.
        {R"svg(<path d="M10 10 H90 V90 H10 Z m20 20 h40 v40 h-40 z" fill="#fff" fill-rule="evenodd"/>)svg",
         6400 - 1600,
         {50, 50}},
        {R"svg(<path d="M10 10 H90 V90 H10 Z m20 20 h40 v40 h-40 z" fill="#fff"/>)svg", 6400, {5, 5}},
        // Arcs and rounded corners.
        {R"svg(<path d="M20 50 A30 30 0 0 1 80 50 A30 30 0 0 1 20 50 Z" fill="#fff"/>)svg", Mathf::PI * 900, {50, 5}},
        {R"svg(<rect x="10" y="10" width="80" height="80" rx="10" fill="#fff"/>)svg",
         6400 - (400 - Mathf::PI * 100),
         {10.5f, 10.5f}},
        // A cubic closed onto itself, in relative steps with packed numbers.
        {R"svg(<path d="M10 90c0-80 80-80 80 0z" fill="#fff"/>)svg", 3840, {50, 80}},
        // A transformed group.
        {R"svg(<g transform="translate(50 50) scale(2)"><rect x="-10" y="-10" width="20" height="20" fill="#fff"/></g>)svg",
         1600,
         {15, 50}},
    };
    for (const auto& c : cases) {
        auto image = Picture(c.Shape);
        auto mesh = VectorMesh::Build(image, image.NewLook(), 0.05f);
        // The 1% slack is smaller than the mistakes looked for. Square corners in place of rounded
        // ones would add about 86 where some 63 is allowed, and a middle filled twice would add
        // 1600 to 6400.
        EXPECT_NEAR(Area(mesh), c.Area, c.Area * 0.01f) << c.Shape;
        EXPECT_FALSE(ColourAt(mesh, c.Empty)) << c.Shape;
    }
}

TEST(VectorMesh, StrokesDrawAroundTheOutlineInTheirOwnColour) {
    auto image = Picture(R"svg(<g id="ink"><line x1="10" y1="50" x2="90" y2="50" stroke="#5b4034" stroke-width="4"/>
        <rect x="20" y="60" width="40" height="20" fill="none" stroke="#5b4034" stroke-width="2"
              stroke-linejoin="round"/></g>)svg");
    auto mesh = VectorMesh::Build(image, image.NewLook());
    // The line is 4 wide around y 50, so it covers 48 to 52: 51.5 is on it and 53 is not.
    EXPECT_EQ(ColourAt(mesh, {50, 51.5f}), (Color32{0x5b, 0x40, 0x34, 255}));
    EXPECT_FALSE(ColourAt(mesh, {50, 53}));
    // Inside the unfilled rectangle, and on its edge (y flips: file y 60 is 40 here).
    EXPECT_FALSE(ColourAt(mesh, {40, 30}));
    EXPECT_TRUE(ColourAt(mesh, {40, 40.5f}));
    // This lies about 0.7 from the corner at (20, 20), within the radius of 1 that the round join
    // covers.
    EXPECT_TRUE(ColourAt(mesh, {19.5f, 19.5f}));
    // The line gives x 10 to 90, with nothing added at its ends, and the top at 52. The
    // rectangle's stroke reaches 1 below its edge at 20, which gives the bottom at 19 and the
    // height of 33.
    EXPECT_EQ(mesh.Bounds(), (Rect{10, 19, 80, 33}));
}
