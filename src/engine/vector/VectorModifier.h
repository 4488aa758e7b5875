#pragma once

#include <span>

#include "engine/vector/VectorImage.h"

namespace engine {

/// Changes a vector picture's look on every rebuild: a component that recolours a part of a character, or greys a
/// locked item out. Renderers find modifiers on their entity by this interface, in component order.
class VectorModifier {
public:
    virtual ~VectorModifier() = default;
    // `look` starts as a fresh copy of the authored fills, then passes through the modifiers before this one.
    virtual void ModifyLook(const VectorImage& image, VectorLook& look) = 0;
};

// The look that a rebuild draws: the authored fills through each modifier in order. A modifier that throws is
// logged and passed over, and the rest still run.
VectorLook BuildLook(const VectorImage& image, std::span<VectorModifier* const> modifiers);

} // namespace engine
