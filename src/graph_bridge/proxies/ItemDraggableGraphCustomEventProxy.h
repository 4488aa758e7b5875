/*
 * Declares the listener side of the item bridge. Enabling and disabling attach and detach the
 * private handlers on the source item, and each handler keeps the parameter list of the event it
 * serves, because its address is handed to that event.
 */
#pragma once

#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core::VisualScripting {

/// Passes an item's drag, area, character, wrap, tap and edit-mode events on to the graphs of its receiver, each
/// with the item first.
class ItemDraggableGraphCustomEventProxy : public GraphCustomEventProxy<ItemDraggable> {
public:
    static void Describe(engine::Type<ItemDraggableGraphCustomEventProxy>& type);

private:
    // A new event needs a handler below and a row in the .cpp table that both overrides expand; a
    // handler without a row compiles but is never subscribed.
    void OnEnable() override;
    void OnDisable() override;

    void HandleDragStart(ItemDraggable& item);
    void HandleDragging(ItemDraggable& item);
    void HandleDragEnd(ItemDraggable& item);
    void HandlePositioned(ActionArea& area);
    void HandleAttachedToArea(ActionArea& area);
    void HandleDetachedFromArea(ActionArea& area);
    void HandleHoveringOverArea(ActionArea& area);
    void HandleAttachedToAnimal(SaveableObject& animal, ActionArea& area);
    void HandleDetachedFromAnimal(SaveableObject& animal, ActionArea& area);
    void HandleAttachedToAnimalHand(SaveableObject& animal);
    void HandleDetachedFromAnimalHand(SaveableObject& animal);
    void HandleWillWrap(ItemDraggable& item);
    void HandleUnwrapped(ItemDraggable& item);
    void HandleTapped();
    void HandleOtherItemAttached(ItemDraggable& item, ActionAreaAttach& area, ItemDraggable& other);
    void HandleOtherItemDetached(ItemDraggable& item, ActionAreaAttach& area, ItemDraggable& other);
    void HandleEditUITurnedOn();
    void HandleEditUITurnedOff();
    void HandleEnterEditMode();
    void HandleExitEditMode();
    // Defined in the .cpp, so only code there can instantiate it.
    template <class... A>
    void Send(std::string_view name, A&&... arguments);
};

} // namespace QV::Brel::Core::VisualScripting
