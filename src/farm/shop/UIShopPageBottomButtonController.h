#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "farm/shop/ShopName.h"

namespace engine {
class Toggle;
}

namespace JX::Shell {
class UIToggleImageComp;
}

namespace MyGame::Shop {

/// One tab button of the shop's bottom bar; turning it on asks for its tab.
class UIShopPageBottomButton : public engine::Component {
public:
    static void Describe(engine::Type<UIShopPageBottomButton>& type);

    engine::Event<ShopName> OnShopButtonClicked;

    void ForceUpdateVisual(bool on, bool withSound);
    ShopName GetShopName() const { return _shopName; }

private:
    void OnMade() override;
    void OnToggled(bool on);

    ShopName _shopName = ShopName::DailySeed;
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<JX::Shell::UIToggleImageComp> _toggleImage;
};

/// The shop's bottom bar of tab buttons.
class UIShopPageBottomButtonController : public engine::Component {
public:
    static void Describe(engine::Type<UIShopPageBottomButtonController>& type);

    engine::Event<ShopName> OnShopButtonClicked;

    void ForceUpdateToggleButtonsVisual(ShopName shopName, bool withSound);

private:
    void OnMade() override;
    void OnButtonClicked(ShopName shopName) { OnShopButtonClicked.Raise(shopName); }

    std::vector<engine::Ref<UIShopPageBottomButton>> _buttons;
};

/// The red dot on the main UI's shop button while a daily seed waits to be claimed.
class UIShopButtonNotificationBadge : public engine::Component {
public:
    static void Describe(engine::Type<UIShopButtonNotificationBadge>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    engine::Ref<engine::Entity> _newBadge;
};

} // namespace MyGame::Shop
