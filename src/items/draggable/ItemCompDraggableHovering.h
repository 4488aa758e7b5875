#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "items/components/ItemComp.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

class ActionArea;
class ItemDraggable;

/// Follows the areas its item hovers over while dragged: each drag update names every area under it, and an area it
/// has left is named once more, an update later, as ended; all of them end when a drag starts or ends. An area with
/// a hovering component of its own hears the same.
class ItemCompDraggableHovering : public ItemComp, public IInitializeable {
public:
    static void Describe(engine::Type<ItemCompDraggableHovering>& type);

    /// The areas of the drag update under way and of the one before it, in the order they were first named.
    class HoveringAreas {
    public:
        void Add(ActionArea& area);
        // Every area of the last update that this one has not named, then the two swap and the new one is emptied.
        void TakeDifferenceAndSwap(const std::function<void(ActionArea&)>& onEachDifference);
        // Every area of both, once; then both are emptied.
        void ForEachAndClear(const std::function<void(ActionArea&)>& func);

    private:
        std::vector<engine::Ref<ActionArea>> _areas0;
        std::vector<engine::Ref<ActionArea>> _areas1;
    };

    void Initialize() override {}

    engine::Event<ActionArea&> OnItemHovering;
    engine::Event<ActionArea&> OnItemHoveringEnd;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleDragging(ItemDraggable& item);
    void HandleHovering(ActionArea& area);
    void HandleDragStartOrEnd(ItemDraggable& item);

    engine::Ref<ItemDraggable> _itemDraggable;
    HoveringAreas hoveringAreas;
};

} // namespace QV::Brel::Core
