#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/currency/GetItemEffect.h"
#include "farm/currency/UICurrencyView.h"
#include "framework/helpers/TweenCache.h"
#include "framework/kernel/SingleBehaviour.h"

namespace MyGame::Wallet {

/// The scene's currency bar: its numbers, the point that flying coins aim at, the coin icon's bounce and the
/// floating "+N" of a reward.
class UICurrencyManager
    : public JX::FromBrel::Utils::SingleBehaviour<UICurrencyManager,
                                                  JX::FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<UICurrencyManager>& type);

    // Shows or hides the scene's bar, redraws every number and lets its coins button take taps or not. Nothing
    // when the scene has no bar.
    static void SetVisible(bool on, bool forceSnapUpdateValue, bool interactable);

    engine::Transform* CoinsAnchor() const { return _coinsAnchor.Get(); }
    UICurrencyView* View() const { return _uiCurrencyView.Get(); }

    void PlayAddingEffect(int coinCount);
    void PlayNumberScrollingByPercent(float percent);
    void PlayCoinBounceAnim();

private:
    void OnDestroy() override;

    engine::Ref<engine::Transform> _coinsAnchor;
    engine::Ref<UICurrencyView> _uiCurrencyView;
    engine::Ref<engine::Button> _coinsButton;
    engine::Ref<engine::Transform> _coinIcon;
    engine::Ref<GetItemEffect> _getItemEffect;
    engine::Ref<engine::Text> _getCoinText;
    // Seconds.
    float _bounceDuration = 0.1f;
    JX::Common::TweenCache _tweenCache;
};

} // namespace MyGame::Wallet
