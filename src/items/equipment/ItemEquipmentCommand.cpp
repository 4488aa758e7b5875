/*
 * Narrows a general executor to ItemEquipment by a cast; the typed overload does nothing until a
 * subclass overrides it.
 */
#include "items/equipment/ItemEquipmentCommand.h"

#include "items/equipment/ItemEquipment.h"

namespace QV::Brel::Core {

void ItemEquipmentCommand::Accept(JX::FromBrel::Utils::ICommandExecutor& target) {
    if (auto* equipment = dynamic_cast<ItemEquipment*>(&target)) Accept(*equipment);
}

void ItemEquipmentCommand::Accept(ItemEquipment&) {}

} // namespace QV::Brel::Core
