/*
 * Declares a command that serves as both request and reply. The effect, the mode and the body part
 * are fixed by the constructor, Color may be set before the visit, and Accept fills in IsPlaying
 * and Result.
 */
#pragma once

#include "characters/commands/AvatarCommand.h"
#include "characters/look/AvatarEnums.h"
#include "engine/math/Color.h"

namespace QV::Brel::Core::Avatar::Commands {

/// Plays or stops one of the character's effects at a body part, and says whether it plays afterwards.
class AvatarPlayFx : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    enum class Fx {
        NewReminder = 0,
        FoundSecretAnimal = 1,
        EquipItem = 2,
        CompleteOutfitSuit = 3,
        Sleep = 4,
        Mud = 5,
        FacialMask = 6,
        Tear = 7
    };
    // Stop ignores the body part, which is used only when an effect's player is started.
    enum class Mode { Play = 0, Stop = 1 };

    // Leaving out the mode means Play.
    AvatarPlayFx(Fx fx, AvatarBodyPart bodyPart) : AvatarPlayFx(fx, Mode::Play, bodyPart) {}
    AvatarPlayFx(Fx fx, Mode mode, AvatarBodyPart bodyPart) : _fx(fx), _bodyPart(bodyPart), _mode(mode) {}

    void Accept(AvatarFx& fx) override;

    // Holds the state after the last visit that reached an effect; it is not updated when the
    // effect ends by itself.
    bool IsPlaying = false;
    // Whether the facial mask took the colour.
    bool Result = false;
    // Read only when the facial mask is played.
    engine::Color Color = engine::Color::White();

private:
    Fx _fx;
    AvatarBodyPart _bodyPart;
    Mode _mode;
};

// The argument only selects the overload by its type. The list is written by hand, so a new effect
// needs an entry here too.
constexpr auto Describe(AvatarPlayFx::Fx) {
    using F = AvatarPlayFx::Fx;
    using E = engine::EnumName<F>;
    return std::array{E{F::NewReminder, "NewReminder"},
                      E{F::FoundSecretAnimal, "FoundSecretAnimal"},
                      E{F::EquipItem, "EquipItem"},
                      E{F::CompleteOutfitSuit, "CompleteOutfitSuit"},
                      E{F::Sleep, "Sleep"},
                      E{F::Mud, "Mud"},
                      E{F::FacialMask, "FacialMask"},
                      E{F::Tear, "Tear"}};
}

constexpr auto Describe(AvatarPlayFx::Mode) {
    using M = AvatarPlayFx::Mode;
    return std::array{engine::EnumName<M>{M::Play, "Play"}, engine::EnumName<M>{M::Stop, "Stop"}};
}

} // namespace QV::Brel::Core::Avatar::Commands
