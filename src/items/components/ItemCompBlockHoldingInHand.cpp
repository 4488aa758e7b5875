/*
 * Registers the flag as a field and ToggleBlock as a method; ToggleBlock sets the flag to its
 * argument rather than inverting it.
 */
#include "items/components/ItemCompBlockHoldingInHand.h"

namespace QV::Brel::Core {

void ItemCompBlockHoldingInHand::Describe(engine::Type<ItemCompBlockHoldingInHand>& type) {
    type.Field("forceBlocking", &ItemCompBlockHoldingInHand::forceBlocking)
        .Method("ToggleBlock", &ItemCompBlockHoldingInHand::ToggleBlock);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompBlockHoldingInHand)
