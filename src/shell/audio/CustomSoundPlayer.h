#pragma once

#include <string>

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace JX::FromBrel::Sound {
class SoundInfo;
}

namespace JX::Shell {

/// Plays sounds for its object, remembers which of them still run, and fades them out on request.
class CustomSoundPlayer : public engine::Component {
public:
    static void Describe(engine::Type<CustomSoundPlayer>& type);

    static constexpr float StopFadeSeconds = 0.5f;

    using SoundInfoPtr = std::shared_ptr<FromBrel::Sound::SoundInfo>;

    int Play(const SoundInfoPtr& sound, const engine::Transform& parent);
    void Play(const SoundInfoPtr& sound);
    void PlaySoundInfo(const SoundInfoPtr& sound) { Play(sound); }
    // The graphs' form: the sound named by its resource path; a path that names no sound is logged and plays nothing.
    void PlaySoundInfoAt(const std::string& soundPath);
    void Play(const SoundInfoPtr& sound, int& soundID);

    bool IsSoundPlaying(const SoundInfoPtr& soundInfo) const;
    void StopSound(int id);
    void StopSound(const SoundInfoPtr& sound);
    void StopAllPlayingSounds();

private:
    void OnMade() override;
    void OnSoundComplete(int soundID);

    // Entry i of both lists is one running sound that this component started: its info and its id.
    std::vector<SoundInfoPtr> _playingSoundInfoList;
    std::vector<int> _playingSoundIDList;
};

} // namespace JX::Shell
