#pragma once

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace JX::FromBrel::Sound {

/// One sound: its clips, the audio-source template that plays it, volume and pitch ranges, looping, fade-out time
/// and an instance limit.
class SoundInfo : public engine::DataAsset {
public:
    static void Describe(engine::Type<SoundInfo>& type);

    // The clip index that means "draw one".
    static constexpr int RandomClipIndex = -1;

    std::vector<engine::Asset<const engine::AudioClip>> Clips;
    float PitchLow = 1.0f;
    float PitchHigh = 1.0f;
    float VolumeLow = 1.0f;
    float VolumeHigh = 1.0f;
    bool Loop = false;
    // Sound infos that share a template share its pool of instances.
    engine::Asset<engine::Template> AudioSource;
    // Seconds, used by Stop.
    float FadeOutTime = 0.2f;
    // Above 0: the most instances of this sound that play at once.
    int MaxInstances = -1;

    // None when there are no clips; a bad index is logged and gives the first clip.
    std::shared_ptr<const engine::AudioClip> GetClip(int clipIndex);
    // Every clip comes once before any comes again; -1 when there are no clips.
    int GetRandomClipIndex();
    void InitializeRandomIndex();
    float GetVolume() const;
    float GetPitch() const;
    bool HasInstanceLimit() const { return MaxInstances > 0; }

private:
    std::vector<int> _randomIndices;
    int _indexOfRandomIndices = 0;
};

} // namespace JX::FromBrel::Sound
