#pragma once

#include "items/avatar/AgeType.h"

namespace QV::Brel::Core::Avatar {

/// A character's age, from its saved look (adult when it has none).
class IAgeInfo {
public:
    virtual ~IAgeInfo() = default;
    virtual AgeType Age() const = 0;
};

} // namespace QV::Brel::Core::Avatar
