/*
 * Turns the text of SVG attributes into numbers, paints, affine maps and name-value pairs, and
 * writes such pairs back as text. Trim and Number are the base: Length, Opacity and the functional
 * colours strip their own suffix or separators and hand the rest to Number, while Transform gives
 * each bracketed argument list to Numbers. ParsePaint picks a reader by how the text begins and
 * falls back on a small table of names. The readers keep no state, and one bad piece makes the
 * whole value none rather than a partial result.
 */
#include "engine/vector/SvgSyntax.h"

#include <charconv>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::svg {
namespace {

// A comma counts as space here, which lets Numbers skip "1, 2" and "1 2" alike. Trim has to
// exclude it again.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Rgb is packed as 0xRRGGBB, without alpha.
struct Named {
    std::string_view Name;
    uint32_t Rgb;
};

// The names that hand-written art reaches for; anything else must be written as a number.
constexpr Named NamedColors[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},  {"red", 0xFF0000},    {"green", 0x008000},  {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"gray", 0x808080},   {"grey", 0x808080},   {"orange", 0xFFA500}, {"brown", 0xA52A2A},
    {"pink", 0xFFC0CB},   {"purple", 0x800080}, {"silver", 0xC0C0C0}, {"lime", 0x00FF00},   {"navy", 0x000080},
};

// Takes the digits after the '#'. All are decoded before the length is judged, so a bad character
// and a wrong count both end in none.
std::optional<Color32> HexColor(std::string_view hex) {
    std::vector<int> digits;
    for (char c : hex) {
        int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        digits.push_back(digit);
    }
    // A short digit stands for itself twice: a is 10 * 17 = 170, the same as aa. In the long form
    // each channel takes two digits, so 80 is 8 * 16 + 0 = 128.
    auto channel = [&](int i, bool shortForm) {
        return uint8_t(shortForm ? digits[i] * 17 : digits[i * 2] * 16 + digits[i * 2 + 1]);
    };
    switch (digits.size()) {
    case 3: return Color32{channel(0, true), channel(1, true), channel(2, true), 255};
    case 4: return Color32{channel(0, true), channel(1, true), channel(2, true), channel(3, true)};
    case 6: return Color32{channel(0, false), channel(1, false), channel(2, false), 255};
    case 8: return Color32{channel(0, false), channel(1, false), channel(2, false), channel(3, false)};
    default: return std::nullopt;
    }
}

// rgb(1, 2, 3), rgb(10%, 20%, 30%) and rgba(..., 0.5).
std::optional<Color32> FunctionalColor(std::string_view text, bool withAlpha) {
    // Receives only what stands between the brackets.
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Running one step past the last character closes the final part without a separate case after
    // the loop. An empty part between two commas is kept, and Number then refuses it.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            parts.push_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (parts.size() != (withAlpha ? 4u : 3u)) return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < parts.size(); ++i) {
        auto part = parts[i];
        bool percent = !part.empty() && part.back() == '%';
        if (percent) part.remove_suffix(1);
        auto value = Number(part);
        if (!value) return std::nullopt;
        // Colour channels count to 255 but alpha is already a fraction, so only the first three
        // are divided by 255. An alpha of 0.2 and a red of 20% both become 51; a red of 300 is
        // clamped to 255.
        float unit = i == 3 ? (percent ? *value / 100.0f : *value) : (percent ? *value / 100.0f : *value / 255.0f);
        channels[i] = uint8_t(Mathf::RoundToInt(Mathf::Clamp01(unit) * 255.0f));
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

// Gives a view into the same characters, so it lives no longer than they do. Commas stay, because
// to a caller they are content: a stray one must still make a single number fail.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsSpace(text.front()) && text.front() != ','))
        text.remove_prefix(1);
    while (!text.empty() && (IsSpace(text.back()) && text.back() != ','))
        text.remove_suffix(1);
    return text;
}

std::optional<float> Number(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus sign but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, which refuses "12em". The finite check is needed because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> Length(std::string_view text) {
    text = Trim(text);
    if (text.ends_with("px")) text.remove_suffix(2);
    return Number(text);
}

// Empty or blank text gives an empty list, not none; callers check the count themselves.
std::optional<std::vector<float>> Numbers(std::string_view text) {
    std::vector<float> values;
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        while (p < end && IsSpace(*p))
            ++p;
        if (p == end) return values;
        if (*p == '+') ++p;
        float value = 0;
        // Reading stops where the number can go no further, so no separator is required: "10-5"
        // gives 10 and -5. In "10px" the next round starts at the p, fails, and the whole list is
        // none.
        auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
        values.push_back(value);
        p = next;
    }
}

std::optional<Paint> ParsePaint(std::string_view text) {
    text = Trim(text);
    if (text == "none" || text == "transparent") return Paint{Paint::Kind::None};
    if (text.starts_with("url(")) {
        auto close = text.find(')');
        if (close == std::string_view::npos) return std::nullopt;
        // The 4 is the length of "url(". For "url(#a)" the bracket closes at 6, which leaves the
        // two characters "#a".
        auto target = Trim(text.substr(4, close - 4));
        // Two characters at least, so that both removals have something to take.
        if (target.size() >= 2 && (target.front() == '"' || target.front() == '\'')) {
            target.remove_prefix(1);
            target.remove_suffix(1);
        }
        // Only references by id within the document are taken, and a lone '#' names nothing. The
        // id is stored without its '#'.
        if (!target.starts_with("#") || target.size() < 2) return std::nullopt;
        return Paint{Paint::Kind::Reference, {}, std::string(target.substr(1))};
    }
    if (text.starts_with("#")) {
        auto color = HexColor(text.substr(1));
        if (!color) return std::nullopt;
        return Paint{Paint::Kind::Color, *color};
    }
    for (bool alpha : {true, false}) {
        std::string_view open = alpha ? "rgba(" : "rgb(";
        if (text.starts_with(open) && text.ends_with(")")) {
            // Cuts the opening and the closing bracket: "rgb(1, 2, 3)" has 12 characters, and 12 -
            // 4 - 1 = 7 remain. The flag also fixes the count of parts, four for rgba and three
            // for rgb.
            auto color = FunctionalColor(text.substr(open.size(), text.size() - open.size() - 1), alpha);
            if (!color) return std::nullopt;
            return Paint{Paint::Kind::Color, *color};
        }
    }
    // Each cast keeps the low eight bits of its shift: orange, 0xFFA500, gives 0xFF, 0xA5 and
    // 0x00.
    for (const auto& named : NamedColors)
        if (named.Name == text)
            return Paint{Paint::Kind::Color,
                         Color32{uint8_t(named.Rgb >> 16), uint8_t(named.Rgb >> 8), uint8_t(named.Rgb), 255}};
    return std::nullopt;
}

