/*
 * Carries a kind and a name to a worn item, which takes the name if it shows that kind and leaves
 * its box in Bounds. A single static command is refilled by GetStatic, so a reference kept from an
 * earlier call sees the newer piece.
 */
#include "characters/preview/PreviewChangeEquipment.h"

#include "engine/reflect/Codec.h"
#include "items/equipment/ItemEquipment.h"
#include "items/equipment/ItemGlasses.h"
#include "items/equipment/ItemHat.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar {

PreviewChangeEquipment& PreviewChangeEquipment::GetStatic(AvatarVisualDefinitionType type, std::string_view name) {
    static PreviewChangeEquipment command;
    command._type = type;
    command._name = name;
    return command;
}

void PreviewChangeEquipment::Accept(JX::FromBrel::Utils::ICommandExecutor& executor) {
    if (auto* hat = dynamic_cast<ItemHat*>(&executor)) {
        if (_type == AvatarVisualDefinitionType::Hat) {
            hat->SetHat(_name);
            Bounds = hat->Bounds();
        }
        // A hat item stops here even when the kind differs, so a mismatch is silent and never
        // reaches the error below.
        return;
    }
    if (auto* glasses = dynamic_cast<ItemGlasses*>(&executor)) {
        if (_type == AvatarVisualDefinitionType::Glasses) {
            glasses->SetGlasses(_name);
            Bounds = glasses->Bounds();
        }
        return;
    }
    if (auto* equipment = dynamic_cast<ItemEquipment*>(&executor)) {
        if (equipment->VisualDefinitionType() == _type) {
            equipment->SetEquipmentName(_name);
            equipment->SetHanging();
            // The box is read last, once the new name and the hanging state are set.
            Bounds = equipment->Bounds();
        }
        return;
    }
    // Reached only by an executor that is none of the three item classes.
    const char* typeName = engine::EnumToName(_type);
    GameLogger::LogError(ClassName, std::string(typeName ? typeName : "?") + " " + _name + " not being executed");
}

} // namespace QV::Brel::Core::Avatar
