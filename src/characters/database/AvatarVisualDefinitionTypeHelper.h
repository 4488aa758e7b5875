#pragma once

#include "characters/look/AvatarEnums.h"

namespace QV::Brel::Core::Avatar {

/// Sorts the definition kinds.
struct AvatarVisualDefinitionTypeHelper {
    // Whether the kind is worn as an item: outfit suits, hats, glasses, gloves, neck accessories, tops, bottoms,
    // shoes, face decorations, bags, diapers and swaddlings.
    static constexpr bool IsEquipment(AvatarVisualDefinitionType type) {
        int value = static_cast<int>(type);
        if (value == 402 || value == 403) return true;
        if (value < 200 || value > 212) return false;
        return ((5103 >> (value - 200)) & 1) != 0;
    }
};

} // namespace QV::Brel::Core::Avatar
