#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/input/ui/MyButtonAnimation.h"
#include "framework/kernel/SingleBehaviour.h"
#include "shell/mainui/MainUILinks.h"

namespace JX::Items {
struct ItemPack;
}

namespace MyGame::Shop {
class UIShopController;
class UIDailySeedConfirmPopOutView;
} // namespace MyGame::Shop

namespace MyGame::Wallet {
struct PriceUnit;
class UIPurchaseConfirmPopOut;
} // namespace MyGame::Wallet

namespace MyGame::Farm {
class UICollectionBookController;
}
namespace MyGame::Ads {
class UIGetCoinOrGemFromAds;
}
namespace MyGame::SuperPage {
class UISuperPageManager;
}
namespace MyGame::DailyPack {
class UIDailyRewardManager;
}

namespace JX::Shell {

namespace PopOuts {
class UIGetNewItemPopOut;
class UISimpleDialogPopOut;
} // namespace PopOuts

class MainUI;
class UIGameSettingsPanel;
class UIAccountCenter;
class UICloudDataPanel;
class UILoadCloudConfirmPanel;
class UIOverrideCloudConfirmPanel;
class UIDeleteAccount;

/// Found in the scene or made from the template "MainUI"; it dies with its scene.
class MainUISettings : public FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<MainUI> {};

/// The always-visible layer of the farm and the home: the main buttons, the canvas that holds every pop-up page,
/// and the factory through which the game opens those pages.
class MainUI : public FromBrel::Utils::SingleBehaviour<MainUI, MainUISettings> {
public:
    static void Describe(engine::Type<MainUI>& type);

    static constexpr std::string_view ClassName = "MainUI";
    // The guide hint that points at the home button; the first trip home ends it.
    static constexpr int S61_ToHomeButton_Hint = 6001;

    // Once per scene, from the scene root's initialisation while playing.
    void Init();
    // Pops the main buttons in, or bounces them away (at once with `snap`). The home has no collection book.
    void ToggleMainUIButtons(bool on, bool snap);
    // A page with a wallet of its own covers the main one, which would show through its shade beside it.
    static void CoverWallet(bool covered);
    void OnCollectionBookButtonClicked();
    void OnShopButtonClicked();

    // The click of both switch buttons: the farm goes home, anywhere else goes to the farm.
    static void ToFarmAndHomeButton_OnClick();
    static bool IsFarmSceneCurrently();
    static ShopName ShopTabForCurrentScene();

    engine::Ref<engine::Canvas> Canvas() const { return _canvas; }
    engine::Ref<engine::Transform> ShopPopOutParent() const { return _shopPopOutParent; }

    // The parents of the pop-up pages: the canvas, and the shop's own layer for its confirm pop-out.
    static engine::Transform* PagesParent();
    static engine::Transform* ShopPagesParent();

    // Makes the page once under its parent, or finds the one made before, as every factory entry does.
    template <class TPage>
    static engine::Ref<TPage> CreatePage(engine::Transform* parent) {
        return TPage::CreateSingleton(parent);
    }

