#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

/// A text whose anchors, written `<a href=name>shown text</a>`, show in the link colour (bold if asked) and raise
/// OnLinkClicked with their name when tapped. Image placeholders (`<quad name=… size=… width=… />`) show nothing.
class UIClickableText : public engine::Text {
public:
    static void Describe(engine::Type<UIClickableText>& type);

    /// One anchor: its characters in the shown text and one hit box for each line it spans.
    struct HrefInfo {
        // Code point indices of the first and the last character in the plain text, tags taken out.
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        // Layout space: origin at the text's top left corner, y downwards.
        std::vector<engine::Rect> boxes;
    };

    // "#RRGGBB" of the link colour, in upper case, without alpha.
    std::string GetHyperlinkColorHex() const;
    // The next tap measures the links again first.
    void ReEnable() { _shouldReEnable = true; }
    // Builds the link list anew for the current text.
    void Reset_m_HrefInfos();
    // The text as it is laid out: anchors rewritten into colour tags, placeholders taken out.
    std::string GetOutputText() const;
    // The links with their boxes for the current layout.
    const std::vector<HrefInfo>& HrefInfos();

    engine::Color hyperlinkColor = engine::Color::White();
    bool boldHyperlinks = false;

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    std::string LayoutSource() const override { return GetOutputText(); }

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    // Rewrites the text and finds the links' characters; the boxes wait for the layout.
    void BuildLinks();
    void MeasureBoxes();
    bool Stale() const;

    std::vector<HrefInfo> m_HrefInfos;
    bool isCreating_m_HrefInfos = true;
    std::string previousText;
    bool _shouldReEnable = false;
    // What the boxes were measured for: the output text and the rectangle's size.
    std::string _measuredText;
    engine::Vector2 _measuredSize;
    bool _measured = false;
    // The last rewrite and what it was made from: the text is laid out every frame.
    struct Rewrite {
        std::string source;
        engine::Color color;
        bool bold = false;
        std::string output;
    };
    mutable std::optional<Rewrite> _rewrite;
};

} // namespace JX::Shell
