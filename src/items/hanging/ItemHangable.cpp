/*
 * Supplies the hanging point of a plain hangable item from an optional anchor transform.
 */
#include "items/hanging/ItemHangable.h"

namespace QV::Brel::Core {

void ItemHangable::Describe(engine::Type<ItemHangable>& type) {
    type.Base<ItemDraggable>().Field("hangPosition", &ItemHangable::hangPosition);
}

engine::Vector3 ItemHangable::GetHangAnchorPosition() const {
    // The position is relative to the anchor's own parent, not to the world; an unset anchor gives
    // the zero vector.
    return hangPosition ? hangPosition->LocalPosition() : engine::Vector3{0.0f, 0.0f, 0.0f};
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemHangable)
