/*
 * Fills a button list with the catalogue's categories and keeps track of the chosen one. Pointer
 * events reach it from the list with the category name: a press records the pointer's x, a release
 * near that x chooses, and drags go on to the scroll rect. SelectCategory is where the choice
 * changes, for the select-all button as well as the category buttons. It tells listeners first,
 * then switches the looks of the old and new buttons and remembers the new name.
 */
#include "house_designer/ui/FurnitureCategoryBar.h"

#include <cmath>

#include "engine/async/Routine.h"
#include "engine/core/Entity.h"
#include "engine/graph/GraphEvents.h"
#include "engine/reflect/Type.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "farm/inventory/NotificationBadgeHelper.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/ui/UICategoryButton.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/buttons/UIButtonBarList.h"

namespace QV::Brel::Kivo::HouseDesigner {

using JX::Shell::UIButtonBarList;
using JX::Shell::UIButtonIcon;

void FurnitureCategoryBar::Describe(engine::Type<FurnitureCategoryBar>& type) {
    type.Base<engine::Component>()
        .Field("_selectAllButton", &FurnitureCategoryBar::_selectAllButton)
        .Field("_mask", &FurnitureCategoryBar::_mask)
        .Field("_uiButtonBarList", &FurnitureCategoryBar::_uiButtonBarList)
        .Field("_scrollRect", &FurnitureCategoryBar::_scrollRect)
        .Field("_leftAnchor", &FurnitureCategoryBar::_leftAnchor)
        .Field("_rightAnchor", &FurnitureCategoryBar::_rightAnchor)
        .Field("_scrollDragThreshold", &FurnitureCategoryBar::_scrollDragThreshold);
}

UIButtonBarList* FurnitureCategoryBar::ButtonBar() const {
    return _uiButtonBarList.Get();
}

// The select-all button and the bar are checked separately, so the one still works when the other
// is not set.
void FurnitureCategoryBar::OnMade() {
    if (UIButtonIcon* selectAll = _selectAllButton.Get())
        selectAll->OnPointerClickTrigger.Add(this, &FurnitureCategoryBar::OnSelectAllClicked);
    if (UIButtonBarList* bar = _uiButtonBarList.Get()) {
        bar->OnPointerDownTrigger.Add(this, &FurnitureCategoryBar::OnButtonDown);
        bar->OnPointerUpTrigger.Add(this, &FurnitureCategoryBar::OnButtonUp);
        bar->OnBeginButtonDrag.Add(this, &FurnitureCategoryBar::OnButtonBeginDrag);
        bar->OnButtonDragging.Add(this, &FurnitureCategoryBar::OnButtonDrag);
        bar->OnEndButtonDrag.Add(this, &FurnitureCategoryBar::OnButtonEndDrag);
    }
}

void FurnitureCategoryBar::OnStart() {
    // Runs through a zero delay instead of at once. The Ref is tested when the call runs, because
    // the bar or its scroll rect may be gone by then.
    engine::Invoke(*this, 0.0f, [self = engine::Ref<FurnitureCategoryBar>(this)] {
        if (!self || !self->_scrollRect) return;
        engine::Vector2 position = self->_scrollRect->NormalizedPosition();
        // Only x is reset; y goes back as it was read.
        position.x = 0.0f;
        self->_scrollRect->SetNormalizedPosition(position);
        // The field is shared with the pointer handling: a press replaces this value with a screen
        // x before the release compares against it.
        self->_lastScrollPosition = position.x;
    });
}

void FurnitureCategoryBar::CreateAllCategoryButtons() {
    UIButtonBarList* bar = _uiButtonBarList.Get();
    if (!bar) return;
    const HouseDesignerDatabase& database = HouseDesignerDatabase::Instance();
    for (const std::string& name : database.GetAllCategories()) {
        const HouseDesignerDatabase::CategorySettings look = database.GetCategorySettings(name);
        CategoryButtonSettings setting;
        setting.SelectedIcon = look.SelectedIconSprite.Path();
        setting.UnselectedIcon = look.UnselectedIconSprite.Path();
        setting.LeftAnchor = engine::Ref<engine::Transform>(_leftAnchor.Get());
        setting.RightAnchor = engine::Ref<engine::Transform>(_rightAnchor.Get());
        setting.Title = name;
        // The name serves as the button's key: pointer events bring it back and RaiseLook
        // addresses the button with it.
        engine::Ref<UIButtonIcon> button = bar->Add(name, setting, nullptr, false);
        // Only a UICategoryButton takes the settings through Configure; a button of another type
        // stays as Add left it.
        if (auto* categoryButton = dynamic_cast<UICategoryButton*>(button.Get())) categoryButton->Configure(setting);
    }
}

void FurnitureCategoryBar::OnSelectAllClicked(engine::PointerEventData&) {
    // Shares the path of the category buttons, so a second click while everything is already shown
    // does nothing.
    SelectCategory(std::string(HouseDesignerDatabase::SelectAll));
}

void FurnitureCategoryBar::OnButtonDown(const std::string&, engine::PointerEventData& data) {
    _lastScrollPosition = data.position.x;
}

void FurnitureCategoryBar::OnButtonUp(const std::string& name, engine::PointerEventData& data) {
    // Taken by value: choosing rebuilds the list, and the bar's events may outlive the name they carried.
    const std::string category = name;
    // Only sideways travel counts, and the comparison is strict. With the default 0.1, a press at
    // x 300 released at 300 chooses, while a release at 301 differs by 1 and does not. A threshold
    // of 0 would block every tap.
    if (std::abs(_lastScrollPosition - data.position.x) < _scrollDragThreshold) SelectCategory(category);
}

void FurnitureCategoryBar::OnButtonBeginDrag(const std::string&, engine::PointerEventData& data) {
    // Begin, move and end are all passed on, so the scroll rect gets a complete drag although it
    // started on a button.
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnBeginDrag(data);
}

void FurnitureCategoryBar::OnButtonDrag(const std::string&, engine::PointerEventData& data) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnDrag(data);
}

