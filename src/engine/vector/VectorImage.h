#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/vector/VectorLook.h"

namespace engine {

struct VectorDocument;

/// Pixels of a rasterised picture: premultiplied RGBA bytes, rows from the top down.
struct VectorRaster {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
    // The part of the plane the pixels cover, in the picture's units around its pivot, y up.
    Rect Area;
    float Density = 1.0f;
};

/// An SVG picture seen as layers (its top-level elements), their shapes and each shape's fill. The authored look
/// stays as loaded; rebuilds draw any look of it, rasterised at a density in pixels per unit or as a mesh.
class VectorImage {
public:
    // Reads an SVG document. `name` is the resource path that errors name. Throws VectorError for malformed text
    // and for anything that would draw differently from what it says (text, outside files, style sheets, ...).
    static VectorImage Parse(std::string_view name, std::string_view text);

    VectorImage(VectorImage&&) noexcept;
    VectorImage& operator=(VectorImage&&) noexcept;
    ~VectorImage();

    const std::string& Name() const;
    // Distinct for every picture loaded in this process, so caches can key on it.
    uint64_t Id() const { return _id; }
    // The view box in units.
    Vector2 Size() const;
    // Normalised, from the bottom left with y up: (0.5, 0.5) unless the document sets data-pivot="x y".
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    // Nine-slice borders (left, bottom, right, top) in units, as the document's data-slice="l b r t" gives them;
    // zero when it has none.
    Vector4 Slice() const { return _slice; }
    // The ink of the authored look, in units around the pivot, y up.
    Rect Bounds() const { return _bounds; }
    // The ink of the given look, strokes included; filters and clips are not taken into account.
    Rect Bounds(const VectorLook& look) const;

    int LayerCount() const;
    const std::string& LayerId(int layer) const;
    std::optional<int> FindLayer(std::string_view id) const;
    // The fills as the file has them.
    const VectorLook& AuthoredLook() const { return _authored; }
    // A fresh copy of the authored look, for a rebuild to change.
    VectorLook NewLook() const { return _authored; }

    // The document as it reads with the given look applied.
    std::string Document(const VectorLook& look) const;
    // Throws VectorError when the size would not make a sane picture, std::invalid_argument for a look of another
    // picture.
    VectorRaster Rasterise(const VectorLook& look, float density) const;

private:
    friend class VectorMesh;
    explicit VectorImage(std::unique_ptr<VectorDocument> document);
    void Check(const VectorLook& look) const;

    std::unique_ptr<VectorDocument> _document;
    VectorLook _authored;
    uint64_t _id = 0;
    Vector2 _pivot{0.5f, 0.5f};
    Vector4 _slice;
    Rect _bounds;
};

} // namespace engine
