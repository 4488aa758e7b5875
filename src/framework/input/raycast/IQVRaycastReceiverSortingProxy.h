#pragma once

namespace QVCommon {

/// The drawing order that a scene object gives for sorted 2D picking: higher layers, then higher orders, in front.
class IQVRaycastReceiverSortingProxy {
public:
    virtual ~IQVRaycastReceiverSortingProxy() = default;
    // The position of the object's sorting layer in the project's list.
    virtual int GetSortingLayerValue() = 0;
    virtual int GetOrderInLayer() = 0;
};

} // namespace QVCommon
