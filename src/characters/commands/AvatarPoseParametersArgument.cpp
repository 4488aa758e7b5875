/*
 * Unpacks pose parameters from an event argument as a copy, which stays usable after the argument
 * object is gone.
 */
#include "characters/commands/AvatarPoseParametersArgument.h"

namespace QV::Brel::Core::Avatar {

std::optional<AvatarPoseParameters> AvatarPoseParametersArgument::From(const engine::Value& value) {
    if (!value.Is<engine::Ref<engine::Object>>()) return std::nullopt;
    auto* argument = dynamic_cast<AvatarPoseParametersArgument*>(value.Get<engine::Ref<engine::Object>>().Get());
    // A null object and one of another class both end here.
    if (!argument) return std::nullopt;
    return argument->Parameters;
}

} // namespace QV::Brel::Core::Avatar
