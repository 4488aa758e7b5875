/*
 * Fades the renderers under an entity to one colour at the same time, with a tween for each. The
 * tweens are kept in _tweenCache so that the next colour or OnDestroy can stop them.
 */
#include "shell/focus/RenderColorGroupModifier.h"

#include "engine/core/Entity.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace JX::Shell {

void RenderColorGroupModifier::Describe(engine::Type<RenderColorGroupModifier>&) {}

void RenderColorGroupModifier::OnDestroy() {
    _tweenCache.KillAll(false);
}

const std::vector<engine::Ref<engine::Renderer>>& RenderColorGroupModifier::CachedRenderers() {
    // The flag marks the search as done even when it found nothing. Renderers added afterwards are
    // not picked up.
    if (!_rendererCached) {
        _cachedRenderers = GetEntity().GetComponentsInChildren<engine::Renderer>(true);
        _rendererCached = true;
    }
    return _cachedRenderers;
}

void RenderColorGroupModifier::SetColorTo(engine::Color color) {
    // Stops the earlier fade first, so two tweens never pull one renderer towards different
    // colours.
    _tweenCache.KillAll(false);
    for (const engine::Ref<engine::Renderer>& ref : CachedRenderers()) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        _tweenCache.Add(engine::Tween::ToColor([renderer] { return renderer->GetColor(); },
                                               [renderer](engine::Color c) { renderer->SetColor(c); }, color,
                                               ColorDuration)
                            .SetTarget(*renderer));
    }
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RenderColorGroupModifier)
