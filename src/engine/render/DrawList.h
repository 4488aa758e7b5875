#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/SortingLayer.h"
#include "engine/vector/VectorCache.h"

namespace engine {

class Material;
class Texture;

/// How a draw meets the sprite masks that cover its place in the order.
enum class MaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

/// Where a draw sits in the order; inside a sorting group its layer and order count among the group's members only.
struct SortKey {
    SortingLayer Layer = SortingLayer::Default;
    int32_t Order = 0;
    uint32_t Group = 0; // from DrawList::AddGroup; 0 is none
};

/// What a draw looks like beyond its shape. Null texture is plain white, null material the device's plain one.
struct DrawState {
    const engine::Texture* Texture = nullptr;
    const engine::Material* Material = nullptr;
    SortKey Key;
    MaskInteraction Mask = MaskInteraction::None;
};

/// The places in the order a sprite mask acts on: after (BackLayer, BackOrder), up to and including
/// (FrontLayer, FrontOrder). A range that ends at or before its start covers nothing.
struct MaskRange {
    SortingLayer BackLayer = SortingLayer::Default;
    int32_t BackOrder = -1;
    SortingLayer FrontLayer = SortingLayer::Default;
    int32_t FrontOrder = 0;
    uint32_t Group = 0;
};

/// One corner of a triangle mesh, in the mesh's own space.
struct MeshVertex {
    Vector3 Position;
    Color32 Color = {255, 255, 255, 255};
    Vector2 Uv;
};

/// A thick polyline's look; width and colour run from the first point to the last.
struct LineStyle {
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    bool Loop = false;
};

/// A vertex as the GPU reads it: world position, texture coordinate and straight tint.
struct Vertex {
    Vector2 Position;
    Vector2 Uv;
    Color32 Color;
};

/// One frame's draws of one camera, kept in submission order until the device sorts and batches them. Clearing keeps
/// the storage, so a steady frame allocates nothing.
class DrawList {
public:
    void Clear();

    // A sorting group: its members sort among themselves, and the whole sorts as one draw at (layer, order).
    uint32_t AddGroup(SortingLayer layer, int32_t order, uint32_t parent = 0);

    // A textured quad: `local` is the rectangle in the transform's space (z = 0), `uv` the texture's part of it.
    void AddQuad(const Matrix4x4& transform, const Rect& local, const Rect& uv, Color tint, const DrawState& state);
    // The same for art whose pixels are all fully opaque, `texel` being one texel's size in uv units: the part whose
    // samples stay inside the art is drawn without blending, and only the rim, where filtering meets the clear
    // padding around it, is blended. The picture is the same; the software rasteriser then neither reads the target
    // there nor keeps what lay beneath in the tiles it covers.
    void AddOpaqueQuad(const Matrix4x4& transform, const Rect& local, const Rect& uv, Vector2 texel, Color tint,
                       const DrawState& state);
    // The same as a quad of a picture `width` by `height` pixels, drawn only over `spans` of those pixels: what lies
    // outside them is clear and left out, and opaque spans under an opaque tint go without blending. Only for a
    // shader that shows nothing where the art is clear and keeps the art's alpha, or for spans grown as far as the
    // shader draws past the ink.
    void AddCoveredQuad(const Matrix4x4& transform, const Rect& local, const Rect& uv, int width, int height,
                        std::span<const VectorCoverage::Span> spans, Color tint, const DrawState& state);
    // A triangle list; vertex colours are multiplied by the tint. `opaqueArt` says that every texel the mesh samples,
    // and every texel next to one, is fully opaque (or it names no texture): under opaque colours it then goes
    // without blending, as opaque art does.
    void AddMesh(const Matrix4x4& transform, std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                 Color tint, const DrawState& state, bool opaqueArt = false);
    // A polyline extruded to its width in world units, with mitred joins.
    void AddPolyline(const Matrix4x4& transform, std::span<const Vector3> points, const LineStyle& style,
                     const DrawState& state);
    // A sprite mask: where the texture's alpha exceeds the cutoff, draws in the range see themselves inside it.
    void AddMask(const Matrix4x4& transform, const Rect& local, const Rect& uv, const Texture* texture,
                 float alphaCutoff, const MaskRange& range);

    size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }

private:
    friend class RenderDevice;

    enum class ItemKind : uint8_t { Geometry, MaskAdd, MaskRemove };
    static constexpr uint32_t QuadIndices = UINT32_MAX;
    // What the device may use about an item: a clear tint (nothing to see with a shader that multiplies by it), or
    // opaque art under an opaque tint (no blending needed with a shader that keeps the art's alpha).
    enum ItemFlag : uint8_t { ClearTint = 1, OpaqueArt = 2 };

    // A place in the order packed into one integer: layer (4 bits), order (32), then the submission sequence (28),
    // whose top bit marks mask steps so that they come after every draw at their key.
    static constexpr int SequenceBits = 28;
    static constexpr uint64_t MaskStep = uint64_t{1} << (SequenceBits - 1);
    static constexpr uint32_t MaxSequence = (1u << (SequenceBits - 1)) - 1;

    struct Item {
        const engine::Texture* Texture;
        const engine::Material* Material;
        uint32_t FirstVertex;
        uint32_t FirstIndex; // into _indices, relative to FirstVertex; QuadIndices for a quad
        uint32_t IndexCount;
        uint32_t ChainStart; // the sort levels below the top one, in _levels
        uint32_t ChainLength;
        float Cutoff;
        ItemKind Kind;
        MaskInteraction Mask;
        uint8_t Flags;
    };
    struct Entry {
        uint64_t Key; // the item's outermost level: its own, or its outermost group's
        uint32_t Item;
    };
    struct Group {
        uint32_t ChainStart; // its whole chain from the outermost group
        uint32_t ChainLength;
    };

    static uint64_t Pack(SortingLayer layer, int32_t order, uint64_t sequence) {
        return (static_cast<uint64_t>(layer) << 60) |
               (static_cast<uint64_t>(static_cast<uint32_t>(order) ^ 0x80000000u) << SequenceBits) | sequence;
    }
    uint32_t NextSequence();
    void Push(const DrawState& state, uint32_t firstVertex, uint32_t firstIndex, uint32_t indexCount,
              uint8_t flags = 0);
    // Places an item at `level` inside `group`.
    void Place(const Item& item, uint32_t group, uint64_t level);
    // Orders the entries back to front. Every item has its own sequence, so the order is total and stable.
    void Sort();

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Item> _items;
    std::vector<Entry> _entries;
    std::vector<Entry> _sortScratch;
    std::vector<uint64_t> _levels;
    std::vector<Group> _groups;
    std::vector<Vector2> _linePoints;
    uint32_t _sequence = 0;
    uint32_t _indexTotal = 0;
    bool _hasMasks = false;
    bool _usesStencil = false; // a mask, or a draw that tests for one
};

} // namespace engine
