#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "framework/helpers/Timer.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class Template;
} // namespace engine

namespace JX::FromBrel::Sound {

class SoundInfo;
class SoundPlayer;

/// Plays sound infos through pooled copies of their audio-source templates, gives every playback an id, collects
/// finished sounds on a timer and stops them with a fade-out or at once.
class SoundPlayer : public Utils::SingleBehaviour<SoundPlayer, Utils::DefaultSingleBehaviourSettings<SoundPlayer>> {
public:
    static void Describe(engine::Type<SoundPlayer>& type);

    static constexpr int InvalidSoundID = -1;

    // Every id once its source went back to the pool: finished, stopped or faded out.
    static engine::Event<int>& OnSoundCollected();

    // At the world origin, with a drawn clip; -1 when there is no sound info or clip.
    static int Play(const std::shared_ptr<SoundInfo>& soundInfo);
    static int Play(const std::shared_ptr<SoundInfo>& soundInfo, engine::Vector3 position);
    // On the caller's own source: no id, no limit, no collection.
    static void Play(const std::shared_ptr<SoundInfo>& soundInfo, engine::AudioSource& audioSource);
    // Clip `soundClipID` (-1 draws one), its volume raised from 0 over `fadeInTime` seconds.
    static int FadeIn(const std::shared_ptr<SoundInfo>& soundInfo, engine::Vector3 position, float fadeInTime,
                      int soundClipID);
    // Fades out over the sound's own fade-out time.
    static void Stop(int soundID);
    static void StopImmediately(int soundID);
    static void FadeOutAndStop(int soundID, float fadeOutTime);
    static void StopAll();
    static engine::Ref<engine::AudioSource> GetAudioSource(int soundID);

    // Sounds that play now, for checks.
    int RunningCount() const { return static_cast<int>(_runtimeSoundInfos.size()); }

private:
    struct RuntimeSoundInfo {
        engine::Ref<engine::AudioSource> AudioSourceInstance;
        std::shared_ptr<SoundInfo> Info;
        int TimerID = Utils::Timer::InvalidTimerID;
        // The fade that drives the volume now, if any.
        engine::RoutineHandle Fade;
    };
    // The instances of one template: inactive ones wait for reuse, at most `MaxInactive` of them.
    struct Pool {
        std::shared_ptr<engine::Template> Source;
        std::vector<engine::Ref<engine::AudioSource>> Inactive;
        std::vector<engine::ObjectId> Active;
        int MaxInactive = 20;
    };

    void OnUpdate() override;

    int PlayInternal(const std::shared_ptr<SoundInfo>& soundInfo, engine::Vector3 position, int clipIndex);
    void StopImmediatelyInternal(int soundID);
    void FadeOutInternal(int soundID, float fadeOutTime);
    void Collect(int soundID);
    Pool& PoolOf(const SoundInfo& soundInfo);
    engine::Ref<engine::AudioSource> Take(Pool& pool);
    void Release(const engine::Ref<engine::AudioSource>& instance);

    engine::Routine FadeInRoutine(int soundID, float fadeInTime);
    engine::Routine FadeOutRoutine(int soundID, float fadeOutTime);

    std::map<const engine::Template*, Pool> _audioSourcePool;
    // In id order, which is the order the sounds started.
    std::map<int, RuntimeSoundInfo> _runtimeSoundInfos;
    int _nextSoundID = 0;
    Utils::Timer _timer;
};

} // namespace JX::FromBrel::Sound
