#include "RenderFixture.h"

namespace test {
namespace {

using engine::Color;
using engine::SortingLayer;

struct Submit {
    SortingLayer Layer;
    int32_t Order;
    Color Tint;
};

struct SortCase {
    const char* Claim;
    std::vector<Submit> Draws; // in submission order, all over the same pixels
    engine::Color32 Top;
};

class SortingTest : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, TheLastInOrderIsOnTop) {
    for (const Submit& d : GetParam().Draws)
        Fill(d.Tint, {.Key = {d.Layer, d.Order}});
    RenderFixture::Draw();
    EXPECT_EQ(At(10, 50), GetParam().Top);
}

const Color R = {1, 0, 0}, G = {0, 1, 0}, B = {0, 0, 1};

INSTANTIATE_TEST_SUITE_P(
    Render, SortingTest,
    ::testing::Values(
        SortCase{
            "layer beats order",
            {{SortingLayer::Range_00, -1000, R}, {SortingLayer::Default, 1000, G}, {SortingLayer::Background, 5, B}},
            Red},
        SortCase{
            "UI is in front of every other layer",
            {{SortingLayer::UI, INT32_MIN, B}, {SortingLayer::FrontPlan, INT32_MAX, R}, {SortingLayer::Dock, 0, G}},
            Blue},
        SortCase{"order beats submission",
                 {{SortingLayer::Default, 7, G}, {SortingLayer::Default, -3, R}, {SortingLayer::Default, 6, B}},
                 Green},
        SortCase{"the full 32-bit range orders",
                 {{SortingLayer::Default, INT32_MAX, R}, {SortingLayer::Default, INT32_MIN, G}},
                 Red},
        SortCase{"equal keys keep submission order",
                 {{SortingLayer::Default, 1, R},
                  {SortingLayer::Default, 1, B},
                  {SortingLayer::Default, 1, G},
                  {SortingLayer::Default, 0, R}},
                 Green}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RenderFixture, SortingByLayerOrderAndSubmissionOverManyDraws) {
    // Left half: three layers; right half: equal keys. Drawn in scrambled order, read back per column.
    auto left = engine::Matrix4x4::Translate({-16, 0, 0}), right = engine::Matrix4x4::Translate({16, 0, 0});
    for (int i = 0; i < 30; ++i) {
        auto layer = static_cast<SortingLayer>((i * 7) % 3);
        Color tint = layer == SortingLayer::Range_00 ? Color{1, 0, 0} : Color{0, 1, 0};
        list.AddQuad(left, {-16, -32, 32, 64}, {0, 0, 1, 1}, tint, {.Key = {layer, (i * 13) % 5}});
        list.AddQuad(right, {-16, -32, 32, 64}, {0, 0, 1, 1}, i == 29 ? Color{0, 0, 1} : Color{1, 1, 1},
                     {.Key = {SortingLayer::Default, 4}});
    }
    RenderFixture::Draw();
    EXPECT_EQ(At(5, 5), Red);
    EXPECT_EQ(At(60, 5), Blue);
}

struct GroupCase {
    const char* Claim;
    int32_t GroupOrder;
    engine::Color32 Top;
};

class SortingGroupTest : public RenderFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(SortingGroupTest, AGroupSortsAsOneDraw) {
    // The group's members carry orders far on both sides of the loose draw at 10; only the group's order counts.
    uint32_t group = list.AddGroup(SortingLayer::Default, GetParam().GroupOrder);
    Fill(G, {.Key = {SortingLayer::Default, 100, group}});
    Fill(R, {.Key = {SortingLayer::Default, 10}});
    Fill(B, {.Key = {SortingLayer::Default, -100, group}});
    RenderFixture::Draw();
    EXPECT_EQ(At(32, 32), GetParam().Top);
}

INSTANTIATE_TEST_SUITE_P(Render, SortingGroupTest,
                         ::testing::Values(GroupCase{"group behind the loose draw", 5, Red},
                                           GroupCase{"group in front: its highest member shows", 20, Green}));

TEST_F(RenderFixture, AGroupTiesAtItsOwnPlaceInSubmission) {
    // The group was made before the loose draw at its order, so it stays behind that draw though its member came
    // later; the last draw, at a lower order, makes the list unsorted.
    uint32_t group = list.AddGroup(SortingLayer::Default, 10);
    Fill(R, {.Key = {SortingLayer::Default, 10}});
    Fill(G, {.Key = {SortingLayer::Default, 0, group}});
    Fill(B, {.Key = {SortingLayer::Default, 5}});
    RenderFixture::Draw();
    EXPECT_EQ(At(32, 32), Red);
}

TEST_F(RenderFixture, NestedGroupsSortInsideTheirParent) {
    uint32_t outer = list.AddGroup(SortingLayer::Default, 0);
    uint32_t inner = list.AddGroup(SortingLayer::Default, 1, outer);
    // The inner group sits at 1 within outer, so its member at -50 is in front of outer's member at 0 ...
    Fill(R, {.Key = {SortingLayer::Default, -50, inner}});
    Fill(B, {.Key = {SortingLayer::Default, 0, outer}});
    RenderFixture::Draw();
    EXPECT_EQ(At(32, 32), Red);

    // ... and behind outer's member at 2, wherever the draws were submitted.
    list.Clear(); // groups belong to one frame's list
    outer = list.AddGroup(SortingLayer::Default, 0);
    inner = list.AddGroup(SortingLayer::Default, 1, outer);
    Fill(G, {.Key = {SortingLayer::Default, 2, outer}});
    Fill(R, {.Key = {SortingLayer::Default, 500, inner}});
    // A loose draw behind the group's order stays behind all of it, though submitted last.
    Fill(B, {.Key = {SortingLayer::Default, -1}});
    RenderFixture::Draw();
    EXPECT_EQ(At(32, 32), Green);
}

TEST_F(RenderFixture, UnknownGroupIsRefused) {
    EXPECT_THROW(Fill(R, {.Key = {SortingLayer::Default, 0, 3}}), std::out_of_range);
    EXPECT_THROW(list.AddGroup(SortingLayer::Default, 0, 1), std::out_of_range);
}

} // namespace
} // namespace test
