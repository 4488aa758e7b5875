#pragma once

#include "engine/core/Component.h"
#include "items/components/IMatchingPivotProvider.h"

namespace QV::Brel::Core {

/// Names the point by which an item hangs, for the older hang areas.
class HangableComponent : public engine::Component, public IMatchingPivotProvider {
public:
    static void Describe(engine::Type<HangableComponent>& type);

    engine::Ref<engine::Transform> GetMatchingPivot() override { return _hangingAnchor; }

    engine::Ref<engine::Transform> _hangingAnchor;
};

} // namespace QV::Brel::Core
