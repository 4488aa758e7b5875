#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/vector/VectorSprite.h"
#include "framework/helpers/TweenCache.h"

namespace MyGame::Wallet {

/// An icon that rises and fades when something is bought or granted.
class GetItemEffect : public engine::Component {
public:
    static void Describe(engine::Type<GetItemEffect>& type);

    void Play(const engine::Asset<engine::VectorSprite>& sprite);
    // Starts over from the bottom at alpha 0.8 each time.
    void PlayAnim();

private:
    void OnDestroy() override;

    engine::Ref<engine::CanvasGroup> _addingSeedFx;
    engine::Ref<engine::Image> _icon;
    float _yOffset = 150.0f;
    // Seconds.
    float _tweenDuration = 0.5f;
    JX::Common::TweenCache _tweenCache;
};

} // namespace MyGame::Wallet
