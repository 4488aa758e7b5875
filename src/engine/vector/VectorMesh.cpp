/*
 * Turns a vector document and a look into one coloured triangle list. Build walks each visible
 * layer's nodes, carrying transform and inherited style down by value; each drawable element is
 * flattened to contours in its own units, transformed, and then cut into fill trapezoids and
 * stroke quads. Path data goes through a small reader that stops at the first error. Everything is
 * appended to the same mesh in document order, fill before stroke, so later shapes have later
 * indices. One tolerance sets how finely curves are split. The bounds are worked out last, once
 * all positions are in place.
 */
#include "engine/vector/VectorMesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/vector/SvgSyntax.h"
#include "engine/vector/VectorDocument.h"

namespace engine {
namespace {

using svg::Affine;
using svg::Paint;

// Points in drawing order, without repeating the first one to close the outline. Closed matters to
// strokes, which then join the ends instead of capping them; a fill joins the last point to the
// first either way.
struct Contour {
    std::vector<Vector2> Points;
    bool Closed = false;
};

/// What drawing inherits down the tree.
struct Style {
    Paint Fill{Paint::Kind::Color, Color32{0, 0, 0, 255}};
    float FillOpacity = 1.0f;
    bool EvenOdd = false;
    Paint Stroke;
    float StrokeOpacity = 1.0f;
    float StrokeWidth = 1.0f;
    std::string Join = "miter";
    std::string Cap = "butt";
    // The product of the opacities met on the way down, whereas FillOpacity and StrokeOpacity are
    // replaced by the nearest value.
    float Opacity = 1.0f;
};

float Attr(pugi::xml_node node, const char* name, float fallback = 0.0f) {
    auto value = svg::Length(node.attribute(name).value());
    return value ? *value : fallback;
}

// Picks the number of chords so that none strays further than the tolerance from the arc: a chord
// spanning the angle step lies radius * (1 - cos(step / 2)) inside it. With radius 10 and
// tolerance 0.1 the step is about 0.283, so a full circle takes 23.
int Segments(float angle, float radius, float tolerance) {
    // Past this point tolerance / radius is below 1, which keeps acos in its range and the step
    // above zero. Tiny arcs just get one segment per quarter turn.
    if (radius <= tolerance) return std::max(1, int(std::ceil(std::fabs(angle) / (Mathf::PI / 2))));
    float step = 2.0f * std::acos(1.0f - tolerance / radius);
    return std::clamp(int(std::ceil(std::fabs(angle) / step)), 1, 1024);
}

// Leaves out the point at the start angle, so the caller must already have it in the list. A full
// circle needs no such point, because its last one lands there. A negative sweep runs the other
// way.
void AddArcPoints(std::vector<Vector2>& out, Vector2 centre, float rx, float ry, float rotation, float start,
                  float sweep, float tolerance) {
    int n = Segments(sweep, std::max(rx, ry), tolerance);
    float cs = std::cos(rotation), sn = std::sin(rotation);
    for (int i = 1; i <= n; ++i) {
        float angle = start + sweep * float(i) / float(n);
        float x = rx * std::cos(angle), y = ry * std::sin(angle);
        out.push_back({centre.x + cs * x - sn * y, centre.y + sn * x + cs * y});
    }
}

// The endpoint form of an SVG arc turned into its centre form.
void AddSvgArc(std::vector<Vector2>& out, Vector2 from, float rx, float ry, float degrees, bool large, bool sweep,
               Vector2 to, float tolerance) {
    rx = std::fabs(rx), ry = std::fabs(ry);
    // A zero radius means a straight line, and it would otherwise be a divisor below.
    if (rx == 0 || ry == 0 || from == to) {
        out.push_back(to);
        return;
    }
    float phi = degrees * Mathf::Deg2Rad, cs = std::cos(phi), sn = std::sin(phi);
    float dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    // Half the chord, turned into the ellipse's own axes, so the rest can ignore the rotation
    // until the centre is turned back.
    float x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    float lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Radii too short to span the two points grow together until they just reach. From (0,0) to
    // (10,0) with radii of 3, lambda is 25/9 and both become 5, which puts the centre midway at
    // (5,0).
    if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
    float num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    float den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After scaling, num should be zero but rounding can push it just below, hence the max before
    // the root. The sign picks one of the two possible centres.
    float factor = std::sqrt(std::max(0.0f, num / den)) * (large == sweep ? -1.0f : 1.0f);
    float cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
    Vector2 centre{cs * cx1 - sn * cy1 + (from.x + to.x) / 2, sn * cx1 + cs * cy1 + (from.y + to.y) / 2};
    float start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    float end = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
    float delta = end - start;
    // atan2 gives each angle within one turn, so the difference may go round the wrong way; a full
    // turn is added or taken off to match the sweep flag.
    if (sweep && delta < 0) delta += 2 * Mathf::PI;
    if (!sweep && delta > 0) delta -= 2 * Mathf::PI;
    AddArcPoints(out, centre, rx, ry, phi, start, delta, tolerance);
    // Replaces the computed last point with the given one, so that rounding leaves no gap before
    // the next command.
    out.back() = to;
}

// Appends points after p0, which the caller must already have added, and ends at p3.
void AddCubic(std::vector<Vector2>& out, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float tolerance) {
    // Wang's bound on the segments a cubic needs.
    Vector2 a = p0 - p1 * 2.0f + p2, b = p1 - p2 * 2.0f + p3;
    float m = std::max(a.Magnitude(), b.Magnitude());
    // Evenly spaced control points on a line give m = 0, and the lower clamp still yields the one
    // segment needed. The upper clamp caps the work for huge curves.
    int n = std::clamp(int(std::ceil(std::sqrt(0.75f * m / tolerance))), 1, 256);
    for (int i = 1; i <= n; ++i) {
        float t = float(i) / float(n), u = 1 - t;
        out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
}

void AddQuadratic(std::vector<Vector2>& out, Vector2 p0, Vector2 p1, Vector2 p2, float tolerance) {
    float m = (p0 - p1 * 2.0f + p2).Magnitude();
    // The same bound for degree two, hence 0.25 in place of 0.75. For (0,0), (5,10), (10,0) m is
    // 20, so a tolerance of 0.1 gives sqrt(50), rounded up to 8 segments.
    int n = std::clamp(int(std::ceil(std::sqrt(0.25f * m / tolerance))), 1, 256);
    for (int i = 1; i <= n; ++i) {
        float t = float(i) / float(n), u = 1 - t;
        out.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
}

/// Reads path data: numbers with their odd SVG spellings ("1.5.5", "-1-2", arc flags run together).
class PathReader {
public:
    explicit PathReader(std::string_view text) : _text(text) {}

    // Each round of the loop handles one command with one set of arguments. A number where a
    // letter could stand repeats the previous command, so "M0 0 10 0 10 10" is a move followed by
    // two lines.
    std::vector<Contour> Read(float tolerance) {
        std::vector<Contour> contours;
        Vector2 current, start, lastControl;
        char previous = 0;
        char command = 0;
        while (true) {
            SkipSpace();
            if (_at >= _text.size()) break;
            char c = _text[_at];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                command = c;
                ++_at;
            } else if (command == 0) {
                return contours; // nothing readable; draw what came before
            } else if (command == 'M') {
                // Further pairs after a move are lines. The case is kept, so pairs after 'm' stay
                // relative.
                command = 'L';
            } else if (command == 'm') {
                command = 'l';
            }
            bool relative = std::islower(static_cast<unsigned char>(command));
            Vector2 base = relative ? current : Vector2{};
            char upper = char(std::toupper(static_cast<unsigned char>(command)));
            // Reads x before y in separate initialisers, which fixes the order. Base is the
            // current point from before the command, so all control points of a relative curve are
            // measured from the same place.
            auto point = [&] {
                float x = Number(), y = Number();
                return Vector2{base.x + x, base.y + y};
            };
            if (upper == 'Z') {
                if (!contours.empty()) contours.back().Closed = true;
                // Closing moves the pen back to where the contour began, which is where a
                // following relative command counts from.
                current = start;
                previous = 'Z';
                if (!_ok) break;
                continue;
            }
            if (upper == 'M') {
                current = start = point();
                if (!_ok) break;
                contours.push_back({{current}, false});
                previous = 'M';
                continue;
            }
            // Drawing on after a close without a new move opens a fresh contour at the current
            // point, so the closed one is not extended.
            if (contours.empty() || previous == 'Z') contours.push_back({{current}, false});
            auto& points = contours.back().Points;
            Vector2 next = current;
            switch (upper) {
            case 'L':
                next = point();
                points.push_back(next);
                break;
            case 'H':
                next = {Number() + (relative ? current.x : 0), current.y};
                points.push_back(next);
                break;
            case 'V':
                next = {current.x, Number() + (relative ? current.y : 0)};
                points.push_back(next);
                break;
            case 'C': {
                Vector2 c1 = point(), c2 = point();
                next = point();
                // After a failed read the missing numbers are zeros, so the curve is added only
                // when all its arguments were read.
                if (_ok) AddCubic(points, current, c1, c2, next, tolerance);
                lastControl = c2;
                break;
            }
            case 'S': {
                // The first control point mirrors the last one through the current point, but only
                // directly after another cubic; otherwise lastControl belongs to something else
                // and the current point is used.
                Vector2 c1 = (previous == 'C' || previous == 'S') ? current * 2.0f - lastControl : current;
                Vector2 c2 = point();
                next = point();
                if (_ok) AddCubic(points, current, c1, c2, next, tolerance);
                lastControl = c2;
                break;
            }
            case 'Q': {
                Vector2 c1 = point();
                next = point();
                if (_ok) AddQuadratic(points, current, c1, next, tolerance);
                lastControl = c1;
                break;
            }
            case 'T': {
                // The mirrored point is stored as lastControl in turn, so a run of T commands
                // keeps reflecting from one to the next.
                Vector2 c1 = (previous == 'Q' || previous == 'T') ? current * 2.0f - lastControl : current;
                next = point();
                if (_ok) AddQuadratic(points, current, c1, next, tolerance);
                lastControl = c1;
                break;
            }
            case 'A': {
                float rx = Number(), ry = Number(), rotation = Number();
                bool large = Flag(), sweep = Flag();
                next = point();
                if (_ok) AddSvgArc(points, current, rx, ry, rotation, large, sweep, next, tolerance);
                break;
            }
            default: _ok = false;
            }
            // As SVG says: draw up to the first error.
            if (!_ok) break;
            // Set only after a command succeeds. S and T rely on it to know whether lastControl is
            // of their kind.
            previous = upper;
            current = next;
        }
        return contours;
    }

private:
    void SkipSpace() {
        while (_at < _text.size() && (std::isspace(static_cast<unsigned char>(_text[_at])) || _text[_at] == ','))
            ++_at;
    }

    // Takes the longest run that forms a number and stops there without needing a separator. In
    // "1.5.5" the second dot ends the first number, giving 1.5 and .5; in "-1-2" the second minus
    // does. On failure it clears _ok and returns 0, so callers must test _ok before trusting the
    // value.
    float Number() {
        SkipSpace();
        size_t begin = _at;
        if (_at < _text.size() && (_text[_at] == '-' || _text[_at] == '+')) ++_at;
        bool dot = false, digits = false;
        while (_at < _text.size()) {
            char c = _text[_at];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digits = true;
            } else if (c == '.' && !dot) {
                dot = true;
            } else {
                break;
            }
            ++_at;
        }
        if (digits && _at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
            size_t mark = _at++;
            if (_at < _text.size() && (_text[_at] == '-' || _text[_at] == '+')) ++_at;
            if (_at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at]))) {
                while (_at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at])))
                    ++_at;
            } else {
                // An 'e' with no digits behind it is not an exponent, so the position goes back to
                // it and the number ends before it.
                _at = mark;
            }
        }
        auto value = digits ? svg::Number(_text.substr(begin, _at - begin)) : std::nullopt;
        if (!value) _ok = false;
        return value.value_or(0.0f);
    }

    // Takes exactly one character, since flags may touch what follows. In "a5 5 0 0110 10" the
    // flags are 0 and 1 and the end point is 10, 10.
    bool Flag() {
        SkipSpace();
        if (_at < _text.size() && (_text[_at] == '0' || _text[_at] == '1')) return _text[_at++] == '1';
        _ok = false;
        return false;
    }

    std::string_view _text;
    size_t _at = 0;
    // Once false it stays false; Read checks it after each command and stops.
    bool _ok = true;
};

