#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class Renderer;
}

namespace JX::Shell {

/// Tints every renderer of an object together, its children's included, whatever it draws.
class RenderColorGroupModifier : public engine::Component {
public:
    static void Describe(engine::Type<RenderColorGroupModifier>& type);

    static constexpr float ColorDuration = 0.3f;

    void SetColorTo(engine::Color color);
    // Looked up on first use, inactive children included.
    const std::vector<engine::Ref<engine::Renderer>>& CachedRenderers();

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Renderer>> _cachedRenderers;
    bool _rendererCached = false;
    Common::TweenCache _tweenCache;
};

} // namespace JX::Shell
