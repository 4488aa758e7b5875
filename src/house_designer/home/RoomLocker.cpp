/*
 * Finds the attach area on its own entity in OnMade and switches it to InActive when SetAreaActive
 * is called. The _isLocked flag is not consulted there.
 */
#include "house_designer/home/RoomLocker.h"

#include "engine/reflect/Type.h"

namespace QV::Brel::Kivo::HouseDesigner {

void RoomLocker::Describe(engine::Type<RoomLocker>& type) {
    type.Base<engine::Component>().Field("_isLocked", &RoomLocker::_isLocked);
}

void RoomLocker::OnMade() {
    _area = GetComponent<Core::ActionAreaAttach>();
}

void RoomLocker::SetAreaActive() {
    if (_area) _area->ToggleArea(Core::ObjectState::InActive, true);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::RoomLocker)
