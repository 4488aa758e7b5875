/*
 * Keeps the camera's floor in two forms: the live collider, from which CameraController works out
 * its range, and bounds recorded once at the start, against which CameraMovementContainer
 * normalises positions.
 */
#include "scene/camera/CameraFloorLevel.h"

#include "engine/physics/Colliders2D.h"
#include "engine/reflect/Type.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

void CameraFloorLevel::Describe(engine::Type<CameraFloorLevel>& type) {
    type.Base<engine::Component>()
        .Field("_floorCollider", &CameraFloorLevel::_floorCollider)
        .Field("_sortingLayer", &CameraFloorLevel::_sortingLayer)
        .Field("_sortingOrder", &CameraFloorLevel::_sortingOrder)
        .Field("_edgeLinkers", &CameraFloorLevel::_edgeLinkers);
}

void CameraFloorLevel::OnMade() {
    // The scene's authored floor, taken before any room preset resizes the collider; all zero without one.
    _floorBounds = {};
    if (engine::BoxCollider2D* collider = _floorCollider.Get()) {
        engine::Rect rect = collider->Bounds();
        // The rectangle is given by corner and size, the bounds by centre and half size: x 2 with
        // width 10 becomes centre 7 and extent 5.
        _floorBounds.center = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f};
        _floorBounds.extents = {rect.width * 0.5f, rect.height * 0.5f, 0.0f};
    }
}

int CameraFloorLevel::GetSortingLayerValue() {
    return SortingAlgo::NameToValue(_sortingLayer);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::CameraFloorLevel)
