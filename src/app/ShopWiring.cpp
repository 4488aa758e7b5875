/*
 * Fills the link tables of the main UI and the shop with functions that forward to shop pages, the
 * wallet's confirmation and the daily seed helper. Targets are looked up when a link is called, so
 * no page has to exist yet while the wiring runs.
 */
#include "app/ShopWiring.h"

#include "farm/dailyseed/DailyFreeSeedHelper.h"
#include "farm/shop/DailySeedController.h"
#include "farm/shop/ShopLinks.h"
#include "farm/shop/UIShopController.h"
#include "farm/wallet/UIPurchaseConfirmPopOut.h"
#include "shell/items/ItemPack.h"
#include "shell/mainui/MainUI.h"
#include "shell/popouts/newitem/UIGetNewItemPopOut.h"

namespace gorb {

void WireShop() {
    using JX::Shell::MainUI;
    JX::Shell::MainUILinks& mainUI = JX::Shell::MainUILinks::Current();
    mainUI.ShowShop = [](JX::Shell::ShopName tab) { MainUI::ShowShopPage(tab); };
    // Only a default: an answer set before this call is kept.
    if (!mainUI.HasSeedToClaim)
        mainUI.HasSeedToClaim = [] { return MyGame::Farm::DailyFreeSeedHelper::HasSeedToClaim(); };

    MyGame::Shop::ShopLinks& shop = MyGame::Shop::ShopLinks::Current();
    // The wallet's confirmation knows where the offer of coins for an ad opens, once the ads are wired.
    shop.ShowGetCoinOrGemFromAds = [] {
        if (const auto& offer = MyGame::Wallet::UIPurchaseConfirmPopOut::ShowGetCoinOrGemFromAds) offer();
    };
    shop.ShopPurchaseConfirmPopOut = [](const std::string& title, const MyGame::Wallet::PriceUnit& price,
                                        std::function<void(bool)> callback, const std::string& reason) {
        // If no page comes back, nothing is shown and the callback is not called, so the shop
        // cannot count on an answer.
        if (auto page = MyGame::Wallet::UIPurchaseConfirmPopOut::CreateSingleton(MainUI::ShopPagesParent()))
            page->DoShow(title, price, std::move(callback), reason);
    };
    shop.ShowGetSeedPopOut = [](const std::string& seedName) {
        MainUI::ShowGetItemPopOut(
            JX::Items::ItemPack{{JX::Items::ItemPackUnit(JX::Items::ItemCategory::Seed, seedName, 1)}});
    };
}

} // namespace gorb