// Values out of range are clamped, not refused: "140%" gives 1.
std::optional<float> Opacity(std::string_view text) {
    text = Trim(text);
    bool percent = !text.empty() && text.back() == '%';
    if (percent) text.remove_suffix(1);
    auto value = Number(text);
    if (!value) return std::nullopt;
    return Mathf::Clamp01(percent ? *value / 100.0f : *value);
}

// The order matters: a move by 10 and then a doubling takes x = 1 to 22, while the doubling first
// gives 12.
Affine Affine::Then(const Affine& next) const {
    // next after this: next.Apply(this->Apply(p)).
    return {next.a * a + next.c * b, next.b * a + next.d * b,          next.a * c + next.c * d,
            next.b * c + next.d * d, next.a * e + next.c * f + next.e, next.b * e + next.d * f + next.f};
}

// The determinant is the factor by which areas grow, and its root is one length factor for both
// axes: scale(2, 8) gives 4. The absolute value keeps a mirroring map, whose determinant is
// negative, from giving NaN.
float Affine::Scale() const {
    return std::sqrt(std::fabs(a * d - b * c));
}

// Takes one "name(arguments)" from the front per round. Empty text gives the identity; an unknown
// name or a wrong count of arguments fails the whole list.
std::optional<Affine> Transform(std::string_view text) {
    Affine result;
    text = Trim(text);
    while (!text.empty()) {
        auto open = text.find('(');
        auto close = text.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
        auto name = Trim(text.substr(0, open));
        auto args = Numbers(text.substr(open + 1, close - open - 1));
        if (!args) return std::nullopt;
        const auto& v = *args;
        // Starts as the identity, so the branches for translate, scale and skew set only what they
        // change. Each branch checks the count before it reads an argument.
        Affine step;
        if (name == "matrix" && v.size() == 6) {
            step = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && (v.size() == 1 || v.size() == 2)) {
            step.e = v[0];
            step.f = v.size() == 2 ? v[1] : 0.0f;
        } else if (name == "scale" && (v.size() == 1 || v.size() == 2)) {
            step.a = v[0];
            step.d = v.size() == 2 ? v[1] : v[0];
        } else if (name == "rotate" && (v.size() == 1 || v.size() == 3)) {
            float angle = v[0] * Mathf::Deg2Rad;
            float cx = v.size() == 3 ? v[1] : 0.0f, cy = v.size() == 3 ? v[2] : 0.0f;
            float cs = std::cos(angle), sn = std::sin(angle);
            // The offset keeps the centre in place. For rotate(90, 10, 0) it is (10, -10): the
            // turn takes (10, 0) to (0, 10), and the offset brings it back.
            step = {cs, sn, -sn, cs, cx - cs * cx + sn * cy, cy - sn * cx - cs * cy};
        } else if (name == "skewX" && v.size() == 1) {
            step.c = std::tan(v[0] * Mathf::Deg2Rad);
        } else if (name == "skewY" && v.size() == 1) {
            step.b = std::tan(v[0] * Mathf::Deg2Rad);
        } else {
            return std::nullopt;
        }
        // Written left to right, the rightmost applies first.
        result = step.Then(result);
        text = Trim(text.substr(close + 1));
    }
    return result;
}

// Splits at semicolons, then at the first colon, so later colons stay in the value. Repeated names
// are all kept, in order, and the strings are copies that outlive the input.
std::vector<std::pair<std::string, std::string>> StyleDeclarations(std::string_view style) {
    std::vector<std::pair<std::string, std::string>> result;
    size_t start = 0;
    while (start < style.size()) {
        auto end = style.find(';', start);
        if (end == std::string_view::npos) end = style.size();
        auto declaration = style.substr(start, end - start);
        auto colon = declaration.find(':');
        if (colon != std::string_view::npos) {
            auto name = Trim(declaration.substr(0, colon));
            auto value = Trim(declaration.substr(colon + 1));
            if (!name.empty()) result.emplace_back(std::string(name), std::string(value));
        } else if (!Trim(declaration).empty()) {
            // Text without a colon is kept as a name with an empty value instead of being lost;
            // blank pieces, as after a last semicolon, are dropped.
            result.emplace_back(std::string(Trim(declaration)), std::string());
        }
        start = end + 1;
    }
    return result;
}

// Puts semicolons between declarations only. An empty value is written as "name:", which
// StyleDeclarations reads back as the same pair.
std::string StyleText(const std::vector<std::pair<std::string, std::string>>& declarations) {
    std::string text;
    for (const auto& [name, value] : declarations) {
        if (!text.empty()) text += ';';
        text += name + ':' + value;
    }
    return text;
}

} // namespace engine::svg
