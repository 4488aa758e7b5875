#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

/// Which colliders a query sees: by layer, by depth (z of their transform) and whether triggers count.
struct QueryFilter2D {
    uint32_t layerMask = 0xFFFFFFFFu;
    float minDepth = -Mathf::Infinity;
    float maxDepth = Mathf::Infinity;
    bool includeTriggers = true;

    static QueryFilter2D Layers(uint32_t mask) { return {mask}; }
    static QueryFilter2D SolidOnly(uint32_t mask = 0xFFFFFFFFu) {
        return {mask, -Mathf::Infinity, Mathf::Infinity, false};
    }
};

} // namespace engine
