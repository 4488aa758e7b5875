#pragma once

#include <functional>
#include <string>

#include "farm/shop/ShopDialogLut.h"
#include "farm/shop/UIDialogWindow.h"

namespace MyGame::Shop {

class RefreshTimeLeftBase;
class UIDealerController;

/// The refresh button of a shop tab: while the countdown runs the dialog asks first (an early restock is free);
/// once due, or once confirmed, the dealer says the refresh line and the tab restocks.
class ShopRefresh {
public:
    static void Run(RefreshTimeLeftBase* countdown, const UIDialogWindow::WindowSetting& setting,
                    const std::string& reason, UIDealerController* dealer, DealerDialogType refreshLine,
                    std::function<void()> restock);
};

} // namespace MyGame::Shop