// Flattens one element in its own coordinates, before any transform. Elements it does not know,
// and shapes without a positive size, give no contours and so draw nothing.
std::vector<Contour> ShapeContours(pugi::xml_node node, float tolerance) {
    std::string_view element = node.name();
    std::vector<Contour> result;
    if (element == "path") return PathReader(node.attribute("d").value()).Read(tolerance);
    if (element == "rect") {
        float x = Attr(node, "x"), y = Attr(node, "y"), w = Attr(node, "width"), h = Attr(node, "height");
        if (w <= 0 || h <= 0) return result;
        auto rxValue = svg::Length(node.attribute("rx").value()), ryValue = svg::Length(node.attribute("ry").value());
        // A radius given on one axis serves for both, then each is limited to half its side. With
        // rx 4 alone on a 20 by 6 rectangle, rx stays 4 and ry becomes 3.
        float rx = rxValue.value_or(ryValue.value_or(0.0f)), ry = ryValue.value_or(rxValue.value_or(0.0f));
        rx = std::clamp(rx, 0.0f, w / 2), ry = std::clamp(ry, 0.0f, h / 2);
        Contour contour{{}, true};
        if (rx <= 0 || ry <= 0) {
            contour.Points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        } else {
            auto& p = contour.Points;
            float half = Mathf::PI / 2;
            // Goes round from the top edge, each corner a quarter turn. AddArcPoints omits its
            // start, so the end of each straight side is pushed first. The last corner returns to
            // about the first point, a repeat that Stroke drops.
            p.push_back({x + rx, y});
            p.push_back({x + w - rx, y});
            AddArcPoints(p, {x + w - rx, y + ry}, rx, ry, 0, -half, half, tolerance);
            p.push_back({x + w, y + h - ry});
            AddArcPoints(p, {x + w - rx, y + h - ry}, rx, ry, 0, 0, half, tolerance);
            p.push_back({x + rx, y + h});
            AddArcPoints(p, {x + rx, y + h - ry}, rx, ry, 0, half, half, tolerance);
            p.push_back({x, y + ry});
            AddArcPoints(p, {x + rx, y + ry}, rx, ry, 0, Mathf::PI, half, tolerance);
        }
        result.push_back(std::move(contour));
    } else if (element == "circle" || element == "ellipse") {
        float cx = Attr(node, "cx"), cy = Attr(node, "cy");
        float rx = element == "circle" ? Attr(node, "r") : Attr(node, "rx");
        float ry = element == "circle" ? rx : Attr(node, "ry");
        if (rx <= 0 || ry <= 0) return result;
        Contour contour{{}, true};
        AddArcPoints(contour.Points, {cx, cy}, rx, ry, 0, 0, 2 * Mathf::PI, tolerance);
        result.push_back(std::move(contour));
    } else if (element == "line") {
        result.push_back({{{Attr(node, "x1"), Attr(node, "y1")}, {Attr(node, "x2"), Attr(node, "y2")}}, false});
    } else if (element == "polyline" || element == "polygon") {
        auto values = svg::Numbers(node.attribute("points").value()).value_or(std::vector<float>{});
        Contour contour{{}, element == "polygon"};
        // A trailing number without a partner is ignored.
        for (size_t i = 0; i + 1 < values.size(); i += 2)
            contour.Points.push_back({values[i], values[i + 1]});
        result.push_back(std::move(contour));
    }
    return result;
}

