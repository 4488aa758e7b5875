#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace MyGame::Farm {

/// A locker of the plant detail panel: shut, ready to open with the stars earned, or opened.
enum class LockState { Locked = 0, WaitingForUnlock = 1, Unlocked = 2 };
constexpr auto Describe(LockState) {
    using E = engine::EnumName<LockState>;
    return std::array{E{LockState::Locked, "Locked"}, E{LockState::WaitingForUnlock, "WaitingForUnlock"},
                      E{LockState::Unlocked, "Unlocked"}};
}

} // namespace MyGame::Farm
