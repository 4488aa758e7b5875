/*
 * Declares a confirmation page written once as a template, with two page classes built from it.
 * Each passes itself as T, which gives it its own page type and settings while the buttons,
 * callback and purchase logic stay shared.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace MyGame::Wallet {
class UIPriceUnitView;
}

namespace MyGame::Shop {

/// Asks before a piece of furniture is bought with coins, or taken for a watched reward ad. T is the page class.
template <class T>
class UIFurnitureShopConfirmPopOutView
    : public JX::Shell::UISinglePage<T, JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<T>> {
    using Page = JX::Shell::UISinglePage<T, JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<T>>;

public:
    // Shared by both pages, so their log lines carry the same name.
    static constexpr std::string_view ClassName = "UIFurnitureShopConfirmPopOutView";

    // The flag, not the page class, decides which button shows. The callback gets the purchase's
    // result, and is not called if the page closes without a purchase attempt.
    void DoShow(const std::string& furnitureName, bool playAdsButtonOnly, std::function<void(bool)> callback);
    virtual void UpdateVis(const std::string& furnitureName, bool playAdsButtonOnly);
    void OnConfirmClicked();
    void OnPlayAdsButtonClicked();

    const std::string& FurnitureName() const { return _furnitureName; }

protected:
    static void DescribeConfirm(engine::Type<T>& type);
    void OnMade() override;
    void OnHideInternal() override;
    // Both the id and the callback must still be held when the ad ends, as this reads them from
    // the members.
    void OnAdEnded(bool watched, const std::string& result);

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::LocalizedText> _pieceName;
    engine::Ref<engine::LocalizedText> _inventoryCount;
    engine::Ref<Wallet::UIPriceUnitView> _priceUnitView;
    engine::Ref<engine::Button> _confirmBtn;
    engine::Ref<engine::Button> _playAdsButton;

    // Empty when nobody is waiting for an answer; emptied before each call and on hiding.
    std::function<void(bool)> _onConfirm;
    std::string _furnitureName;
};

/// Buys a piece with coins.
class UIFurnitureShopConfirmPopOutView_Paid
    : public UIFurnitureShopConfirmPopOutView<UIFurnitureShopConfirmPopOutView_Paid> {
public:
    static void Describe(engine::Type<UIFurnitureShopConfirmPopOutView_Paid>& type) { DescribeConfirm(type); }
};

/// Takes the on-sale piece for a watched reward ad.
class UIFurnitureShopConfirmPopOutView_Normal
    : public UIFurnitureShopConfirmPopOutView<UIFurnitureShopConfirmPopOutView_Normal> {
public:
    static void Describe(engine::Type<UIFurnitureShopConfirmPopOutView_Normal>& type) { DescribeConfirm(type); }
};

// Tells including files not to instantiate the template themselves; the source file does it once
// for each page.
extern template class UIFurnitureShopConfirmPopOutView<UIFurnitureShopConfirmPopOutView_Paid>;
extern template class UIFurnitureShopConfirmPopOutView<UIFurnitureShopConfirmPopOutView_Normal>;

} // namespace MyGame::Shop
