#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace QV::Brel::Core {

class ItemDraggable;

/// Lets an area know which dragged items hover over it: every drag update while one that carries an item-hovering
/// component is over the area, and once, an update later, when it has left (or its drag ended).
class ActionAreaCompHovering : public engine::Component {
public:
    static void Describe(engine::Type<ActionAreaCompHovering>&) {}

    engine::Event<ItemDraggable&> OnItemHovering;
    engine::Event<ItemDraggable&> OnItemStopHovering;
};

} // namespace QV::Brel::Core
