/*
 * Turns a world position into a sorting layer and order and hands both to the object's proxy. The
 * scene camera maps the position to a normalized place on the floor, from which
 * `SortedRendererCalculator` derives the coordinates.
 */
#include "scene/rendering/ObjectSorter.h"

#include "scene/camera/CameraController.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/ISortingProxy.h"
#include "scene/rendering/SortedRendererCalculator.h"

namespace QV::Brel::Core {

void ObjectSorter::SortInArea(ISortingProxy& sortingProxy, engine::Vector2 targetPosition) {
    // Looked up on each call, so no camera is held from one sort to the next.
    engine::Ref<CameraController> camera = CameraController::SceneInstance();
    if (!camera) {
        GameLogger::LogError("ObjectSorter", "No scene camera to sort by floor position");
        return;
    }
    engine::Vector2 normalized = camera->WorldToClosestFloorNormalizedPosition(targetPosition);
    SortedRendererCoordinates coordinates = SortedRendererCalculator::GetSortingCoordinatesInLocation(normalized);
    sortingProxy.SetSortingLayerValueAndOrder(coordinates.SortingLayerValue, coordinates.SortingOrder);
}

} // namespace QV::Brel::Core