// Holds references to the document, look and mesh, so all three must outlive it. The tolerance is
// in output units.
class MeshBuilder {
public:
    MeshBuilder(const VectorDocument& document, const VectorLook& look, Vector2 pivot, float tolerance,
                VectorMesh& mesh)
        : _document(document), _look(look), _tolerance(tolerance), _mesh(mesh) {
        // Flips y to point up and moves the pivot to zero; the pivot is a fraction of the size,
        // measured from the bottom left. For a 100 by 50 picture at origin 0,0 with pivot 0.5,0.5,
        // the top right corner (100, 0) becomes (50, 25).
        _toUnits = {1,
                    0,
                    0,
                    -1,
                    -document.Origin.x - pivot.x * document.Size.x,
                    document.Origin.y + document.Size.y - pivot.y * document.Size.y};
    }

    void Run() {
        for (int layer = 0; layer < static_cast<int>(_document.Layers.size()); ++layer)
            if (_look.LayerVisible(layer)) Walk(_document.Layers[layer].Node, _toUnits, RootStyle(), 0);
    }

private:
    // Walk starts at a layer's own node, so whatever the document element sets has to be put into
    // the style beforehand.
    Style RootStyle() const {
        Style style;
        Inherit(_document.Xml.document_element(), style);
        return style;
    }

