/*
 * Launches pooled icons on a staged flight and hands each back to the pool on arrival.
 * PlayFlyingFx resets an icon, builds its tween sequence and stores that in the tween cache, which
 * OnDestroy empties so that no flight outlives the manager.
 */
#include "farm/currency/FlyItemEffectManager.h"

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "farm/currency/FlyingItemFx.h"
#include "framework/pool/EntityPool.h"

namespace MyGame::Wallet {

using JX::FromBrel::Utils::EntityPool;

void FlyItemEffectManager::Describe(engine::Type<FlyItemEffectManager>& type) {
    type.Field("_template", &FlyItemEffectManager::_template)
        .Field("_flyDuration", &FlyItemEffectManager::_flyDuration)
        .Field("_jumpPower", &FlyItemEffectManager::_jumpPower);
}

void FlyItemEffectManager::PlayFlyingFx(const engine::Asset<engine::VectorSprite>& sprite, engine::Transform* parent,
                                        engine::Vector3 startPos, engine::Vector3 midPos, engine::Vector3 toPos,
                                        float jumpPower, float lerpCount, JX::Shell::UISound /*sound*/,
                                        std::function<void()> onArrived) {
    // With no template nothing flies and onArrived is not called, so a caller must not rely on the
    // callback alone.
    if (!_template) return;
    engine::Entity& icon = EntityPool::Alloc(*_template, parent, MaxPooled);
    if (const engine::Ref<FlyingItemFx> fx = icon.GetComponent<FlyingItemFx>()) fx->SetSprite(sprite);
    engine::Transform& transform = icon.GetTransform();
    // A pooled icon may still have the position and full scale of its last flight, so both are set
    // anew.
    transform.SetPosition(startPos);
    transform.SetLocalScale({0.8f, 0.8f, 0.8f});

    engine::Sequence flight = engine::Tween::NewSequence();
    // A lerp count of 2 delays the start by up to 3 seconds. The pause at the middle point is 0.3
    // seconds plus up to 0.4 more, which keeps icons launched together from moving as one.
    flight.AppendInterval(engine::Random::Range(0.0f, lerpCount * 1.5f))
        .Append(engine::Tween::MoveLocal(transform, midPos, engine::Random::Range(0.1f, 0.4f))
                    .SetEase(engine::Ease::OutCirc))
        .Join(engine::Tween::Scale(transform, 1.0f, 0.3f).SetEase(engine::Ease::InOutBack))
        .AppendInterval(0.3f)
        .AppendInterval(engine::Random::Range(0.0f, 0.4f))
        .Append(engine::Tween::Jump(transform, toPos, jumpPower, 1, _flyDuration));
    // The reference is checked after the callback because the icon may have been destroyed by
    // then.
    flight.OnComplete([arrived = engine::Ref<engine::Entity>(&icon), onArrived = std::move(onArrived)] {
        if (onArrived) onArrived();
        if (arrived) EntityPool::Release(arrived.Get());
    });
    _tweenCache.Add(flight);
}

void FlyItemEffectManager::OnDestroy() {
    _tweenCache.KillAll(false);
}

} // namespace MyGame::Wallet

ENGINE_REGISTER(MyGame::Wallet::FlyItemEffectManager)
