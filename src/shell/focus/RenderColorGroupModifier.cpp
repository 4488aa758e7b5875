#include "shell/focus/RenderColorGroupModifier.h"

#include "engine/core/Entity.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace JX::Shell {

void RenderColorGroupModifier::Describe(engine::Type<RenderColorGroupModifier>&) {}

void RenderColorGroupModifier::OnDestroy() {
    _tweenCache.KillAll(false);
}

const std::vector<engine::Ref<engine::SpriteRenderer>>& RenderColorGroupModifier::CachedRenderers() {
    if (!_rendererCached) {
        _cachedRenderers = GetEntity().GetComponentsInChildren<engine::SpriteRenderer>(true);
        _rendererCached = true;
    }
    return _cachedRenderers;
}

void RenderColorGroupModifier::SetColorTo(engine::Color color) {
    _tweenCache.KillAll(false);
    for (const engine::Ref<engine::SpriteRenderer>& renderer : CachedRenderers()) {
        engine::SpriteRenderer* sprite = renderer.Get();
        if (!sprite) continue;
        _tweenCache.Add(engine::Tween::ToColor([sprite] { return sprite->GetColor(); },
                                               [sprite](engine::Color c) { sprite->SetColor(c); }, color, ColorDuration)
                            .SetTarget(*sprite));
    }
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RenderColorGroupModifier)
