#pragma once

#include "engine/core/Component.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class SpriteRenderer;
}

namespace JX::Shell {

/// Fades the sprite of its entity in or out; content binds it to its own events.
class SpriteFadeHelper : public engine::Component {
public:
    static void Describe(engine::Type<SpriteFadeHelper>& type);

    void DoFadeIn(float duration) { FadeTo(1.0f, duration); }
    void DoFadeOut(float duration) { FadeTo(0.0f, duration); }

protected:
    void OnMade() override;
    void OnDestroy() override;

private:
    void FadeTo(float alpha, float duration);

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    Common::TweenCache _tweenCache;
};

} // namespace JX::Shell
