#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"
#include "house_designer/ui/TriggerAction.h"

namespace engine {
class Image;
class ScrollRect;
} // namespace engine

namespace MyGame::Inventory {
class InventoryCountView;
class NotificationBadgeView;
} // namespace MyGame::Inventory

namespace QV::Brel::Kivo::HouseDesigner {

/// One cell of the owned-furniture list: a piece's icon, free count and new dot. A quick tap asks for the piece in
/// the middle of the view, a pull upwards (or a hold, then a move) asks for it under the finger, and a sideways
/// swipe scrolls the list.
class FurnitureIcon : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static void Describe(engine::Type<FurnitureIcon>& type);

    static constexpr int NoTouch = -100;

    using TriggerHandler = std::function<void(const TriggerAction&)>;

    // Shows the catalogue row of `inventoryID`; the handler replaces any earlier one.
    void Config(const std::string& inventoryID, engine::Ref<engine::ScrollRect> scrollRect, TriggerHandler handler);
    // Refreshes the free count.
    void UpdateData();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    const std::string& InventoryID() const { return _inventoryID; }
    int TouchID() const { return _touchID; }
    bool IsPullOutLocked() const { return _pullOutLocked; }

    // Raised before `OnTriggered`, with the icon and the gesture.
    engine::Event<FurnitureIcon&, ActionTrigger, QVCommon::QVTouch*> OnAction;
    TriggerHandler OnTriggered;

private:
    void Trigger(ActionTrigger trigger, QVCommon::QVTouch* touch);

    engine::Ref<MyGame::Inventory::NotificationBadgeView> _notificationBadgeView;
    engine::Ref<MyGame::Inventory::InventoryCountView> _inventoryCountView;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::string _inventoryID;
    int _touchID = NoTouch;
    // Real time since start-up, seconds.
    double _touchDownTime = 0.0;
    // Screen pixels.
    engine::Vector2 _touchPosition;
    bool _actionTriggered = false;
    // Set once the gesture became a scroll; lasts until the drag ends.
    bool _pullOutLocked = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
