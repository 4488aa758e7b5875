/*
 * Registers the pivot as a content field and requires an ItemDraggable beside it, the item the
 * pivot belongs to.
 */
#include "items/components/ItemCompMatchPivot.h"

#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

void ItemCompMatchPivot::Describe(engine::Type<ItemCompMatchPivot>& type) {
    type.Requires<ItemDraggable>().Field("_matchPivot", &ItemCompMatchPivot::_matchPivot);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompMatchPivot)
