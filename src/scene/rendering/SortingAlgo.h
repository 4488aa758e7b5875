#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/physics/Physics2D.h"
#include "engine/render/SortingLayer.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"

namespace engine {
class Collider2D;
}

namespace QV::Brel::Core {

/// The project's sorting layers, and the order in which sorted picking hands out 2D hits and colliders: front first.
class SortingAlgo {
public:
    // The project's sorting layers, back to front; a layer's value is its place in this list.
    static std::span<const std::string_view> SortingLayers();
    // In this project a layer's id is its value; a value outside the list has none.
    static std::optional<int> SortingLayerIDOfValue(int value);
    static int SortingLayerValueOfID(int id) { return id; }
    // The value of a named layer; 0 for a name the project lacks.
    static int NameToValue(std::string_view name);
    static engine::SortingLayer LayerOfID(int id) { return static_cast<engine::SortingLayer>(id); }
    static int IDOfLayer(engine::SortingLayer layer) { return static_cast<int>(layer); }

    static int UILayerValue();
    static int DockLayerValue();
    static int FrontPlanLayerValue();

    static bool GetSortingProxy(const engine::Collider2D* collider, QVCommon::IQVRaycastReceiverSortingProxy*& proxy);
    static bool GetSortingProxy(const engine::ColliderHit2D& rayHit2D,
                                QVCommon::IQVRaycastReceiverSortingProxy*& proxy);

    // Negative: a first.
    static int SortRaycastHit2DByLowestFirst(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b);
    static int SortRaycastHit2DByPosition(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b);

    /// Front first: higher layer, higher order, lower hit point, the hit nearer its object's position.
    class RaycastHitComparer {
    public:
        int Compare(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b) const;
    };

    /// Front first by the colliders' sorting proxies; equal layer and order compare equal.
    class ColliderComparer {
    public:
        int Compare(const engine::Collider2D* a, const engine::Collider2D* b) const;
    };
};

} // namespace QV::Brel::Core
