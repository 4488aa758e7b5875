/*
 * Runs the main buttons of the farm and the home and supplies the parents under which pages open.
 * Init wires the clicks, sets what the current scene shows and leaves the buttons hidden until
 * ToggleMainUIButtons is called with true. Clicks on the shop and the book go out through
 * MainUILinks, while the switch buttons load the other scene directly. Most references are tested
 * before use, so a template may leave them empty.
 */
#include "shell/mainui/MainUI.h"

#include "framework/input/ui/UIUtils.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/loading/SceneLoader.h"
#include "shell/services/analytics/MyAnalyticsManager.h"

namespace JX::Shell {

void MainUI::Describe(engine::Type<MainUI>& type) {
    type.Field("_menuButton", &MainUI::_menuButton)
        .Field("_menuPanel", &MainUI::_menuPanel)
        .Field("_menuPanelBg", &MainUI::_menuPanelBg)
        .Field("_toHomeButton", &MainUI::_toHomeButton)
        .Field("_toFarmButton", &MainUI::_toFarmButton)
        .Field("_camZoomController", &MainUI::_camZoomController)
        .Field("_canvas", &MainUI::_canvas)
        .Field("_shopPopOutParent", &MainUI::_shopPopOutParent)
        .Field("_collectionBookButton", &MainUI::_collectionBookButton)
        .Field("_shopButton", &MainUI::_shopButton)
        .Field("_shopButtonAnim", &MainUI::_shopButtonAnim)
        .Field("_collectionBookButtonAnim", &MainUI::_collectionBookButtonAnim)
        .Field("_buyCoinsButton", &MainUI::_buyCoinsButton)
        .Field("_switchSceneButton", &MainUI::_switchSceneButton);
}

// The farm is the default: without the link, or when it answers no, the scene counts as the farm.
bool MainUI::IsFarmSceneCurrently() {
    const MainUILinks& links = MainUILinks::Current();
    return !(links.IsHouseDesignerSceneCurrently && links.IsHouseDesignerSceneCurrently());
}

// The home opens on furniture. The farm opens on the daily seeds while one can be claimed, and
// otherwise, or when the link is empty, on the ordinary seeds.
ShopName MainUI::ShopTabForCurrentScene() {
    if (!IsFarmSceneCurrently()) return ShopName::Furniture;
    const MainUILinks& links = MainUILinks::Current();
    return links.HasSeedToClaim && links.HasSeedToClaim() ? ShopName::DailySeed : ShopName::Seed;
}

void MainUI::Init() {
    QVFramework::Common::UI::UIUtils::AssertHasEventSystem();
    // Both switches run the one handler, which looks at the scene it is in.
    if (_toFarmButton) _toFarmButton->OnClick.Add(this, [] { ToFarmAndHomeButton_OnClick(); });
    if (_toHomeButton) _toHomeButton->OnClick.Add(this, [] { ToFarmAndHomeButton_OnClick(); });
    if (_collectionBookButton) _collectionBookButton->OnClick.Add(this, &MainUI::OnCollectionBookButtonClicked);
    if (_shopButton) _shopButton->OnClick.Add(this, &MainUI::OnShopButtonClicked);
    const MainUILinks& links = MainUILinks::Current();
    // Sent at the start so that currency displays have their amounts before any currency changes.
    if (links.SendCurrencyChangedForAll) links.SendCurrencyChangedForAll(true);
    const bool farm = IsFarmSceneCurrently();
    if (_camZoomController) _camZoomController->SetActive(!farm);
    // One template serves both scenes, so the switch shows the way out of the scene it is in.
    if (_toHomeButton) _toHomeButton->GetEntity().SetActive(farm);
    if (_toFarmButton) _toFarmButton->GetEntity().SetActive(!farm);
    // Snapped, so the buttons are not seen bouncing away as the scene opens.
    ToggleMainUIButtons(false, true);
}

// Showing leaves out the collection book in the home, but hiding covers it in both scenes. `snap`
// matters only for hiding.
void MainUI::ToggleMainUIButtons(bool on, bool snap) {
    if (on) {
        if (_shopButtonAnim) _shopButtonAnim->PopOutAndShow();
        if (_switchSceneButton) _switchSceneButton->PopOutAndShow();
        if (_collectionBookButtonAnim && IsFarmSceneCurrently()) _collectionBookButtonAnim->PopOutAndShow();
        if (_buyCoinsButton) _buyCoinsButton->PopOutAndShow();
        return;
    }
    for (auto* anim : {&_shopButtonAnim, &_switchSceneButton, &_collectionBookButtonAnim, &_buyCoinsButton})
        if (*anim) (*anim)->BounceAndHide(snap);
}

void MainUI::CoverWallet(bool covered) {
    // Asked first because Instance may make the UI from its template, and covering a wallet must
    // not create one.
    if (!HasInstance()) return;
    if (engine::Ref<MainUI> ui = Instance(); ui && ui->_buyCoinsButton)
        ui->_buyCoinsButton->GetEntity().SetActive(!covered);
}

void MainUI::OnCollectionBookButtonClicked() {
    const MainUILinks& links = MainUILinks::Current();
    if (links.ShowCollectionBook) links.ShowCollectionBook();
}

void MainUI::OnShopButtonClicked() {
    const MainUILinks& links = MainUILinks::Current();
    if (links.ShowShop) links.ShowShop(ShopTabForCurrentScene());
}

// The scene is looked at on each click, so one handler serves both directions. Only the way home
// records the time and completes the guide hint.
void MainUI::ToFarmAndHomeButton_OnClick() {
    if (!IsFarmSceneCurrently()) {
        SceneLoader::LoadScene(std::string(SceneLoader::FarmScene), true);
        return;
    }
    // The time since the start is stored only while none is held, so later trips home keep the
    // first one.
    if (!MyAnalyticsManager::BeforeFirstTimeEnterHome)
        MyAnalyticsManager::BeforeFirstTimeEnterHome = GameTimeManager::DurationAfterApplicationStart();
    SceneLoader::LoadScene(std::string(SceneLoader::HomeScene), true);
    const MainUILinks& links = MainUILinks::Current();
    if (links.TryMarkGuideComplete) links.TryMarkGuideComplete(S61_ToHomeButton_Hint);
}

// Gives null when there is no main UI or its canvas is not set; the page factory passes that on as
// the parent.
engine::Transform* MainUI::PagesParent() {
    engine::Ref<MainUI> ui = Instance();
    return ui && ui->_canvas ? &ui->_canvas->GetEntity().GetTransform() : nullptr;
}

// Null likewise when the shop's layer is not set; it does not fall back to the canvas.
engine::Transform* MainUI::ShopPagesParent() {
    engine::Ref<MainUI> ui = Instance();
    return ui && ui->_shopPopOutParent ? ui->_shopPopOutParent.Get() : nullptr;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::MainUI)
