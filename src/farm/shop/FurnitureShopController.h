/*
 * Declares the controller of the furniture tab, which ties the offer buttons, refresh button,
 * countdown and dealer together. The offers themselves live in the save record, so the class holds
 * only UI parts and the settings of the refresh dialog.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "farm/shop/UIDialogWindow.h"

namespace MyGame::Shop {

class FurnitureShopRefreshTime;
class UIDealerController;
class UIFurnitureShopButton;

/// The furniture tab: ten offers and the on-sale piece, the refresh button with its countdown, and the dealer.
class FurnitureShopController : public engine::Component {
public:
    static void Describe(engine::Type<FurnitureShopController>& type);

    void DoUpdateUI();
    // forceRefresh draws new offers even if none are due; snap goes to the list buttons only, as
    // the on-sale button is always snapped.
    void UpdateButtons(bool forceRefresh, bool snap);
    void TryPlayVisitDialog();
    void OnFurnitureButtonClicked(const std::string& furniture, bool adsOnly);
    void OnRefreshBtnClicked();

private:
    void OnMade() override;
    // The two click handlers differ only in the flag: the on-sale piece goes down the adsOnly
    // path.
    void OnListButtonClicked(const std::string& furniture) { OnFurnitureButtonClicked(furniture, false); }
    void OnOnSaleButtonClicked(const std::string& furniture) { OnFurnitureButtonClicked(furniture, true); }
    void OnBought(bool bought);

    engine::Ref<UIFurnitureShopButton> _onSaleFurnitureButton;
    std::vector<engine::Ref<UIFurnitureShopButton>> _furnitureButtons;
    engine::Ref<engine::Button> _refreshBtn;
    engine::Ref<FurnitureShopRefreshTime> _refreshTimeLeft;
    engine::Ref<UIDealerController> _uiDealer;
    UIDialogWindow::WindowSetting _refreshDialogSetting;
};

} // namespace MyGame::Shop
