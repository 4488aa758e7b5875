/*
 * Plays a short rise and fade on a canvas group, with an optional change of icon first. Play sets
 * the sprite and then runs PlayAnim, which can also be called alone to keep the current icon.
 */
#include "farm/currency/GetItemEffect.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

namespace MyGame::Wallet {

void GetItemEffect::Describe(engine::Type<GetItemEffect>& type) {
    type.Field("_addingSeedFx", &GetItemEffect::_addingSeedFx)
        .Field("_icon", &GetItemEffect::_icon)
        .Field("_yOffset", &GetItemEffect::_yOffset)
        .Field("_tweenDuration", &GetItemEffect::_tweenDuration)
        .Method("PlayAnim", &GetItemEffect::PlayAnim);
}

void GetItemEffect::Play(const engine::Asset<engine::VectorSprite>& sprite) {
    if (_icon) _icon->SetSprite(sprite.Path());
    PlayAnim();
}

void GetItemEffect::PlayAnim() {
    // The previous run is stopped first; otherwise two sequences would drive the same position and
    // alpha after a quick repeat.
    _tweenCache.KillAll(false);
    if (!_addingSeedFx) return;
    engine::CanvasGroup& group = *_addingSeedFx;
    engine::Transform& transform = group.GetTransform();
    group.SetAlpha(0.8f);
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    engine::Sequence sequence = engine::Tween::NewSequence();
    // By default the group climbs 150 units in half a second while its alpha falls from 0.8 to 0.
    sequence.Append(engine::Tween::MoveLocal(transform, {0.0f, _yOffset, 0.0f}, _tweenDuration))
        .Join(engine::Tween::To<float>([&group] { return group.Alpha(); },
                                       [&group](float alpha) { group.SetAlpha(alpha); }, 0.0f, _tweenDuration)
                  .SetTarget(group));
    _tweenCache.Add(sequence);
}

void GetItemEffect::OnDestroy() {
    // The fade's lambdas hold the group by plain reference, so the tween must not run on after
    // this component is gone.
    _tweenCache.KillAll(false);
}

} // namespace MyGame::Wallet

ENGINE_REGISTER(MyGame::Wallet::GetItemEffect)
