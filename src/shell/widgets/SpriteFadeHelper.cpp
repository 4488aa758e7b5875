/*
 * Tweens the alpha of the sprite renderer that sits on the same entity, looked up once when the
 * component is made. A new fade kills the one before it, so two fades never pull the alpha in
 * opposite directions. Without a renderer a fade request does nothing.
 */
#include "shell/widgets/SpriteFadeHelper.h"

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace JX::Shell {

void SpriteFadeHelper::Describe(engine::Type<SpriteFadeHelper>& type) {
    type.Method("DoFadeIn", &SpriteFadeHelper::DoFadeIn).Method("DoFadeOut", &SpriteFadeHelper::DoFadeOut);
}

void SpriteFadeHelper::OnMade() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void SpriteFadeHelper::OnDestroy() {
    // The fade's lambdas hold a raw pointer to the sprite, so the tween is stopped along with the
    // component.
    _tweenCache.KillAll(false);
}

void SpriteFadeHelper::FadeTo(float alpha, float duration) {
    if (!_spriteRenderer) return;
    _tweenCache.KillAll(false);
    engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    _tweenCache.Add(engine::Tween::Fade([sprite] { return sprite->GetColor(); },
                                        [sprite](engine::Color c) { sprite->SetColor(c); }, alpha, duration)
                        .SetTarget(*sprite));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::SpriteFadeHelper)
