/*
 * Registers the disable setting as a content field and, on disable, passes it on to the tween
 * cache.
 */
#include "items/components/ItemComp.h"

namespace QV::Brel::Core {

void ItemComp::Describe(engine::Type<ItemComp>& type) {
    type.Field("killAllTweensWithComplete", &ItemComp::killAllTweensWithComplete);
}

void ItemComp::OnDisable() {
    KillAllTweens(killAllTweensWithComplete);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemComp)
