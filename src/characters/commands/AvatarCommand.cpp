/*
 * Routes a command from a general executor to the Accept overload for that executor's concrete
 * part type. Offer tries one type by dynamic_cast, and the chain of attempts stops at the first
 * that fits. A new kind of part needs both an overload in the class and an entry in this chain.
 */
#include "characters/commands/AvatarCommand.h"

#include <exception>

#include "characters/head/AvatarEye.h"
#include "characters/head/AvatarHair.h"
#include "characters/head/AvatarHead.h"
#include "characters/limbs/AnimalLimpManager.h"
#include "characters/outfit/AvatarAccessoryPresets.h"
#include "characters/outfit/AvatarBabyOutfit.h"
#include "characters/outfit/AvatarOutfit.h"
#include "characters/rig/Avatar.h"
#include "characters/rig/AvatarBody.h"
#include "characters/rig/AvatarEmoji.h"
#include "characters/rig/AvatarFx.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar::Commands {

namespace {

template <class Part>
bool Offer(AvatarCommand& command, JX::FromBrel::Utils::ICommandExecutor& target) {
    auto* part = dynamic_cast<Part*>(&target);
    if (!part) return false;
    command.Accept(*part);
    return true;
}

} // namespace

void AvatarCommand::Accept(JX::FromBrel::Utils::ICommandExecutor& target) {
    try {
        // The || operators stop after the first match, so one target gets at most one Accept. A
        // target of no listed type is ignored without a log entry.
        Offer<Avatar>(*this, target) || Offer<AvatarHead>(*this, target) || Offer<AvatarBody>(*this, target) ||
            Offer<AvatarEye>(*this, target) || Offer<AvatarOutfit>(*this, target) ||
            Offer<AvatarBabyOutfit>(*this, target) || Offer<AnimalLimpManager>(*this, target) ||
            Offer<AvatarEmoji>(*this, target) || Offer<AvatarHair>(*this, target) ||
            Offer<AvatarAccessoryPresets>(*this, target) || Offer<AvatarFx>(*this, target);
    } catch (const std::exception& exception) {
        GameLogger::LogException(exception);
    }
}

} // namespace QV::Brel::Core::Avatar::Commands