    std::optional<Color32> StopColor(pugi::xml_node stop) const {
        std::string color = stop.attribute("stop-color").value(), opacity = stop.attribute("stop-opacity").value();
        // Read after the attributes so that a style declaration wins over them.
        for (const auto& [name, value] : svg::StyleDeclarations(stop.attribute("style").value())) {
            if (name == "stop-color") color = value;
            if (name == "stop-opacity") opacity = value;
        }
        auto paint = svg::ParsePaint(color.empty() ? "black" : color);
        // A stop without a plain colour is left out of the mean altogether.
        if (!paint || paint->Type != Paint::Kind::Color) return std::nullopt;
        paint->Color.a = uint8_t(Mathf::RoundToInt(paint->Color.a * svg::Opacity(opacity).value_or(1.0f)));
        return paint->Color;
    }

    // A gradient as the mean of its stops; its own or, failing that, those of the gradient it refers to.
    std::optional<Color32> Flatten(const Paint& paint) const {
        if (paint.Type == Paint::Kind::Color) return paint.Color;
        if (paint.Type == Paint::Kind::None) return std::nullopt;
        auto found = _document.ById.find(paint.Reference);
        // The hop limit ends the search when gradients refer to each other in a circle.
        for (int hop = 0; found != _document.ById.end() && hop < 4; ++hop) {
            float sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (auto stop : found->second.children("stop"))
                if (auto color = StopColor(stop)) {
                    sum[0] += color->r, sum[1] += color->g, sum[2] += color->b, sum[3] += color->a;
                    ++count;
                }
            // The first gradient with usable stops decides. Stops weigh the same wherever they
            // sit, and the mean is cut down to a whole number: red 0 and 255 give 127.
            if (count > 0)
                return Color32{uint8_t(sum[0] / count), uint8_t(sum[1] / count), uint8_t(sum[2] / count),
                               uint8_t(sum[3] / count)};
            std::string_view href = found->second.attribute("href").value();
            if (href.empty()) href = found->second.attribute("xlink:href").value();
            if (!href.starts_with("#")) break;
            found = _document.ById.find(std::string(href.substr(1)));
        }
        return std::nullopt;
    }

