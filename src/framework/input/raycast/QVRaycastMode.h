#pragma once

#include <array>

#include "engine/reflect/Codec.h"

namespace QVCommon {

// How a raycast camera picks its hit: the first 2D hit, all 2D hits sorted by drawing order, or the first 3D hit.
enum class QVRaycastMode { Raycast2D = 20, Raycast2DSorted = 21, Raycast3D = 30 };
constexpr auto Describe(QVRaycastMode) {
    return std::array{engine::EnumName<QVRaycastMode>{QVRaycastMode::Raycast2D, "Raycast2D"},
                      engine::EnumName<QVRaycastMode>{QVRaycastMode::Raycast2DSorted, "Raycast2DSorted"},
                      engine::EnumName<QVRaycastMode>{QVRaycastMode::Raycast3D, "Raycast3D"}};
}

} // namespace QVCommon
