/*
 * Writes a render layer and order to listed renderers and sorting groups, derived from the bottom
 * of the character's sorted renderer controller. Apply runs in each late update and computes the
 * values afresh, so a character that changes layer or order takes these extras along. LayerOffset
 * shifts both lists together, while a unit's own Offset sets its place among them.
 */
#include "characters/rig/AvatarSortingGroupOrderModify.h"

#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core::Avatar {

void AvatarSortingGroupOrderModify::SortingUnit::Describe(engine::Type<SortingUnit>& type) {
    type.Field("Offset", &SortingUnit::Offset).Field("SvgRenderer", &SortingUnit::SvgRenderer);
}

void AvatarSortingGroupOrderModify::SortingGroupUnit::Describe(engine::Type<SortingGroupUnit>& type) {
    type.Field("Offset", &SortingGroupUnit::Offset).Field("SortingGroup", &SortingGroupUnit::SortingGroup);
}

void AvatarSortingGroupOrderModify::Describe(engine::Type<AvatarSortingGroupOrderModify>& type) {
    type.Field("_sortedRendererController", &AvatarSortingGroupOrderModify::_sortedRendererController)
        .Field("_extSortingUnits", &AvatarSortingGroupOrderModify::_extSortingUnits)
        .Field("_extSortingGroupUnits", &AvatarSortingGroupOrderModify::_extSortingGroupUnits);
}

void AvatarSortingGroupOrderModify::Apply() {
    // Without a controller there is no bottom to count from, and the extras keep their last layer
    // and order.
    if (!_sortedRendererController) return;
    engine::SortingLayer layer = SortingAlgo::LayerOfID(_sortedRendererController->GetBottomSortingLayerValue());
    int bottom = _sortedRendererController->GetBottomOrderInLayer();
    for (const SortingUnit& unit : _extSortingUnits) {
        if (!unit.SvgRenderer) continue;
        unit.SvgRenderer->SetLayer(layer);
        // With a bottom of 100, an Offset of 3 and a LayerOffset of 20, the order is 123.
        unit.SvgRenderer->SetOrder(bottom + unit.Offset + LayerOffset);
    }
    for (const SortingGroupUnit& unit : _extSortingGroupUnits) {
        if (!unit.SortingGroup) continue;
        unit.SortingGroup->SetLayer(layer);
        unit.SortingGroup->SetOrder(bottom + unit.Offset + LayerOffset);
    }
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarSortingGroupOrderModify)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarSortingGroupOrderModify::SortingUnit)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarSortingGroupOrderModify::SortingGroupUnit)