    static void Inherit(pugi::xml_node node, Style& style) {
        if (auto paint = svg::ParsePaint(node.attribute("fill").value())) style.Fill = *paint;
        if (auto value = svg::Opacity(node.attribute("fill-opacity").value())) style.FillOpacity = *value;
        if (auto rule = node.attribute("fill-rule")) style.EvenOdd = std::string_view(rule.value()) == "evenodd";
        if (auto paint = svg::ParsePaint(node.attribute("stroke").value())) style.Stroke = *paint;
        if (auto value = svg::Opacity(node.attribute("stroke-opacity").value())) style.StrokeOpacity = *value;
        if (auto value = svg::Length(node.attribute("stroke-width").value())) style.StrokeWidth = *value;
        if (auto join = node.attribute("stroke-linejoin")) style.Join = join.value();
        if (auto cap = node.attribute("stroke-linecap")) style.Cap = cap.value();
        // Opacity multiplies where the others replace: a shape at 0.5 in a group at 0.5 ends up at
        // 0.25.
        if (auto value = svg::Opacity(node.attribute("opacity").value())) style.Opacity *= *value;
        for (const auto& [name, value] : svg::StyleDeclarations(node.attribute("style").value())) {
            if (name == "fill-rule") style.EvenOdd = value == "evenodd";
            if (name == "stroke-linejoin") style.Join = value;
            if (name == "stroke-linecap") style.Cap = value;
        }
    }

