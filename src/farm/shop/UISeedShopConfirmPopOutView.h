/*
 * Declares the confirm pop-out for seeds, a single-instance page that callers open through DoShow
 * with a plant name and a callback.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace engine {
class Entity;
}

namespace MyGame::Farm {
class PlantInfoView;
}

namespace MyGame::Wallet {
class GetItemEffect;
class UIPriceUnitView;
} // namespace MyGame::Wallet

namespace MyGame::Shop {

class UIShopItemIcon;

/// Buys seed bags of one offer, one a confirm, and stays open for the next; an offer gone meanwhile shows sold out.
class UISeedShopConfirmPopOutView
    : public JX::Shell::UISinglePage<
          UISeedShopConfirmPopOutView,
          JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UISeedShopConfirmPopOutView>> {
public:
    static void Describe(engine::Type<UISeedShopConfirmPopOutView>& type);

    // The callback may run many times: after each purchase attempt with its result, and with false
    // when the page hides. An empty one is allowed.
    void DoShow(const std::string& plantName, std::function<void(bool)> callback);
    // Needs the plant name that DoShow stores, and reads the offer, bag space and owned count
    // again each time.
    void DoUpdatePopOutVisual();
    void OnConfirmClicked();

    const std::string& PlantName() const { return _plantName; }

private:
    void OnMade() override;
    void OnHideInternal() override;

    engine::Ref<engine::Button> _confirmBtn;
    engine::Ref<Farm::PlantInfoView> _plantInfo;
    engine::Ref<Wallet::UIPriceUnitView> _priceUnitView;
    engine::Ref<UIShopItemIcon> _icon;
    // Shown while the seed bag is full, whether or not the offer is sold out.
    engine::Ref<engine::Entity> _noSpaceTag;
    engine::Ref<engine::LocalizedText> _ownedCountText;
    engine::Ref<Wallet::GetItemEffect> _getItemEffect;

    std::string _plantName;
    // Held from DoShow until the page hides, and then cleared.
    std::function<void(bool)> _onConfirm;
};

} // namespace MyGame::Shop
