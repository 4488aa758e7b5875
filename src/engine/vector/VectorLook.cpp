/*
 * Keeps the fill of each shape and the visibility of each layer in flat arrays, indexed through a
 * shared, read-only layout. A layer and shape number become one index in FlatIndex, after
 * ShapeCount has range-checked the layer. The two hashes walk the same arrays that equality
 * compares, one for fills and one for visibility, so a change to either can be noticed separately.
 */
#include "engine/vector/VectorLook.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// FNV-1a over a few bytes at a time, so equal looks hash alike on every run.
struct Hasher {
    uint64_t Value = 1469598103934665603ull;
    void Add(uint64_t bits) {
        for (int i = 0; i < 8; ++i) {
            Value ^= (bits >> (i * 8)) & 0xFF;
            Value *= 1099511628211ull;
        }
    }
};

} // namespace

// The layout must not be null, since its sizes are read here. Shapes start without a fill and
// layers start visible.
VectorLook::VectorLook(std::shared_ptr<const VectorLayout> layout)
    : _layout(std::move(layout)), _fills(_layout->ShapeIds.size()), _visible(_layout->LayerIds.size(), true) {}

int VectorLook::ShapeCount(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw std::out_of_range(fmt::format("no vector layer {}", layer));
    return _layout->LayerStart[layer + 1] - _layout->LayerStart[layer];
}

const std::string& VectorLook::LayerId(int layer) const {
    // Called only for its throw on a bad layer.
    ShapeCount(layer);
    return _layout->LayerIds[layer];
}

std::optional<int> VectorLook::FindLayer(std::string_view id) const {
    for (int i = 0; i < LayerCount(); ++i)
        if (_layout->LayerIds[i] == id) return i;
    return std::nullopt;
}

int VectorLook::FlatIndex(int layer, int shape) const {
    if (shape < 0 || shape >= ShapeCount(layer))
        throw std::out_of_range(fmt::format("vector layer {} has no shape {}", layer, shape));
    return _layout->LayerStart[layer] + shape;
}

std::optional<VectorFill>& VectorLook::Fill(int layer, int shape) {
    return _fills[FlatIndex(layer, shape)];
}

const std::optional<VectorFill>& VectorLook::Fill(int layer, int shape) const {
    return _fills[FlatIndex(layer, shape)];
}

std::span<std::optional<VectorFill>> VectorLook::LayerFills(int layer) {
    return std::span(_fills).subspan(_layout->LayerStart[layer], ShapeCount(layer));
}

std::span<const std::optional<VectorFill>> VectorLook::LayerFills(int layer) const {
    return std::span(_fills).subspan(_layout->LayerStart[layer], ShapeCount(layer));
}

std::optional<VectorFill>* VectorLook::FindFill(std::string_view id) {
    // A default-constructed look has no layout, and an empty id must not match shapes that carry
    // none.
    if (id.empty() || !_layout) return nullptr;
    for (size_t i = 0; i < _fills.size(); ++i)
        if (_layout->ShapeIds[i] == id) return &_fills[i];
    return nullptr;
}

bool VectorLook::LayerVisible(int layer) const {
    ShapeCount(layer);
    return _visible[layer];
}

void VectorLook::SetLayerVisible(int layer, bool visible) {
    ShapeCount(layer);
    _visible[layer] = visible;
}

uint64_t VectorLook::FillHash() const {
    Hasher hash;
    for (const auto& fill : _fills) {
        // The marker keeps an unfilled shape in the hash, so moving a fill to a neighbouring shape
        // changes the input.
        hash.Add(fill ? 1 : 0);
        if (!fill) continue;
        uint32_t rgba = uint32_t(fill->Color.r) | uint32_t(fill->Color.g) << 8 | uint32_t(fill->Color.b) << 16 |
                        uint32_t(fill->Color.a) << 24;
        hash.Add(uint64_t(rgba) << 32 | std::bit_cast<uint32_t>(fill->Opacity));
    }
    return hash.Value;
}

uint64_t VectorLook::VisibilityHash() const {
    Hasher hash;
    uint64_t word = 0;
    for (size_t i = 0; i < _visible.size(); ++i) {
        word = word << 1 | (_visible[i] ? 1 : 0);
        if (i % 64 == 63) hash.Add(word), word = 0;
    }
    hash.Add(word);
    // The count separates looks that pack to the same word: {true} and {false, true} both give 1.
    hash.Add(_visible.size());
    return hash.Value;
}

} // namespace engine
