/*
 * Sets up the rooms and the floor once the scene has initialised: the floor presets switch to the
 * target room, rooms are opened or closed by their place in the list, and the camera's range is
 * brought up to date. CameraController calls Initialize, which only queues this work.
 */
#include "scene/camera/CameraMovementContainer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "framework/kernel/SortedAction.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraFloorLevel.h"
#include "scene/camera/CameraLinks.h"
#include "scene/camera/IFloorColliderPresets.h"

namespace QV::Brel::Core {

void CameraMovementContainer::RoomList::Describe(engine::Type<RoomList>& type) {
    type.Field("RoomName", &RoomList::RoomName).Field("RoomObject", &RoomList::RoomObject);
}

void CameraMovementContainer::Describe(engine::Type<CameraMovementContainer>& type) {
    type.Base<engine::Component>()
        .Field("_defaultFloorLevel", &CameraMovementContainer::_defaultFloorLevel)
        .Field("_targetName", &CameraMovementContainer::_targetName)
        .Field("_rooms", &CameraMovementContainer::_rooms);
}

void CameraMovementContainer::Initialize() {
    const CameraLinks& links = CameraLinks::Current();
    if (!links.SceneInitializedList) return;
    if (JX::FromBrel::Utils::SortedAction* list = links.SceneInitializedList())
        list->Add(this, &CameraMovementContainer::OnSceneInitialized);
}

void CameraMovementContainer::OnSceneInitialized() {
    ChangeColliderToTargetName(_targetName);
}

void CameraMovementContainer::ChangeColliderToTargetName(const std::string& roomName) {
    // Goes first, since the clamp update below reads the floor collider that the presets may
    // change. Outside play mode this is the only step.
    if (auto presets = engine::SceneManager::FindFirst<IFloorColliderPresets>(true)) presets->ChangeTo(roomName);
    if (!engine::Application::IsPlaying()) return;
    UpdateRooms();
    if (auto camera = CameraController::SceneInstance()) camera->UpdateCameraClamp();
}

void CameraMovementContainer::UpdateRooms() {
    // Stays -1 when no room has the target's name, and then every room is closed.
    int target = -1;
    for (size_t i = 0; i < _rooms.size(); ++i)
        if (_rooms[i].RoomName == _targetName) {
            target = static_cast<int>(i);
            // The first match wins, so a repeated name further down does not open more rooms.
            break;
        }
    const CameraLinks& links = CameraLinks::Current();
    if (!links.ToggleRoom) return;
    // Rooms up to the target are open; those after it are not reached yet.
    for (size_t i = 0; i < _rooms.size(); ++i)
        if (engine::Component* room = _rooms[i].RoomObject.Get())
            links.ToggleRoom(*room, static_cast<int>(i) <= target);
}

engine::Vector2 CameraMovementContainer::WorldToClosestFloorNormalizedPosition(engine::Vector2 worldPosition) const {
    // Uses the authored bounds, so a resized collider does not shift the result. The extents must
    // not be zero, as they are divided by.
    const engine::Bounds& bounds = _defaultFloorLevel->FloorBounds();
    engine::Vector3 min = bounds.center - bounds.extents;
    // The floor's lower left corner gives 0 and its upper right 1: on a floor from -10 to 10, x 5
    // gives 15 / 20 = 0.75. Positions outside are not clamped and fall below 0 or above 1.
    return {(worldPosition.x - min.x) / (2.0f * bounds.extents.x),
            (worldPosition.y - min.y) / (2.0f * bounds.extents.y)};
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::CameraMovementContainer::RoomList)
ENGINE_REGISTER(QV::Brel::Core::CameraMovementContainer)
