/*
 * Rewrites anchors into colour tags for the layout and keeps hit boxes for each link.
 * GetOutputText feeds the layout and caches its last result, while BuildLinks walks the same
 * anchors to find their character ranges and MeasureBoxes turns those into boxes. Measuring is
 * lazy: a tap asks HrefInfos, which measures again if the text, the size or a request has made the
 * boxes stale.
 */
#include "shell/text/UIClickableText.h"

#include <regex>

#include <fmt/format.h>

#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"

namespace JX::Shell {

namespace {

// Whole-text patterns: an anchor or a placeholder may span lines.
const std::regex& HrefRegex() {
    // Group 1 is the name, which ends at whitespace or the closing bracket; group 2 is the shown
    // text, matched lazily so that two anchors in a row stay two.
    static const std::regex pattern(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return pattern;
}
const std::regex& QuadRegex() {
    static const std::regex pattern(R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return pattern;
}

int PlainLength(const std::string& source) {
    // Counts after parsing, so that style tags around or inside a link do not shift its indices.
    return engine::RichText::Parse(source).Length();
}

} // namespace

void UIClickableText::Describe(engine::Type<UIClickableText>& type) {
    type.Base<engine::Text>()
        .Field("hyperlinkColor", &UIClickableText::hyperlinkColor)
        .Field("boldHyperlinks", &UIClickableText::boldHyperlinks);
}

std::string UIClickableText::GetHyperlinkColorHex() const {
    engine::Color32 color = engine::Color32::From(hyperlinkColor);
    return fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

void UIClickableText::Reset_m_HrefInfos() {
    previousText = Value();
    m_HrefInfos.clear();
    // Makes the next BuildLinks append entries; with the flag down it would find an empty list and
    // add nothing.
    isCreating_m_HrefInfos = true;
}

std::string UIClickableText::GetOutputText() const {
    // The output depends on these three inputs, so a change of colour or boldness also discards
    // the cached rewrite.
    if (_rewrite && _rewrite->source == Value() && _rewrite->color == hyperlinkColor &&
        _rewrite->bold == boldHyperlinks)
        return _rewrite->output;
    // Placeholders leave no glyph; drawing pictures in their place is not this text's job.
    std::string text = std::regex_replace(Value(), QuadRegex(), "");
    std::string output;
    std::string color = "<color=" + GetHyperlinkColorHex() + ">";
    auto begin = std::sregex_iterator(text.begin(), text.end(), HrefRegex());
    std::size_t index = 0;
    for (auto match = begin; match != std::sregex_iterator(); ++match) {
        output.append(text, index, match->position() - index);
        if (boldHyperlinks) output += "<b>";
        output += color;
        output += (*match)[2].str();
        output += "</color>";
        if (boldHyperlinks) output += "</b>";
        index = match->position() + match->length();
    }
    output.append(text, index);
    _rewrite = Rewrite{Value(), hyperlinkColor, boldHyperlinks, output};
    return output;
}

void UIClickableText::BuildLinks() {
    std::string text = std::regex_replace(Value(), QuadRegex(), "");
    std::string prefix;
    std::size_t index = 0;
    std::size_t count = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), HrefRegex()); match != std::sregex_iterator();
         ++match) {
        prefix.append(text, index, match->position() - index);
        // The prefix holds everything shown before this link. After "Read ", a link showing
        // "Terms" gets start 5 and end 9. An empty link ends one before its start and so gets no
        // boxes.
        int start = PlainLength(prefix);
        std::string shown = (*match)[2].str();
        int end = start + PlainLength(shown) - 1;
        // A repeat pass matches links by their order and updates the indices in place, keeping
        // names.
        if (isCreating_m_HrefInfos) {
            m_HrefInfos.push_back({start, end, (*match)[1].str(), {}});
        } else if (count < m_HrefInfos.size()) {
            m_HrefInfos[count].startIndex = start;
            m_HrefInfos[count].endIndex = end;
            ++count;
        }
        prefix += shown;
        index = match->position() + match->length();
    }
    isCreating_m_HrefInfos = false;
}

void UIClickableText::MeasureBoxes() {
    BuildLinks();
    // The glyph boxes must come from a layout of the same output text, as the link indices count
    // its characters.
    const engine::TextLayout& layout = Layout();
    std::vector<engine::Rect> glyphs = layout.GlyphBoxes();
    int glyphCount = static_cast<int>(glyphs.size());
    for (HrefInfo& info : m_HrefInfos) {
        info.boxes.clear();
        // A link cut off by the text's bounds has no glyphs, and cannot be tapped.
        if (info.startIndex >= glyphCount) continue;
        std::optional<engine::Rect> box;
        for (int i = info.startIndex; i <= info.endIndex && i < glyphCount; ++i) {
            const engine::Rect& glyph = glyphs[i];
            // Glyphs without width neither open a box nor end one.
            if (glyph.width <= 0.0f) continue;
            // For a box at x 40, y 0 and height 20, a glyph at x 0 or at y 20 opens a new box,
            // while one at x 50, y 2 extends it.
            if (!box) {
                box = glyph;
            } else if (glyph.x < box->x || glyph.y >= box->y + box->height) {
                // The link wrapped onto a new line, also when it started its line.
                info.boxes.push_back(*box);
                box = glyph;
            } else {
                // Both far edges are worked out before x and y move, since they are sums with the
                // old origin.
                float right = std::max(box->x + box->width, glyph.x + glyph.width);
                float bottom = std::max(box->y + box->height, glyph.y + glyph.height);
                box->x = std::min(box->x, glyph.x);
                box->y = std::min(box->y, glyph.y);
                box->width = right - box->x;
                box->height = bottom - box->y;
            }
        }
        // The loop stores a box when the link wraps, so the last line's box is stored here.
        if (box) info.boxes.push_back(*box);
    }
    _measuredText = GetOutputText();
    _measuredSize = Rect().GetRect().Size();
    _measured = true;
    _shouldReEnable = false;
}

bool UIClickableText::Stale() const {
    return !_measured || _shouldReEnable || _measuredText != GetOutputText() ||
           _measuredSize != Rect().GetRect().Size();
}

const std::vector<UIClickableText::HrefInfo>& UIClickableText::HrefInfos() {
    if (Stale()) MeasureBoxes();
    return m_HrefInfos;
}

void UIClickableText::OnEnable() {
    engine::Text::OnEnable();
    engine::TextStyle style = Style();
    // Without rich text the colour tags of the output would be shown as plain characters.
    style.RichText = true;
    SetStyle(style);
}

void UIClickableText::OnLateUpdate() {
    engine::Text::OnLateUpdate();
    // Compares the raw text, so a new link colour keeps the list and just makes the boxes stale.
    if (Value() != previousText) Reset_m_HrefInfos();
}

void UIClickableText::OnPointerClick(engine::PointerEventData& data) {
    std::optional<engine::Vector2> local = Rect().WorldToLocalPoint(data.worldPosition);
    if (!local) return;
    // Local y runs upwards. With the rectangle at x -50, y -10 and height 20, a tap at local -45,
    // 5 becomes 5, 5 in layout space.
    engine::Rect r = Rect().GetRect();
    // Layout space runs from the top left corner, y downwards.
    engine::Vector2 point{local->x - r.x, r.y + r.height - local->y};
    for (const HrefInfo& info : HrefInfos())
        for (const engine::Rect& box : info.boxes)
            if (point.x >= box.x && point.x < box.x + box.width && point.y >= box.y && point.y < box.y + box.height) {
                // One tap raises one link; returning at once also keeps the loop off a list that a
                // handler may have rebuilt.
                OnLinkClicked.Raise(info.name);
                return;
            }
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIClickableText)