    // The factory entries. Each page is a page class of its own; an entry compiles where it is called, so a caller
    // includes the page's header, and a page not in the game yet cannot be opened by mistake.
    template <class TPage = PopOuts::UIGetNewItemPopOut>
    static void ShowGetItemPopOut(const Items::ItemPack& itemPack) {
        CreatePage<TPage>(PagesParent())->DoShow(itemPack);
    }
    template <class TPage = UIGameSettingsPanel>
    static void ShowUIGameSettingsPanel() {
        CreatePage<TPage>(PagesParent())->Show();
    }
    template <class TPage = PopOuts::UISimpleDialogPopOut>
    static void ShowUISimpleDialogPopOut(const std::string& title, std::function<void(bool)> callback) {
        CreatePage<TPage>(PagesParent())->DoShow(title, std::move(callback));
    }
    // Under the shop's own layer, so that it stands over the shop page.
    template <class TPage = ::MyGame::Wallet::UIPurchaseConfirmPopOut, class TPrice = MyGame::Wallet::PriceUnit>
    static void ShopPurchaseConfirmPopOut(const std::string& title, const TPrice& priceUnit,
                                          std::function<void(bool)> callback, const std::string& reason) {
        CreatePage<TPage>(ShopPagesParent())->DoShow(title, priceUnit, std::move(callback), reason);
    }
    template <class TPage = UIAccountCenter>
    static void ShowUIAccountCenterPanel() {
        CreatePage<TPage>(PagesParent())->Show();
    }
    // The cloud items by key, as the account pages read them.
    template <class TCloudData, class TPage = UICloudDataPanel>
    static void ShowUICloudDataPanel(const TCloudData& cloudData) {
        CreatePage<TPage>(PagesParent())->DoShow(cloudData);
    }
    template <class TPage = UILoadCloudConfirmPanel>
    static void ShowUILoadCloudConfirmPanel() {
        CreatePage<TPage>(PagesParent())->Show();
    }
    template <class TPage = UIOverrideCloudConfirmPanel>
    static void ShowUIAccountConfirmPanel(std::function<void(bool)> onConfirm) {
        CreatePage<TPage>(PagesParent())->DoShow(std::move(onConfirm));
    }
    template <class TPage = UIDeleteAccount>
    static void ShowUIDeleteAccountPanel() {
        CreatePage<TPage>(PagesParent())->Show();
    }
    template <class TPage = MyGame::Farm::UICollectionBookController>
    static void ShowCollectionBook() {
        CreatePage<TPage>(PagesParent())->Show();
    }
    template <class TPage = ::MyGame::Ads::UIGetCoinOrGemFromAds>
    static void ShowGetCoinOrGemFromAds() {
        CreatePage<TPage>(PagesParent())->DoShow();
    }
    // `toEnd` opens it scrolled to its last tile.
    template <class TPage = ::MyGame::SuperPage::UISuperPageManager>
    static void ShowUISuperPageManager(bool toEnd) {
        CreatePage<TPage>(PagesParent())->DoShow(toEnd);
    }
    // `generateNew` draws a new pack first.
    template <class TPage = ::MyGame::DailyPack::UIDailyRewardManager>
    static void ShowDailyReward(bool generateNew) {
        CreatePage<TPage>(PagesParent())->DoShow(generateNew);
    }
    // The shop and its own pop-outs live on the shop's layer, under the pages that may open over it.
    template <class TPage = MyGame::Shop::UIShopController>
    static void ShowShopPage(ShopName tab) {
        CreatePage<TPage>(ShopPagesParent())->DoShow(tab);
    }
    template <class TPage = MyGame::Shop::UIDailySeedConfirmPopOutView>
    static void ShowDailySeedConfirmPopOutView(const std::string& seedName, std::function<void(bool)> callback) {
        CreatePage<TPage>(ShopPagesParent())->DoShow(seedName, std::move(callback));
    }

private:
    // The menu trio is carried by the template and has no behaviour.
    engine::Ref<engine::Button> _menuButton;
    engine::Ref<engine::Entity> _menuPanel;
    engine::Ref<engine::Button> _menuPanelBg;
    engine::Ref<engine::Button> _toHomeButton;
    engine::Ref<engine::Button> _toFarmButton;
    // The home's camera zoom slider; on in the home only.
    engine::Ref<engine::Entity> _camZoomController;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Transform> _shopPopOutParent;
    engine::Ref<engine::Button> _collectionBookButton;
    engine::Ref<engine::Button> _shopButton;
    engine::Ref<QVFramework::Common::UI::Animation::MyButtonAnimation> _shopButtonAnim;
    engine::Ref<QVFramework::Common::UI::Animation::MyButtonAnimation> _collectionBookButtonAnim;
    engine::Ref<QVFramework::Common::UI::Animation::MyButtonAnimation> _buyCoinsButton;
    engine::Ref<QVFramework::Common::UI::Animation::MyButtonAnimation> _switchSceneButton;
};

} // namespace JX::Shell