    // Transform and style are copies, so what one node changes reaches its children but not its
    // siblings.
    void Walk(pugi::xml_node node, Affine transform, Style style, int depth) {
        // The depth limit also stops a use element that leads back to itself.
        if (node.type() != pugi::node_element || depth > 32) return;
        std::string_view element = node.name();
        if (std::string_view(node.attribute("display").value()) == "none") return;
        // The node's own transform applies first, then its parent's.
        if (auto local = svg::Transform(node.attribute("transform").value())) transform = local->Then(transform);
        Inherit(node, style);
        // The same flat index serves the document's shapes and the look's fills, so the look must
        // belong to this document.
        if (auto shape = _document.ShapeOfNode.find(node.internal_object()); shape != _document.ShapeOfNode.end()) {
            // The look decides the fill of every shape it knows.
            const auto& fill = _look.AllFills()[shape->second];
            if (fill) {
                style.Fill = {Paint::Kind::Color, fill->Color};
                style.FillOpacity = fill->Opacity;
            } else if (_document.Shapes[shape->second].Authored) {
                style.Fill = {Paint::Kind::None};
            }
        }
        if (element == "g" || element == "svg") {
            for (auto child : node.children())
                Walk(child, transform, style, depth + 1);
        } else if (element == "use") {
            std::string_view href = node.attribute("href").value();
            if (href.empty()) href = node.attribute("xlink:href").value();
            auto target =
                href.starts_with("#") ? _document.ById.find(std::string(href.substr(1))) : _document.ById.end();
            if (target == _document.ById.end()) return;
            // The offset goes innermost, so the use element's own transform also acts on it.
            transform = Affine{1, 0, 0, 1, Attr(node, "x"), Attr(node, "y")}.Then(transform);
            // A symbol is entered through its children, because walking the symbol itself would
            // end in Draw, which has no outline for it.
            if (std::string_view(target->second.name()) == "symbol") {
                for (auto child : target->second.children())
                    Walk(child, transform, style, depth + 1);
            } else {
                Walk(target->second, transform, style, depth + 1);
            }
        } else {
            // Containers such as defs end here too and yield no contours, so their children appear
            // only when a use element names them.
            Draw(node, transform, style);
        }
    }

    void Draw(pugi::xml_node node, const Affine& transform, const Style& style) {
        // Contours are flattened before they are scaled, so the tolerance is divided by the scale:
        // at scale 10, 0.1 becomes 0.01 in local units. The floor avoids dividing by zero for a
        // collapsed transform.
        float scale = std::max(transform.Scale(), 1e-6f);
        auto contours = ShapeContours(node, _tolerance / scale);
        for (auto& contour : contours)
            for (auto& point : contour.Points)
                point = transform.Apply(point);
        if (auto color = Flatten(style.Fill); color && std::string_view(node.name()) != "line")
            Fill(contours, style.EvenOdd, Fade(*color, style.FillOpacity * style.Opacity));
        // The outline is already in output units, so the width is scaled to match and halved to
        // give the distance to either side.
        if (auto color = Flatten(style.Stroke); color && style.StrokeWidth > 0)
            Stroke(contours, style.StrokeWidth * scale / 2, style, Fade(*color, style.StrokeOpacity * style.Opacity));
    }

    static Color32 Fade(Color32 color, float opacity) {
        color.a = uint8_t(Mathf::RoundToInt(color.a * Mathf::Clamp01(opacity)));
        return color;
    }

