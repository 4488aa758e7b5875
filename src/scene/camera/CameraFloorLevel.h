#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"

namespace engine {
class BoxCollider2D;
}

namespace QV::Brel::Core {

/// The floor area that bounds the camera's view; a touch on its collider is ordered by its layer and order in
/// sorted picking.
class CameraFloorLevel : public engine::Component, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<CameraFloorLevel>& type);

    engine::Ref<engine::BoxCollider2D> FloorCollider() const { return _floorCollider; }
    // The collider's bounds as the scene was authored; a later change of the collider leaves them.
    const engine::Bounds& FloorBounds() const { return _floorBounds; }

    int GetSortingLayerValue() override;
    int GetOrderInLayer() override { return _sortingOrder; }

private:
    void OnMade() override;

    engine::Bounds _floorBounds;
    engine::Ref<engine::BoxCollider2D> _floorCollider;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    // The areas along the floor's edges that hand drops on; the camera only keeps them.
    std::vector<engine::Ref<engine::Entity>> _edgeLinkers;
};

} // namespace QV::Brel::Core
