#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"

namespace QV::Brel::Core {

enum class ObjectSortingLinkType { SortingProxy = 0, SortingRenderer = 1, Custom = 2 };

/// Answers sorted picking for an object without renderers of its own, borrowing the sorting of another object's
/// proxy, of a renderer or group, or a fixed layer and order, plus an offset.
class ObjectSortingLink : public engine::Component, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<ObjectSortingLink>& type);

    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;

    // Looked up again while nothing has been found.
    QVCommon::IQVRaycastReceiverSortingProxy* SortingProxy();
    bool IsLinkToSortingProxy() const { return sortingLinkType == ObjectSortingLinkType::SortingProxy; }
    bool IsLinkToSortingRenderer() const { return sortingLinkType == ObjectSortingLinkType::SortingRenderer; }
    bool IsLinkToCustom() const { return sortingLinkType == ObjectSortingLinkType::Custom; }
    // 0 without a group or renderer.
    int GetSortingLayerIDFromRenderer() const;
    int GetSoringOrderFromRenderer() const;

    // Clears what the chosen kind does not use; a linked object without a proxy is refused.
    void ValidateLinkedSortingProxy();
    void OnValidate();

    ObjectSortingLinkType sortingLinkType = ObjectSortingLinkType::SortingProxy;
    engine::Ref<engine::Entity> SortingProxyObject;
    engine::Ref<engine::SortingGroup> linkedSortingGroup;
    engine::Ref<engine::Renderer> linkedSortingRenderer;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

private:
    engine::Ref<QVCommon::IQVRaycastReceiverSortingProxy> _sortingProxy;
    int _sortingOrderOffset = 0;

public:
    void SetSortingOrderOffset(int offset) { _sortingOrderOffset = offset; }
};

} // namespace QV::Brel::Core
