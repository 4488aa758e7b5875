#pragma once

#include "engine/core/Component.h"
#include "items/components/IMatchingPivotProvider.h"

namespace QV::Brel::Core {

/// Names the point of an item that pivot-matching areas put on their target (a mug's handle on a hook).
class ItemCompMatchPivot : public engine::Component, public IMatchingPivotProvider {
public:
    static void Describe(engine::Type<ItemCompMatchPivot>& type);

    engine::Ref<engine::Transform> GetMatchingPivot() override { return _matchPivot; }

    engine::Ref<engine::Transform> _matchPivot;
};

} // namespace QV::Brel::Core
