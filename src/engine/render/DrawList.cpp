/*
 * Gathers quads, meshes, lines and masks into shared vertex and index arrays and sorts them into
 * drawing order. The methods that add geometry work out the corners, then go through Push or
 * Place, which record an item and an entry whose 64-bit key packs layer, order and a running
 * sequence number. Items inside a sorting group take the outermost group's key for their entry and
 * keep the finer keys as a chain in `_levels`. Sort orders the entries by key, then each group's
 * members by their chains. A group has to be added before the draws that name it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

// Group numbers and the sequence start over, so a number from AddGroup means nothing after this.
// The vectors keep their capacity for the next filling.
void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _items.clear();
    _entries.clear();
    _levels.clear();
    _groups.clear();
    _sequence = 0;
    _indexTotal = 0;
    _hasMasks = false;
    _usesStencil = false;
}

// Numbers rise with each call, so of two draws with the same layer and order the one added first
// has the smaller key. Throws once MaxSequence has been handed out, before a larger number could
// enter a key.
uint32_t DrawList::NextSequence() {
    if (_sequence > MaxSequence) throw std::length_error("draw list: too many draws in one list");
    return _sequence++;
}

// Returns the group's place plus one, which leaves 0 to mean no group. The chain is the parent's
// chain followed by the group's own key, copied so that it lies in one run: a group b inside a
// group a has the chain [a, b]. The parent must exist already, so groups cannot form a cycle.
uint32_t DrawList::AddGroup(SortingLayer layer, int32_t order, uint32_t parent) {
    if (parent > _groups.size()) throw std::out_of_range(fmt::format("draw list: no sorting group {}", parent));
    Group group{.ChainStart = static_cast<uint32_t>(_levels.size()), .ChainLength = 1};
    if (parent != 0) {
        Group outer = _groups[parent - 1];
        // Goes by index, since push_back may move the storage of `_levels` while it is being
        // copied from.
        for (uint32_t i = 0; i < outer.ChainLength; ++i)
            _levels.push_back(_levels[outer.ChainStart + i]);
        group.ChainLength += outer.ChainLength;
    }
    _levels.push_back(Pack(layer, order, NextSequence()));
    _groups.push_back(group);
    return static_cast<uint32_t>(_groups.size());
}

// Files an item under its group. With a nested group's chain [a, b] and the item's own key k, the
// entry gets the key a and the item's chain becomes [b, k], so everything inside a shares one key
// and stays together when sorted. Outside any group the entry gets k and the chain is empty.
void DrawList::Place(const Item& placed, uint32_t group, uint64_t level) {
    auto index = static_cast<uint32_t>(_items.size());
    Item& item = _items.emplace_back(placed);
    _indexTotal += item.IndexCount;
    if (group == 0) {
        item.ChainStart = item.ChainLength = 0;
        _entries.push_back({level, index});
        return;
    }
    // The item is already in, so an unknown group has to undo both it and the index total before
    // throwing; otherwise the list would count a draw that no entry leads to.
    if (group > _groups.size()) {
        _items.pop_back();
        _indexTotal -= placed.IndexCount;
        throw std::out_of_range(fmt::format("draw list: no sorting group {}", group));
    }
    Group outer = _groups[group - 1];
    item.ChainStart = static_cast<uint32_t>(_levels.size());
    item.ChainLength = outer.ChainLength;
    for (uint32_t i = 1; i < outer.ChainLength; ++i)
        _levels.push_back(_levels[outer.ChainStart + i]);
    _levels.push_back(level);
    _entries.push_back({_levels[outer.ChainStart], index});
}

// Records a draw whose vertices and indices are already appended. Indices count from
// `firstVertex`, not from the start of the list, so several items can share one block of vertices.
// The order of Push calls decides between draws of equal layer and order.
void DrawList::Push(const DrawState& state, uint32_t firstVertex, uint32_t firstIndex, uint32_t indexCount,
                    uint8_t flags) {
    Item item{.Texture = state.Texture,
              .Material = state.Material,
              .FirstVertex = firstVertex,
              .FirstIndex = firstIndex,
              .IndexCount = indexCount,
              .Cutoff = 0.0f,
              .Kind = ItemKind::Geometry,
              .Mask = state.Mask,
              .Flags = flags};
    _usesStencil |= state.Mask != MaskInteraction::None;
    uint64_t level = Pack(state.Key.Layer, state.Key.Order, NextSequence());
    if (state.Key.Group != 0) return Place(item, state.Key.Group, level);
    // Outside any group, the common case, the item is its own entry.
    _entries.push_back({level, static_cast<uint32_t>(_items.size())});
    _items.push_back(item);
    _indexTotal += indexCount;
}

namespace {

// The four corners of a rectangle in the transform's plane, counter-clockwise from its lower left.
void Corners(const Matrix4x4& t, const Rect& local, const Rect& uv, Color32 color, Vertex* out) {
    // Only the first corner goes through the whole transform; the others add the transformed edges
    // to it. The z is dropped, since a vertex holds x and y alone.
    float bx = t.m[0][0] * local.x + t.m[1][0] * local.y + t.m[3][0];
    float by = t.m[0][1] * local.x + t.m[1][1] * local.y + t.m[3][1];
    float xx = t.m[0][0] * local.width, xy = t.m[0][1] * local.width;
    float yx = t.m[1][0] * local.height, yy = t.m[1][1] * local.height;
    float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    out[0] = {{bx, by}, {u0, v0}, color};
    out[1] = {{bx + xx, by + xy}, {u1, v0}, color};
    out[2] = {{bx + xx + yx, by + xy + yy}, {u1, v1}, color};
    out[3] = {{bx + yx, by + yy}, {u0, v1}, color};
}

// The same rounding as Color32::From (half to even), without leaving this file.
inline uint8_t Channel(float v) {
    // Clamping first keeps values outside 0 to 1 from wrapping round in a byte. 0.5 gives 127.5,
    // which rounds to the even 128.
    return static_cast<uint8_t>(std::lrint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
inline Color32 ToColor32(Color c) {
    if (c == Color::White()) return {255, 255, 255, 255}; // nearly every sprite
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Adding 127 rounds to the nearest value where plain division would round down: 100 times 101
// gives 10227 / 255 = 40, not 39. A channel of 255 leaves the other unchanged.
Color32 Modulate(Color32 a, Color32 b) {
    auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

} // namespace

void DrawList::AddQuad(const Matrix4x4& transform, const Rect& local, const Rect& uv, Color tint,
                       const DrawState& state) {
    auto first = static_cast<uint32_t>(_vertices.size());
    Vertex corners[4];
    const Color32 color = ToColor32(tint);
    Corners(transform, local, uv, color, corners);
    _vertices.insert(_vertices.end(), corners, corners + 4);
    // The quad appends no indices of its own and passes QuadIndices in place of a start. Whether
    // the tint is clear is judged on the rounded byte, so an alpha of 0.001 counts as clear.
    Push(state, first, QuadIndices, 6, color.a == 0 ? ClearTint : 0);
}

// Splits a quad into an opaque middle and a rim one texel wide, drawn as two items over the same
// sixteen vertices. The caller vouches that the art is opaque; only the tint and the size are
// checked here.
void DrawList::AddOpaqueQuad(const Matrix4x4& transform, const Rect& local, const Rect& uv, Vector2 texel, Color tint,
                             const DrawState& state) {
    const Color32 color = ToColor32(tint);
    // A texel in from each edge, bilinear samples no longer reach the padding; a flipped uv runs the other way.
    const float insetX = uv.width != 0.0f ? local.width * std::fabs(texel.x / uv.width) : 0.0f;
    const float insetY = uv.height != 0.0f ? local.height * std::fabs(texel.y / uv.height) : 0.0f;
    // More than three texels each way leave a middle between the two rims. A uv width of 0.25 with
    // a texel of 1/1024 spans 256 texels, so a quad 2 units wide has an inset of 2 / 256, about
    // 0.0078.
    const bool wide =
        std::fabs(local.width) > 3.0f * std::fabs(insetX) && std::fabs(local.height) > 3.0f * std::fabs(insetY);
    // A tint that is not fully opaque, a small quad, an empty uv range or a negative size is drawn
    // whole instead. Asking for "not above zero" also catches NaN.
    if (color.a != 255 || !wide || !(insetX > 0.0f) || !(insetY > 0.0f))
        return AddQuad(transform, local, uv, tint, state);
    // A 4 x 4 grid of corners: the middle cell is the opaque part, the eight around it the rim.
    const float xs[4] = {local.x, local.x + insetX, local.x + local.width - insetX, local.x + local.width};
    const float ys[4] = {local.y, local.y + insetY, local.y + local.height - insetY, local.y + local.height};
    // The step in uv keeps the sign of the uv size, so a flipped picture is inset from the right
    // side too.
    const float du = uv.width * insetX / local.width, dv = uv.height * insetY / local.height;
    const float us[4] = {uv.x, uv.x + du, uv.x + uv.width - du, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + dv, uv.y + uv.height - dv, uv.y + uv.height};
    const auto first = static_cast<uint32_t>(_vertices.size());
    const Matrix4x4& t = transform;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const float x = xs[column], y = ys[row];
            _vertices.push_back({{t.m[0][0] * x + t.m[1][0] * y + t.m[3][0], t.m[0][1] * x + t.m[1][1] * y + t.m[3][1]},
                                 {us[column], vs[row]},
                                 color});
        }
    // Corners are numbered row by row, four to a row, so a + 4 is the same column in the next row.
    // Cell (1, 1) starts at 5 and joins corners 5, 6, 10 and 9.
    const auto cell = [&](int column, int row) {
        const auto a = static_cast<uint32_t>(row * 4 + column);
        _indices.insert(_indices.end(), {a, a + 1, a + 5, a + 5, a + 4, a});
    };
    auto firstIndex = static_cast<uint32_t>(_indices.size());
    cell(1, 1);
    Push(state, first, firstIndex, 6, OpaqueArt);
    firstIndex = static_cast<uint32_t>(_indices.size());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (row != 1 || column != 1) cell(column, row);
    // The rim's eight cells make 48 indices. They go without OpaqueArt, since samples there can
    // blend with the padding.
    Push(state, first, firstIndex, static_cast<uint32_t>(_indices.size() - firstIndex));
}

// Draws only the parts of a picture that its spans cover, in at most two items. An empty picture
// or an empty list of spans adds nothing.
void DrawList::AddCoveredQuad(const Matrix4x4& transform, const Rect& local, const Rect& uv, int width, int height,
                              std::span<const VectorCoverage::Span> spans, Color tint, const DrawState& state) {
    const Color32 color = ToColor32(tint);
    if (width <= 0 || height <= 0 || spans.empty()) return;
    // Every corner is worked out from its pixel alone, so that spans meeting along an edge share it exactly and no
    // pixel there is drawn twice or missed.
    const Matrix4x4& t = transform;
    const auto corner = [&](uint16_t px, uint16_t py) {
        // Pixel rows count down from the top while local y and uv count up: in a picture 64 pixels
        // high, row 16 gives 0.75.
        const float fx = float(px) / float(width), fy = 1.0f - float(py) / float(height);
        const float x = local.x + fx * local.width, y = local.y + fy * local.height;
        return Vertex{{t.m[0][0] * x + t.m[1][0] * y + t.m[3][0], t.m[0][1] * x + t.m[1][1] * y + t.m[3][1]},
                      {uv.x + fx * uv.width, uv.y + fy * uv.height},
                      color};
    };
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const VectorCoverage::Span& span : spans) {
        // Y1 is the lower edge, so the corners run from the lower left, as in a plain quad.
        _vertices.push_back(corner(span.X0, span.Y1));
        _vertices.push_back(corner(span.X1, span.Y1));
        _vertices.push_back(corner(span.X1, span.Y0));
        _vertices.push_back(corner(span.X0, span.Y0));
    }
    const bool opaqueTint = color.a == 255;
    // Opaque spans come first, then the rest. Under a tint that is not fully opaque no span counts
    // as opaque, so the first round finds none and the second takes them all.
    for (const bool opaque : {true, false}) {
        const auto firstIndex = static_cast<uint32_t>(_indices.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            if ((spans[i].Opaque && opaqueTint) != opaque) continue;
            const auto a = static_cast<uint32_t>(i * 4);
            _indices.insert(_indices.end(), {a, a + 1, a + 2, a + 2, a + 3, a});
        }
        const auto count = static_cast<uint32_t>(_indices.size() - firstIndex);
        // An item without indices would spend a sequence number and an entry on nothing.
        if (count == 0) continue;
        Push(state, first, firstIndex, count, opaque ? OpaqueArt : color.a == 0 ? ClearTint : 0);
    }
}

void DrawList::AddMesh(const Matrix4x4& transform, std::span<const MeshVertex> vertices,
                       std::span<const uint32_t> indices, Color tint, const DrawState& state, bool opaqueArt) {
    // Checked before anything is appended, so a bad index leaves the list as it was.
    for (uint32_t index : indices)
        if (index >= vertices.size())
            throw std::out_of_range(
                fmt::format("draw list: mesh index {} past its {} vertices", index, vertices.size()));
    if (vertices.empty() || indices.size() < 3) return;
    auto first = static_cast<uint32_t>(_vertices.size());
    auto firstIndex = static_cast<uint32_t>(_indices.size());
    Color32 tint32 = ToColor32(tint);
    // The caller's word alone is not enough: a single vertex below alpha 255 after tinting would
    // make the triangles around it blend, so it takes the flag away.
    bool opaque = opaqueArt;
    for (const MeshVertex& v : vertices) {
        Vector3 p = transform.MultiplyPoint3x4(v.Position);
        _vertices.push_back({{p.x, p.y}, v.Uv, Modulate(v.Color, tint32)});
        opaque &= _vertices.back().Color.a == 255;
    }
    // Whole triangles only.
    _indices.insert(_indices.end(), indices.begin(), indices.begin() + indices.size() / 3 * 3);
    Push(state, first, firstIndex, static_cast<uint32_t>(_indices.size() - firstIndex),
         opaque          ? OpaqueArt
         : tint32.a == 0 ? ClearTint
                         : 0);
}

// Builds a ribbon with two vertices at each corner, one to either side of the line, and two
// triangles for each segment. Width, colour and uv.x follow the share of the length covered so
// far.
void DrawList::AddPolyline(const Matrix4x4& transform, std::span<const Vector3> points, const LineStyle& style,
                           const DrawState& state) {
    size_t count = points.size();
    if (count < 2) return;
    auto first = static_cast<uint32_t>(_vertices.size());
    auto firstIndex = static_cast<uint32_t>(_indices.size());

    // World points, without repeats: a zero-length segment has no direction.
    std::vector<Vector2>& world = _linePoints;
    world.clear();
    for (const Vector3& p : points) {
        Vector2 w = transform.MultiplyPoint3x4(p);
        if (world.empty() || w != world.back()) world.push_back(w);
    }
    // A loop needs at least three points once repeats are gone. A last point equal to the first is
    // dropped, because the loop closes there by itself and the closing segment would have no
    // length.
    bool loop = style.Loop && world.size() > 2;
    if (loop && world.front() == world.back()) world.pop_back();
    count = world.size();
    if (count < 2) return;

    float total = 0.0f;
    for (size_t i = 1; i < count; ++i)
        total += Vector2::Distance(world[i - 1], world[i]);
    if (loop) total += Vector2::Distance(world[count - 1], world[0]);

    // The unit normal to the left of the direction. It divides by the length, so the two points
    // must differ, which the removal of repeats provides for.
    auto normal = [](Vector2 from, Vector2 to) {
        Vector2 d = to - from;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        return Vector2(-d.y / length, d.x / length);
    };
    float along = 0.0f;
    // A loop visits its first point again as an extra corner, so that the same spot can carry both
    // t = 0 and t = 1. A square of side 1 gets five corners, at t = 0, 0.25, 0.5, 0.75 and 1.
    size_t corners = loop ? count + 1 : count;
    for (size_t i = 0; i < corners; ++i) {
        size_t at = i % count;
        if (i > 0) along += Vector2::Distance(world[i - 1], world[at]);
        float t = total > 0.0f ? along / total : 0.0f;
        float half = 0.5f * (style.StartWidth + (style.EndWidth - style.StartWidth) * t);
        Color32 color = ToColor32(Color::Lerp(style.StartColor, style.EndColor, t));

        bool hasPrev = loop || at > 0, hasNext = loop || at + 1 < count;
        Vector2 n0 = hasPrev ? normal(world[(at + count - 1) % count], world[at]) : Vector2();
        Vector2 n1 = hasNext ? normal(world[at], world[(at + 1) % count]) : Vector2();
        Vector2 offset;
        if (!hasPrev)
            offset = n1 * half;
        else if (!hasNext)
            offset = n0 * half;
        else {
            Vector2 miter = n0 + n1;
            float length = std::sqrt(miter.x * miter.x + miter.y * miter.y);
            // A hairpin turn has no miter; fall back to the incoming normal.
            miter = length > 1e-4f ? miter / length : n0;
            float cosine = std::max(Vector2::Dot(miter, n0), 0.25f); // caps the spike at four half widths
            // Dividing by the cosine keeps the ribbon's width through a bend: at a right angle the
            // cosine is about 0.707, so a half width of 1 is pushed out by about 1.41.
            offset = miter * (half / cosine);
        }
        _vertices.push_back({world[at] + offset, {t, 1.0f}, color});
        _vertices.push_back({world[at] - offset, {t, 0.0f}, color});
    }
    // Each corner added its left vertex and then its right, so segment i uses vertices 2i to 2i +
    // 3. Five corners make four segments and 24 indices.
    for (uint32_t i = 0; i + 1 < corners; ++i) {
        uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        _indices.insert(_indices.end(), {a, b, c, c, b, d});
    }
    Push(state, first, firstIndex, static_cast<uint32_t>(_indices.size() - firstIndex));
}

// Files the mask as two items over the same four vertices: one adds it at the back of the range,
// the other removes it at the front, so it holds for the draws sorted in between. Both go into the
// same group, where their keys are compared with those of that group's members.
void DrawList::AddMask(const Matrix4x4& transform, const Rect& local, const Rect& uv, const Texture* texture,
                       float alphaCutoff, const MaskRange& range) {
    // With a sequence of 0 the two keys compare by layer and order alone. An empty or reversed
    // range adds nothing.
    uint64_t back = Pack(range.BackLayer, range.BackOrder, 0), front = Pack(range.FrontLayer, range.FrontOrder, 0);
    if (front <= back) return;
    auto first = static_cast<uint32_t>(_vertices.size());
    Vertex corners[4];
    Corners(transform, local, uv, Color32{255, 255, 255, 255}, corners);
    _vertices.insert(_vertices.end(), corners, corners + 4);
    Item item{.Texture = texture,
              .Material = nullptr,
              .FirstVertex = first,
              .FirstIndex = QuadIndices,
              .IndexCount = 6,
              .Cutoff = alphaCutoff,
              .Kind = ItemKind::MaskAdd,
              .Mask = MaskInteraction::None,
              .Flags = 0};
    Place(item, range.Group, back | MaskStep | NextSequence());
    item.Kind = ItemKind::MaskRemove;
    Place(item, range.Group, front | MaskStep | NextSequence());
    _hasMasks = true;
    _usesStencil = true;
}

// Works in two stages: a radix sort of the entries by key, then a comparison sort within each
// group. The second runs even when the keys stood in order already, since equal keys say nothing
// of the order inside a group.
void DrawList::Sort() {
    size_t count = _entries.size();
    if (count < 2) return;
    // Submission often follows the order already (one layer, rising orders): then there is nothing to move.
    bool sorted = true;
    for (size_t i = 1; i < count && sorted; ++i)
        sorted = _entries[i - 1].Key <= _entries[i].Key;
    if (!sorted) {
        // Least significant byte first, each pass stable. A byte that every key shares costs neither a count nor a
        // pass: usually only the sequence and a few order bits differ. When the entries already stand in sequence
        // order (no sorting group took an earlier place), a stable sort on layer and order alone gives the same
        // result, and the sequence bytes need no pass either.
        constexpr uint64_t SequenceMask = (uint64_t{1} << SequenceBits) - 1;
        // `common` keeps the bits set in every key and `seen` those set in at least one, so where
        // they differ the keys vary. Keys 0x0105 and 0x0205 give 0x0005 and 0x0305, hence 0x0300:
        // byte 1 alone needs a pass.
        uint64_t common = ~uint64_t{0}, seen = 0, previous = 0;
        bool inSequence = true;
        for (const Entry& e : _entries) {
            common &= e.Key, seen |= e.Key;
            uint64_t sequence = e.Key & SequenceMask;
            inSequence &= &e == _entries.data() || sequence > previous;
            previous = sequence;
        }
        uint64_t varying = common ^ seen;
        // Should a byte hold order bits beside sequence bits, it is still sorted on whole. The
        // result stays the same, as the sequence already rises along the entries.
        if (inSequence) varying &= ~SequenceMask;
        int bytes[8];
        int byteCount = 0;
        for (int b = 0; b < 8; ++b)
            if ((varying >> (b * 8)) & 0xFF) bytes[byteCount++] = b;
        // One scan counts for all the passes, since moving entries does not change how often a
        // byte value occurs.
        uint32_t histogram[8][256] = {};
        for (const Entry& e : _entries)
            for (int i = 0; i < byteCount; ++i)
                ++histogram[i][(e.Key >> (bytes[i] * 8)) & 0xFF];
        _sortScratch.resize(count);
        Entry* from = _entries.data();
        Entry* to = _sortScratch.data();
        for (int pass = 0; pass < byteCount; ++pass) {
            int b = bytes[pass];
            uint32_t* bucket = histogram[pass];
            uint32_t offset = 0;
            // Turns counts into starting places: counts of 3, 0 and 2 become 0, 3 and 3.
            for (int i = 0; i < 256; ++i) {
                uint32_t n = bucket[i];
                bucket[i] = offset;
                offset += n;
            }
            // Going front to back and advancing each place as it is filled keeps entries with the
            // same byte in their order, which the work of the earlier passes depends on.
            for (size_t i = 0; i < count; ++i)
                to[bucket[(from[i].Key >> (b * 8)) & 0xFF]++] = from[i];
            std::swap(from, to);
        }
        // After an odd number of passes the result lies in the scratch buffer.
        if (from != _entries.data()) std::copy(from, from + count, _entries.data());
    }
    if (_groups.empty()) return;
    // Equal keys belong to one outermost group: order its members by the levels below.
    auto deeper = [this](const Entry& a, const Entry& b) {
        const Item& x = _items[a.Item];
        const Item& y = _items[b.Item];
        uint32_t depth = std::min(x.ChainLength, y.ChainLength);
        for (uint32_t i = 0; i < depth; ++i) {
            // The first level that differs decides. Every key in a chain holds its own sequence
            // number, so two items part before the shorter chain ends and a sort that is not
            // stable will do.
            uint64_t p = _levels[x.ChainStart + i], q = _levels[y.ChainStart + i];
            if (p != q) return p < q;
        }
        return false;
    };
    // The key sort has put a group's members side by side, so a run of equal keys is one outermost
    // group. A draw outside any group is a run of one and stays put.
    for (size_t start = 0; start < count;) {
        size_t end = start + 1;
        while (end < count && _entries[end].Key == _entries[start].Key)
            ++end;
        if (end - start > 1) std::sort(_entries.begin() + start, _entries.begin() + end, deeper);
        start = end;
    }
}

} // namespace engine
