/*
 * Starts a scene's music and lets a tune carry on from one scene to the next. Each manager tries
 * from OnStart and again at the first loading-completed event. The current sound id and music name
 * are static, so a new scene's manager can compare its music with what an earlier one started.
 */
#include "shell/audio/BrelMusicManager.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Registry.h"
#include "framework/sound/SoundInfo.h"
#include "framework/sound/SoundPlayer.h"
#include "shell/audio/BrelSoundManager.h"
#include "shell/loading/SceneLoader.h"

namespace JX::Shell {

bool BrelMusicManagerSettings::CreateNewOrLoadFromResource() const {
    return engine::Application::IsPlaying() && !engine::Application::IsEditor();
}

void BrelMusicManager::Describe(engine::Type<BrelMusicManager>& type) {
    type.Base<engine::Component>().Field("_defaultTestMusic", &BrelMusicManager::_defaultTestMusic);
}

void BrelMusicManager::OnMade() {
    SceneLoader::OnLoadingCompleted().Add(this, &BrelMusicManager::OnLoadingCompleted);
    _listening = true;
}

void BrelMusicManager::OnStart() {
    // The loading scene opens before the target scene's manager exists, so the new scene starts its own music.
    TryPlaySceneMusic();
}

void BrelMusicManager::OnDestroy() {
    if (_listening) SceneLoader::OnLoadingCompleted().Remove(this, &BrelMusicManager::OnLoadingCompleted);
}

void BrelMusicManager::OnLoadingCompleted() {
    // Makes the handler run once per manager; clearing the flag then keeps OnDestroy from removing
    // it a second time.
    SceneLoader::OnLoadingCompleted().Remove(this, &BrelMusicManager::OnLoadingCompleted);
    _listening = false;
    TryPlaySceneMusic();
}

void BrelMusicManager::TryPlaySceneMusic() {
    if (!_defaultTestMusic) return;
    const std::string name = _defaultTestMusic->ResourcePath();
    // Makes repeated tries harmless: once OnStart has stored the name, the try after loading
    // returns here instead of restarting the tune.
    if (_lastMusicSoundInfoName == name) return;
    // Uses the old id, so it has to come before the id is overwritten below.
    FromBrel::Sound::SoundPlayer::FadeOutAndStop(_currentMusicIndex, MusicFadeOutSeconds);
    const engine::Ref<BrelSoundManager> sounds = BrelSoundManager::Instance();
    _currentMusicIndex = sounds ? sounds->Play(_defaultTestMusic.Shared()) : BrelSoundManager::InvalidSoundID;
    _lastMusicSoundInfoName = name;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::BrelMusicManager)
