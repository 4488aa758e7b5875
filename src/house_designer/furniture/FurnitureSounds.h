/*
 * Declares the component that ties a piece's move events to three sound assets and a player, all
 * of which may be absent.
 */
#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "framework/sound/SoundInfo.h"

namespace JX::Shell {
class CustomSoundPlayer;
}

namespace QV::Brel::Kivo::HouseDesigner {

class Furniture;
class FurnitureArea;

/// The sounds of a piece: picked up, landed, and nowhere to go.
class FurnitureSounds : public engine::Component {
public:
    static void Describe(engine::Type<FurnitureSounds>& type);

    // Has to be called with the piece before its moves make any sound; repeated calls are fine.
    void Initialize(Furniture& piece);
    void StopAllPlayingSounds();

protected:
    void OnMade() override;

private:
    void HandleWillMove(Furniture& piece);
    void HandlePlaced(Furniture& piece, engine::Ref<FurnitureArea> area);
    void Play(const engine::Asset<JX::FromBrel::Sound::SoundInfo>& sound);

    engine::Asset<JX::FromBrel::Sound::SoundInfo> _startToMove;
    engine::Asset<JX::FromBrel::Sound::SoundInfo> _unableToPlace;
    engine::Asset<JX::FromBrel::Sound::SoundInfo> _placed;
    // Looked up once in OnMade and tested at each use, since the component may not be there.
    engine::Ref<JX::Shell::CustomSoundPlayer> _customSoundPlayer;
};

} // namespace QV::Brel::Kivo::HouseDesigner
