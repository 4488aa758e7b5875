#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "framework/helpers/TweenCache.h"

namespace MyGame::Shop {

/// How a shop tile redraws: at once at full size, or after a delay by popping in from nothing.
struct ShopPopIn {
    static constexpr float PopSeconds = 0.3f;

    // Kills the tile's running tweens first; `redraw` runs at once when snapping, else when the tile starts to pop.
    static void Run(engine::Component& tile, JX::Common::TweenCache& tweens, bool snap, float delay,
                    std::function<void()> redraw);
};

} // namespace MyGame::Shop
