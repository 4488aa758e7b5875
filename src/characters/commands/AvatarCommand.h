#pragma once

#include "framework/commands/ICommand.h"
#include "framework/commands/ICommandExecutor.h"

namespace QV::Brel::Core {
class AnimalLimpManager;
}

namespace QV::Brel::Core::Avatar {

class Avatar;
class AvatarHead;
class AvatarBody;
class AvatarEye;
class AvatarOutfit;
class AvatarBabyOutfit;
class AvatarEmoji;
class AvatarHair;
class AvatarAccessoryPresets;
class AvatarFx;

} // namespace QV::Brel::Core::Avatar

namespace QV::Brel::Core::Avatar::Commands {

/// A change or question for one character's rig. The rig offers each of its parts in turn; a command acts in the
/// operations of the parts it cares about and ignores the rest.
class AvatarCommand : public JX::FromBrel::Utils::ICommand {
public:
    // Picks the part's operation by the executor's kind; a part that throws is logged and the visit goes on.
    void Accept(JX::FromBrel::Utils::ICommandExecutor& target) final;

    virtual void Accept(Avatar&) {}
    virtual void Accept(AvatarHead&) {}
    virtual void Accept(AvatarBody&) {}
    virtual void Accept(AvatarEye&) {}
    virtual void Accept(AvatarOutfit&) {}
    virtual void Accept(AvatarBabyOutfit&) {}
    virtual void Accept(AnimalLimpManager&) {}
    virtual void Accept(AvatarEmoji&) {}
    virtual void Accept(AvatarHair&) {}
    virtual void Accept(AvatarAccessoryPresets&) {}
    virtual void Accept(AvatarFx&) {}
};

} // namespace QV::Brel::Core::Avatar::Commands
