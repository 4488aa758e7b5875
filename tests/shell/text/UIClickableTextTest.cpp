/*
 * Taps links inside clickable texts and checks which names are raised, both for UIClickableText
 * with its anchor tags and for a rich text label with link tags. Each text is set, given a frame
 * to lay itself out, and then tapped at a point worked out from the layout's own link or glyph
 * boxes. Because the positions come from the layout, the tests do not depend on exact font
 * measurements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiFixture.h"
#include "shell/text/UIClickableRichText_Text.h"
#include "shell/text/UIClickableText.h"

namespace JX::Shell {
namespace {

using engine::Vector2;

/// A 400x120 clickable text at the canvas centre, and the link names its taps raise.
class UIClickableTextTest : public engine::test::UiFixture {
protected:
    // The base set-up has to come first, as Box places the entity on the fixture's canvas. The
    // final frame gives the new text its first layout.
    void SetUp() override {
        UiFixture::SetUp();
        engine::Entity& entity = Box("Terms", nullptr, {0, 0}, {400, 120});
        text = &entity.AddComponent<UIClickableText>();
        text->OnLinkClicked.Add(nullptr, [this](const std::string& name) { heard.push_back(name); });
        Frame();
    }
    // Runs a frame after the change so that the link list and boxes belong to the new text before
    // a test reads them.
    void SetText(const std::string& value) {
        text->SetText(value);
        Frame();
    }
    // Screen pixels of a point in the text's layout space (top left origin, y downwards).
    Vector2 ScreenOf(Vector2 layout) const {
        // Layout y grows downwards from the top edge while rect y grows upwards, so y is
        // subtracted from the top, rect.y + rect.height. With a rect starting at (-200, -60) and
        // 400x120 large, layout point (390, 110) becomes (190, -50).
        engine::Rect rect = RectOf(text->GetEntity()).GetRect();
        return At(rect.x + layout.x, rect.y + rect.height - layout.y);
    }
    void TapCentreOf(const engine::Rect& box) { Tap(-1, ScreenOf({box.x + box.width / 2, box.y + box.height / 2})); }
    // Uses at(), so a missing link throws instead of reading past the list. Fetch the link again
    // after SetText, which builds a new list.
    const UIClickableText::HrefInfo& Link(std::size_t index) { return text->HrefInfos().at(index); }

    UIClickableText* text = nullptr;
    std::vector<std::string> heard;
};

TEST_F(UIClickableTextTest, AnAnchorShowsInTheLinkColourAndATapOnItRaisesItsName) {
    SetText("Read the <a href=terms>terms</a> now");
    EXPECT_EQ(text->GetOutputText(), "Read the <color=#FFFFFF>terms</color> now");
    EXPECT_EQ(text->Layout().Text().Plain, "Read the terms now");
    ASSERT_EQ(text->HrefInfos().size(), 1u);
    EXPECT_EQ(Link(0).name, "terms");
    // Indices count visible characters, without tags, and the end is inclusive: "Read the " takes
    // 0 to 8, so the five letters of "terms" take 9 to 13.
    EXPECT_EQ(Link(0).startIndex, 9);
    EXPECT_EQ(Link(0).endIndex, 13);
    ASSERT_EQ(Link(0).boxes.size(), 1u);

    TapCentreOf(Link(0).boxes[0]);
    EXPECT_EQ(heard, std::vector<std::string>{"terms"});
    // The first word is no link.
    std::optional<engine::Rect> read = text->Layout().GlyphBox(1);
    ASSERT_TRUE(read);
    TapCentreOf(*read);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UIClickableTextTest, ColourBoldAndPlaceholdersRewriteTheText) {
    // The alpha of 0x80 is there to show that the hex form carries red, green and blue only.
    text->hyperlinkColor = engine::Color32{0x6F, 0xBF, 0x73, 0x80}.ToColor();
    EXPECT_EQ(text->GetHyperlinkColorHex(), "#6FBF73");
    text->boldHyperlinks = true;
    SetText("Tap <quad name=coin size=24 width=1 />the <a href=shop>shop</a>");
    EXPECT_EQ(text->GetOutputText(), "Tap the <b><color=#6FBF73>shop</color></b>");
    // The quad placeholder is dropped and the added bold and colour tags are not counted, so only
    // "Tap the ", eight characters, stands before the link.
    EXPECT_EQ(Link(0).startIndex, 8);
}

TEST_F(UIClickableTextTest, ALinkThatWrapsGetsABoxOnEachLineAndEitherRaisesIt) {
    // Narrowed from 400 to 160 so that the sentence breaks into three lines and the link falls
    // across two of them.
    RectOf(text->GetEntity()).SetSizeDelta({160, 120});
    SetText("Please read <a href=terms>the terms of service</a> today");
    ASSERT_EQ(text->Layout().LineCount(), 3);
    ASSERT_EQ(Link(0).boxes.size(), 2u);
    EXPECT_GT(Link(0).boxes[1].y, Link(0).boxes[0].y) << "the second box is a line lower";
    TapCentreOf(Link(0).boxes[1]);
    TapCentreOf(Link(0).boxes[0]);
    EXPECT_EQ(heard, (std::vector<std::string>{"terms", "terms"}));
    // The link starts its line and ends early on the next: the rest of that line is no link.
    const engine::Rect& last = Link(0).boxes[1];
    // Twelve units to the right of the link's last box, at the same height: a single rectangle
    // around the whole link could wrongly take this tap.
    Tap(-1, ScreenOf({last.x + last.width + 12, last.y + last.height / 2}));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UIClickableTextTest, OfTwoLinksOnlyTheOneTappedIsRaisedAndATapOutsideRaisesNothing) {
    SetText("<a href=terms>Terms</a> and <a href=privacy>Privacy</a>");
    ASSERT_EQ(text->HrefInfos().size(), 2u);
    TapCentreOf(Link(1).boxes[0]);
    EXPECT_EQ(heard, std::vector<std::string>{"privacy"});
    // Near the bottom right corner of the 400x120 box: still inside the widget, but away from both
    // links.
    Tap(-1, ScreenOf({390, 110}));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UIClickableTextTest, ANewTextBuildsANewLinkList) {
    SetText("See the <a href=terms>terms</a>");
    TapCentreOf(Link(0).boxes[0]);
    SetText("See the <a href=privacy>privacy policy</a>");
    ASSERT_EQ(text->HrefInfos().size(), 1u);
    TapCentreOf(Link(0).boxes[0]);
    // The first name was heard before the text changed; the second tap must give the new name and
    // not the old one.
    EXPECT_EQ(heard, (std::vector<std::string>{"terms", "privacy"}));
}

TEST_F(UIClickableTextTest, ARichTextLabelReportsTheLinkUnderATap) {
    engine::Entity& entity = Box("Policy", nullptr, {0, -200}, {400, 60});
    engine::Text& label = entity.AddComponent<engine::Text>();
    label.SetText("<link=privacy>Privacy</link> policy");
    UIClickableRichText_Text& clickable = entity.AddComponent<UIClickableRichText_Text>();
    std::vector<std::string> clicked;
    clickable.OnClicked.Add(nullptr, [&](const std::string& id) { clicked.push_back(id); });
    Frame();

    engine::Rect rect = RectOf(entity).GetRect();
    // The label sits 200 below the canvas centre and its rect is relative to itself, hence the
    // -200 on y. The rest is the same vertical flip as in ScreenOf, applied to the centre of the
    // box.
    auto screenOf = [&](const engine::Rect& box) {
        return At(rect.x + box.x + box.width / 2, -200 + rect.y + rect.height - (box.y + box.height / 2));
    };
    std::vector<engine::TextLinkBoxes> links = label.Layout().Links();
    ASSERT_EQ(links.size(), 1u);
    Tap(-1, screenOf(links[0].Boxes[0]));
    // Glyph 10 of "Privacy policy" is the "l" of "policy", past the link that ends at glyph 6, so
    // this tap must add nothing.
    Tap(-1, screenOf(*label.Layout().GlyphBox(10)));
    EXPECT_EQ(clicked, std::vector<std::string>{"privacy"});
}

} // namespace
} // namespace JX::Shell
