#pragma once

#include <memory>
#include <string>

#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"
#include "framework/kernel/WeakActionList.h"

namespace engine {
class Transform;
}

namespace JX::FromBrel::Sound {
class SoundInfo;
}

namespace JX::Shell {

class BrelSoundManager;

/// Each scene has its own sound manager, made from its template while the game runs.
class BrelSoundManagerSettings : public FromBrel::Utils::ISingleBehaviourSettings {
public:
    std::string Path() const override { return "BrelSoundManager"; }
    bool DontDestroyOnLoad() const override { return false; }
    bool CreateNewOrLoadFromResource() const override;
};

/// The scene's door to the sound player: plays sound infos at a place, gives them the table's default audio source
/// when they have none, and tells weakly held listeners when a sound has finished.
class BrelSoundManager : public FromBrel::Utils::SingleBehaviour<BrelSoundManager, BrelSoundManagerSettings> {
public:
    static void Describe(engine::Type<BrelSoundManager>& type);

    static constexpr int InvalidSoundID = -1;

    // -1 when there is no sound info or nothing could play.
    int Play(const std::shared_ptr<FromBrel::Sound::SoundInfo>& soundInfo, const engine::Transform& transform);
    // At the manager's own position.
    int Play(const std::shared_ptr<FromBrel::Sound::SoundInfo>& soundInfo);
    void StopSound(int soundID, float fadeOutTime);

    // Listeners of finished sounds, by id; a listener that fails stops the ones after it.
    template <class T, class C>
    void OnSoundCompleteAdd(T* target, void (C::*method)(int)) {
        _weakActionList.Add(target, method);
    }
    template <class T, class C>
    void OnSoundCompleteRemove(T* target, void (C::*method)(int)) {
        _weakActionList.Remove(target, method, false);
    }

private:
    void OnMade() override;
    void OnDestroy() override;
    void OnSoundCollected(int soundID);

    FromBrel::Utils::WeakActionList _weakActionList;
    bool _subscribed = false;
};

} // namespace JX::Shell
