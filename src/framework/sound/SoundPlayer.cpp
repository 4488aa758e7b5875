/*
 * Plays sounds on pooled audio sources and hands out an id for each. PlayInternal takes a source
 * from the pool of the sound's template and enters it in _runtimeSoundInfos, the map that stops,
 * fades and lookups go through. A sound leaves by its timer, an immediate stop or the end of a
 * fade-out, and all three finish in Collect, which drops the entry, gives the source back and
 * raises OnSoundCollected. An id whose sound has been collected finds nothing in the map, so late
 * calls with it have no effect.
 */
#include "framework/sound/SoundPlayer.h"

#include "engine/assets/Template.h"
#include "engine/async/Waits.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "framework/kernel/Lg.h"
#include "framework/sound/SoundInfo.h"

#include <algorithm>
#include <fmt/format.h>

namespace JX::FromBrel::Sound {

namespace {
// Only room reserved up front in a pool's idle list, not a limit; MaxInactive is the limit.
constexpr int PoolCapacity = 10;
constexpr int DefaultMaxInactive = 20;

// Stops never make a player: one that is gone has nothing left to stop.
SoundPlayer* Existing() {
    return SoundPlayer::HasInstance() ? SoundPlayer::Instance().Get() : nullptr;
}
} // namespace

void SoundPlayer::Describe(engine::Type<SoundPlayer>& type) {
    type.Base<engine::Component>();
}

engine::Event<int>& SoundPlayer::OnSoundCollected() {
    // A static of the function rather than a member, so listeners stay subscribed when a player
    // goes and another takes its place.
    static engine::Event<int> event;
    return event;
}

int SoundPlayer::Play(const std::shared_ptr<SoundInfo>& soundInfo) {
    return Play(soundInfo, engine::Vector3{});
}

int SoundPlayer::Play(const std::shared_ptr<SoundInfo>& soundInfo, engine::Vector3 position) {
    const engine::Ref<SoundPlayer> player = Instance();
    return player ? player->PlayInternal(soundInfo, position, SoundInfo::RandomClipIndex) : InvalidSoundID;
}

// Plays on the caller's own source, outside the pools: there is no id, no timer and no collected
// event, and stopping it is up to the caller.
void SoundPlayer::Play(const std::shared_ptr<SoundInfo>& soundInfo, engine::AudioSource& audioSource) {
    if (!soundInfo) return;
    auto clip = soundInfo->GetClip(SoundInfo::RandomClipIndex);
    if (!clip) return;
    audioSource.SetClip(std::move(clip));
    audioSource.SetVolume(soundInfo->GetVolume());
    audioSource.SetPitch(soundInfo->GetPitch());
    audioSource.SetLoop(soundInfo->Loop);
    audioSource.Play();
}

int SoundPlayer::FadeIn(const std::shared_ptr<SoundInfo>& soundInfo, engine::Vector3 position, float fadeInTime,
                        int soundClipID) {
    const engine::Ref<SoundPlayer> player = Instance();
    if (!player) return InvalidSoundID;
    const int id = player->PlayInternal(soundInfo, position, soundClipID);
    if (id == InvalidSoundID) return id;
    const auto found = player->_runtimeSoundInfos.find(id);
    if (found == player->_runtimeSoundInfos.end()) return id;
    // The sound already plays at its drawn volume, which the routine reads as its goal before it
    // sets the volume to 0. The handle is kept so that a fade-out or Collect can stop the fade.
    if (fadeInTime > 0.0f) found->second.Fade = engine::StartRoutine(*player, player->FadeInRoutine(id, fadeInTime));
    return id;
}

void SoundPlayer::Stop(int soundID) {
    SoundPlayer* player = Existing();
    if (!player) return;
    const auto found = player->_runtimeSoundInfos.find(soundID);
    if (found == player->_runtimeSoundInfos.end()) return;
    // The fade time comes from the sound itself; at 0 or below the sound stops and is collected
    // within this call.
    player->FadeOutInternal(soundID, found->second.Info->FadeOutTime);
}

void SoundPlayer::StopImmediately(int soundID) {
    if (SoundPlayer* player = Existing()) player->StopImmediatelyInternal(soundID);
}

void SoundPlayer::FadeOutAndStop(int soundID, float fadeOutTime) {
    if (SoundPlayer* player = Existing()) player->FadeOutInternal(soundID, fadeOutTime);
}

void SoundPlayer::StopAll() {
    SoundPlayer* player = Existing();
    if (!player) return;
    // The ids are copied first, because a stop without a fade erases its entry and would upset a
    // loop over the map itself.
    std::vector<int> running;
    running.reserve(player->_runtimeSoundInfos.size());
    for (const auto& [id, info] : player->_runtimeSoundInfos)
        running.push_back(id);
    for (const int id : running)
        Stop(id);
}

engine::Ref<engine::AudioSource> SoundPlayer::GetAudioSource(int soundID) {
    SoundPlayer* player = Existing();
    if (!player) return {};
    const auto found = player->_runtimeSoundInfos.find(soundID);
    return found == player->_runtimeSoundInfos.end() ? engine::Ref<engine::AudioSource>()
                                                     : found->second.AudioSourceInstance;
}

void SoundPlayer::OnUpdate() {
    // Sounds that do not loop are collected from here, when their timers run out.
    _timer.Tick();
}

int SoundPlayer::PlayInternal(const std::shared_ptr<SoundInfo>& soundInfo, engine::Vector3 position, int clipIndex) {
    if (!soundInfo) return InvalidSoundID;
    std::shared_ptr<const engine::AudioClip> clip = soundInfo->GetClip(clipIndex);
    if (!clip) return InvalidSoundID;
    if (!soundInfo->AudioSource) {
        Utils::Lg::LogError(fmt::format("{} names no audio-source template", soundInfo->ResourcePath()));
        return InvalidSoundID;
    }
    Pool& pool = PoolOf(*soundInfo);
    // Room is made before Take is called, so a source freed by this stop can go straight to the
    // new sound. The one stopped is an entry of this same sound, never of another that shares the
    // pool.
    if (soundInfo->HasInstanceLimit() && static_cast<int>(pool.Active.size()) >= soundInfo->MaxInstances) {
        const auto own = std::ranges::find_if(
            _runtimeSoundInfos, [&soundInfo](const auto& entry) { return entry.second.Info == soundInfo; });
        if (own != _runtimeSoundInfos.end()) StopImmediatelyInternal(own->first);
    }

    const engine::Ref<engine::AudioSource> instance = Take(pool);
    if (!instance) return InvalidSoundID;
    instance->GetTransform().SetPosition(position);
    // Release switches a source off when it parks it, so a reused one has to be made active before
    // it plays. The position is set first, so it does not wake at its old place.
    instance->GetEntity().SetActive(true);
    instance->SetClip(clip);
    instance->SetVolume(soundInfo->GetVolume());
    instance->SetPitch(soundInfo->GetPitch());
    instance->SetLoop(soundInfo->Loop);
    instance->Play();

    // The id is drawn only after a source has been found, so a failed play uses none up. The
    // number counts up and is not handed back when a sound ends.
    const int id = _nextSoundID++;
    RuntimeSoundInfo entry{instance, soundInfo, Utils::Timer::InvalidTimerID, {}};
    // The timer collects without stopping: the clip has ended by then.
    if (!soundInfo->Loop)
        entry.TimerID = _timer.Add(clip->Length() + soundInfo->FadeOutTime, [this, id] { Collect(id); });
    _runtimeSoundInfos[id] = std::move(entry);
    return id;
}

void SoundPlayer::StopImmediatelyInternal(int soundID) {
    const auto found = _runtimeSoundInfos.find(soundID);
    if (found == _runtimeSoundInfos.end()) return;
    // The sound is collected right below, so its timer has nothing left to do. A looping or fading
    // sound passes InvalidTimerID here.
    _timer.Remove(found->second.TimerID);
    if (const engine::Ref<engine::AudioSource>& source = found->second.AudioSourceInstance) source->Stop();
    Collect(soundID);
}

void SoundPlayer::FadeOutInternal(int soundID, float fadeOutTime) {
    const auto found = _runtimeSoundInfos.find(soundID);
    if (found == _runtimeSoundInfos.end()) return;
    // From here on the fade decides when the sound is collected; the timer could otherwise cut a
    // long fade short.
    _timer.Remove(found->second.TimerID);
    found->second.TimerID = Utils::Timer::InvalidTimerID;
    if (fadeOutTime <= 0.0f) {
        StopImmediatelyInternal(soundID);
        return;
    }
    // A fade-out takes over the volume from any fade still running on this sound.
    found->second.Fade.Stop();
    engine::RoutineHandle fade = engine::StartRoutine(*this, FadeOutRoutine(soundID, fadeOutTime));
    // Looked up afresh after the start, so the handle is stored only if the sound is still in the
    // map.
    if (const auto again = _runtimeSoundInfos.find(soundID); again != _runtimeSoundInfos.end())
        again->second.Fade = fade;
}

// The single way out for every sound. The first call for an id erases the entry, so a second one
// returns early and the event is raised once for each sound.
void SoundPlayer::Collect(int soundID) {
    const auto found = _runtimeSoundInfos.find(soundID);
    if (found == _runtimeSoundInfos.end()) return;
    // Source and fade handle are copied out, since erasing destroys the entry that holds them.
    const engine::Ref<engine::AudioSource> instance = found->second.AudioSourceInstance;
    const engine::RoutineHandle fade = found->second.Fade;
    _runtimeSoundInfos.erase(found);
    fade.Stop();
    Release(instance);
    // Raised last, when the entry is gone and the source released, so a listener may start another
    // sound and GetAudioSource no longer finds this id.
    OnSoundCollected().Raise(soundID);
}

// Each step asks for the id first: once the sound is collected its source may serve another sound.
engine::Routine SoundPlayer::FadeInRoutine(int soundID, float fadeInTime) {
    auto found = _runtimeSoundInfos.find(soundID);
    if (found == _runtimeSoundInfos.end() || !found->second.AudioSourceInstance) co_return;
    const float endVolume = found->second.AudioSourceInstance->Volume();
    found->second.AudioSourceInstance->SetVolume(0.0f);
    float elapsed = 0.0f;
    while (elapsed < fadeInTime) {
        co_await engine::NextFrame();
        found = _runtimeSoundInfos.find(soundID);
        if (found == _runtimeSoundInfos.end() || !found->second.AudioSourceInstance) co_return;
        elapsed += engine::Time::DeltaTime();
        // The volume rises in a straight line: with a goal of 0.8 and a fade of 2 seconds, 0.5
        // seconds in gives 0.2. The clamp makes the last step land on the goal even when a frame
        // overshoots.
        found->second.AudioSourceInstance->SetVolume(endVolume * std::clamp(elapsed / fadeInTime, 0.0f, 1.0f));
    }
}

engine::Routine SoundPlayer::FadeOutRoutine(int soundID, float fadeOutTime) {
    auto found = _runtimeSoundInfos.find(soundID);
    if (found == _runtimeSoundInfos.end() || !found->second.AudioSourceInstance) co_return;
    // Starts from the volume of the moment, so a fade-out that interrupts a fade-in, or an earlier
    // fade-out, goes on without a jump. From 0.8 over 0.2 seconds, 0.05 seconds in gives 0.6.
    const float startVolume = found->second.AudioSourceInstance->Volume();
    float elapsed = 0.0f;
    while (elapsed < fadeOutTime) {
        co_await engine::NextFrame();
        found = _runtimeSoundInfos.find(soundID);
        if (found == _runtimeSoundInfos.end() || !found->second.AudioSourceInstance) co_return;
        elapsed += engine::Time::DeltaTime();
        found->second.AudioSourceInstance->SetVolume(startVolume *
                                                     (1.0f - std::clamp(elapsed / fadeOutTime, 0.0f, 1.0f)));
    }
    // Cleared first, so that collecting does not stop the routine that is running it.
    found->second.Fade = {};
    if (found->second.AudioSourceInstance) found->second.AudioSourceInstance->Stop();
    Collect(soundID);
}

// Pools are keyed by template, so sounds with the same template get the same pool. It is made on
// first use, and the sound that asks first sets MaxInactive for all of them.
SoundPlayer::Pool& SoundPlayer::PoolOf(const SoundInfo& soundInfo) {
    const std::shared_ptr<engine::Template>& source = soundInfo.AudioSource.Shared();
    auto found = _audioSourcePool.find(source.get());
    if (found != _audioSourcePool.end()) return found->second;
    Pool pool;
    pool.Source = source;
    pool.Inactive.reserve(PoolCapacity);
    pool.MaxInactive = soundInfo.HasInstanceLimit() ? soundInfo.MaxInstances : DefaultMaxInactive;
    return _audioSourcePool.emplace(source.get(), std::move(pool)).first->second;
}

engine::Ref<engine::AudioSource> SoundPlayer::Take(Pool& pool) {
    while (!pool.Inactive.empty()) {
        // The source parked last is taken first.
        engine::Ref<engine::AudioSource> instance = pool.Inactive.back();
        pool.Inactive.pop_back();
        // An instance destroyed from outside is passed over.
        if (instance) {
            // Active holds ids rather than references, so that Release can still strike off a
            // source that has been destroyed.
            pool.Active.push_back(instance->Id());
            return instance;
        }
    }
    // New instances become children of the player's entity.
    engine::Entity& entity = engine::Instantiate(*pool.Source, &GetEntity());
    engine::Ref<engine::AudioSource> instance = entity.GetComponent<engine::AudioSource>();
    if (!instance) {
        Utils::Lg::LogError(fmt::format("{} has no audio source", pool.Source->ResourcePath()));
        // The entity was already made when the missing source shows, so it is removed again rather
        // than left under the player.
        engine::Runtime::Destroy(entity);
        return {};
    }
    pool.Active.push_back(instance->Id());
    return instance;
}

// Looks for the pool that lists the source as active, since an entry does not record its pool. A
// source that no pool lists is left alone.
void SoundPlayer::Release(const engine::Ref<engine::AudioSource>& instance) {
    for (auto& [source, pool] : _audioSourcePool) {
        const auto active = std::ranges::find(pool.Active, instance.Id());
        if (active == pool.Active.end()) continue;
        pool.Active.erase(active);
        // A destroyed source is struck off the active list, so it no longer counts towards an
        // instance limit, but it is not parked.
        if (!instance) return;
        if (std::ranges::find(pool.Inactive, instance) != pool.Inactive.end()) {
            Utils::Lg::LogError("An audio source went back to its pool twice");
            return;
        }
        // Keeps a burst of sounds from leaving its sources behind for good: with the default of
        // 20, a source that comes back while 20 are idle is destroyed.
        if (static_cast<int>(pool.Inactive.size()) >= pool.MaxInactive) {
            engine::Runtime::Destroy(instance->GetEntity());
            return;
        }
        instance->GetEntity().SetActive(false);
        pool.Inactive.push_back(instance);
        return;
    }
}

} // namespace JX::FromBrel::Sound

ENGINE_REGISTER(JX::FromBrel::Sound::SoundPlayer)
