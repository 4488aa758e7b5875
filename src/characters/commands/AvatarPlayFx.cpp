/*
 * Turns one effect request into calls on AvatarFx and leaves the outcome in the command's public
 * fields, to be read after Accept. Mud, the facial mask and tears are switched directly and return
 * early; the other effects supply a player that the end of the method starts or stops.
 */
#include "characters/commands/AvatarPlayFx.h"

#include "characters/rig/AvatarFx.h"
#include "items/effects/EffectController.h"

namespace QV::Brel::Core::Avatar::Commands {

void AvatarPlayFx::Accept(AvatarFx& fx) {
    const bool play = _mode == Mode::Play;
    engine::Ref<EffectController> player;
    switch (_fx) {
    case Fx::NewReminder: player = fx.FxNewAnimalReminder(); break;
    case Fx::FoundSecretAnimal: player = fx.FxFoundSecretAnimal(); break;
    case Fx::EquipItem: player = fx.FxEquipItem(); break;
    case Fx::CompleteOutfitSuit: player = fx.FxCompleteOutfitSuit(); break;
    case Fx::Sleep: player = fx.FxSleeping(); break;
    case Fx::Mud:
        IsPlaying = play;
        fx.ShowMudRenderer(play);
        return;
    case Fx::FacialMask:
        if (!play) {
            fx.ShowFacialMask(false);
            IsPlaying = false;
            return;
        }
        fx.ShowFacialMask(true);
        IsPlaying = true;
        // Result is written only here, so stopping the mask leaves it unchanged.
        Result = fx.TrySetFacialMaskColor(Color);
        return;
    case Fx::Tear:
        IsPlaying = play;
        fx.PlayTearFx(play);
        return;
    }
    // Without a player nothing starts or stops, and IsPlaying keeps its earlier value.
    if (!player) return;
    if (play) {
        fx.Play(*player, _bodyPart);
        IsPlaying = true;
    } else {
        player->Stop();
        IsPlaying = false;
    }
}

} // namespace QV::Brel::Core::Avatar::Commands
