#pragma once

#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"

namespace QV::Brel::Core {

/// How areas, the front plane and the focus overlay move an object to a sorting layer (by value) and order.
class ISortingProxy : public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    virtual void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) = 0;
    virtual int GetSortingOrderHeightInLayer() = 0;
};

} // namespace QV::Brel::Core
