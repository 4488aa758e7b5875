/*
 * Plays a piece's sounds in answer to its WillMove and OnPlaced events. Initialize makes the
 * subscriptions, and the handlers pick a sound for Play, which sends it to the player found in
 * OnMade.
 */
#include "house_designer/furniture/FurnitureSounds.h"

#include "engine/core/Runtime.h"
#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/furniture/Furniture.h"
#include "shell/audio/CustomSoundPlayer.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureSounds::Describe(engine::Type<FurnitureSounds>& type) {
    type.Base<engine::Component>()
        .Field("_startToMove", &FurnitureSounds::_startToMove)
        .Field("_unableToPlace", &FurnitureSounds::_unableToPlace)
        .Field("_placed", &FurnitureSounds::_placed);
}

void FurnitureSounds::OnMade() {
    _customSoundPlayer = GetComponent<JX::Shell::CustomSoundPlayer>();
}

void FurnitureSounds::Initialize(Furniture& piece) {
    // Outside play mode nothing is subscribed, so the piece's moves stay silent there.
    if (!engine::Application::IsPlaying()) return;
    // Removing first lets Initialize run again for the same piece without each sound playing
    // twice.
    piece.WillMove.Remove(this, &FurnitureSounds::HandleWillMove);
    piece.WillMove.Add(this, &FurnitureSounds::HandleWillMove);
    piece.OnPlaced.Remove(this, &FurnitureSounds::HandlePlaced);
    piece.OnPlaced.Add(this, &FurnitureSounds::HandlePlaced);
}

void FurnitureSounds::StopAllPlayingSounds() {
    if (JX::Shell::CustomSoundPlayer* player = _customSoundPlayer.Get()) player->StopAllPlayingSounds();
}

void FurnitureSounds::HandleWillMove(Furniture&) {
    Play(_startToMove);
}

void FurnitureSounds::HandlePlaced(Furniture&, engine::Ref<FurnitureArea> area) {
    // An empty area means the piece was left floating, so the failure sound plays.
    Play(area ? _placed : _unableToPlace);
}

void FurnitureSounds::Play(const engine::Asset<JX::FromBrel::Sound::SoundInfo>& sound) {
    JX::Shell::CustomSoundPlayer* player = _customSoundPlayer.Get();
    // A sound left unset or a missing player means silence, not an error.
    if (!sound || !player) return;
    player->Play(sound.Shared(), GetTransform());
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureSounds)
