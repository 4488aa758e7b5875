#pragma once

#include "characters/commands/AvatarCommand.h"
#include "characters/look/AvatarEnums.h"
#include "characters/look/AvatarPoseParameters.h"
#include "engine/math/Vector.h"
#include "items/avatar/AvatarPose.h"

namespace QV::Brel::Core::Avatar::Commands {

/// Puts the rig and its limbs into a pose: the animator rests in the default drawing (or plays the named pose while
/// animating), the limbs lock or swing, and a sleeping body lies down.
class AvatarSetPose : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static constexpr const char* IsSitting = "IsSitting";

    // Sets the pose only: the parameters keep their last value until SetParameters.
    static AvatarSetPose& GetStatic(AvatarPose pose);
    AvatarSetPose& SetParameters(AvatarPoseParameters parameters);

    void Accept(Avatar& avatar) override;
    void Accept(AnimalLimpManager& limpManager) override;

    AvatarPose Pose() const { return _pose; }
    const AvatarPoseParameters& Parameters() const { return _parameters; }

private:
    AvatarPose _pose = AvatarPose::Normal;
    AvatarPoseParameters _parameters;
};

/// Bends one arm toward a point in the world (only while standing normally).
class AvatarReachItem : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarReachItem& GetStatic(bool leftHand, engine::Vector3 worldPos);
    void Accept(AnimalLimpManager& limpManager) override;

private:
    bool _leftHand = false;
    engine::Vector3 _worldPos;
};

/// Lets one arm go back to swinging.
class AvatarStopReaching : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarStopReaching& GetStatic(bool leftHand);
    void Accept(AnimalLimpManager& limpManager) override;

private:
    bool _leftHand = false;
};

/// Shows or hides the arms, legs and head by their flags.
class AvatarSetLimpVisibility : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarSetLimpVisibility& GetStatic(AvatarLimpVisibility visibility);
    void Accept(AnimalLimpManager& limpManager) override;

private:
    AvatarLimpVisibility _visibility = AvatarLimpVisibility::None;
};

} // namespace QV::Brel::Core::Avatar::Commands
