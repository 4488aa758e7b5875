/*
 * Runs a front-first cast at a chosen object's position and keeps the outcome in two public lists
 * until the next Raycast or Clear.
 */
#include "scene/rendering/SortedRaycasterContext.h"

#include "scene/rendering/SortedRaycaster.h"

namespace QV::Brel::Core {

void SortedRaycasterContext::Describe(engine::Type<SortedRaycasterContext>& type) {
    type.Field("_mask", &SortedRaycasterContext::_mask)
        .Field("_raycastPoint", &SortedRaycasterContext::_raycastPoint)
        .Method("SetRaycastPoint", &SortedRaycasterContext::SetRaycastPoint)
        .Method("Raycast", &SortedRaycasterContext::Raycast)
        .Method("Clear", &SortedRaycasterContext::Clear);
}

engine::Vector3 SortedRaycasterContext::RaycastPoint() const {
    return _raycastPoint ? _raycastPoint->Position() : engine::Vector3{};
}

bool SortedRaycasterContext::Raycast() {
    engine::Vector3 point = RaycastPoint();
    // Only x and y count; depth is ignored. The cast clears both lists itself, so Clear need not
    // come first, and Results[i] matches ResultHits[i].
    return SortedRaycaster::RaycastForwardSorted<engine::Component>({point.x, point.y}, _mask, &Results, &ResultHits);
}

void SortedRaycasterContext::Clear() {
    Results.clear();
    ResultHits.clear();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SortedRaycasterContext)
