/*
 * Declares the seed tab's component, which UIShopController drives through DoUpdateUI and which
 * answers its own buttons from there on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "farm/shop/UIDialogWindow.h"

namespace MyGame::Shop {

class SeedShopRefreshTime;
class UIDealerController;
class UISellingSeedButton;

/// The seed tab: three offers, the refresh button with its countdown, and the seed dealer.
class UISeedAndFertilizerShopController : public engine::Component {
public:
    static void Describe(engine::Type<UISeedAndFertilizerShopController>& type);

    void DoUpdateUI();
    // Opening the tab passes false and true; the refresh callback passes true and false.
    void UpdateButtons(bool forceRefresh, bool snap);
    void TryPlayVisitDialog();
    // plantName is the name the clicked button last received in DoUpdateUI.
    void OnSeedButtonClicked(const std::string& plantName);
    void OnRefreshBtnClicked();

private:
    void OnMade() override;

    // Order matters, as the index picks both the offer and the pop-in delay.
    std::vector<engine::Ref<UISellingSeedButton>> _seedButtons;
    engine::Ref<engine::Button> _refreshBtn;
    engine::Ref<SeedShopRefreshTime> _refreshTimeLeft;
    engine::Ref<UIDealerController> _uiDealer;
    UIDialogWindow::WindowSetting _refreshDialogSetting;
};

} // namespace MyGame::Shop