    // Positions and Colors grow together, so one index is valid in both.
    uint32_t Vertex(Vector2 position, Color32 color) {
        _mesh.Positions.push_back(position);
        _mesh.Colors.push_back(color);
        return static_cast<uint32_t>(_mesh.Positions.size() - 1);
    }

    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color32 color) {
        uint32_t first = Vertex(a, color);
        Vertex(b, color);
        Vertex(c, color);
        _mesh.Indices.insert(_mesh.Indices.end(), {first, first + 1, first + 2});
    }

    // Corners must follow each other around the outline, as the two triangles share the diagonal
    // from a to c.
    void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color32 color) {
        uint32_t first = Vertex(a, color);
        Vertex(b, color);
        Vertex(c, color);
        Vertex(d, color);
        _mesh.Indices.insert(_mesh.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    // Cuts the filled area into horizontal slabs between every vertex and crossing; within a slab the edges keep
    // their order, so the fill rule picks out trapezoids. Holes and either fill rule come out right.
    void Fill(const std::vector<Contour>& contours, bool evenOdd, Color32 color) {
        // Top is the end with the smaller y. Level edges are never stored, so XAt does not divide
        // by zero. Winding is 1 where the contour runs towards larger y and -1 where it runs back.
        struct Edge {
            Vector2 Top, Bottom;
            int Winding;
            float XAt(float y) const { return Top.x + (Bottom.x - Top.x) * ((y - Top.y) / (Bottom.y - Top.y)); }
        };
        std::vector<Edge> edges;
        std::vector<float> ys;
        for (const auto& contour : contours) {
            const auto& p = contour.Points;
            if (p.size() < 3) continue;
            for (size_t i = 0; i < p.size(); ++i) {
                Vector2 a = p[i], b = p[(i + 1) % p.size()];
                ys.push_back(a.y);
                if (a.y == b.y) continue;
                edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
            }
        }
        for (size_t i = 0; i < edges.size(); ++i)
            for (size_t j = i + 1; j < edges.size(); ++j) {
                const auto &e = edges[i], &f = edges[j];
                float top = std::max(e.Top.y, f.Top.y), bottom = std::min(e.Bottom.y, f.Bottom.y);
                if (top >= bottom) continue;
                float d0 = e.XAt(top) - f.XAt(top), d1 = e.XAt(bottom) - f.XAt(bottom);
                // The gap between two edges changes evenly with y, so a change of sign marks a
                // crossing. A gap of -2 at the top and 6 at the bottom crosses a quarter of the
                // way down. A zero gap at either end needs no cut, as that y is already a vertex.
                if ((d0 < 0) != (d1 < 0) && d0 != 0 && d1 != 0) ys.push_back(top + (bottom - top) * (d0 / (d0 - d1)));
            }
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        struct Crossing {
            float Top, Bottom, Middle;
            int Winding;
        };
        std::vector<Crossing> crossings;
        for (size_t s = 0; s + 1 < ys.size(); ++s) {
            float y0 = ys[s], y1 = ys[s + 1], middle = (y0 + y1) / 2;
            if (y1 - y0 < 1e-6f) continue;
            crossings.clear();
            for (const auto& e : edges)
                if (e.Top.y <= y0 && e.Bottom.y >= y1)
                    crossings.push_back({e.XAt(y0), e.XAt(y1), e.XAt(middle), e.Winding});
            // Sorted at mid-height because edges may meet on the slab's borders, where their order
            // would be a tie.
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.Middle < b.Middle; });
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].Winding;
                // For a square inside another drawn the same way round, the running sums are 1, 2,
                // 1: nonzero fills all three spans, even-odd leaves the middle one empty.
                // Comparing with != 0 also handles negative sums.
                bool inside = evenOdd ? (winding % 2 != 0) : winding != 0;
                if (!inside) continue;
                const auto &l = crossings[i], &r = crossings[i + 1];
                Quad({l.Top, y0}, {r.Top, y0}, {r.Bottom, y1}, {l.Bottom, y1}, color);
            }
        }
    }

    // From is an offset from the centre, and its length is the radius. The sign of the sweep gives
    // the direction.
    void Fan(Vector2 centre, Vector2 from, float sweep, Color32 color) {
        float radius = from.Magnitude();
        int n = Segments(sweep, radius, _tolerance);
        Vector2 previous = centre + from;
        float start = std::atan2(from.y, from.x);
        for (int i = 1; i <= n; ++i) {
            float angle = start + sweep * float(i) / float(n);
            Vector2 next = centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
            Triangle(centre, previous, next, color);
            previous = next;
        }
    }

    void Stroke(const std::vector<Contour>& contours, float half, const Style& style, Color32 color) {
        for (const auto& contour : contours) {
            std::vector<Vector2> p;
            // Repeated points are dropped because a segment without length has no direction to
            // build a normal from.
            for (auto point : contour.Points)
                if (p.empty() || (point - p.back()).SqrMagnitude() > 1e-12f) p.push_back(point);
            bool closed = contour.Closed && p.size() > 2;
            if (closed && (p.front() - p.back()).SqrMagnitude() <= 1e-12f) p.pop_back();
            if (p.size() < 2) {
                // A contour that shrinks to one point still shows as a full disc with round caps,
                // and as nothing with the others.
                if (p.size() == 1 && style.Cap == "round") Fan(p[0], {half, 0}, 2 * Mathf::PI, color);
                continue;
            }
            size_t count = closed ? p.size() : p.size() - 1;
            // The segment's direction turned a quarter turn anticlockwise, at half the stroke
            // width. A segment going right has its normal pointing up.
            auto normal = [&](size_t i) {
                Vector2 d = (p[(i + 1) % p.size()] - p[i]).Normalized();
                return Vector2{-d.y, d.x} * half;
            };
            for (size_t i = 0; i < count; ++i) {
                Vector2 a = p[i], b = p[(i + 1) % p.size()], n = normal(i);
                Vector2 d = (b - a).Normalized() * half;
                bool capStart = !closed && i == 0 && style.Cap == "square";
                bool capEnd = !closed && i == count - 1 && style.Cap == "square";
                if (capStart) a = a - d;
                if (capEnd) b = b + d;
                Quad(a + n, b + n, b - n, a - n, color);
            }
            // Joins between consecutive segments, on the outer side of the turn.
            for (size_t i = closed ? 0 : 1; i < p.size() - (closed ? 0 : 1); ++i) {
                size_t before = (i + p.size() - 1) % p.size();
                Vector2 n0 = normal(before), n1 = normal(i), v = p[i];
                float turn = n0.x * n1.y - n0.y * n1.x;
                // Straight on needs no join. A line that doubles back also has almost no turn, but
                // its normals oppose each other, so the dot product keeps it.
                if (std::fabs(turn) < 1e-9f && Vector2::Dot(n0, n1) > 0) continue;
                // On a left turn the gap opens on the side away from the normals, so both are
                // negated. Going right and then up, the offsets are (0, -half) and (half, 0).
                Vector2 o0 = turn > 0 ? -n0 : n0, o1 = turn > 0 ? -n1 : n1;
                float sweep = std::atan2(o0.x * o1.y - o0.y * o1.x, Vector2::Dot(o0, o1));
                if (style.Join == "round") {
                    Fan(v, o0, sweep, color);
                    continue;
                }
                Triangle(v, v + o0, v + o1, color);
                Vector2 bisector = (o0 + o1).Normalized();
                float cosHalf = Vector2::Dot(bisector, o0.Normalized());
                // The tip lies half / cosHalf from the corner, so this bound is a ratio below 4.
                // At a right angle cosHalf is about 0.707 and the tip sits at 1.414 times half.
                // Sharper corners keep just the bevel triangle above.
                if (style.Join == "miter" && cosHalf > 0.25f) // the default miter limit of 4
                    Triangle(v + o0, v + bisector * (half / cosHalf), v + o1, color);
            }
            if (!closed && style.Cap == "round") {
                // Half a turn from the normal passes behind the first point. The far end starts
                // from the negated normal, so the same direction of turn passes ahead of the last
                // point.
                Fan(p.front(), normal(0), Mathf::PI, color);
                Fan(p.back(), -normal(count - 1), Mathf::PI, color);
            }
        }
    }

    const VectorDocument& _document;
    const VectorLook& _look;
    float _tolerance;
    VectorMesh& _mesh;
    Affine _toUnits;
};

} // namespace

