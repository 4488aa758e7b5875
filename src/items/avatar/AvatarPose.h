#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Avatar {

/// The pose a character takes, for instance the one an area gives a character placed in it.
enum class AvatarPose : int {
    Normal = 0,
    Sit = 1,
    Sleep = 2,
    Stand = 3,
    Swim = 4,
    LockedNormal = 5,
    LeftArmLocked = 6,
    RightArmLocked = 7,
    SwimmingRing = 8,
    Animating = 9,
};

constexpr auto Describe(AvatarPose) {
    using E = engine::EnumName<AvatarPose>;
    return std::array{E{AvatarPose::Normal, "Normal"},
                      E{AvatarPose::Sit, "Sit"},
                      E{AvatarPose::Sleep, "Sleep"},
                      E{AvatarPose::Stand, "Stand"},
                      E{AvatarPose::Swim, "Swim"},
                      E{AvatarPose::LockedNormal, "LockedNormal"},
                      E{AvatarPose::LeftArmLocked, "LeftArmLocked"},
                      E{AvatarPose::RightArmLocked, "RightArmLocked"},
                      E{AvatarPose::SwimmingRing, "SwimmingRing"},
                      E{AvatarPose::Animating, "Animating"}};
}

/// Which way a sleeping character lies; the value is the sign of its sideways offset.
enum class AvatarSleepDirection : int { Right = -1, Left = 1, Stand = 2 };

constexpr auto Describe(AvatarSleepDirection) {
    using E = engine::EnumName<AvatarSleepDirection>;
    return std::array{E{AvatarSleepDirection::Right, "Right"}, E{AvatarSleepDirection::Left, "Left"},
                      E{AvatarSleepDirection::Stand, "Stand"}};
}

} // namespace QV::Brel::Core::Avatar
