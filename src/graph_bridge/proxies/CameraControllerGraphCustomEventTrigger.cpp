/*
 * Keeps the set of entities seen by the camera and raises graph events for the difference after
 * each move. A move turns the viewport into a world box, queries its colliders, reduces them to
 * distinct entities and compares these with the previous set. The new set replaces the old one
 * only after all events are raised.
 */
#include "graph_bridge/proxies/CameraControllerGraphCustomEventTrigger.h"

#include <vector>

#include "engine/graph/GraphEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "graph_bridge/events/PredefinedEvents.h"
#include "scene/camera/CameraViewport.h"

namespace QV::Brel::Core::VisualScripting {

using Self = CameraControllerGraphCustomEventTrigger;

namespace {
// Compares entity addresses, so two colliders on one entity count as the same entry.
bool Holds(const std::vector<engine::Ref<engine::Entity>>& entities, const engine::Entity* entity) {
    for (const auto& held : entities)
        if (held.Get() == entity) return true;
    return false;
}
} // namespace

void Self::Describe(engine::Type<Self>& type) {
    type.Field("_layerFilter", &Self::_layerFilter);
}

void Self::OnMade() {
    _cameraController = GetComponent<CameraController>();
    if (_cameraController) _cameraController->OnCameraMoving.Add(this, &Self::HandleCameraMoving);
}

void Self::HandleCameraMoving(engine::Vector3) {
    engine::Camera* camera = _cameraController ? _cameraController->MainCamera.Get() : nullptr;
    if (!camera) return;
    engine::Vector3 a = CameraViewport::ViewportToWorldPoint(*camera, {0.0f, 0.0f, 0.0f});
    engine::Vector3 b = CameraViewport::ViewportToWorldPoint(*camera, {1.0f, 1.0f, 1.0f});
    // Opposite corners give the box: (-8, -4) and (8, 4) make the centre (0, 0) and the size (16,
    // 8). Depth is ignored.
    engine::Vector2 centre{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    engine::Vector2 size{b.x - a.x, b.y - a.y};
    std::vector<engine::Ref<engine::Collider2D>> results =
        engine::Physics2D::OverlapBoxAll(centre, size, 0.0f, engine::QueryFilter2D::Layers(uint32_t(_layerFilter)));
    // The cut comes before duplicates are dropped, so ten colliders of which three share an entity
    // give at most eight entities. An entity whose colliders are cut off counts as out of view.
    if (results.size() > size_t(ResultCount)) results.resize(ResultCount);

    // The list may still hold entries if an event failed in the last move, before the clearing at
    // the end.
    _temp.clear();
    for (const auto& collider : results)
        if (collider && !Holds(_temp, &collider->GetEntity()))
            _temp.push_back(engine::Ref<engine::Entity>(collider->GetEntity()));

    // If A and B were in view and now B and C are, C has entered, A has left and B gets no event.
    std::vector<engine::Ref<engine::Entity>> entered;
    std::vector<engine::Ref<engine::Entity>> left;
    for (const auto& entity : _temp)
        if (!Holds(_entityInScreen, entity.Get())) entered.push_back(entity);
    for (const auto& entity : _entityInScreen)
        if (!Holds(_temp, entity.Get())) left.push_back(entity);
    // Direct: a failure leaves the sets as they were for this move.
    for (const auto& entity : entered)
        engine::GraphEvents::RaiseWith(entity, PredefinedEvents::EventMovedInCamera(), {});
    for (const auto& entity : left)
        engine::GraphEvents::RaiseWith(entity, PredefinedEvents::EventMovedOutOfCamera(), {});

    std::swap(_entityInScreen, _temp);
    _temp.clear();
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::CameraControllerGraphCustomEventTrigger)
