#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace QV::Brel::Core {

class CameraFloorLevel;

/// The rooms of a scene in the order the camera reaches them, and the room shown at the start.
class CameraMovementContainer : public engine::Component {
public:
    static void Describe(engine::Type<CameraMovementContainer>& type);

    /// A room preset's name and the saveable object that holds the room.
    struct RoomList {
        static void Describe(engine::Type<RoomList>& type);
        std::string RoomName;
        engine::Ref<engine::Component> RoomObject;
    };

    // Called by the camera's initialisation.
    void Initialize();
    void ChangeColliderToTargetName(const std::string& roomName);
    // 0 to 1 across the default floor's authored bounds, per axis; not clamped.
    engine::Vector2 WorldToClosestFloorNormalizedPosition(engine::Vector2 worldPosition) const;

private:
    void OnSceneInitialized();
    void UpdateRooms();

    engine::Ref<CameraFloorLevel> _defaultFloorLevel;
    std::string _targetName;
    std::vector<RoomList> _rooms;
};

} // namespace QV::Brel::Core
