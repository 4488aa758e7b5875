#pragma once

#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

/// Scissors for hair: the character's graph recognises the kind and reacts.
class ItemHairCutter : public ItemDraggable {
public:
    static void Describe(engine::Type<ItemHairCutter>& type);
};

} // namespace QV::Brel::Core
