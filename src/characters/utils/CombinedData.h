/*
 * Groups an Animal2 customization with avatar constant data that may be absent, so both travel as
 * one value.
 */
#pragma once

#include <optional>

#include "characters/animal/Animal2CustomizedData.h"
#include "characters/look/AvatarCharacterData.h"
#include "characters/utils/AvatarUtils.h"

namespace QV::Brel::Core::Avatar {

struct CombinedData {
    Animal2::Animal2CustomizedData CustomizedData;
    std::optional<AvatarCharacterConstantData> ConstantData;
};

} // namespace QV::Brel::Core::Avatar
