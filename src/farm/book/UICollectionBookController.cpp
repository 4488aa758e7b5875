/*
 * Runs the collection book page by wiring its parts together. OnMade connects the category tabs to
 * the icon list, the list's taps to the detail panel, and the panel's closing back to the list.
 * Showing the page turns the scene sound off, fills the list and the progress count for plants and
 * raises an event; hiding it turns the sound back on, makes the page inactive and raises the
 * counterpart event.
 */
#include "farm/book/UICollectionBookController.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Registry.h"
#include "farm/book/UICollectionCategoryTabsBar.h"
#include "farm/book/UICollectionIconList.h"
#include "farm/book/UICollectionPlantDetailPanelController.h"
#include "farm/plants/PlantLut.h"
#include "framework/kernel/CustomEventCenter.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/services/analytics/MyAnalyticsManager.h"

namespace MyGame::Farm {

void UICollectionBookController::Describe(engine::Type<UICollectionBookController>& type) {
    type.Base<engine::Component>();
    DescribePage(type);
    type.Field("_categoryTabsBar", &UICollectionBookController::_categoryTabsBar)
        .Field("_iconList", &UICollectionBookController::_iconList)
        .Field("_canvasGroup", &UICollectionBookController::_canvasGroup)
        .Field("_plantDetailPanel", &UICollectionBookController::_plantDetailPanel)
        .Field("_collectedCountTextValue", &UICollectionBookController::_collectedCountTextValue);
}

void UICollectionBookController::OnMade() {
    UISinglePage::OnMade();
    // The list is the listener here, so a category change goes straight to it without passing
    // through this controller.
    _categoryTabsBar->OnCategorySelected.Add(_iconList.Get(), &UICollectionIconList::DoUpdateUI);
    _categoryTabsBar->Init();
    _iconList->Init();
    _iconList->OnButtonClicked.Add(this, &UICollectionBookController::ShowPlantDetailPanel);
    _plantDetailPanel->OnClose.Add(this, &UICollectionBookController::OnDetailPanelClosed);
}

void UICollectionBookController::OnShowInternal() {
    UISinglePage::OnShowInternal();
    JX::Shell::MyAnalyticsManager::Record_UI_Enter(JX::Shell::UIModule::CollectionBook);
    // Paired with the call in OnHideInternal; closing the page without that call would leave the
    // scene sound off.
    JX::Shell::GameAudioLut::SetSceneSoundActive(false);
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::CollectionBook_Show);
    GetEntity().SetActive(true);
    _canvasGroup->SetAlpha(1.0f);
    _canvasGroup->SetInteractable(true);
    // Each showing starts from the plants, whatever category was listed before.
    _iconList->DoUpdateUI(CollectionType::PlantCategory);
    UpdateCollectionProgress(CollectionType::PlantCategory);
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent("ToMainUIActive", &GetEntity());
}

void UICollectionBookController::OnHideInternal() {
    UISinglePage::OnHideInternal();
    JX::Shell::GameAudioLut::SetSceneSoundActive(true);
    GetEntity().SetActive(false);
    _canvasGroup->SetAlpha(0.0f);
    _canvasGroup->SetInteractable(false);
    // Counterpart of "ToMainUIActive", raised on showing; both are plain strings, so a misspelling
    // would not be caught when compiling.
    JX::FromBrel::VisualScripting::CustomEventCenter::RaiseEvent("ToMainUIIdle", &GetEntity());
}

void UICollectionBookController::UpdateCollectionProgress(CollectionType type) {
    const int collected = CollectionManager::Instance().GetCollectionCount(type);
    const size_t total = PlantLut::Instance().PlantNames().size();
    // With 12 plants collected out of 40 in the table, the variable becomes "12/40".
    _collectedCountTextValue->SetVariable("UnlockedProgress", std::to_string(collected) + "/" + std::to_string(total));
}

void UICollectionBookController::ShowPlantDetailPanel(CollectionType type, const std::string& name) {
    // The detail panel is looked up by plant name, so a tap in another category does nothing.
    if (type != CollectionType::PlantCategory) return;
    _plantDetailPanel->Show(name);
}

void UICollectionBookController::OnDetailPanelClosed() {
    // Refreshes the look of the buttons already listed, without filling the list again through
    // DoUpdateUI.
    _iconList->UpdateButtonsVisual();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UICollectionBookController)
