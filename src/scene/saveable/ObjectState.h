#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// Whether a saveable object or an area takes part in play, sits out, or sits out unseen.
enum class ObjectState : int { Active = 0, InActive = 1, InActiveAndHiding = 2 };

constexpr auto Describe(ObjectState) {
    return std::array{engine::EnumName<ObjectState>{ObjectState::Active, "Active"},
                      engine::EnumName<ObjectState>{ObjectState::InActive, "InActive"},
                      engine::EnumName<ObjectState>{ObjectState::InActiveAndHiding, "InActiveAndHiding"}};
}

} // namespace QV::Brel::Core
