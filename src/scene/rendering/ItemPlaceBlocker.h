#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"
#include "scene/ids/FurniturePlacement.h"
#include "scene/rendering/SortingProxyObject.h"

namespace QV::Brel::Core {

/// Keeps items from being placed where it stands; sorts for picking as the object it borrows from, plus an offset.
class ItemPlaceBlocker : public engine::Component, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static constexpr std::string_view ClassName = "ItemPlaceBlocker";
    static void Describe(engine::Type<ItemPlaceBlocker>& type);

    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;

    SortingProxyObject& Borrowed() { return _sortingProxyObject; }
    void SetOrderInLayerOffset(int offset) { _orderInLayerOffset = offset; }

    // The kind of furniture the blocker stands for; the furniture that owns it configures it.
    Kivo::HouseDesigner::FurniturePlacement Placement() const { return _placement; }
    void Configure(Kivo::HouseDesigner::FurniturePlacement placement) { _placement = placement; }

private:
    SortingProxyObject _sortingProxyObject;
    int _orderInLayerOffset = 0;
    Kivo::HouseDesigner::FurniturePlacement _placement = Kivo::HouseDesigner::FurniturePlacement::Static;
};

} // namespace QV::Brel::Core
