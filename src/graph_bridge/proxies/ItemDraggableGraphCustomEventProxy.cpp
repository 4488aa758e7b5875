/*
 * Turns the code events of one ItemDraggable into graph events of the same names. A table of event
 * and handler pairs is expanded once to subscribe when the proxy is enabled and once to
 * unsubscribe when it is disabled. A raised event reaches its handler, which puts the source item
 * before the event's own arguments and calls Send; Send raises the name on the receiver through
 * the guarded path. The edit-UI and edit-mode events go out without arguments.
 */
#include "graph_bridge/proxies/ItemDraggableGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core::VisualScripting {

using Self = ItemDraggableGraphCustomEventProxy;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

// The handlers below all send through here, so they share one receiver and one way of dealing with
// a failing graph. The pack's length sets the size of the value array: HandleAttachedToAnimal
// passes item, character and area and gives three values, while HandleEditUITurnedOn passes none
// and gives an empty array.
template <class... A>
void Self::Send(std::string_view name, A&&... arguments) {
    ProxySends::Guarded<ItemDraggable>(To(), name, std::forward<A>(arguments)...);
}

// One table for both directions, so that enabling and disabling always touch the same handlers.
#define GORB_ITEM_PROXY_EVENTS(X)                                                                                      \
    X(OnItemDragStart, HandleDragStart)                                                                                \
    X(OnItemDragging, HandleDragging)                                                                                  \
    X(OnItemDragEnd, HandleDragEnd)                                                                                    \
    X(OnItemPositioned, HandlePositioned)                                                                              \
    X(OnItemAttachedToArea, HandleAttachedToArea)                                                                      \
    X(OnItemDetachedFromArea, HandleDetachedFromArea)                                                                  \
    X(OnItemHoveringOverArea, HandleHoveringOverArea)                                                                  \
    X(OnItemAttachedToAnimal, HandleAttachedToAnimal)                                                                  \
    X(OnItemDetachedFromAnimal, HandleDetachedFromAnimal)                                                              \
    X(OnItemAttachedToAnimalHand, HandleAttachedToAnimalHand)                                                          \
    X(OnItemDetachedFromAnimalHand, HandleDetachedFromAnimalHand)                                                      \
    X(OnItemWillWrap, HandleWillWrap)                                                                                  \
    X(OnItemUnwrapped, HandleUnwrapped)                                                                                \
    X(OnItemTapped, HandleTapped)                                                                                      \
    X(OnOtherItemAttachedToOwnAreas, HandleOtherItemAttached)                                                          \
    X(OnOtherItemDetachedFromOwnAreas, HandleOtherItemDetached)                                                        \
    X(OnEditUITurnedOn, HandleEditUITurnedOn)                                                                          \
    X(OnEditUITurnedOff, HandleEditUITurnedOff)                                                                        \
    X(OnEnterEditMode, HandleEnterEditMode)                                                                            \
    X(OnExitEditMode, HandleExitEditMode)

void Self::OnEnable() {
    ItemDraggable* from = From().Get();
    // A missing source leaves the proxy unsubscribed; nothing here tries again until the next
    // enable.
    if (!from) return;
// The row X(OnItemTapped, HandleTapped) becomes from->OnItemTapped.Add(this, &Self::HandleTapped),
// so a row's handler has to fit the parameters of its event.
#define GORB_ADD(event, handler) from->event.Add(this, &Self::handler);
    GORB_ITEM_PROXY_EVENTS(GORB_ADD)
#undef GORB_ADD
}

void Self::OnDisable() {
    ItemDraggable* from = From().Get();
    // The source is looked up afresh, and once it is gone there is nothing left to detach from.
    if (!from) return;
#define GORB_REMOVE(event, handler) from->event.Remove(this, &Self::handler);
    GORB_ITEM_PROXY_EVENTS(GORB_REMOVE)
#undef GORB_REMOVE
}

void Self::HandleDragStart(ItemDraggable& item) {
    // The graph gets two items: argument 0 is this proxy's source, argument 1 the one the event
    // supplied.
    Send("OnItemDragStart", From().Get(), &item);
}
void Self::HandleDragging(ItemDraggable& item) {
    Send("OnItemDragging", From().Get(), &item);
}
void Self::HandleDragEnd(ItemDraggable& item) {
    Send("OnItemDragEnd", From().Get(), &item);
}
void Self::HandlePositioned(ActionArea& area) {
    Send("OnItemPositioned", From().Get(), &area);
}
void Self::HandleAttachedToArea(ActionArea& area) {
    Send("OnItemAttachedToArea", From().Get(), &area);
}
void Self::HandleDetachedFromArea(ActionArea& area) {
    Send("OnItemDetachedFromArea", From().Get(), &area);
}
void Self::HandleHoveringOverArea(ActionArea& area) {
    Send("OnItemHoveringOverArea", From().Get(), &area);
}
void Self::HandleAttachedToAnimal(SaveableObject& animal, ActionArea& area) {
    // Arguments are source item, character, area. The hand variants below end after the character,
    // so a graph finds no area there.
    Send("OnItemAttachedToAnimal", From().Get(), &animal, &area);
}
void Self::HandleDetachedFromAnimal(SaveableObject& animal, ActionArea& area) {
    Send("OnItemDetachedFromAnimal", From().Get(), &animal, &area);
}
void Self::HandleAttachedToAnimalHand(SaveableObject& animal) {
    Send("OnItemAttachedToAnimalHand", From().Get(), &animal);
}
void Self::HandleDetachedFromAnimalHand(SaveableObject& animal) {
    Send("OnItemDetachedFromAnimalHand", From().Get(), &animal);
}
void Self::HandleWillWrap(ItemDraggable& item) {
    Send("OnItemWillWrap", From().Get(), &item);
}
void Self::HandleUnwrapped(ItemDraggable& item) {
    Send("OnItemUnwrapped", From().Get(), &item);
}
void Self::HandleTapped() {
    // The event has no parameters of its own, so the source item is the only argument.
    Send("OnItemTapped", From().Get());
}
void Self::HandleOtherItemAttached(ItemDraggable& item, ActionAreaAttach& area, ItemDraggable& other) {
    // Four arguments: the source item, then the event's item, area and other item in their own
    // order. The other item is therefore argument 3, not 1.
    Send("OnOtherItemAttachedToOwnAreas", From().Get(), &item, &area, &other);
}
void Self::HandleOtherItemDetached(ItemDraggable& item, ActionAreaAttach& area, ItemDraggable& other) {
    Send("OnOtherItemDetachedFromOwnAreas", From().Get(), &item, &area, &other);
}
void Self::HandleEditUITurnedOn() {
    // Unlike the item events above, this and the next three send only a name, so a graph handling
    // them has no argument 0 to read.
    Send("OnEditUITurnedOn");
}
void Self::HandleEditUITurnedOff() {
    Send("OnEditUITurnedOff");
}
void Self::HandleEnterEditMode() {
    Send("OnEnterEditMode");
}
void Self::HandleExitEditMode() {
    Send("OnExitEditMode");
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::ItemDraggableGraphCustomEventProxy)
