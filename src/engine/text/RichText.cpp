/*
 * Turns tagged source text into plain characters plus styled spans. Parse walks sanitized UTF-8
 * byte by byte, hands each candidate tag to ParseTag, and copies whatever is refused into the
 * plain text unchanged. Positions in the source are bytes, but span positions are code points of
 * the plain text, and the two must not be mixed. The overload with literals parses first and
 * substitutes afterwards, remapping the spans to the longer or shorter text.
 */
#include "engine/text/RichText.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Bounds that keep a hostile or mistyped tag from asking for an enormous raster.
constexpr float MaxSizePixels = 512.0f;
constexpr float MaxSpacingPixels = 200.0f;
constexpr std::size_t MaxLinkIdLength = 128;
constexpr std::size_t MaxTagLength = 160;

// Accepts "12", "12.5" and, where allowed, "-3"; refuses "1e3", "+1", "1.2.3" and a lone "-". The
// scan comes before from_chars because that function would also take exponents, "inf" and "nan".
std::optional<float> ParseNumber(std::string_view text, bool allowNegative) {
    if (text.empty()) return std::nullopt;
    if (!allowNegative && text.front() == '-') return std::nullopt;
    // Plain digits with an optional fraction: no exponent, no sign but '-', no spaces.
    bool seenDigit = false;
    bool seenPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (!(c == '-' && i == 0)) {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number outside the range of float is reported as an error here, so it also makes the tag
    // malformed.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool ValidLinkId(std::string_view id) {
    if (id.empty() || id.size() > MaxLinkIdLength) return false;
    for (const char c : id) {
        if (c == '<' || c == '>' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"') return false;
    }
    return true;
}

// For a closing tag only Kind counts; Value stays at its defaults.
struct Tag {
    TextSpan::Kind Kind;
    bool Closing = false;
    TextSpan Value;
};

std::optional<TextSpan::Kind> KindNamed(std::string_view name) {
    using K = TextSpan::Kind;
    if (name == "color") return K::Color;
    if (name == "size") return K::Size;
    if (name == "b") return K::Bold;
    if (name == "link") return K::Link;
    if (name == "cspace") return K::CharacterSpacing;
    return std::nullopt;
}

// The tag spelled by the text between '<' and '>', if it is one of ours and well formed.
std::optional<Tag> ParseTag(std::string_view body) {
    using K = TextSpan::Kind;
    if (body.starts_with('/')) {
        // The whole rest must be a name, so "/size=3" is not a closing tag.
        const auto kind = KindNamed(body.substr(1));
        if (!kind) return std::nullopt;
        return Tag{*kind, true, {}};
    }
    const std::size_t equals = body.find('=');
    const auto kind = KindNamed(body.substr(0, equals));
    if (!kind) return std::nullopt;
    const bool wantsValue = *kind != K::Bold;
    // A value must be present exactly when the kind takes one: "<b=1>" and "<size>" are both
    // refused.
    if (wantsValue != (equals != std::string_view::npos)) return std::nullopt;
    const std::string_view value = wantsValue ? body.substr(equals + 1) : std::string_view();

    Tag tag{*kind, false, {}};
    tag.Value.Type = *kind;
    switch (*kind) {
    case K::Bold: break;
    case K::Color: {
        const auto color = value.starts_with('#') ? Color::FromHex(value) : std::nullopt;
        if (!color) return std::nullopt;
        tag.Value.Tint = *color;
        break;
    }
    case K::Size: {
        const auto pixels = ParseNumber(value, false);
        // A size of 512 passes; 0 or 513 is refused rather than clamped, so the tag shows up as
        // text.
        if (!pixels || *pixels <= 0.0f || *pixels > MaxSizePixels) return std::nullopt;
        tag.Value.Pixels = *pixels;
        break;
    }
    case K::CharacterSpacing: {
        const auto pixels = ParseNumber(value, true);
        if (!pixels || *pixels < -MaxSpacingPixels || *pixels > MaxSpacingPixels) return std::nullopt;
        tag.Value.Pixels = *pixels;
        break;
    }
    case K::Link:
        if (!ValidLinkId(value)) return std::nullopt;
        tag.Value.Link = std::string(value);
        break;
    }
    return tag;
}

} // namespace

RichText RichText::Parse(std::string_view source) {
    const std::string text = utf8::Sanitize(source);
    RichText result;
    result.Plain.reserve(text.size());

    // Open tags of each kind, innermost last, as indices into result.Spans.
    std::array<std::vector<std::size_t>, 5> open;
    // Counts code points written to Plain, while i counts bytes of the source.
    int length = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t nextOpen = text.find('<', i + 1);
            // The tag must end before another '<' starts. In "a < b <b>x</b>" the first '<' finds
            // its '>' beyond the next '<', so it is copied as text and the real tag is still
            // found. With no further '<', nextOpen is npos, the largest value, and the test holds.
            if (close != std::string::npos && close - i - 1 <= MaxTagLength && close < nextOpen) {
                if (auto tag = ParseTag(std::string_view(text).substr(i + 1, close - i - 1))) {
                    auto& stack = open[static_cast<std::size_t>(tag->Kind)];
                    if (!tag->Closing) {
                        tag->Value.Start = length;
                        // -1 marks a span still open; the loop after the scan closes those at the
                        // end of the text.
                        tag->Value.End = -1;
                        stack.push_back(result.Spans.size());
                        result.Spans.push_back(std::move(tag->Value));
                        i = close + 1;
                        continue;
                    }
                    if (!stack.empty()) {
                        // Each kind has its own stack, so tags may cross:
                        // "<b>x<size=20>y</b>z</size>" gives bold [0, 2) and size [1, 3).
                        result.Spans[stack.back()].End = length;
                        stack.pop_back();
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // UTF-8 continuation bytes have the form 10xxxxxx; counting the other bytes counts code
        // points.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++length;
        result.Plain += text[i];
        ++i;
    }
    for (auto& span : result.Spans) {
        if (span.End < 0) span.End = length;
    }
    // A tag that wraps nothing styles nothing.
    std::erase_if(result.Spans, [](const TextSpan& span) { return span.End <= span.Start; });
    return result;
}

// Example: a bold tag around one placeholder, then "!", with the literal "Ann". The parsed text
// has 2 code points, moved becomes {0, 3, 4}, and the bold span goes from [0, 1) to [0, 3).
RichText RichText::Parse(std::string_view source, std::span<const std::string> literals) {
    RichText parsed = Parse(source);
    RichText result;
    result.Plain.reserve(parsed.Plain.size());
    // For each code point of the parsed text, where it starts in the result.
    std::vector<int> moved;
    std::size_t next = 0;
    int length = 0;
    std::string_view rest = parsed.Plain;
    while (!rest.empty()) {
        moved.push_back(length);
        std::size_t bytes = 1;
        while (bytes < rest.size() && (static_cast<unsigned char>(rest[bytes]) & 0xC0) == 0x80)
            ++bytes;
        if (rest.substr(0, bytes) == Placeholder) {
            if (next < literals.size()) {
                // The literal goes straight to the result and is not scanned again, so neither a
                // tag nor a placeholder inside it has an effect.
                const std::string literal = utf8::Sanitize(literals[next]);
                result.Plain += literal;
                length += utf8::Length(literal);
            }
            ++next;
        } else {
            result.Plain += rest.substr(0, bytes);
            ++length;
        }
        rest.remove_prefix(bytes);
    }
    // One entry past the last character, because a span's End may equal the length of the text.
    moved.push_back(length);
    for (TextSpan span : parsed.Spans) {
        span.Start = moved[static_cast<std::size_t>(span.Start)];
        span.End = moved[static_cast<std::size_t>(span.End)];
        // A span that wrapped only an empty literal or a dropped placeholder has shrunk to
        // nothing.
        if (span.End > span.Start) result.Spans.push_back(std::move(span));
    }
    return result;
}

RichText RichText::Literal(std::string_view text) {
    return RichText{utf8::Sanitize(text), {}};
}

RichText& RichText::Append(const RichText& other) {
    // Taken before Plain grows, otherwise the shift would include the appended text.
    const int shift = Length();
    Plain += other.Plain;
    for (TextSpan span : other.Spans) {
        span.Start += shift;
        span.End += shift;
        Spans.push_back(std::move(span));
    }
    return *this;
}

int RichText::Length() const {
    return utf8::Length(Plain);
}

} // namespace engine
