#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// One shape's fill: an 8-bit colour and an opacity that multiplies its alpha when drawn.
struct VectorFill {
    Color32 Color;
    float Opacity = 1.0f;

    friend bool operator==(const VectorFill& a, const VectorFill& b) {
        return a.Color == b.Color && a.Opacity == b.Opacity;
    }
};

/// The names in a picture: its layers in order and the ids of their shapes.
struct VectorLayout {
    std::vector<std::string> LayerIds;
    // LayerStart[i] is the first shape of layer i; one extra entry closes the last layer.
    std::vector<int> LayerStart{0};
    std::vector<std::string> ShapeIds;
};

/// What a rebuild draws of a picture: each shape's fill (none for an unfilled or gradient shape) and each layer's
/// visibility. Rebuilds start from a copy of the authored look that modifiers then change.
class VectorLook {
public:
    VectorLook() = default;

    int LayerCount() const { return static_cast<int>(_visible.size()); }
    int ShapeCount(int layer) const;
    const std::string& LayerId(int layer) const;
    std::optional<int> FindLayer(std::string_view id) const;

    // Throws std::out_of_range for a bad layer or shape index.
    std::optional<VectorFill>& Fill(int layer, int shape);
    const std::optional<VectorFill>& Fill(int layer, int shape) const;
    std::span<std::optional<VectorFill>> LayerFills(int layer);
    std::span<const std::optional<VectorFill>> LayerFills(int layer) const;
    // The fill of the shape whose element carries this id; none when no shape has it.
    std::optional<VectorFill>* FindFill(std::string_view id);
    // Every shape's fill, layer after layer.
    std::span<std::optional<VectorFill>> AllFills() { return _fills; }
    std::span<const std::optional<VectorFill>> AllFills() const { return _fills; }

    bool LayerVisible(int layer) const;
    void SetLayerVisible(int layer, bool visible);

    uint64_t FillHash() const;
    uint64_t VisibilityHash() const;

    friend bool operator==(const VectorLook& a, const VectorLook& b) {
        return a._fills == b._fills && a._visible == b._visible;
    }

private:
    friend class VectorImage;
    explicit VectorLook(std::shared_ptr<const VectorLayout> layout);
    int FlatIndex(int layer, int shape) const;

    std::shared_ptr<const VectorLayout> _layout;
    std::vector<std::optional<VectorFill>> _fills;
    std::vector<bool> _visible;
};

} // namespace engine
