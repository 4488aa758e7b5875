/*
 * Fills the sound hooks of item effects and action areas with calls to GameAudioLut::Play, each
 * naming one GeneralSound and passing on the address of the transform it was given.
 */
#include "app/GameAudioWiring.h"

#include "items/areas/ActionAreaSounds.h"
#include "items/effects/ItemEffectSounds.h"
#include "shell/audio/GameAudioLut.h"

namespace gorb {

void WireGameAudio() {
    using JX::Shell::GameAudioLut;
    using JX::Shell::GeneralSound;
    QV::Brel::Core::ItemEffectSounds& sounds = QV::Brel::Core::ItemEffectSounds::Current();
    // The three effect hooks return what Play gives, so the effect that started a sound receives
    // its result.
    sounds.Cooking = [](engine::Transform& at) { return GameAudioLut::Play(GeneralSound::Cooking, &at); };
    sounds.WaterDripping = [](engine::Transform& at) { return GameAudioLut::Play(GeneralSound::WaterDripping, &at); };
    sounds.FillDrinkable = [](engine::Transform& at) { return GameAudioLut::Play(GeneralSound::FillDrinkable, &at); };
    QV::Brel::Core::ActionAreaSounds& areaSounds = QV::Brel::Core::ActionAreaSounds::Current();
    // The area hooks drop Play's result, so an action area starts a sound and keeps no hold on it.
    areaSounds.AnimalSitInChair = [](engine::Transform& at) {
        GameAudioLut::Play(GeneralSound::AnimalSitInChair, &at);
    };
    areaSounds.Eating = [](engine::Transform& at) { GameAudioLut::Play(GeneralSound::Eating, &at); };
    areaSounds.Drinking = [](engine::Transform& at) { GameAudioLut::Play(GeneralSound::Drinking, &at); };
}

} // namespace gorb
