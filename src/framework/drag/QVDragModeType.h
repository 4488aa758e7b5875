#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QVCommon {

/// How a drag turns the finger into motion: moving or turning, through the transform or through a rigid body.
enum class QVDragModeType { MoveTransform = 0, MovePhysics = 1, RotateTransform = 2, RotatePhysics = 3, Idle = 4 };

constexpr auto Describe(QVDragModeType) {
    using engine::EnumName;
    return std::array{EnumName<QVDragModeType>{QVDragModeType::MoveTransform, "MoveTransform"},
                      EnumName<QVDragModeType>{QVDragModeType::MovePhysics, "MovePhysics"},
                      EnumName<QVDragModeType>{QVDragModeType::RotateTransform, "RotateTransform"},
                      EnumName<QVDragModeType>{QVDragModeType::RotatePhysics, "RotatePhysics"},
                      EnumName<QVDragModeType>{QVDragModeType::Idle, "Idle"}};
}

// The transform type that stands in for a physics type on an entity without a body.
constexpr QVDragModeType TransformCounterpart(QVDragModeType type) {
    if (type == QVDragModeType::MovePhysics) return QVDragModeType::MoveTransform;
    if (type == QVDragModeType::RotatePhysics) return QVDragModeType::RotateTransform;
    return type;
}

constexpr bool IsPhysicsType(QVDragModeType type) {
    return type == QVDragModeType::MovePhysics || type == QVDragModeType::RotatePhysics;
}

} // namespace QVCommon
