#pragma once

#include <memory>

#include "characters/animal/commands/Animal2Command.h"
#include "characters/look/AvatarPoseParameters.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "items/avatar/AvatarPose.h"

namespace QV::Brel::Core::Animal2::Commands {

/// The parameters of a pose as an event argument: graphs read them from here while the event is raised.
class PoseParametersHolder final : public engine::Object {
public:
    Avatar::AvatarPoseParameters Parameters;
};

/// Puts the character in a pose: its graph hears "SetPose" [pose as int, the parameters' holder]; with
/// a matching target the character is then moved so that the body part lands on the matching point.
class SetPose final : public Animal2Command {
public:
    static constexpr std::string_view EventName = "SetPose";
    static constexpr float DefaultMatchingDuration = 0.2f;

    SetPose() = default;
    explicit SetPose(Avatar::AvatarPose pose) : _pose(pose) {}

    // The shared instance with the pose and no parameters.
    static SetPose& GetStatic(Avatar::AvatarPose pose);

    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

    Avatar::AvatarPose Pose() const { return _pose; }

    bool HasSequence = false;
    engine::Sequence Sequence;
    Avatar::AvatarPoseParameters Parameters;

private:
    void MatchPose(Animal& animal);

    Avatar::AvatarPose _pose = Avatar::AvatarPose::Normal;
};

} // namespace QV::Brel::Core::Animal2::Commands
