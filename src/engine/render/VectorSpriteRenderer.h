#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/vector/VectorCache.h"
#include "engine/vector/VectorSprite.h"

namespace engine {

/// Draws a vector picture at its entity's transform, sharp at the density its cameras need (rasterised into the atlas
/// in steps, so zooming seldom draws it anew), or as a coloured triangle mesh. Its look is the authored one passed
/// through the entity's enabled vector modifiers, rebuilt when asked. A picture unit is a hundredth of a world unit.
class VectorSpriteRenderer : public Renderer {
public:
    static void Describe(Type<VectorSpriteRenderer>& type);

    // Raised when another picture is set, so that whatever is placed by its bounds can follow.
    Event<> OnGraphicsChanged;

    const Asset<VectorSprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<VectorSprite> sprite);
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // Drawn as triangles instead of a raster: flat fills, no gradients, clips or filters.
    bool UseMesh() const { return _useMesh; }
    void SetUseMesh(bool mesh);

    // Rebuilds the look through the modifiers before the next draw (or bounds), or at once.
    void SetDirty() { _dirty = true; }
    void Rebuild();
    // The look drawn now; none without a picture.
    const std::optional<VectorLook>& Look() const;

    // The ink of the current look in world space, current at once and also when disabled.
    Bounds WorldBounds() const;
    // The same in the entity's space, world units around its origin, flips applied.
    Rect LocalBounds() const;

    void Prepare(float pixelsPerUnit) override;
    void Collect(DrawList& list, uint32_t group) const override;

private:
    void EnsureBuilt() const;
    void BuildNow() const;
    float DensityFor(float pixelsPerUnit) const;
    std::optional<VectorDrawing> DrawingAt(float density) const;
    Rect Flipped(Rect local) const;
    // Whether the material is the built-in outline, which draws a ring a few texels past the ink.
    bool IsOutline(const RenderDevice& device) const;

    Asset<VectorSprite> _sprite;
    bool _flipX = false;
    bool _flipY = false;
    bool _useMesh = false;

    // Built from the picture lazily: the look, its ink and, for the mesh path, its triangles.
    mutable const VectorSprite* _builtFor = nullptr;
    mutable bool _dirty = true;
    mutable std::optional<VectorLook> _look;
    mutable Rect _ink;
    mutable std::vector<MeshVertex> _meshVertices;
    mutable std::vector<uint32_t> _meshIndices;
    // The drawings made for this frame's densities, newest last.
    mutable std::vector<std::pair<float, VectorDrawing>> _drawings;
    mutable uint64_t _artSerial = 0;
    // The spans an outline is drawn over, grown from this coverage by this reach.
    mutable std::shared_ptr<const VectorCoverage> _grownFrom;
    mutable int _grownReach = 0;
    mutable std::vector<VectorCoverage::Span> _grownSpans;
};

} // namespace engine
