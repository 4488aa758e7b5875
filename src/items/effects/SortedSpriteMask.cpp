/*
 * Copies an object's sorting layer and order onto a sprite mask as its front and back limits.
 * Enabling subscribes Refresh to the render controller and runs it once; controller updates then
 * run it again until disabling unsubscribes it. Without a controller, the limits change only on
 * enabling or by a direct call to Refresh.
 */
#include "items/effects/SortedSpriteMask.h"

#include <limits>

#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

void SortedSpriteMask::Describe(engine::Type<SortedSpriteMask>& type) {
    type.Field("_sortingProxyObject", &SortedSpriteMask::_sortingProxyObject)
        .Field("_sortedRendererController", &SortedSpriteMask::_sortedRendererController)
        .Field("_spriteMask", &SortedSpriteMask::_spriteMask)
        .Field("_heightBetweenFrontAndBack", &SortedSpriteMask::_heightBetweenFrontAndBack);
}

void SortedSpriteMask::OnEnable() {
    if (_sortedRendererController) {
        // Removing first keeps a single subscription even if enabling runs twice in a row.
        _sortedRendererController->OnControllerUpdated.Remove(this, &SortedSpriteMask::Refresh);
        _sortedRendererController->OnControllerUpdated.Add(this, &SortedSpriteMask::Refresh);
    }
    Refresh();
}

void SortedSpriteMask::OnDisable() {
    if (_sortedRendererController)
        _sortedRendererController->OnControllerUpdated.Remove(this, &SortedSpriteMask::Refresh);
}

void SortedSpriteMask::Refresh() {
    QVCommon::IQVRaycastReceiverSortingProxy* proxy = _sortingProxyObject.QVRaycastReceiverSortingProxy();
    if (!proxy || !_spriteMask) return;
    std::optional<int> id = SortingAlgo::SortingLayerIDOfValue(proxy->GetSortingLayerValue());
    // A layer value with no known id leaves the mask on its earlier limits.
    if (!id) return;
    const engine::SortingLayer layer = SortingAlgo::LayerOfID(*id);
    const int order = proxy->GetOrderInLayer();
    // Opened wide first, so that no step in between leaves the front below the back.
    _spriteMask->SetFrontOrder(std::numeric_limits<int32_t>::max());
    _spriteMask->SetBackOrder(std::numeric_limits<int32_t>::min());
    _spriteMask->SetFrontLayer(layer);
    _spriteMask->SetFrontOrder(order + _heightBetweenFrontAndBack);
    _spriteMask->SetBackLayer(layer);
    // With order 5 and the default height of 10, the mask runs from back 4 to front 15.
    _spriteMask->SetBackOrder(order - 1);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SortedSpriteMask)
