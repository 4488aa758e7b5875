#pragma once

#include <functional>
#include <string>

namespace QV::Brel::Core {

class ActionArea;
class ItemDraggable;
class SaveableObject;

/// What items ask of the characters, the house designer and the inventory. The app wires each entry; with an entry
/// unset the call does nothing and a question answers the neutral value.
struct ItemDraggableServices {
    // There is a house designer in the scene and it is in edit mode.
    std::function<bool()> IsHouseDesignerInEditMode;
    // The character that owns the area when it is one of a character's hand slots; none otherwise.
    std::function<SaveableObject*(ActionArea& area)> HandSlotOwner;
    // One use of a resource path taken from the inventory's available count.
    std::function<void(const std::string& resourcePath, int count)> MarkInventoryUsed;

    static ItemDraggableServices& Current();
};

} // namespace QV::Brel::Core
