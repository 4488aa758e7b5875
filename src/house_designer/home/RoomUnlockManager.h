#pragma once

#include "framework/kernel/SingleBehaviour.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The home scene's keeper of locked rooms; the rooms stay as they are built.
class RoomUnlockManager
    : public JX::FromBrel::Utils::SingleBehaviour<RoomUnlockManager,
                                                  JX::FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<RoomUnlockManager>& type);
};

} // namespace QV::Brel::Kivo::HouseDesigner
