/*
 * Runs the edit screen as a go-between: button clicks and spawn requests go out as events, and the
 * designer answers through a callback or by calling Show. The category shown is a static string
 * that the list reads when it rebuilds its entries, so it has to be set before a rebuild. Creation
 * subscribes to the child widgets, skipping those that are absent; Show then resets the category,
 * fills the list and selects the matching button in the bar.
 */
#include "house_designer/ui/HouseDesignerUI.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/host/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/input/ui/UISafeAreaScaler.h"
#include "framework/input/ui/UIUtils.h"
#include "framework/kernel/StopwatchUtil.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/ui/FurnitureCategoryBar.h"
#include "house_designer/ui/FurnitureList.h"
#include "scene/screen/ScreenConstants.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace QV::Brel::Kivo::HouseDesigner {

using JX::Shell::UIMessageCenter;
using QV::Brel::Core::Utility::ScreenConstants;

std::string HouseDesignerUISettings::PathFor(float aspect) {
    return "HouseDesignerUI_" + std::string(ScreenConstants::NameOf(ScreenConstants::GetResolutionGroup(aspect)));
}

std::string HouseDesignerUISettings::Path() const {
    const int height = engine::Screen::Height();
    // Width over height, so 1920 by 1080 gives about 1.78; a height of zero gives an aspect of 0
    // instead of a division by zero.
    return PathFor(height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : 0.0f);
}

void HouseDesignerUI::Describe(engine::Type<HouseDesignerUI>& type) {
    type.Base<engine::Component>()
        .Field("_categoryBar", &HouseDesignerUI::_categoryBar)
        .Field("_furnitureList", &HouseDesignerUI::_furnitureList)
        .Field("_uiCamera", &HouseDesignerUI::_uiCamera)
        .Field("_safeAreaScaler", &HouseDesignerUI::_safeAreaScaler)
        .Field("_listController", &HouseDesignerUI::_listController)
        .Field("_houseDesignerButton", &HouseDesignerUI::_houseDesignerButton)
        .Field("_on", &HouseDesignerUI::_on)
        .Field("_off", &HouseDesignerUI::_off)
        .Field("_offLabel", &HouseDesignerUI::_offLabel)
        .Field("_onPosition", &HouseDesignerUI::_onPosition)
        .Field("_offPosition", &HouseDesignerUI::_offPosition)
        .Field("_aboveFurnitureUIAnchor", &HouseDesignerUI::_aboveFurnitureUIAnchor);
}

FurnitureList* HouseDesignerUI::GetFurnitureList() const {
    return _furnitureList.Get();
}

FurnitureCategoryBar* HouseDesignerUI::CategoryBar() const {
    return _categoryBar.Get();
}

engine::Button* HouseDesignerUI::HouseDesignerButton() const {
    return _houseDesignerButton.Get();
}

void HouseDesignerUI::OnMade() {
    CurrentCategory = std::string(HouseDesignerDatabase::SelectAll);
    if (engine::Button* button = _houseDesignerButton.Get())
        button->OnClick.Add(this, &HouseDesignerUI::OnHouseDesignerButtonClicked);
    QVFramework::Common::UI::UIUtils::AssertHasEventSystem();
    if (JX::UITools::UISafeAreaScaler* scaler = _safeAreaScaler.Get()) scaler->ForceUpdate();
    if (ListController* list = _listController.Get()) list->Configure(_uiCamera);
    if (FurnitureCategoryBar* bar = _categoryBar.Get()) {
        // Subscribed before the buttons are made, so a selection raised while they are being
        // created is not lost.
        bar->OnSelected.Add(this, &HouseDesignerUI::OnCategorySelected);
        bar->CreateAllCategoryButtons();
    }
    if (FurnitureList* list = _furnitureList.Get())
        list->OnFurnitureSpawnRequested.Add(this, &HouseDesignerUI::OnSpawnRequested);
}

void HouseDesignerUI::OnDestroy() {
    _tweenCache.KillAll(false);
}

void HouseDesignerUI::OnHouseDesignerButtonClicked() {
    // Without a listener nobody would flip edit mode, so the click ends here and the button keeps
    // its look.
    if (OnToggleEditModeRequested.Empty()) return;
    // The button's picture and place change when the designer calls back with the new mode, not on
    // the click; the reference is checked then because this screen may be gone by that time.
    OnToggleEditModeRequested.Raise([self = engine::Ref<HouseDesignerUI>(this)](bool on) {
        if (self) self->OnEditModeToggled(on);
    });
}

