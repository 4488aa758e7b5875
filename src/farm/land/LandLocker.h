#pragma once

#include "engine/core/Component.h"

namespace MyGame::Farm {

/// Marks a plot that is not yet open to the player.
class LandLocker : public engine::Component {
public:
    static void Describe(engine::Type<LandLocker>&) {}
};

} // namespace MyGame::Farm