void FurnitureCategoryBar::OnButtonEndDrag(const std::string&, engine::PointerEventData& data) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnEndDrag(data);
}

void FurnitureCategoryBar::RaiseLook(const std::string& category, std::string_view eventName) const {
    // The select-all button has its own reference apart from the bar, so its event is raised on
    // its entity rather than looked up by name.
    if (category == HouseDesignerDatabase::SelectAll) {
        if (UIButtonIcon* selectAll = _selectAllButton.Get())
            engine::GraphEvents::Raise(engine::Ref<engine::Entity>(&selectAll->GetEntity()), eventName);
        return;
    }
    if (UIButtonBarList* bar = _uiButtonBarList.Get()) bar->TriggerButtonCustomEvent(category, eventName);
}

void FurnitureCategoryBar::SelectCategory(const std::string& category) {
    // Choosing the current category again raises no event and plays no sound. The remembered name
    // starts out empty, so an empty category is ignored at first too.
    if (category == _lastSelectedCategory) return;
    // Listeners run before the new name is stored: one that calls LastSelectedCategory() here
    // still gets the previous category and should use the event's argument.
    OnSelected.Raise(category);
    MyGame::Inventory::NotificationBadgeHelper::MarkFurnitureCategory(category, false);
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::UI_Home_FurnitureCategory);
    // The first choice has no earlier button to switch back.
    if (!_lastSelectedCategory.empty()) RaiseLook(_lastSelectedCategory, OnUnselectedEvent);
    RaiseLook(category, OnSelectedEvent);
    _lastSelectedCategory = category;
    // The mask's Ref is captured by value, so the delayed call does not read the bar and skips a
    // mask that is gone.
    engine::Invoke(*this, 0.0f, [mask = _mask] {
        if (engine::RectMask* rectMask = mask.Get()) rectMask->SetSoftness(engine::Vector2::Zero());
    });
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureCategoryBar)
