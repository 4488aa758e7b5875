#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

class ItemDraggable;

/// Lets an area know which dragged items hover over it: every drag update while one that carries an item-hovering
/// component is over the area, and once, an update later, when it has left (or its drag ended).
class ActionAreaCompHovering : public engine::Component, public IInitializeable {
public:
    static void Describe(engine::Type<ActionAreaCompHovering>& type);

    static constexpr std::string_view ClassName = "ActionAreaCompHovering";

    using ItemHoveringEvent = engine::Event<ItemDraggable&>;

    ItemHoveringEvent OnItemHovering;
    ItemHoveringEvent OnItemStopHovering;

    void Initialize() override {}
    void RaiseItemHovering(ItemDraggable& itemDraggable) { OnItemHovering.Raise(itemDraggable); }
    void RaiseItemStopHovering(ItemDraggable& itemDraggable) { OnItemStopHovering.Raise(itemDraggable); }
};

} // namespace QV::Brel::Core