VectorMesh VectorMesh::Build(const VectorImage& image, const VectorLook& look, float tolerance) {
    // Comes first because the walk indexes the look's layers and fills by the document's numbers.
    image.Check(look);
    VectorMesh mesh;
    // The floor keeps zero and negative tolerances out of the divisions that choose segment
    // counts.
    MeshBuilder(*image._document, look, image.Pivot(), std::max(tolerance, 1e-4f), mesh).Run();
    mesh.UpdateBounds();
    return mesh;
}

VectorMesh VectorMesh::FromTriangles(std::vector<Vector2> positions, std::vector<Color32> colors,
                                     std::vector<uint32_t> indices) {
    // Checked before anything is moved, so a bad index throws without a mesh being built.
    for (const uint32_t index : indices)
        if (index >= positions.size()) throw std::out_of_range("A triangle names a vertex that the mesh does not have");
    VectorMesh mesh;
    mesh.Positions = std::move(positions);
    mesh.Colors = std::move(colors);
    mesh.Indices = std::move(indices);
    mesh.UpdateBounds();
    return mesh;
}

// Has to run again after Positions changes. An empty mesh has no first point to start from and
// leaves the bounds as they were.
void VectorMesh::UpdateBounds() {
    if (Positions.empty()) return;
    Vector2 min = Positions[0], max = min;
    for (auto p : Positions)
        min = Vector2::Min(min, p), max = Vector2::Max(max, p);
    _bounds = Rect::MinMax(min, max);
}

} // namespace engine
