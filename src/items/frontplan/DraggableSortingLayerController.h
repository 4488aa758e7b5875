#pragma once

#include "framework/kernel/Singleton.h"

namespace QV::Brel::Core {

class ISortingProxy;

/// Puts dragged things on the front layer, each level two levels of render order above the one before, so two
/// things dragged at once never interleave.
class DraggableSortingLayerController : public JX::FromBrel::Utils::Singleton<DraggableSortingLayerController> {
public:
    static constexpr int FrontPlanNonOverlappingLevelDistance = 2;
    static constexpr int FrontPlanAvailableSortingOrderLevelCount = 456;
    // The render order between two levels of the scene layer.
    static constexpr int SortingOrderStep = 70;

    void Initialize() override;

    static int GetNonOverlappingOrderLevel(int relativeOrderLevel);
    void SetProperSortingAndLayer(ISortingProxy& sortingProxy, int relativeOrderLevel) const;

    int FrontPlanLayerValue() const { return _frontPlanLayerValue; }

private:
    int _frontPlanLayerValue = 0;
};

} // namespace QV::Brel::Core
