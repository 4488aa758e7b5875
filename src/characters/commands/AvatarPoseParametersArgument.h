#pragma once

#include <optional>

#include "characters/look/AvatarPoseParameters.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace QV::Brel::Core::Avatar {

/// Pose parameters as a graph event argument. The argument lives while its event is raised; a graph that keeps them
/// copies them out.
class AvatarPoseParametersArgument final : public engine::Object {
public:
    AvatarPoseParametersArgument() = default;
    explicit AvatarPoseParametersArgument(AvatarPoseParameters parameters) : Parameters(std::move(parameters)) {}

    // The parameters an argument carries; none for an argument of another kind.
    static std::optional<AvatarPoseParameters> From(const engine::Value& value);

    AvatarPoseParameters Parameters;
};

} // namespace QV::Brel::Core::Avatar
