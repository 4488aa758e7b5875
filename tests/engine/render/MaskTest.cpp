/*
 * Draws quads through masks and reads single pixels back to pin down which sorting keys a mask
 * reaches. A mask's range runs from a back key to a front key, and the cases expect the back key
 * to be left out and the front key to be covered. The tests fill the draw list first, then call
 * Draw, then At, because At reads what the last Draw left in the target.
 */
#include "RenderFixture.h"

namespace test {
namespace {

using engine::Color;
using engine::Color32;
using engine::MaskInteraction;
using engine::Matrix4x4;
using engine::SortingLayer;

struct MaskCase {
    const char* Claim;
    SortingLayer Layer;
    int32_t Order;
    MaskInteraction Interaction;
    Color32 Left, Right; // the mask covers the left half
};

class MaskTest : public RenderFixture, public ::testing::WithParamInterface<MaskCase> {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        std::vector<Color32> pixels = {{255, 255, 255, 255}, {255, 255, 255, 0}};
        half = std::make_unique<engine::Texture>(2, 1, pixels, engine::AlphaForm::Premultiplied);
    }
    // As a member of the derived class this is destroyed before the fixture's device and window,
    // so the texture goes while they still exist.
    std::unique_ptr<engine::Texture> half;
};

TEST_P(MaskTest, AMaskClipsOnlyDrawsInItsRange) {
    const MaskCase& c = GetParam();
    // Filtering blends the two texels in the middle only; the cutoff keeps the left half.
    list.AddMask(Matrix4x4::Identity(), {-32, -32, 64, 64}, {0, 0, 1, 1}, half.get(), 0.5f,
                 {SortingLayer::Default, 0, SortingLayer::Default, 10});
    Fill({1, 0, 0, 1}, {.Key = {c.Layer, c.Order}, .Mask = c.Interaction});
    Draw();
    // Stretched over 64 pixels, the two texels have their centres at x = 16 and x = 48. Pixels 5
    // and 60 lie outside that span, clear of the blend between them.
    EXPECT_EQ(At(5, 32), c.Left);
    EXPECT_EQ(At(60, 32), c.Right);
}

// Outside the range the two interactions part ways: at order 11 an inside-only draw has no mask to
// be inside of and vanishes on both sides, while at order 0 an outside-only draw shows whole.
INSTANTIATE_TEST_SUITE_P(
    Render, MaskTest,
    ::testing::Values(
        MaskCase{"inside, in range", SortingLayer::Default, 5, MaskInteraction::VisibleInsideMask, Red, Black},
        MaskCase{"outside, in range", SortingLayer::Default, 5, MaskInteraction::VisibleOutsideMask, Black, Red},
        MaskCase{"front order is in range", SortingLayer::Default, 10, MaskInteraction::VisibleInsideMask, Red, Black},
        MaskCase{"back order is not", SortingLayer::Default, 0, MaskInteraction::VisibleOutsideMask, Red, Red},
        MaskCase{"past the front: no mask covers it", SortingLayer::Default, 11, MaskInteraction::VisibleInsideMask,
                 Black, Black},
        MaskCase{"another layer is out of range", SortingLayer::Range_00, 5, MaskInteraction::VisibleOutsideMask, Red,
                 Red},
        MaskCase{"no interaction ignores masks", SortingLayer::Default, 5, MaskInteraction::None, Red, Red}));

TEST_F(RenderFixture, MaskRangeSpansLayersAndEmptyRangesCoverNothing) {
    Color32 white{255, 255, 255, 255};
    engine::Texture solid(1, 1, std::span(&white, 1));
    // From (Default, 100) to (Range_00, -100): covers the top of Default and the bottom of Range_00.
    list.AddMask(Matrix4x4::Identity(), {-32, -32, 32, 64}, {0, 0, 1, 1}, &solid, 0.5f,
                 {SortingLayer::Default, 100, SortingLayer::Range_00, -100});
    // A range that ends where it starts is no mask at all.
    list.AddMask(Matrix4x4::Identity(), {0, -32, 32, 64}, {0, 0, 1, 1}, &solid, 0.5f,
                 {SortingLayer::Default, 5, SortingLayer::Default, 5});
    list.AddQuad(Matrix4x4::Identity(), {-32, 0, 64, 32}, {0, 0, 1, 1}, {1, 0, 0, 1},
                 {.Key = {SortingLayer::Range_00, -200}, .Mask = MaskInteraction::VisibleInsideMask});
    // Order 5 sits exactly on the second mask's start and end. Were that range read as holding its
    // end, the right half of this quad would be cut away.
    list.AddQuad(Matrix4x4::Identity(), {-32, -32, 64, 32}, {0, 0, 1, 1}, {0, 0, 1, 1},
                 {.Key = {SortingLayer::Default, 5}, .Mask = MaskInteraction::VisibleOutsideMask});
    Draw();
    EXPECT_EQ(At(5, 50), Red);
    EXPECT_EQ(At(60, 50), Black);
    EXPECT_EQ(At(5, 10), Blue);  // the first mask's range starts after order 100
    EXPECT_EQ(At(60, 10), Blue); // the empty one masks nothing
}

TEST_F(RenderFixture, MasksDoNotLeakIntoTheNextFrame) {
    Color32 white{255, 255, 255, 255};
    engine::Texture solid(1, 1, std::span(&white, 1));
    list.AddMask(Matrix4x4::Identity(), {-32, -32, 64, 64}, {0, 0, 1, 1}, &solid, 0.5f,
                 {SortingLayer::Default, 0, SortingLayer::UI, 0});
    Draw();
    list.Clear();
    // The first frame's mask covered the whole target and order 5, so if it outlived Clear in the
    // list or the device, this outside-only quad would not show at all.
    Fill({1, 0, 0, 1}, {.Key = {SortingLayer::Default, 5}, .Mask = MaskInteraction::VisibleOutsideMask});
    Draw();
    EXPECT_EQ(At(32, 32), Red);
}

} // namespace
} // namespace test
