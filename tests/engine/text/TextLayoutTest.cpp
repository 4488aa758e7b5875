/*
 * Lays out short texts with real fonts and checks the result from two sides: the geometry the
 * layout reports (sizes, glyph boxes, links, carets) and the pixels it draws. Most tests build a
 * layout with Label, ask it for boxes, and then look for ink inside those boxes in the rasterized
 * image. Exact glyph shapes depend on the installed fonts, so the checks compare layouts with each
 * other or allow a tolerance instead of expecting fixed sizes. Character indices count code points
 * of the plain text, after tags have been removed.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "engine/text/TextPictures.h"

namespace engine {
namespace {

// Tolerance for positions that should agree apart from rounding, in layout units.
constexpr float Eps = 0.01f;

// A width or height left out means that the box has no limit in that direction, so without a width
// the text breaks at its own newlines alone.
TextLayout Label(std::string_view text, TextStyle style = {}, std::optional<float> width = std::nullopt,
                 std::optional<float> height = std::nullopt) {
    TextLayout layout;
    layout.SetStyle(style);
    layout.SetBox(width, height);
    layout.SetText(text);
    return layout;
}

// Alpha of the image pixel that shows layout point (x, y), 0 outside the image.
int AlphaAt(const TextImage& image, float x, float y) {
    // Image pixels start at Origin and there are Density of them to a layout unit: with an origin
    // of -2 and a density of 2, x = 3 falls on pixel 10.
    const int px = static_cast<int>((x - image.Origin.x) * image.Density);
    const int py = static_cast<int>((y - image.Origin.y) * image.Density);
    if (px < 0 || py < 0 || px >= image.Width || py >= image.Height) return 0;
    // Pixels are four bytes each with alpha last. The row is widened before multiplying so that a
    // large image cannot overflow an int.
    return image.Pixels[(static_cast<std::size_t>(py) * image.Width + px) * 4 + 3];
}

// Samples the box every half unit and counts hits, not pixels: at density 1 a fully inked pixel is
// counted about four times. Compare the result with counts taken the same way.
int InkInside(const TextImage& image, const Rect& box) {
    int ink = 0;
    for (float y = box.y; y < box.Max().y; y += 0.5f) {
        for (float x = box.x; x < box.Max().x; x += 0.5f)
            ink += AlphaAt(image, x, y) != 0;
    }
    return ink;
}

TEST(TextLayout, EngineFontsAreFoundThroughFontconfig) {
    EXPECT_TRUE(FontFamilyInstalled("Quicksand"));
    EXPECT_TRUE(FontFamilyInstalled("WenQuanYi Micro Hei"));
    // Fontconfig offers a substitute for a family it does not have, so getting some font back is
    // not enough to call the family installed.
    EXPECT_FALSE(FontFamilyInstalled("No Such Family Anywhere"));
}

TEST(TextLayout, ParagraphWrapsAtTheBoxWidthAndMeasuresItsLines) {
    const std::string paragraph = "The soil is warm and the seeds are ready, so plant a row of carrots before noon.";
    TextLayout layout = Label(paragraph, {}, 200.0f);

    // Without a width the whole paragraph is one line, so its height serves below as the height of
    // a single line.
    const Vector2 unbounded = layout.PreferredSize();
    const Vector2 wrapped = layout.PreferredSize(200.0f);
    EXPECT_GT(unbounded.x, 200.0f);
    EXPECT_LE(wrapped.x, 200.0f + Eps);
    EXPECT_GT(layout.LineCount(), 2);
    // A measurement at 200 must agree with the layout actually made in a box of that width.
    EXPECT_NEAR(wrapped.y, layout.Extents().height, Eps);
    EXPECT_NEAR(wrapped.y / layout.LineCount(), unbounded.y, 1.0f);

    // Every character lies inside the width, and the lines run downwards in order.
    float lastTop = -1.0f;
    for (const Rect& box : layout.GlyphBoxes()) {
        EXPECT_LE(box.Max().x, 200.0f + Eps);
        EXPECT_GE(box.y, lastTop);
        // Starting below zero lets the first line, at the top of the box, pass the comparison.
        lastTop = box.y;
    }
    // Wrapping happens between words: the second line starts on a word.
    const auto boxes = layout.GlyphBoxes();
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        // A box lower than the one before it begins a new line. The paragraph is plain ASCII, so
        // box i belongs to byte i, and the byte before the break must be a space. The first break
        // is enough.
        if (boxes[i].y > boxes[i - 1].y + Eps) {
            EXPECT_EQ(paragraph[i - 1], ' ') << "line broken inside a word at " << i;
            break;
        }
    }
}

TEST(TextLayout, MeasuredSizesFollowEveryChangeOfTextAndStyle) {
    // Sizes are kept between questions: each change below must give a fresh measurement, never the kept one.
    TextLayout layout = Label("Carrots");
    const Vector2 first = layout.PreferredSize();
    EXPECT_EQ(layout.PreferredSize(), first);
    layout.SetText("Carrots and beans");
    const Vector2 longer = layout.PreferredSize();
    EXPECT_GT(longer.x, first.x + 10.0f);
    TextStyle bigger;
    bigger.Size = layout.Style().Size * 2.0f;
    // The box and text stay the same, so a larger height can come only from measuring again with
    // the new style.
    layout.SetStyle(bigger);
    EXPECT_GT(layout.PreferredSize().y, longer.y * 1.5f);
    // Each width has its own measurement: a narrow one wraps to more lines.
    const Vector2 wide = layout.PreferredSize(1000.0f), narrow = layout.PreferredSize(60.0f);
    EXPECT_GT(narrow.y, wide.y * 1.5f);
    EXPECT_EQ(layout.PreferredSize(1000.0f), wide);
    // The box is the drawn layout's affair; a measurement at a given width stays as it was.
    layout.SetBox(60.0f, std::nullopt);
    EXPECT_EQ(layout.PreferredSize(1000.0f), wide);
    layout.SetRichText(RichText::Literal("Carrots"));
    // The style is still doubled, while longer was measured at the plain size. Seven letters at
    // double size remain narrower than seventeen characters at the plain one.
    EXPECT_LT(layout.PreferredSize().x, longer.x);
}

TEST(TextLayout, ChineseDrawsRealGlyphsNotMissingGlyphBoxes) {
    // Private-use characters have no glyph in any font here, so they draw the missing-glyph boxes.
    TextLayout chinese = Label("胡萝卜浇水");
    // Five private-use code points, so five missing glyphs are expected.
    TextLayout missing = Label("\uE000\uE001\uE002\uE003\uE004");
    EXPECT_EQ(chinese.MissingGlyphCount(), 0);
    EXPECT_EQ(missing.MissingGlyphCount(), 5);

    const TextImage image = chinese.Rasterize();
    const TextImage boxes = missing.Rasterize();
    // The boxes are dereferenced below without a check, so the count has to be right first.
    ASSERT_EQ(chinese.CharacterCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(InkInside(image, *chinese.GlyphBox(i)), 20) << "character " << i;
    EXPECT_NE(image.Pixels, boxes.Pixels);
    // Each character is its own shape: no two of them have the same ink.
    for (int i = 1; i < 5; ++i) {
        // Compares each character with its neighbour. Identical placeholder boxes would give the
        // same amount of ink.
        EXPECT_NE(InkInside(image, *chinese.GlyphBox(i)), InkInside(image, *chinese.GlyphBox(i - 1)));
    }
}

TEST(TextLayout, GlyphBoxesAndHitTestsCountCodePoints) {
    // These five characters take 1, 3, 2, 4 and 1 bytes in UTF-8, so an index that counted bytes
    // would run to 11.
    TextLayout layout = Label("a中é🌱b");
    ASSERT_EQ(layout.CharacterCount(), 5);
    const auto boxes = layout.GlyphBoxes();
    ASSERT_EQ(boxes.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_GT(boxes[i].width, 0.0f) << i;
        if (i > 0) {
            // Boxes on a line touch each other, so no point between two characters is left without
            // one.
            EXPECT_NEAR(boxes[i].x, boxes[i - 1].Max().x, Eps) << i;
        }
        EXPECT_EQ(layout.CharacterAt(boxes[i].Center()), i);
    }
    // A point outside the text hits no character, whereas CaretAt below still gives the nearest
    // end.
    EXPECT_EQ(layout.CharacterAt({-5.0f, 5.0f}), std::nullopt);
    // A caret index names the gap before a character: near the left edge of character 1 it is 1,
    // near the right edge it is 2. Far to the right it is 5, one past the last character.
    EXPECT_EQ(layout.CaretAt({boxes[1].x + 1.0f, boxes[1].Center().y}), 1);
    EXPECT_EQ(layout.CaretAt({boxes[1].Max().x - 1.0f, boxes[1].Center().y}), 2);
    EXPECT_EQ(layout.CaretAt({1000.0f, boxes[0].Center().y}), 5);
}

TEST(TextLayout, LinkIsHitInsideItsBoxesOnEveryLineItSpans) {
    TextLayout layout = Label("Read the <link=rules>garden rules of the village</link> first.", {}, 200.0f);
    const auto links = layout.Links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].Id, "rules");
    // One box would mean that the link did not wrap, and the loops below would prove little.
    ASSERT_GE(links[0].Boxes.size(), 2u) << "the link wraps onto further lines";
    for (std::size_t i = 1; i < links[0].Boxes.size(); ++i) {
        EXPECT_GE(links[0].Boxes[i].y, links[0].Boxes[i - 1].Max().y - Eps) << "one box a line";
    }
    for (const Rect& box : links[0].Boxes)
        EXPECT_EQ(layout.LinkAt(box.Center()), "rules");

    EXPECT_EQ(layout.LinkAt(layout.GlyphBox(0)->Center()), std::nullopt);
    // The text ends in "first.", so two before the count is its "t", a letter past the end of the
    // link.
    const int last = layout.CharacterCount() - 2;
    EXPECT_EQ(layout.LinkAt(layout.GlyphBox(last)->Center()), std::nullopt);
    EXPECT_EQ(layout.LinkAt({-10.0f, -10.0f}), std::nullopt);
}

TEST(TextLayout, InnerLinkWinsInsideAnOuterOne) {
    // Without its tags the text is "abcdef". Character 5 shows that the outer link takes over
    // again once the inner one has closed.
    TextLayout layout = Label("<link=outer>ab<link=inner>cd</link>ef</link>");
    EXPECT_EQ(layout.LinkAt(layout.GlyphBox(0)->Center()), "outer");
    EXPECT_EQ(layout.LinkAt(layout.GlyphBox(2)->Center()), "inner");
    EXPECT_EQ(layout.LinkAt(layout.GlyphBox(5)->Center()), "outer");
}

TEST(TextLayout, VisibleCharacterLimitKeepsTheLayoutAndHidesTheRest) {
    const std::string text = "Little by little the <b>seeds</b> sprout and grow tall.";
    TextLayout layout = Label(text, {}, 180.0f, 200.0f);
    const auto before = layout.GlyphBoxes();
    const TextImage full = layout.Rasterize();

    // The limits cover nothing shown, a cut at a word's end, and a cut inside "sprout", past the
    // bold word.
    for (int shown : {0, 7, 30}) {
        layout.SetVisibleCharacters(shown);
        // Hidden characters keep their places, so text that appears letter by letter does not move
        // or wrap anew. The image keeps its size and origin as well.
        EXPECT_EQ(layout.GlyphBoxes(), before);
        const TextImage partial = layout.Rasterize();
        EXPECT_EQ(partial.Width, full.Width);
        EXPECT_EQ(partial.Height, full.Height);
        EXPECT_EQ(partial.Origin, full.Origin);
        for (int i = 0; i < layout.CharacterCount(); ++i) {
            if (text[i] == ' ') continue; // plain ASCII: byte and character indices agree here
            const Rect box = before[i];
            // A glyph can reach slightly into its neighbour's box, so one unit is trimmed from
            // each side before ink is counted.
            const Rect core{box.x + 1.0f, box.y, box.width - 2.0f, box.height};
            if (i < shown)
                EXPECT_EQ(InkInside(partial, core), InkInside(full, core)) << shown << " " << i;
            else
                EXPECT_EQ(InkInside(partial, core), 0) << shown << " " << i;
        }
    }
    layout.SetVisibleCharacters(std::nullopt);
    EXPECT_EQ(layout.Rasterize().Pixels, full.Pixels);
    // A limit equal to the number of characters must draw the same picture as no limit.
    layout.SetVisibleCharacters(layout.CharacterCount());
    EXPECT_EQ(layout.Rasterize().Pixels, full.Pixels);
}

TEST(TextLayout, ShrinkToFitPicksTheLargestSizeThatFits) {
    TextStyle style;
    style.Size = 32.0f;
    style.MinSize = 10.0f;
    TextLayout shortLabel = Label("Shop", style, 200.0f, 40.0f);
    // Text that already fits keeps its full size; fitting shrinks but does not enlarge.
    EXPECT_EQ(shortLabel.AppliedSize(), 32.0f);

    TextLayout longLabel = Label("Everything in the shop is half price today only", style, 200.0f, 40.0f);
    const float size = longLabel.AppliedSize();
    EXPECT_LT(size, 32.0f);
    EXPECT_GE(size, 10.0f);
    EXPECT_LE(longLabel.Extents().height, 40.0f + Eps);
    EXPECT_LE(longLabel.Extents().width, 200.0f + Eps);

    // One pixel larger no longer fits.
    style.Size = size + 1.0f;
    // Without MinSize the size is used as given. The text still wraps at 200, so it is the height
    // that no longer fits.
    style.MinSize.reset();
    TextLayout larger = Label("Everything in the shop is half price today only", style, 200.0f, 40.0f);
    EXPECT_GT(larger.Extents().height, 40.0f);

    // Tagged sizes shrink along with the rest.
    style.Size = 32.0f;
    style.MinSize = 10.0f;
    TextLayout tagged = Label("Everything in the shop is <size=48>half price</size> today only", style, 200.0f, 40.0f);
    // The tagged words start at 48 instead of 32 and need more room, so the whole text has to
    // shrink further than the untagged one did.
    EXPECT_LT(tagged.AppliedSize(), size);
    EXPECT_LE(tagged.Extents().height, 40.0f + Eps);
}

TEST(TextLayout, TextThatLooksLikeMarkupShowsAsWritten) {
    // Covers comparisons, unknown tags, a closing tag with no opening one, an entity, values out
    // of range, empty or badly formed, and a space inside a tag. Each text must come back
    // character for character, without any spans.
    for (const std::string_view text : {"1 < 2 && 3 > 2", "<b", "a <i>b</i>", "<color=red>x</color>", "</b>",
                                        "Tom &amp; Jerry", "<size=99999>big</size>", "<link=>x</link>",
                                        "<color=#12345>x", "<b >x", "<<>>", "<span foreground=\"red\">x</span>"}) {
        TextLayout layout = Label(text);
        EXPECT_EQ(layout.Text().Plain, text);
        EXPECT_TRUE(layout.Text().Spans.empty()) << text;
        // These texts are plain ASCII, so the byte length is also the number of characters.
        EXPECT_EQ(layout.CharacterCount(), static_cast<int>(text.size()));
        EXPECT_EQ(layout.GlyphBoxes().size(), text.size());
        EXPECT_EQ(layout.MissingGlyphCount(), 0);
    }
    TextStyle plain;
    plain.RichText = false;
    TextLayout toggled = Label("<b>bold</b>", plain);
    EXPECT_EQ(toggled.Text().Plain, "<b>bold</b>");
    // Changing the style parses the text again, so the layout must keep the text it was given and
    // not just the parsed result.
    toggled.SetStyle({});
    EXPECT_EQ(toggled.Text().Plain, "bold");

    // A player's words added to authored tags stay literal too.
    RichText composed = RichText::Parse("<b>Hello</b>, ");
    // Literal text adds characters but no spans. The one span still covers "Hello" and ends at 5,
    // just past its last letter.
    composed.Append(RichText::Literal("<b>Ann</b>"));
    TextLayout layout;
    layout.SetRichText(composed);
    EXPECT_EQ(layout.Text().Plain, "Hello, <b>Ann</b>");
    ASSERT_EQ(layout.Text().Spans.size(), 1u);
    EXPECT_EQ(layout.Text().Spans[0].End, 5);
}

TEST(TextLayout, ColourTagsPaintPremultipliedRgba) {
    TextStyle style;
    style.Size = 40.0f;
    style.Bold = true;
    TextLayout layout = Label("<color=#FF0000>I</color><color=#0000FF80>I</color>", style);
    const TextImage image = layout.Rasterize();
    // Returns the first pixel within the box's columns whose alpha is at least 120. The second
    // letter has alpha 0x80, or 128, so its filled part passes while its faint edges do not. An
    // empty result means that none was found.
    const auto solidPixel = [&](const Rect& box) {
        for (std::size_t y = 0; y < static_cast<std::size_t>(image.Height); ++y) {
            for (std::size_t x = 0; x < static_cast<std::size_t>(image.Width); ++x) {
                // Takes the middle of the pixel, at one pixel to a layout unit.
                const float lx = image.Origin.x + x + 0.5f;
                if (lx < box.x || lx > box.Max().x) continue;
                const std::uint8_t* p = &image.Pixels[(y * image.Width + x) * 4];
                if (p[3] >= 120) return std::vector<int>{p[0], p[1], p[2], p[3]};
            }
        }
        return std::vector<int>{};
    };
    const auto red = solidPixel(*layout.GlyphBox(0));
    const auto blue = solidPixel(*layout.GlyphBox(1));
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(blue.empty());
    // In premultiplied form each channel is scaled by alpha, so pure red has a red value equal to
    // its alpha. The half-transparent blue gives 128 for both, where unscaled colour would give
    // 255.
    EXPECT_EQ(red[0], red[3]);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[2], 0);
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(blue[2], blue[3]);
    EXPECT_LE(blue[3], 0x80);
}

TEST(TextLayout, AlignmentPlacesTheTextInItsBox) {
    // An expected centre of -1 means that it is not checked; the rows for the left, right, top and
    // bottom settings check the matching edge instead.
    struct Case {
        TextAlign Align;
        TextVerticalAlign Vertical;
        bool Wrap;
        float ExpectedX; // of the text's centre, in a 300 x 100 box
        float ExpectedY;
    };
    for (const Case& c : {Case{TextAlign::Left, TextVerticalAlign::Top, true, -1.0f, -1.0f},
                          Case{TextAlign::Center, TextVerticalAlign::Middle, true, 150.0f, 50.0f},
                          Case{TextAlign::Right, TextVerticalAlign::Bottom, true, -1.0f, -1.0f},
                          Case{TextAlign::Center, TextVerticalAlign::Middle, false, 150.0f, 50.0f},
                          Case{TextAlign::Right, TextVerticalAlign::Bottom, false, -1.0f, -1.0f}}) {
        TextStyle style;
        style.Align = c.Align;
        style.VerticalAlign = c.Vertical;
        // With wrapping off the box still has to govern alignment, so centred and right-aligned
        // text is tried both ways.
        style.Wrap = c.Wrap;
        const Rect text = Label("Seeds", style, 300.0f, 100.0f).Extents();
        if (c.Align == TextAlign::Left) {
            EXPECT_NEAR(text.x, 0.0f, Eps);
        }
        if (c.Align == TextAlign::Right) {
            EXPECT_NEAR(text.Max().x, 300.0f, Eps);
        }
        if (c.ExpectedX >= 0.0f) {
            EXPECT_NEAR(text.Center().x, c.ExpectedX, 0.5f);
        }
        if (c.Vertical == TextVerticalAlign::Top) {
            EXPECT_NEAR(text.y, 0.0f, Eps);
        }
        if (c.Vertical == TextVerticalAlign::Bottom) {
            EXPECT_NEAR(text.Max().y, 100.0f, Eps);
        }
        if (c.ExpectedY >= 0.0f) {
            EXPECT_NEAR(text.Center().y, c.ExpectedY, 0.5f);
        }
    }
}

TEST(TextLayout, OverflowModesKeepTheTextInsideTheBox) {
    const std::string text = "Plant, water, wait, harvest, sell, and then plant again for the whole summer long.";
    TextStyle style;
    const float lineHeight = Label("x", style).Extents().height;
    // Two lines fit and a third would need three line heights, so the last half line of the box
    // has to stay empty.
    const float boxHeight = lineHeight * 2.5f;

    style.Overflow = TextOverflow::Visible;
    TextLayout visible = Label(text, style, 150.0f, boxHeight);
    EXPECT_GT(visible.Extents().height, boxHeight);
    // Visible text is not clipped: the image grows past the box to hold it all.
    EXPECT_GT(visible.Rasterize().Height, static_cast<int>(boxHeight) + 1);

    for (const TextOverflow overflow : {TextOverflow::Truncate, TextOverflow::Ellipsis}) {
        style.Overflow = overflow;
        TextLayout layout = Label(text, style, 150.0f, boxHeight);
        EXPECT_EQ(layout.LineCount(), 2);
        EXPECT_LE(layout.Extents().Max().y, boxHeight + Eps);
        const TextImage image = layout.Rasterize();
        // The clipping modes draw an image of exactly the box, with the height rounded up to a
        // whole pixel, however little of it has ink.
        EXPECT_EQ(image.Width, 150);
        EXPECT_EQ(image.Height, static_cast<int>(std::ceil(boxHeight)));
        EXPECT_EQ(image.Origin, Vector2::Zero());
        // Nothing is drawn in the last half line of the box.
        int lowInk = 0;
        // Starts one unit below the second line, so rounding at its lower edge does not count as
        // ink from a third.
        for (float y = lineHeight * 2.0f + 1.0f; y < boxHeight; y += 1.0f) {
            for (float x = 0.0f; x < 150.0f; x += 1.0f)
                lowInk += AlphaAt(image, x, y) != 0;
        }
        EXPECT_EQ(lowInk, 0);
    }
}

TEST(TextLayout, SpacingAndDensityScaleAsAsked) {
    TextStyle style;
    const float plainWidth = Label("harvest", style).Extents().width;
    style.CharacterSpacing = 4.0f;
    // Seven letters have six gaps: spacing of 4 adds 24, with none counted after the last letter.
    // The tag below takes 1 from each gap, 6 in all.
    EXPECT_NEAR(Label("harvest", style).Extents().width, plainWidth + 6 * 4.0f, 0.5f);
    EXPECT_NEAR(Label("<cspace=-1>harvest</cspace>").Extents().width, plainWidth - 6.0f, 0.5f);

    style = {};
    const float single = Label("one\ntwo\nthree", style).Extents().height;
    style.LineSpacing = 2.0f;
    // A factor of 1.6 instead of 2 leaves room for a line at the edge that does not grow with the
    // spacing.
    EXPECT_GT(Label("one\ntwo\nthree", style).Extents().height, single * 1.6f);

    TextLayout layout = Label("Gorb", {});
    const TextImage one = layout.Rasterize(1.0f);
    const TextImage two = layout.Rasterize(2.0f);
    // Each image is a whole number of pixels, so twice the size can be off by a pixel or two.
    EXPECT_NEAR(two.Width, one.Width * 2, 2);
    EXPECT_NEAR(two.Height, one.Height * 2, 2);
    // Twice the density covers four times the pixels with ink.
    const auto coverage = [](const TextImage& image) {
        // Sums alpha instead of counting pixels, so partly covered edge pixels weigh in by their
        // share. Twice the width and twice the height then give a ratio close to 4.
        long sum = 0;
        for (std::size_t i = 3; i < image.Pixels.size(); i += 4)
            sum += image.Pixels[i];
        return static_cast<float>(sum);
    };
    EXPECT_NEAR(coverage(two) / coverage(one), 4.0f, 0.2f);
}

} // namespace
} // namespace engine
