#pragma once

#include <string>

namespace QV::Brel::Core {

/// The scene's named sizes of the camera's floor collider, one for each room the camera can show. The home
/// designer provides it; the camera finds it in the scene.
class IFloorColliderPresets {
public:
    virtual ~IFloorColliderPresets() = default;
    // False, changing nothing, for a name that has no preset.
    virtual bool ChangeTo(const std::string& name) = 0;
};

} // namespace QV::Brel::Core
