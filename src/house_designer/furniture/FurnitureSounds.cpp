#include "house_designer/furniture/FurnitureSounds.h"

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

void FurnitureSounds::Initialize(Furniture&) {}
void FurnitureSounds::StopAllPlayingSounds() {}
void FurnitureSounds::OnMade() {}
void FurnitureSounds::HandleWillMove(Furniture&) {}
void FurnitureSounds::HandlePlaced(Furniture&, engine::Ref<FurnitureArea>) {}
void FurnitureSounds::Play(const engine::Asset<JX::FromBrel::Sound::SoundInfo>&) {}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureSounds)
