/*
 * Passes play and stop requests to the static SoundPlayer and relays its collected-sound event to
 * this manager's own listeners.
 */
#include "shell/audio/BrelSoundManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "framework/sound/SoundInfo.h"
#include "framework/sound/SoundPlayer.h"
#include "shell/audio/GameAudioLut.h"

namespace JX::Shell {

using FromBrel::Sound::SoundInfo;
using FromBrel::Sound::SoundPlayer;

// False in the editor even in play mode; only a running game outside it gives true.
bool BrelSoundManagerSettings::CreateNewOrLoadFromResource() const {
    return engine::Application::IsPlaying() && !engine::Application::IsEditor();
}

void BrelSoundManager::Describe(engine::Type<BrelSoundManager>& type) {
    type.Base<engine::Component>();
}

void BrelSoundManager::OnMade() {
    // Without a running game nothing is subscribed, and `_subscribed` lets OnDestroy remove only
    // what was added here.
    if (!engine::Application::IsPlaying()) return;
    SoundPlayer::OnSoundCollected().Add(this, &BrelSoundManager::OnSoundCollected);
    _subscribed = true;
}

void BrelSoundManager::OnDestroy() {
    if (_subscribed) SoundPlayer::OnSoundCollected().Remove(this, &BrelSoundManager::OnSoundCollected);
}

void BrelSoundManager::OnSoundCollected(int soundID) {
    _weakActionList.Invoke(soundID);
}

int BrelSoundManager::Play(const std::shared_ptr<SoundInfo>& soundInfo, const engine::Transform& transform) {
    if (!soundInfo) return InvalidSoundID;
    // Changes the caller's sound info itself, not a copy, and has to happen before the player is
    // given it.
    GameAudioLut::FillDefaultAudioSource(*soundInfo);
    return SoundPlayer::Play(soundInfo, transform.Position());
}

// The position is read once at this call, from the manager's own transform.
int BrelSoundManager::Play(const std::shared_ptr<SoundInfo>& soundInfo) {
    return Play(soundInfo, GetTransform());
}

void BrelSoundManager::StopSound(int soundID, float fadeOutTime) {
    SoundPlayer::FadeOutAndStop(soundID, fadeOutTime);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::BrelSoundManager)
