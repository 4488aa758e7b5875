/*
 * Checks the arithmetic from anchors, pivots, position and size delta to rectangles, under several
 * screen shapes and canvas scales. Further tests change a parent's size, re-parent a rectangle and
 * flatten its scale, and expect the derived values to be current straight away. Expected
 * rectangles are computed independently in the test and given from the lower left corner.
 */
#include <cmath>

#include "UiFixture.h"

namespace engine::test {
namespace {

using RectTransformTest = UiFixture;

// The tolerance of a hundredth of a pixel absorbs rounding from the scale, which is not a whole
// number in most cases.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_F(RectTransformTest, AnchorsAndPivotsGiveScreenRectsUnderScaledCanvas) {
    struct Case {
        const char* name;
        Vector2 screen;
        float match;
    };
    // A match of 0 scales by width alone, 1 by height alone, and values between blend the two.
    const Case cases[] = {
        {"4:3 by height", {1024.0f, 768.0f}, 1.0f},
        {"16:9 blended", {1920.0f, 1080.0f}, 0.5f},
        {"20:9 by width", {2400.0f, 1080.0f}, 0.0f},
        {"20:9 blended", {2400.0f, 1080.0f}, 0.5f},
    };
    Entity& corner = Box("corner", nullptr, {-16.0f, -16.0f}, {200.0f, 100.0f});
    // Anchor and pivot both sit at the upper right, so the position (-16, -16) becomes a margin
    // inward from that corner.
    RectOf(corner).SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    RectOf(corner).SetPivot({1.0f, 1.0f});
    // Pivot at the lower left: the anchored position is the margin there, the size delta trims the far sides.
    Entity& band = Box("band", nullptr, {16.0f, 8.0f}, {-32.0f, -16.0f});
    RectOf(band).SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
    RectOf(band).SetPivot({0.0f, 0.0f});
    // A child centred in the band's right half, seen through the band's pivot at its lower left.
    Entity& inner = Box("inner", &band, {0.0f, 0.0f}, {0.0f, 40.0f});
    RectOf(inner).SetAnchors({0.5f, 0.5f}, {1.0f, 0.5f});

    for (const Case& c : cases) {
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        canvas->SetMatchWidthOrHeight(c.match);
        Canvas::RefreshAll();
        // The blend is made between logarithms, relative to 1280x720. For 2400x1080 at 0.5 the
        // ratios 1.875 and 1.5 give about 1.677, their geometric mean, not the average 1.6875.
        float scale = std::exp2(std::lerp(std::log2(c.screen.x / 1280.0f), std::log2(c.screen.y / 720.0f), c.match));
        EXPECT_NEAR(canvas->ScaleFactor(), scale, 1e-4f) << c.name;
        Vector2 units = c.screen / scale;
        ExpectRect(RectOf(*canvasEntity).WorldRect(), {0.0f, 0.0f, c.screen.x, c.screen.y}, c.name);

        ExpectRect(RectOf(corner).WorldRect(),
                   {c.screen.x - (16.0f + 200.0f) * scale, c.screen.y - (16.0f + 100.0f) * scale, 200.0f * scale,
                    100.0f * scale},
                   c.name);
        // At 1920x1080 the scale is 1.5 and the screen is 1280 by 720 units, so the band starts at
        // (24, 12) and measures 1248 * 1.5 = 1872 by (360 - 16) * 1.5 = 516.
        Rect bandRect{16.0f * scale, 8.0f * scale, (units.x - 32.0f) * scale, (units.y * 0.5f - 16.0f) * scale};
        ExpectRect(RectOf(band).WorldRect(), bandRect, c.name);
        float halfWidth = bandRect.width * 0.5f;
        ExpectRect(
            RectOf(inner).WorldRect(),
            {bandRect.x + halfWidth, bandRect.y + bandRect.height * 0.5f - 20.0f * scale, halfWidth, 40.0f * scale},
            c.name);
    }
}

TEST_F(RectTransformTest, ParentResizeAndReparentKeepRectsCurrent) {
    Entity& panel = Box("panel", nullptr, {0.0f, 0.0f}, {400.0f, 200.0f});
    Entity& fill = Box("fill", &panel, {0.0f, 0.0f}, {-20.0f, -20.0f});
    RectOf(fill).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // When stretched, the size is the parent's plus the size delta: 400 - 20 and 200 - 20.
    EXPECT_EQ(RectOf(fill).Size(), Vector2(380.0f, 180.0f));

    RectOf(panel).SetSizeDelta({600.0f, 300.0f});
    EXPECT_EQ(RectOf(fill).Size(), Vector2(580.0f, 280.0f)) << "a stretched child follows its parent's size";

    // Moving the transform itself moves the anchored position along.
    RectOf(fill).SetLocalPosition({5.0f, 6.0f, 0.0f});
    EXPECT_EQ(RectOf(fill).AnchoredPosition(), Vector2(5.0f, 6.0f));

    Entity& other = Box("other", nullptr, {300.0f, 0.0f}, {100.0f, 100.0f});
    Vector3 before = RectOf(fill).Position();
    RectOf(fill).SetParent(&RectOf(other), true);
    EXPECT_NEAR(RectOf(fill).Position().x, before.x, 0.01f) << "the world pose stays on a re-parent";
    // The size delta of -20 is kept, so the new parent's 100 gives 80, although the world position
    // did not move.
    EXPECT_EQ(RectOf(fill).Size(), Vector2(80.0f, 80.0f)) << "the size follows the new parent's";
}

TEST_F(RectTransformTest, ZeroScaleContainsNothing) {
    Entity& box = Box("box", nullptr, {0.0f, 0.0f}, {100.0f, 100.0f});
    // The box is centred on the 1280x720 screen, so its centre is at (640, 360).
    EXPECT_TRUE(RectOf(box).ContainsWorldPoint(Vector3(640.0f, 360.0f, 0.0f)));
    // Flattening one axis is enough: even the box's own centre no longer counts as inside.
    RectOf(box).SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(RectOf(box).ContainsWorldPoint(Vector3(640.0f, 360.0f, 0.0f)));
}

} // namespace
} // namespace engine::test
