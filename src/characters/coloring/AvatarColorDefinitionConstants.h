#pragma once

#include <map>
#include <vector>

#include "characters/look/AvatarEnums.h"

namespace QV::Brel::Core::Avatar {

/// Which regions a colour of each tint group recolours.
struct AvatarColorDefinitionConstants {
    // The targets of each group, in order; the first stands for the whole colour in swatches.
    static const std::map<AvatarTintGroup, std::vector<AvatarTintTarget>>& TintGroup();
    // The first target of the group.
    static AvatarTintTarget GetDisplayingTint(AvatarTintGroup colorDefinitionGroup);
};

} // namespace QV::Brel::Core::Avatar
