/*
 * Registers a draggable tool that adds no fields or behaviour to ItemDraggable.
 */
#include "items/hairtools/ItemHairCutter.h"

namespace QV::Brel::Core {

void ItemHairCutter::Describe(engine::Type<ItemHairCutter>& type) {
    type.Base<ItemDraggable>();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemHairCutter)
