#pragma once

#include <string>

#include "engine/core/Entity.h"
#include "engine/render/Renderer.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"

namespace QV::Brel::Core {

// Numbered unlike the link's kinds: here the renderer comes first.
enum class SortingType { SortingRenderer = 0, SortingProxy = 1, Custom = 2 };

/// The sorting a component answers for picking, embedded in it: a renderer's, another object's proxy's, or a fixed
/// layer and order, plus an offset.
class SortingSetting {
public:
    static void Describe(engine::Type<SortingSetting>& type);

    int GetSortingLayerValue();
    int GetOrderInLayer();
    QVCommon::IQVRaycastReceiverSortingProxy* SortingProxy();
    bool IsLinkToSortingRenderer() const { return _sortingType == SortingType::SortingRenderer; }
    bool IsLinkToSortingProxy() const { return _sortingType == SortingType::SortingProxy; }
    bool IsLinkToCustom() const { return _sortingType == SortingType::Custom; }
    // Clears the references the chosen kind does not use.
    void CleanRedundantData();

    SortingType _sortingType = SortingType::SortingRenderer;
    engine::Ref<engine::Renderer> _sortingRenderer;
    std::string _customSortingLayer = "Default";
    int _customSortingOrder = 0;
    engine::Ref<engine::Entity> _sortingProxyObject;
    int _sortingOrderOffset = 0;

private:
    engine::Ref<QVCommon::IQVRaycastReceiverSortingProxy> _sortingProxy;
};

} // namespace QV::Brel::Core
