#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/kernel/SingleBehaviour.h"
#include "scene/camera/IFloorColliderPresets.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// Named sizes of the camera's floor collider, one for each room; it sits on the floor level's entity.
class FloorColliderChanger
    : public JX::FromBrel::Utils::SingleBehaviour<FloorColliderChanger,
                                                  JX::FromBrel::Utils::InSceneSingleBehaviourSettings>,
      public Core::IFloorColliderPresets {
public:
    static void Describe(engine::Type<FloorColliderChanger>& type);

    /// One preset: the collider's offset and size for a room.
    struct NamedColliderParameters {
        static void Describe(engine::Type<NamedColliderParameters>& type);
        std::string Name;
        engine::Vector2 Offset;
        engine::Vector2 Size;
    };

    // The first preset of that name wins.
    bool ChangeTo(const std::string& name) override;
    // Keeps the collider's current shape as a new preset, for setting presets up.
    void Record();

    std::vector<NamedColliderParameters> namedParameters;
};

} // namespace QV::Brel::Kivo::HouseDesigner
