/*
 * Sorts one finger's gesture on a list cell into a tap, a pull-out or a scroll. OnPointerDown
 * claims the finger and notes its time and place; OnDrag either locks the gesture to scrolling or
 * triggers a pull-out, and OnPointerUp triggers a tap if neither happened and the press was short.
 * Config supplies the ID, scroll rect and handler these steps rely on, so it comes first.
 */
#include "house_designer/ui/FurnitureIcon.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "farm/inventory/InventoryCountView.h"
#include "farm/inventory/NotificationBadgeView.h"
#include "framework/input/QVInput.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/ui/FurnitureIconLut.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureIcon::Describe(engine::Type<FurnitureIcon>& type) {
    type.Base<engine::Component>()
        .Field("_notificationBadgeView", &FurnitureIcon::_notificationBadgeView)
        .Field("_inventoryCountView", &FurnitureIcon::_inventoryCountView)
        .Field("_iconImage", &FurnitureIcon::_iconImage)
        .Field("_scrollRect", &FurnitureIcon::_scrollRect);
}

void FurnitureIcon::Config(const std::string& inventoryID, engine::Ref<engine::ScrollRect> scrollRect,
                           TriggerHandler handler) {
    _scrollRect = std::move(scrollRect);
    OnTriggered = std::move(handler);
    GetEntity().SetName(inventoryID);
    _inventoryID = inventoryID;
    const FurnitureReference* row = HouseDesignerDatabase::Instance().GetRef(inventoryID);
    if (engine::Image* image = _iconImage.Get()) image->SetSprite(row ? row->GetIcon().Path() : std::string());
    // Patterns show no count. An ID without a catalogue row keeps its count visible but gets an
    // empty sprite path.
    if (MyGame::Inventory::InventoryCountView* count = _inventoryCountView.Get())
        count->GetEntity().SetActive(!row || row->ReferenceType != FurnitureReferenceType::Pattern);
    if (MyGame::Inventory::NotificationBadgeView* badge = _notificationBadgeView.Get()) badge->ConfigKey(inventoryID);
    UpdateData();
}

void FurnitureIcon::UpdateData() {
    if (MyGame::Inventory::InventoryCountView* count = _inventoryCountView.Get())
        count->UpdateInventoryCount(_inventoryID);
}

void FurnitureIcon::OnPointerDown(engine::PointerEventData& data) {
    // A second finger is ignored until the first one is released.
    if (_touchID != NoTouch) return;
    _touchID = data.pointerId;
    _touchDownTime = engine::Time::RealTime();
    _touchPosition = data.position;
    _actionTriggered = false;
}

void FurnitureIcon::OnDrag(engine::PointerEventData& data) {
    if (data.pointerId != _touchID) return;
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (_pullOutLocked) {
        if (scroll) scroll->OnDrag(data);
        return;
    }
    const FurnitureIconLut& lut = FurnitureIconLut::Instance();
    // Measured from the press, not from the last step, so slow movement adds up. The sideways test
    // comes first: with the default thresholds, a travel of (210, 450) scrolls, while (150, 410)
    // pulls the piece out.
    const engine::Vector2 travel = data.position - _touchPosition;
    // The names are swapped: the "vertical" threshold is the sideways one.
    if (std::abs(travel.x) > lut.VerticalDragDistanceThreshold) {
        _pullOutLocked = true;
        if (scroll) scroll->OnDrag(data);
        return;
    }
    if (!_actionTriggered && (std::abs(travel.y) > lut.DragDistanceThreshold ||
                              engine::Time::RealTime() > _touchDownTime + lut.HoldingToCreateTimeThreshold)) {
        // Set before the trigger, so later drag steps and the release cannot trigger again for
        // this press.
        _actionTriggered = true;
        Trigger(ActionTrigger::Dragging, QVCommon::QVInput::GetTouch(_touchID));
        // Ends the list's drag, so that it no longer scrolls with the finger that now pulls the
        // piece.
        if (scroll) scroll->EndDrag();
    }
    // Until a threshold is passed, the list follows the finger.
    if (!_actionTriggered && scroll) scroll->OnDrag(data);
}

void FurnitureIcon::OnPointerUp(engine::PointerEventData& data) {
    if (data.pointerId != _touchID) return;
    const FurnitureIconLut& lut = FurnitureIconLut::Instance();
    // The limit is inclusive: with the default 0.2, a release after 0.15 seconds is a tap and one
    // after 0.3 does nothing.
    if (!_pullOutLocked && !_actionTriggered &&
        engine::Time::RealTime() <= _touchDownTime + lut.ClickingTimeThreshold) {
        _actionTriggered = true;
        Trigger(ActionTrigger::Clicking, QVCommon::QVInput::GetTouch(_touchID));
    }
    _touchID = NoTouch;
}

void FurnitureIcon::OnBeginDrag(engine::PointerEventData& data) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnBeginDrag(data);
}

void FurnitureIcon::OnEndDrag(engine::PointerEventData& data) {
    // OnPointerUp reads this lock, so a quick swipe is kept from counting as a tap only if the
    // release arrives before the drag's end.
    _pullOutLocked = false;
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnEndDrag(data);
}

void FurnitureIcon::Trigger(ActionTrigger trigger, QVCommon::QVTouch* touch) {
    OnAction.Raise(*this, trigger, touch);
    // The handler may rebuild the list and with it this cell: it gets its own copy of what it needs.
    if (TriggerHandler handler = OnTriggered) handler(TriggerAction{trigger, touch, _inventoryID});
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureIcon)