void HouseDesignerUI::OnEditModeToggled(bool on) {
    JX::Shell::GameAudioLut::Play(on ? JX::Shell::UISound::EnterEditHome : JX::Shell::UISound::ExitEditHome);
    engine::Button* button = _houseDesignerButton.Get();
    if (!button) return;
    if (engine::Image* image = button->GetComponent<engine::Image>().Get()) image->SetSprite(on ? _on : _off);
    if (engine::Transform* label = _offLabel.Get()) label->GetEntity().SetActive(!on);
    // A quick second toggle would otherwise leave two moves pulling the button to different
    // places.
    _tweenCache.KillAll(false);
    if (const engine::Transform* place = (on ? _onPosition : _offPosition).Get())
        _tweenCache.Add(engine::Tween::MoveLocal(button->GetTransform(), place->LocalPosition(), 0.1f));
}

void HouseDesignerUI::Show(bool show) {
    ListController* list = _listController.Get();
    if (!show) {
        if (list) list->SetListToState(ListState::Inactive);
        return;
    }
    if (JX::Data::GeneralDataManager::Data) {
        // Opening edit mode counts as having seen the new furniture. Both flags are changed before
        // the message below, since the badge viewer reads them when it handles it; with these
        // values ShouldShow gives false.
        JX::Data::UserNotificationData& data = JX::Data::GeneralDataManager::Data->UserNotificationData;
        data.JustGotNewFurniture = false;
        data.HasEverClickedHomeEditButton = true;
    }
    UIMessageCenter::Instance().Send(UIMessageCenter::UpdateNotificationBadgeUI);
    if (list) list->SetListToState(ListState::ActiveAndOn);
    JX::Common::Diagnostics::StopwatchUtil::ExecuteMethod("create_all_buttons", [this] {
        // Reset before Init, so that the list reads SelectAll whatever was chosen last time. The
        // bar is told afterwards: by then its selection equals CurrentCategory, so
        // OnCategorySelected returns early and the entries are not built a second time.
        CurrentCategory = std::string(HouseDesignerDatabase::SelectAll);
        if (FurnitureList* furniture = _furnitureList.Get()) furniture->Init();
    });
    if (FurnitureCategoryBar* bar = _categoryBar.Get())
        bar->SelectCategory(std::string(HouseDesignerDatabase::SelectAll));
}

void HouseDesignerUI::ShowHouseDesignerButton(bool show) {
    if (engine::Button* button = _houseDesignerButton.Get()) button->GetEntity().SetActive(show);
}

void HouseDesignerUI::ShowFurnitureList(bool show) {
    // Hiding here uses the tucked-away place and keeps the list active, while Show(false) puts it
    // in the Inactive state.
    if (ListController* list = _listController.Get())
        list->SetListToState(show ? ListState::ActiveAndOn : ListState::ActiveButHide);
}

float HouseDesignerUI::AboveFurnitureUIAnchorY() const {
    const engine::Transform* anchor = _aboveFurnitureUIAnchor.Get();
    if (!anchor) return 0.0f;
    // Without a camera the canvas is an overlay, whose world units are screen pixels.
    if (!_uiCamera) return anchor->Position().y;
    return _uiCamera->WorldToScreenPoint(anchor->Position(), engine::Screen::Width(), engine::Screen::Height()).y;
}

bool HouseDesignerUI::IsScreenBoundsOverlappingFurnitureList(const engine::Bounds& screenBounds) const {
    const ListController* list = _listController.Get();
    return list && list->IsScreenBoundsOverlapping(screenBounds);
}

void HouseDesignerUI::OnCategorySelected(std::string category) {
    // Choosing the category already shown keeps the scroll position. For another one the shared
    // value is set first, because ChangeCategory takes no argument and reads it through
    // GetFurnitureListData.
    if (category == CurrentCategory) return;
    CurrentCategory = category;
    if (FurnitureList* list = _furnitureList.Get())
        if (FurnitureScroll* scroll = list->Scroll()) scroll->ChangeCategory();
}

void HouseDesignerUI::OnSpawnRequested(const FurnitureSpawnRequest& request) {
    OnFurnitureSpawnRequested.Raise(request);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HouseDesignerUI)
