/*
 * Lays out styled text with Pango, answers questions about its geometry and draws it into an RGBA
 * image with Cairo. Setters only store their input and mark the state dirty; a geometry question
 * or Rasterize calls State::Update, which picks the font size, builds the Pango layout, decides
 * the kept lines and places the block in the box. Three coordinate systems meet here: code point
 * indices outside against byte offsets in Pango, Pango units against layout pixels, and layout
 * pixels against image pixels. ByteOf, IndexOfByte, ToPango, FromPango and State::Offset convert
 * between them.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Keeps one bad size or density from asking for a huge allocation.
constexpr int MaxImageSide = 4096;
constexpr float MinFontSize = 1.0f;

// Gives back the one reference that a GPtr owns.
struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectDeleter>;

struct AttrListDeleter {
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};
using AttrListPtr = std::unique_ptr<PangoAttrList, AttrListDeleter>;

struct FontDescriptionDeleter {
    void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};

// The one font map and context of the process; text is laid out on the main thread only.
PangoContext* SharedContext() {
    // Built on first use and kept, so that later layouts share its font map and options.
    static const GPtr<PangoContext> context = [] {
        PangoFontMap* fontMap = pango_cairo_font_map_new();
        GPtr<PangoContext> made(pango_font_map_create_context(fontMap));
        g_object_unref(fontMap); // the context keeps it
        // Unhinted metrics and unrounded positions: a layout scales to any density without moving a glyph.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made.get(), options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(made.get(), 96.0);
        pango_context_set_round_glyph_positions(made.get(), FALSE);
        return made;
    }();
    return context.get();
}

// Pango counts in units of 1/1024 pixel: 12.5 pixels become 12800.
int ToPango(float pixels) {
    return static_cast<int>(std::lround(pixels * PANGO_SCALE));
}
float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

// Maps 0..1 to Pango's 16-bit channel, clamping what lies outside: 0.5 becomes 32768.
guint16 Channel16(float value) {
    return static_cast<guint16>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f));
}

// The list takes ownership of the attribute. The range is in bytes with the end excluded, as Pango
// wants, not in code points.
void InsertRange(PangoAttrList* list, PangoAttribute* attribute, int startByte, int endByte) {
    attribute->start_index = static_cast<guint>(startByte);
    attribute->end_index = static_cast<guint>(endByte);
    pango_attr_list_insert(list, attribute);
}

void InsertColor(PangoAttrList* list, Color color, int startByte, int endByte, int hiddenFromByte) {
    InsertRange(list, pango_attr_foreground_new(Channel16(color.r), Channel16(color.g), Channel16(color.b)), startByte,
                endByte);
    // The alpha stops where hiding begins. In Pango an attribute that starts later wins, so a
    // translucent span starting inside the hidden part would otherwise override the hiding and
    // show its text.
    const int alphaEnd = std::min(endByte, hiddenFromByte);
    if (color.a < 1.0f && alphaEnd > startByte) {
        // Pango reads an alpha of 0 as "not set", so a clear colour is the faintest one instead.
        const guint16 alpha = std::max<guint16>(Channel16(color.a), 1);
        InsertRange(list, pango_attr_foreground_alpha_new(alpha), startByte, alphaEnd);
    }
}

// The share of the free space that goes before the text.
float AlignFactor(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return 0.0f;
    case TextAlign::Center: return 0.5f;
    case TextAlign::Right: return 1.0f;
    }
    return 0.0f;
}

float AlignFactor(TextVerticalAlign align) {
    switch (align) {
    case TextVerticalAlign::Top: return 0.0f;
    case TextVerticalAlign::Middle: return 0.5f;
    case TextVerticalAlign::Bottom: return 1.0f;
    }
    return 0.0f;
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMax(Vector2::Min(a.Min(), b.Min()), Vector2::Max(a.Max(), b.Max()));
}

} // namespace

// The inputs come first, and Update derives the rest from them. Layout is null and Offsets is
// empty until the first Update, so readers of derived fields call Update before anything else.
struct TextLayout::State {
    RichText Text;
    std::optional<std::string> Source; // when set through SetText, parsed again if the style's RichText changes
    TextStyle Style;
    std::optional<float> BoxWidth;
    std::optional<float> BoxHeight;
    // Not set means all characters show. It does not take part in Dirty, as only Rasterize reads
    // it.
    std::optional<int> Visible;

    // Derived, rebuilt on the first question after a change.
    bool Dirty = true;
    // For "aé" this is {0, 1, 3}: the second character takes two bytes, and the last entry is the
    // end of the text.
    std::vector<int> Offsets; // byte offset of each code point, then the byte length
    GPtr<PangoLayout> Layout;
    float AppliedSize = 0.0f;
    Vector2 Offset;    // from the Pango layout's origin to layout space
    int KeptLines = 0; // lines drawn; fewer than the layout's when truncating
    Rect Extents;      // of the kept lines, in layout space
    std::vector<Rect> Boxes;
    // Preferred sizes already measured for the current text and style, by wrap width: layouts ask every pass.
    std::vector<std::pair<std::optional<float>, Vector2>> Measured;

    // An index outside the text is clamped to it; the index equal to the character count gives the
    // byte length.
    int ByteOf(int index) const { return Offsets[static_cast<std::size_t>(std::clamp(index, 0, CharacterCount()))]; }
    int CharacterCount() const { return static_cast<int>(Offsets.size()) - 1; }
    // Finds the last character starting at or before the byte, so a byte inside a character
    // belongs to that character: with {0, 1, 3}, byte 2 gives 1 and byte 3 gives 2, the end.
    int IndexOfByte(int byte) const {
        const auto it = std::upper_bound(Offsets.begin(), Offsets.end(), byte);
        return static_cast<int>(it - Offsets.begin()) - 1;
    }

    AttrListPtr Attributes(float scale, int hiddenFrom) const;
    GPtr<PangoLayout> Build(float size, bool limitToBox) const;
    bool Fits(float size) const;
    // `boxes` false leaves the glyph boxes out, for a probe that only wants the extents.
    void Update(bool boxes = true);
    // Needs Offsets, Layout and Offset to be final, hence its place at the end of Update.
    void MeasureBoxes();
};

// Scale is the laid out size over the style's size, so tags shrink along with the text: at style
// size 40 fitted to 20, a size tag of 30 becomes 15. Characters from hiddenFrom on are made
// invisible; passing the character count hides none.
AttrListPtr TextLayout::State::Attributes(float scale, int hiddenFrom) const {
    AttrListPtr list(pango_attr_list_new());
    const int end = ByteOf(CharacterCount());
    const int hiddenByte = ByteOf(hiddenFrom);
    // The style's own values first: tags inserted later win where they overlap.
    InsertColor(list.get(), Style.Color, 0, end, hiddenByte);
    if (Style.CharacterSpacing != 0.0f) {
        InsertRange(list.get(), pango_attr_letter_spacing_new(ToPango(Style.CharacterSpacing * scale)), 0, end);
    }
    for (const TextSpan& span : Text.Spans) {
        const int start = ByteOf(span.Start);
        const int stop = ByteOf(span.End);
        switch (span.Type) {
        case TextSpan::Kind::Color: InsertColor(list.get(), span.Tint, start, stop, hiddenByte); break;
        case TextSpan::Kind::Size:
            InsertRange(list.get(), pango_attr_size_new_absolute(ToPango(std::max(MinFontSize, span.Pixels * scale))),
                        start, stop);
            break;
        case TextSpan::Kind::Bold:
            InsertRange(list.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD), start, stop);
            break;
        case TextSpan::Kind::CharacterSpacing:
            InsertRange(list.get(), pango_attr_letter_spacing_new(ToPango(span.Pixels * scale)), start, stop);
            break;
        // A link changes nothing in the look; it matters to Links and LinkAt.
        case TextSpan::Kind::Link: break;
        }
    }
    if (hiddenByte < end) {
        // Hidden characters keep their glyphs and places; only their ink goes. An alpha attribute does not
        // reshape the text, so nothing moves as more characters appear.
        InsertRange(list.get(), pango_attr_foreground_alpha_new(1), hiddenByte, end);
    }
    return list;
}

// With limitToBox false the ellipsis is left out, so Fits sees the real overflow instead of text
// already cut to the box. The wrap width applies in both cases.
GPtr<PangoLayout> TextLayout::State::Build(float size, bool limitToBox) const {
    GPtr<PangoLayout> layout(pango_layout_new(SharedContext()));
    // Pango tries the families in order, so the engine's own ones cover what the style's family
    // lacks.
    const std::string family =
        Style.Family.empty() ? std::string(EngineFontFamilies) : Style.Family + ", " + std::string(EngineFontFamilies);
    std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), family.c_str());
    // Absolute means pixels; the plain size call would take points and scale them by the
    // resolution.
    pango_font_description_set_absolute_size(font.get(), ToPango(std::max(MinFontSize, size)));
    pango_font_description_set_weight(font.get(), Style.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font.get());

    pango_layout_set_text(layout.get(), Text.Plain.data(), static_cast<int>(Text.Plain.size()));
    const float scale = Style.Size > 0.0f ? size / Style.Size : 1.0f;
    // The layout takes its own reference to the list, so the temporary may go at the end of this
    // line.
    pango_layout_set_attributes(layout.get(), Attributes(scale, CharacterCount()).get());

    switch (Style.Align) {
    case TextAlign::Left: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT); break;
    case TextAlign::Center: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER); break;
    case TextAlign::Right: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT); break;
    }
    // Pango reads a factor of 0 as "no line spacing set", hence the small floor.
    if (Style.LineSpacing != 1.0f) pango_layout_set_line_spacing(layout.get(), std::max(0.01f, Style.LineSpacing));

    const bool ellipsis = limitToBox && Style.Overflow == TextOverflow::Ellipsis;
    if (BoxWidth && (Style.Wrap || ellipsis)) {
        // Pango reads a width of -1 as "none", so a negative box is raised to 0 instead of turning
        // wrapping off.
        pango_layout_set_width(layout.get(), ToPango(std::max(0.0f, *BoxWidth)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    if (ellipsis) {
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        // Without a width the ellipsis has nothing to end at; with one but no wrap, each paragraph keeps one line.
        if (Style.Wrap && BoxHeight)
            pango_layout_set_height(layout.get(), ToPango(std::max(0.0f, *BoxHeight)));
        else if (!Style.Wrap)
            pango_layout_set_height(layout.get(), -1);
    }
    return layout;
}

// Measures the text at a trial size, with no ellipsis. It relies on Offsets being filled, since
// Build turns span positions into bytes; a side of the box that is not set does not limit
// anything.
bool TextLayout::State::Fits(float size) const {
    const GPtr<PangoLayout> layout = Build(size, false);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    // A hair of slack: the bounds come from rounded Pango units.
    constexpr float Slack = 0.01f;
    if (BoxHeight && FromPango(logical.height) > *BoxHeight + Slack) return false;
    if (BoxWidth && FromPango(logical.width) > *BoxWidth + Slack) return false;
    return true;
}

void TextLayout::State::Update(bool boxes) {
    if (!Dirty) return;
    // Cleared even when the boxes are left out, so Update(false) suits only a throwaway State: on
    // a lasting one, Boxes would stay out of date.
    Dirty = false;
    // Must come before Fits and Build, which look up byte offsets through Attributes.
    Offsets = utf8::CodePointOffsets(Text.Plain);

    AppliedSize = std::max(MinFontSize, Style.Size);
    // Shrinking needs both a minimum size and a box to fit into; without either the style's size
    // stands, raised to MinFontSize if smaller.
    if (Style.MinSize && (BoxWidth || BoxHeight) && !Fits(AppliedSize)) {
        // Whole pixels from the minimum up; the text fits at the lower end of the search by definition.
        int low = static_cast<int>(std::ceil(std::max(MinFontSize, *Style.MinSize)));
        int high = static_cast<int>(std::floor(AppliedSize));
        // Either no whole pixel size lies below the wanted one, or even the smallest is too big.
        // The minimum itself is then used, though not above the wanted size, and the text may
        // overflow.
        if (low >= high || !Fits(static_cast<float>(low))) {
            AppliedSize = std::max(MinFontSize, std::min(*Style.MinSize, AppliedSize));
        } else {
            while (low < high) {
                // Rounds up so that the search ends: with low 10 and high 11, rounding down would
                // try 10 again and again. From 10 to 24 the first try is 17, which leaves 17 to 24
                // if it fits and 10 to 16 if not.
                const int middle = (low + high + 1) / 2;
                if (Fits(static_cast<float>(middle)))
                    low = middle;
                else
                    high = middle - 1;
            }
            AppliedSize = static_cast<float>(low);
        }
    }
    Layout = Build(AppliedSize, true);

    // Which lines are drawn, and the rectangle they cover.
    const int lineCount = pango_layout_get_line_count(Layout.get());
    KeptLines = lineCount;
    PangoRectangle logical;
    pango_layout_get_extents(Layout.get(), nullptr, &logical);
    Rect kept{FromPango(logical.x), FromPango(logical.y), FromPango(logical.width), FromPango(logical.height)};
    if (Style.Overflow == TextOverflow::Truncate && BoxHeight) {
        KeptLines = 0;
        bool any = false;
        PangoLayoutIter* iter = pango_layout_get_iter(Layout.get());
        do {
            PangoRectangle line;
            pango_layout_iter_get_line_extents(iter, nullptr, &line);
            if (FromPango(line.y + line.height) > *BoxHeight + 0.01f) break;
            const Rect lineRect{FromPango(line.x), FromPango(line.y), FromPango(line.width), FromPango(line.height)};
            // The first line replaces the extents of the whole layout, which would still include
            // the dropped lines.
            kept = any ? Union(kept, lineRect) : lineRect;
            any = true;
            ++KeptLines;
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
        // Not even one line fits: an empty rectangle still gives the alignment below something to
        // place.
        if (!any) kept = Rect{FromPango(logical.x), 0.0f, 0.0f, 0.0f};
    }

    // Pango aligns lines inside a set width itself; without one, the whole block is placed in the box here.
    Offset = Vector2::Zero();
    if (pango_layout_get_width(Layout.get()) < 0 && BoxWidth) {
        // Example: centred text 120 wide in a box of 200 starts at 40. Text wider than the box
        // gives a negative offset, so centred text sticks out equally on both sides.
        Offset.x = (*BoxWidth - kept.width) * AlignFactor(Style.Align) - kept.x;
    }
    // The free space is measured below the kept lines alone, so a truncated text is aligned by
    // what is drawn. A block 40 high in a box of 100 moves down 30 for Middle and 60 for Bottom.
    if (BoxHeight) Offset.y = (*BoxHeight - (kept.y + kept.height)) * AlignFactor(Style.VerticalAlign);
    Extents = Rect{kept.x + Offset.x, kept.y + Offset.y, kept.width, kept.height};
    if (boxes) MeasureBoxes();
}

// Fills one box per code point in two passes: first the characters the Pango iterator visits, then
// a lookup by position for the rest.
void TextLayout::State::MeasureBoxes() {
    const int count = CharacterCount();
    Boxes.assign(static_cast<std::size_t>(count), Rect{});
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    const auto toLayout = [&](const PangoRectangle& r) {
        // Right-to-left runs report negative widths.
        const float x = FromPango(std::min(r.x, r.x + r.width));
        return Rect{x + Offset.x, FromPango(r.y) + Offset.y, FromPango(std::abs(r.width)), FromPango(r.height)};
    };
    PangoLayoutIter* iter = pango_layout_get_iter(Layout.get());
    do {
        const int index = IndexOfByte(pango_layout_iter_get_index(iter));
        // The first visit to a character wins. In this loop continue still runs the condition, so
        // the iterator moves on.
        if (index < 0 || index >= count || seen[static_cast<std::size_t>(index)]) continue;
        PangoRectangle r;
        pango_layout_iter_get_char_extents(iter, &r);
        Boxes[static_cast<std::size_t>(index)] = toLayout(r);
        seen[static_cast<std::size_t>(index)] = true;
    } while (pango_layout_iter_next_char(iter));
    pango_layout_iter_free(iter);
    // Line breaks and characters folded into a cluster or an ellipsis are not visited: ask for their place.
    for (int i = 0; i < count; ++i) {
        if (seen[static_cast<std::size_t>(i)]) continue;
        PangoRectangle r;
        pango_layout_index_to_pos(Layout.get(), ByteOf(i), &r);
        Rect box = toLayout(r);
        // Zero width keeps a line break from being hit by CharacterAt or adding to a link's boxes.
        if (Text.Plain[static_cast<std::size_t>(ByteOf(i))] == '\n') box.width = 0.0f;
        Boxes[static_cast<std::size_t>(i)] = box;
    }
}

TextLayout::TextLayout() : _state(std::make_unique<State>()) {}
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

void TextLayout::SetText(std::string_view text) {
    SetRichText(_state->Style.RichText ? RichText::Parse(text) : RichText::Literal(text));
    // Set after SetRichText, which clears Source because text given as RichText has no source to
    // parse again.
    _state->Source = std::string(text);
}

void TextLayout::SetRichText(RichText text) {
    _state->Source.reset();
    _state->Text = std::move(text);
    // Pango expects valid UTF-8, and a caller may have filled this RichText by hand.
    _state->Text.Plain = utf8::Sanitize(_state->Text.Plain);
    const int length = _state->Text.Length();
    for (TextSpan& span : _state->Text.Spans) {
        span.Start = std::clamp(span.Start, 0, length);
        // A reversed span becomes empty. The clamping is also what lets Links index Boxes by span
        // positions without a check.
        span.End = std::clamp(span.End, span.Start, length);
    }
    _state->Dirty = true;
    _state->Measured.clear();
}

void TextLayout::SetStyle(const TextStyle& style) {
    // An equal style keeps the layout and the measured sizes, so setting it every frame costs
    // little.
    if (style == _state->Style) return;
    const bool reparse = style.RichText != _state->Style.RichText && _state->Source;
    _state->Style = style;
    // The new style is already stored, as SetText reads RichText from it. The copy is needed
    // because SetText works on a view while SetRichText clears Source.
    if (reparse) SetText(std::string(*_state->Source));
    _state->Dirty = true;
    _state->Measured.clear();
}

void TextLayout::SetBox(std::optional<float> width, std::optional<float> height) {
    if (width == _state->BoxWidth && height == _state->BoxHeight) return;
    _state->BoxWidth = width;
    _state->BoxHeight = height;
    // Measured survives, because PreferredSize does not look at the box.
    _state->Dirty = true;
}

void TextLayout::SetVisibleCharacters(std::optional<int> count) {
    // Only the image changes; the layout stays as it is.
    _state->Visible = count ? std::optional<int>(std::max(0, *count)) : std::nullopt;
}

const RichText& TextLayout::Text() const {
    return _state->Text;
}
const TextStyle& TextLayout::Style() const {
    return _state->Style;
}
int TextLayout::CharacterCount() const {
    return _state->Text.Length();
}
std::optional<int> TextLayout::VisibleCharacters() const {
    return _state->Visible;
}

// The size the text would take at the style's full size, wrapped at the given width if the style
// wraps, with no shrinking and nothing cut. It is worked out in a separate State, so this layout's
// box and boxes stay untouched.
Vector2 TextLayout::PreferredSize(std::optional<float> width) const {
    for (const auto& [measuredWidth, size] : _state->Measured)
        if (measuredWidth == width) return size;
    State probe;
    probe.Text = _state->Text;
    probe.Style = _state->Style;
    // With a minimum size the probe could shrink to the width and report a size smaller than the
    // text wants.
    probe.Style.MinSize.reset();
    probe.Style.Overflow = TextOverflow::Visible;
    probe.BoxWidth = width;
    probe.Update(false);
    // A few widths at most: the unwrapped one, and the width a layout group last gave.
    constexpr size_t Kept = 4;
    // The entry added first makes room for the new one.
    if (_state->Measured.size() >= Kept) _state->Measured.erase(_state->Measured.begin());
    _state->Measured.emplace_back(width, probe.Extents.Size());
    return probe.Extents.Size();
}

Rect TextLayout::Extents() const {
    _state->Update();
    return _state->Extents;
}

float TextLayout::AppliedSize() const {
    _state->Update();
    return _state->AppliedSize;
}

int TextLayout::LineCount() const {
    _state->Update();
    return _state->KeptLines;
}

// Counts over the whole Pango layout, including lines that truncation does not draw.
int TextLayout::MissingGlyphCount() const {
    _state->Update();
    int missing = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(_state->Layout.get());
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        // Pango ends each line with a null run.
        if (run == nullptr) continue;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            if (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                // Pango marks line breaks and other controls the same way; they draw nothing.
                const int byte = run->item->offset + run->glyphs->log_clusters[i];
                const gunichar c = g_utf8_get_char(_state->Text.Plain.data() + byte);
                if (!g_unichar_iscntrl(c) && !g_unichar_isspace(c)) ++missing;
            }
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return missing;
}

std::vector<Rect> TextLayout::GlyphBoxes() const {
    _state->Update();
    return _state->Boxes;
}

std::optional<Rect> TextLayout::GlyphBox(int index) const {
    _state->Update();
    if (index < 0 || index >= static_cast<int>(_state->Boxes.size())) return std::nullopt;
    return _state->Boxes[static_cast<std::size_t>(index)];
}

std::optional<int> TextLayout::CharacterAt(Vector2 point) const {
    _state->Update();
    const auto& boxes = _state->Boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Boxes without width, such as line breaks, cannot be hit; where boxes overlap, the
        // earlier character wins.
        if (boxes[i].width > 0.0f && boxes[i].Contains(point)) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Returns a position between characters, from 0 to the character count. Pango picks the nearest
// character for a point outside the text, and trailing is above 0 on its far half: a click on the
// right half of character 4 gives 5 in left-to-right text.
int TextLayout::CaretAt(Vector2 point) const {
    _state->Update();
    int byte = 0;
    int trailing = 0;
    pango_layout_xy_to_index(_state->Layout.get(), ToPango(point.x - _state->Offset.x),
                             ToPango(point.y - _state->Offset.y), &byte, &trailing);
    return std::clamp(_state->IndexOfByte(byte) + trailing, 0, _state->CharacterCount());
}

// One entry per link span, with one box per line it touches: a link broken across two lines gives
// two boxes, not one large box covering both lines.
std::vector<TextLinkBoxes> TextLayout::Links() const {
    _state->Update();
    std::vector<TextLinkBoxes> links;
    for (const TextSpan& span : _state->Text.Spans) {
        if (span.Type != TextSpan::Kind::Link) continue;
        TextLinkBoxes link{span.Link, span.Start, span.End, {}};
        int line = -1;
        for (int i = span.Start; i < span.End; ++i) {
            const Rect& box = _state->Boxes[static_cast<std::size_t>(i)];
            if (box.width <= 0.0f) continue;
            int boxLine = 0;
            pango_layout_index_to_line_x(_state->Layout.get(), _state->ByteOf(i), FALSE, &boxLine, nullptr);
            if (boxLine != line || link.Boxes.empty()) {
                link.Boxes.push_back(box);
                line = boxLine;
            } else {
                link.Boxes.back() = Union(link.Boxes.back(), box);
            }
        }
        links.push_back(std::move(link));
    }
    return links;
}

std::optional<std::string> TextLayout::LinkAt(Vector2 point) const {
    const auto links = Links();
    // Innermost first: a link opened inside another one wins there.
    for (auto link = links.rbegin(); link != links.rend(); ++link) {
        for (const Rect& box : link->Boxes) {
            if (box.Contains(point)) return link->Id;
        }
    }
    return std::nullopt;
}

// Picks the region to cover, rounds it out to image pixels, draws with Cairo and reorders the
// bytes. Origin tells the caller where to place the image, as the region need not start at the
// corner of the box.
TextImage TextLayout::Rasterize(float density) const {
    State& s = *_state;
    s.Update();
    TextImage image;
    // Zero, a negative number, infinity or NaN falls back to one image pixel per layout pixel.
    image.Density = std::isfinite(density) && density > 0.0f ? density : 1.0f;

    PangoRectangle ink;
    pango_layout_get_extents(s.Layout.get(), &ink, nullptr);
    // Starts from the ink rather than the line boxes, since glyphs such as slanted ones can reach
    // beyond their line box.
    Rect region{FromPango(ink.x) + s.Offset.x, FromPango(ink.y) + s.Offset.y, FromPango(ink.width),
                FromPango(ink.height)};
    const bool clip = s.Style.Overflow != TextOverflow::Visible;
    if (s.BoxWidth && s.BoxHeight) {
        const Rect box{0.0f, 0.0f, std::max(0.0f, *s.BoxWidth), std::max(0.0f, *s.BoxHeight)};
        // With both sides set the image covers at least the box: exactly the box when clipping,
        // and the ink sticking out as well when overflow is visible.
        region = clip ? box : Union(region, box);
    } else if (clip && s.BoxWidth) {
        region.x = 0.0f, region.width = std::max(0.0f, *s.BoxWidth);
    } else if (clip && s.BoxHeight) {
        region.y = 0.0f, region.height = std::max(0.0f, *s.BoxHeight);
    }
    // Whole image pixels, the origin on the image grid so that edges stay sharp.
    const float left = std::floor(region.x * image.Density);
    const float top = std::floor(region.y * image.Density);
    const float right = std::ceil(region.Max().x * image.Density);
    const float bottom = std::ceil(region.Max().y * image.Density);
    // An image over the limit loses its right or bottom part; the origin stays where it is.
    image.Width = std::clamp(static_cast<int>(right - left), 0, MaxImageSide);
    image.Height = std::clamp(static_cast<int>(bottom - top), 0, MaxImageSide);
    image.Origin = Vector2(left / image.Density, top / image.Density);
    if (image.Empty()) return image;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width, image.Height);
    cairo_t* cr = cairo_create(surface);
    // Cairo applies the latest transform first to what is drawn, so this shift is in image pixels
    // and must come before the scale, while the clip and Offset after it are in layout pixels.
    cairo_translate(cr, -left, -top);
    cairo_scale(cr, image.Density, image.Density);
    if (clip) {
        cairo_rectangle(cr, region.x, region.y, region.width, region.height);
        cairo_clip(cr);
    }
    cairo_translate(cr, s.Offset.x, s.Offset.y);

    PangoLayout* layout = s.Layout.get();
    GPtr<PangoLayout> partial;
    if (s.Visible && *s.Visible < s.CharacterCount()) {
        // A copy, so that the cached layout keeps its attributes and stays valid for any later
        // count.
        partial.reset(pango_layout_copy(layout));
        const float scale = s.Style.Size > 0.0f ? s.AppliedSize / s.Style.Size : 1.0f;
        pango_layout_set_attributes(partial.get(), s.Attributes(scale, *s.Visible).get());
        layout = partial.get();
    }
    // Hiding characters does not reshape the text, so the copy has the same lines and KeptLines
    // still applies. With fewer lines kept, they are drawn one at a time.
    if (s.KeptLines == pango_layout_get_line_count(layout)) {
        pango_cairo_show_layout(cr, layout);
    } else {
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        for (int line = 0; line < s.KeptLines; ++line) {
            PangoRectangle extents;
            pango_layout_iter_get_line_extents(iter, nullptr, &extents);
            // A single line is drawn from its baseline at the current point, so the alignment in
            // extents.x has to be added by hand.
            cairo_move_to(cr, FromPango(extents.x), FromPango(pango_layout_iter_get_baseline(iter)));
            pango_cairo_show_layout_line(cr, pango_layout_iter_get_line_readonly(iter));
            if (!pango_layout_iter_next_line(iter)) break;
        }
        pango_layout_iter_free(iter);
    }
    cairo_destroy(cr);
    // Cairo may hold back drawing; the pixels can be read directly only after a flush.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied ARGB in native-endian words; the image wants R, G, B, A bytes.
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.Height; ++y) {
        // Rows are stride bytes apart, which can be more than four times the width, while the
        // output is packed without gaps.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* out =
            image.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) * 4;
        for (int x = 0; x < image.Width; ++x) {
            // Example: the word 0x80402010 is written as the bytes 40, 20, 10, 80 in hexadecimal.
            const std::uint32_t argb = row[x];
            out[x * 4 + 0] = static_cast<std::uint8_t>(argb >> 16);
            out[x * 4 + 1] = static_cast<std::uint8_t>(argb >> 8);
            out[x * 4 + 2] = static_cast<std::uint8_t>(argb);
            out[x * 4 + 3] = static_cast<std::uint8_t>(argb >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// Compares names without regard to ASCII case, and asks the same font map that the layouts use.
bool FontFamilyInstalled(std::string_view family) {
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_context_get_font_map(SharedContext()), &families, &count);
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        const char* name = pango_font_family_get_name(families[i]);
        found = g_ascii_strcasecmp(name, std::string(family).c_str()) == 0;
    }
    // Only the array is ours to free; the families in it belong to the font map.
    g_free(families);
    return found;
}

} // namespace engine
