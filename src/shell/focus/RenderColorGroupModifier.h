#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class SpriteRenderer;
}

namespace JX::Shell {

/// Tints every sprite of an object together, its children's included.
class RenderColorGroupModifier : public engine::Component {
public:
    static void Describe(engine::Type<RenderColorGroupModifier>& type);

    static constexpr float ColorDuration = 0.3f;

    void SetColorTo(engine::Color color);
    // Looked up on first use, inactive children included.
    const std::vector<engine::Ref<engine::SpriteRenderer>>& CachedRenderers();

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _cachedRenderers;
    bool _rendererCached = false;
    Common::TweenCache _tweenCache;
};

} // namespace JX::Shell
