#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "farm/records/PriceUnit.h"
#include "framework/helpers/TweenCache.h"

namespace MyGame::Wallet {

/// The wallet's balances as numbers; a bar may leave out any of the three texts. While enabled it follows every
/// currency change.
class UICurrencyView : public engine::Component {
public:
    static void Describe(engine::Type<UICurrencyView>& type);

    static constexpr float TweenDuration = 0.3f;

    // Coins always; gems and ad coupons when the type's bit for them is set. Snap sets the numbers at once,
    // otherwise they roll to the balances.
    void DoUpdateUI(bool snap, PriceType priceType);
    // Rolls every number that part of the way from what it shows to its balance.
    void DoUpdateUI(float percent);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCurrencyChanged(bool snap, PriceType priceType);
    void Show(engine::Text& text, int balance, bool snap);

    engine::Ref<engine::Text> _coins;
    engine::Ref<engine::Text> _gems;
    engine::Ref<engine::Text> _adCoupons;
    JX::Common::TweenCache _tweenCache;
};

} // namespace MyGame::Wallet
