#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace JX::FromBrel::Sound {
class SoundInfo;
}

namespace JX::Shell {

class BrelMusicManager;

/// Each scene has its own music manager, made from its template while the game runs.
class BrelMusicManagerSettings : public FromBrel::Utils::ISingleBehaviourSettings {
public:
    std::string Path() const override { return "BrelMusicManager"; }
    bool DontDestroyOnLoad() const override { return false; }
    bool CreateNewOrLoadFromResource() const override;
};

/// Starts the scene's music once the scene is there, unless that music already plays: the tune runs on across
/// scenes that share it and cross-fades into another scene's.
class BrelMusicManager : public FromBrel::Utils::SingleBehaviour<BrelMusicManager, BrelMusicManagerSettings> {
public:
    static void Describe(engine::Type<BrelMusicManager>& type);

    static constexpr float MusicFadeOutSeconds = 0.5f;

    void TryPlaySceneMusic();

    // The music that plays now, shared by every scene's manager: its sound id (-1 for none) and its info's name.
    static int CurrentMusicID() { return _currentMusicIndex; }
    static const std::string& CurrentMusicName() { return _lastMusicSoundInfoName; }

private:
    void OnMade() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLoadingCompleted();

    // The scene's music.
    engine::Asset<FromBrel::Sound::SoundInfo> _defaultTestMusic;
    bool _listening = false;

    static inline int _currentMusicIndex = -1;
    static inline std::string _lastMusicSoundInfoName;
};

} // namespace JX::Shell
