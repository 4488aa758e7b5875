/*
 * Registers a single-instance scene component that adds no fields or behaviour to what its base
 * provides.
 */
#include "house_designer/home/RoomUnlockManager.h"

#include "engine/reflect/Type.h"

namespace QV::Brel::Kivo::HouseDesigner {

void RoomUnlockManager::Describe(engine::Type<RoomUnlockManager>& type) {
    type.Base<engine::Component>();
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::RoomUnlockManager)
