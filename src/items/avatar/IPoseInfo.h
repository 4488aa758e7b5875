#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace QV::Brel::Core::Avatar {

/// The pivots by which a posed character is placed in an area; each is none while the character is not loaded.
class IPoseInfo {
public:
    virtual ~IPoseInfo() = default;
    virtual engine::Ref<engine::Transform> GetSitingMatchPivot() = 0;
    virtual engine::Ref<engine::Transform> GetStandSleepingMatchPivot() = 0;
    virtual engine::Ref<engine::Transform> GetLayDownSleepingMatchPivot() = 0;
};

} // namespace QV::Brel::Core::Avatar
