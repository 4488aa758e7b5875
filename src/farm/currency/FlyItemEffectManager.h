#pragma once

#include <functional>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/vector/VectorSprite.h"
#include "framework/helpers/TweenCache.h"
#include "framework/kernel/SingleBehaviour.h"
#include "shell/audio/GameSounds.h"

namespace engine {
class Template;
}

namespace MyGame::Wallet {

/// Flies pooled icons from a point of the world into the currency bar: out to a middle point, a short wait, then
/// on to the bar. Made from its template the first time a scene asks for it.
class FlyItemEffectManager
    : public JX::FromBrel::Utils::SingleBehaviour<
          FlyItemEffectManager,
          JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<FlyItemEffectManager>> {
public:
    static void Describe(engine::Type<FlyItemEffectManager>& type);

    static constexpr int MaxPooled = 10000;

    // Start and end are world positions, the middle is in the parent's space. The sound is the caller's to play.
    // A larger lerp count spreads the starts of many icons further apart.
    void PlayFlyingFx(const engine::Asset<engine::VectorSprite>& sprite, engine::Transform* parent,
                      engine::Vector3 startPos, engine::Vector3 midPos, engine::Vector3 toPos, float jumpPower,
                      float lerpCount, JX::Shell::UISound sound, std::function<void()> onArrived);

private:
    void OnDestroy() override;

    engine::Asset<engine::Template> _template;
    // Seconds.
    float _flyDuration = 0.5f;
    // Callers pass their own.
    float _jumpPower = 3.0f;
    JX::Common::TweenCache _tweenCache;
};

} // namespace MyGame::Wallet
