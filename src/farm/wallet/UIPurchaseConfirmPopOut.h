#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/currency/UIPriceUnitView.h"
#include "farm/records/PriceUnit.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace MyGame::Wallet {

/// Asks the player to confirm a spending. Confirming pays through the wallet and tells the caller true; without
/// the money it opens the offer of coins for a reward ad instead and the caller hears nothing. One request at a
/// time: a new one replaces the waiting callback.
class UIPurchaseConfirmPopOut
    : public JX::Shell::UISinglePage<UIPurchaseConfirmPopOut,
                                     JX::FromBrel::Utils::DefaultSingleBehaviourSettings<UIPurchaseConfirmPopOut>> {
public:
    static void Describe(engine::Type<UIPurchaseConfirmPopOut>& type);

    // Opens the offer of coins and ad coupons for a reward ad; the main UI sets it. Unset, nothing opens.
    static inline std::function<void()> ShowGetCoinOrGemFromAds;

    void DoShow(const std::string& title, const PriceUnit& priceUnit, std::function<void(bool)> callback,
                const std::string& reason = {});

    // The waiting request, for whoever shows the page.
    const std::function<void(bool)>& OnCallback() const { return _onCallback; }
    const PriceUnit& Price() const { return _priceUnit; }

private:
    void OnMade() override;
    void OnConfirm();

    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Text> _title;
    engine::Ref<UIPriceUnitView> _priceView;

    std::function<void(bool)> _onCallback;
    PriceUnit _priceUnit;
    std::string _reason;
};

} // namespace MyGame::Wallet
