#pragma once

#include "engine/core/OrderedMap.h"
#include "farm/shop/ShopName.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace engine {
class Entity;
}

namespace MyGame::Wallet {
class UICurrencyView;
}

namespace MyGame::Shop {

class DailySeedController;
class FurnitureShopController;
class UISeedAndFertilizerShopController;
class UIShopPageBottomButtonController;

/// The shop page: the daily free seeds, the seed shop and the furniture shop, switched by the bottom bar.
class UIShopController
    : public JX::Shell::UISinglePage<
          UIShopController, JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIShopController>> {
public:
    static void Describe(engine::Type<UIShopController>& type);

    /// A tab's page.
    struct ShopDicInfo {
        static void Describe(engine::Type<ShopDicInfo>& type);
        engine::Ref<engine::Entity> Page;
    };

    // Opens the page on the tab.
    void DoShow(ShopName shopName);
    void ToggleShops(ShopName shopName);
    void DoUpdateUIForShop(ShopName shopName);

    ShopName CurrentShop() const { return _currentShop; }

private:
    void OnMade() override;
    void OnHideInternal() override;

    // Keyed by the tab's name.
    engine::OrderedMap<ShopDicInfo> _shopDic;
    engine::Ref<DailySeedController> _dailySeedController;
    engine::Ref<UISeedAndFertilizerShopController> _seedAndFertilizerShopController;
    engine::Ref<FurnitureShopController> _furnitureShopController;
    engine::Ref<Wallet::UICurrencyView> _uiCurrencyView;
    engine::Ref<UIShopPageBottomButtonController> _uiShopPageBottomButtonController;
    ShopName _currentShop = ShopName::DailySeed;
};

} // namespace MyGame::Shop
