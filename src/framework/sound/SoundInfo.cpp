/*
 * Picks the clip, volume and pitch for each playing of a sound. Random clips come from a shuffled
 * list of indices that is walked to its end and then shuffled again, so the position in that list
 * is state shared by all who play this sound.
 */
#include "framework/sound/SoundInfo.h"

#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "framework/helpers/Utils.h"
#include "framework/kernel/Lg.h"

#include <fmt/format.h>
#include <numeric>

namespace JX::FromBrel::Sound {

void SoundInfo::Describe(engine::Type<SoundInfo>& type) {
    type.Base<engine::DataAsset>()
        .Field("Clips", &SoundInfo::Clips)
        .Field("PitchLow", &SoundInfo::PitchLow)
        .Field("PitchHigh", &SoundInfo::PitchHigh)
        .Field("VolumeLow", &SoundInfo::VolumeLow)
        .Field("VolumeHigh", &SoundInfo::VolumeHigh)
        .Field("Loop", &SoundInfo::Loop)
        .Field("AudioSource", &SoundInfo::AudioSource)
        .Field("FadeOutTime", &SoundInfo::FadeOutTime)
        .Field("MaxInstances", &SoundInfo::MaxInstances);
}

void SoundInfo::InitializeRandomIndex() {
    _randomIndices.resize(Clips.size());
    std::iota(_randomIndices.begin(), _randomIndices.end(), 0);
    Utils::Utils::RandomArray(_randomIndices);
    _indexOfRandomIndices = 0;
}

int SoundInfo::GetRandomClipIndex() {
    if (Clips.empty()) return -1;
    if (Clips.size() == 1) return 0;
    // Covers the first draw as well as a clip list whose size has changed since the last shuffle,
    // so that each stored index fits Clips.
    if (_randomIndices.size() != Clips.size()) InitializeRandomIndex();
    const int index = _randomIndices[static_cast<std::size_t>(_indexOfRandomIndices)];
    // With 3 clips in the order 2, 0, 1, the third draw returns 1 and reshuffles for the fourth.
    // That one may be 1 again, since a new round does not look at the last.
    if (++_indexOfRandomIndices >= static_cast<int>(_randomIndices.size())) {
        _indexOfRandomIndices = 0;
        Utils::Utils::RandomArray(_randomIndices);
    }
    return index;
}

std::shared_ptr<const engine::AudioClip> SoundInfo::GetClip(int clipIndex) {
    // Comes before the draw, because GetRandomClipIndex answers an empty list with -1, the same
    // value as RandomClipIndex.
    if (Clips.empty()) return nullptr;
    if (clipIndex == RandomClipIndex) clipIndex = GetRandomClipIndex();
    if (clipIndex < 0 || clipIndex >= static_cast<int>(Clips.size())) {
        Utils::Lg::LogError(fmt::format("Invalid clip index = {} for clip {}", clipIndex, ResourcePath()));
        clipIndex = 0;
    }
    return Clips[static_cast<std::size_t>(clipIndex)].Shared();
}

float SoundInfo::GetVolume() const {
    // Drawn anew on each call, so a caller that needs the value again must keep it.
    return engine::Random::Range(VolumeLow, VolumeHigh);
}

float SoundInfo::GetPitch() const {
    return engine::Random::Range(PitchLow, PitchHigh);
}

} // namespace JX::FromBrel::Sound

ENGINE_REGISTER(JX::FromBrel::Sound::SoundInfo)
