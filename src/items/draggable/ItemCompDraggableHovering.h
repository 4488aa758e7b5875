#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace QV::Brel::Core {

class ActionArea;
class ItemDraggable;

/// Follows the areas its item hovers over while dragged: each drag update names every area under it, and an area it
/// has left is named once more, an update later, as ended; all of them end with the drag. An area with a hovering
/// component of its own hears the same.
class ItemCompDraggableHovering : public engine::Component {
public:
    static void Describe(engine::Type<ItemCompDraggableHovering>& type);

    engine::Event<ActionArea&> OnItemHovering;
    engine::Event<ActionArea&> OnItemHoveringEnd;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleDragging(ItemDraggable& item);
    void HandleHovering(ActionArea& area);
    void HandleDragEnd(ItemDraggable& item);
    void End(ActionArea& area);

    engine::Ref<ItemDraggable> _item;
    // The areas of the update under way, and of the one before it.
    std::vector<engine::Ref<ActionArea>> _current;
    std::vector<engine::Ref<ActionArea>> _previous;
};

} // namespace QV::Brel::Core
