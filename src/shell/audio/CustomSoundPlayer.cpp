/*
 * Starts sounds through the shared BrelSoundManager and keeps two parallel lists, the infos and
 * the ids, of those it started. Play adds an entry once the manager hands out a valid id, and the
 * completion callback hooked up in OnMade takes it out again. Stopping only asks the manager for a
 * fade, so the lists change when the completion arrives.
 */
#include "shell/audio/CustomSoundPlayer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "framework/sound/SoundInfo.h"
#include "scene/kernel/GameLogger.h"
#include "shell/audio/BrelSoundManager.h"

#include <algorithm>

namespace JX::Shell {

// The cast picks the int overload of StopSound. The name "PlaySoundInfo" is bound to
// PlaySoundInfoAt, which takes a path, not to the header's PlaySoundInfo.
void CustomSoundPlayer::Describe(engine::Type<CustomSoundPlayer>& type) {
    type.Base<engine::Component>()
        .Method("StopSound", static_cast<void (CustomSoundPlayer::*)(int)>(&CustomSoundPlayer::StopSound))
        .Method("StopAllPlayingSounds", &CustomSoundPlayer::StopAllPlayingSounds)
        .Method("PlaySoundInfo", &CustomSoundPlayer::PlaySoundInfoAt);
}

void CustomSoundPlayer::PlaySoundInfoAt(const std::string& soundPath) {
    SoundInfoPtr sound = engine::Resources::TryLoad<FromBrel::Sound::SoundInfo>(soundPath);
    if (!sound) {
        QV::Brel::Core::GameLogger::LogError("CustomSoundPlayer", "There is no sound \"" + soundPath + "\"", this);
        return;
    }
    Play(sound);
}

void CustomSoundPlayer::OnMade() {
    if (const engine::Ref<BrelSoundManager> manager = BrelSoundManager::Instance())
        manager->OnSoundCompleteAdd(this, &CustomSoundPlayer::OnSoundComplete);
}

int CustomSoundPlayer::Play(const SoundInfoPtr& sound, const engine::Transform& parent) {
    const engine::Ref<BrelSoundManager> manager = BrelSoundManager::Instance();
    const int id = manager ? manager->Play(sound, parent) : BrelSoundManager::InvalidSoundID;
    // Both lists grow together and only for a valid id; a failed start leaves no entry that no
    // completion would ever remove.
    if (id != BrelSoundManager::InvalidSoundID) {
        _playingSoundInfoList.push_back(sound);
        _playingSoundIDList.push_back(id);
    }
    return id;
}

void CustomSoundPlayer::Play(const SoundInfoPtr& sound) {
    Play(sound, GetTransform());
}

void CustomSoundPlayer::Play(const SoundInfoPtr& sound, int& soundID) {
    soundID = Play(sound, GetTransform());
}

bool CustomSoundPlayer::IsSoundPlaying(const SoundInfoPtr& soundInfo) const {
    // Compares pointers, so another info object with the same content does not count as playing.
    return std::ranges::find(_playingSoundInfoList, soundInfo) != _playingSoundInfoList.end();
}

void CustomSoundPlayer::OnSoundComplete(int soundID) {
    // Runs backwards so that an erase shifts only entries already visited: with ids 7, 9, 7 and 7
    // completing, indexes 2 and 0 go and 9 stays.
    for (std::size_t i = _playingSoundIDList.size(); i-- > 0;) {
        if (_playingSoundIDList[i] != soundID) continue;
        _playingSoundIDList.erase(_playingSoundIDList.begin() + static_cast<std::ptrdiff_t>(i));
        _playingSoundInfoList.erase(_playingSoundInfoList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CustomSoundPlayer::StopSound(int id) {
    if (const engine::Ref<BrelSoundManager> manager = BrelSoundManager::Instance())
        manager->StopSound(id, StopFadeSeconds);
}

void CustomSoundPlayer::StopSound(const SoundInfoPtr& sound) {
    // Copies keep the indexes paired even if a stop completes at once and OnSoundComplete erases
    // from the members.
    const std::vector<int> ids = _playingSoundIDList;
    const std::vector<SoundInfoPtr> infos = _playingSoundInfoList;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (infos[i] == sound) StopSound(ids[i]);
}

void CustomSoundPlayer::StopAllPlayingSounds() {
    // The entries leave the lists when their sounds complete, which a fade of no time does at once.
    const std::vector<int> ids = _playingSoundIDList;
    for (const int id : ids)
        StopSound(id);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::CustomSoundPlayer)
