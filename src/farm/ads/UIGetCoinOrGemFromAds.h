/*
 * Declares the ad reward page, which passes itself to the shared page base and to its settings as
 * a template argument. DoShow opens it, and the two buttons lead to an ad or to the super page.
 */
#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/items/UIItemUnitView.h"
#include "shell/pages/UISinglePage.h"
#include "shell/services/ads/AdsType.h"

namespace MyGame::Ads {

class UIGetCoinOrGemFromAds;

/// The pop-out that offers coins and ad coupons for one reward ad, with a way on to the super page.
class UIGetCoinOrGemFromAds
    : public JX::Shell::UISinglePage<
          UIGetCoinOrGemFromAds,
          JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIGetCoinOrGemFromAds>> {
public:
    static void Describe(engine::Type<UIGetCoinOrGemFromAds>& type);

    static constexpr std::string_view ClassName = "UIGetCoinOrGemFromAds";
    // Handed over with the ad request to tell where it came from.
    static constexpr std::string_view AccessPoint = "get coin pop out";

    // Opens the page with its rewards filled in; Show() alone would skip that step.
    void DoShow();
    void OnPlayAdConfirmButtonClicked();

protected:
    void OnMade() override;

private:
    static void OnAdResult(JX::Shell::AdShowResult result);
    void OnSuperPageButtonClicked();

    // Both buttons must be set before OnMade runs, because it subscribes to them directly.
    engine::Ref<engine::Button> _playAdConfirmButton;
    engine::Ref<engine::Button> _superPageButton;
    engine::Ref<JX::Items::UIItemUnitView> _coinRewardView;
    engine::Ref<JX::Items::UIItemUnitView> _couponRewardView;
};

} // namespace MyGame::Ads
