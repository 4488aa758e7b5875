#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioVoice;

enum class MixerParameterKind {
    // A group's level in decibels; -80 and below is silence.
    Volume,
    // A group's low-pass cutoff in hertz.
    LowPassCutoff,
};

struct MixerGroupSettings {
    std::string Name;
    // Empty for a top group.
    std::string Parent;
    float VolumeDb = 0.0f;
    // A group without a cutoff does not filter.
    std::optional<float> LowPassHz;
};

// A group's setting that the game changes by name.
struct MixerParameterSettings {
    std::string Name;
    std::string Group;
    MixerParameterKind Kind = MixerParameterKind::Volume;
};

struct AudioMixerSettings {
    std::vector<MixerGroupSettings> Groups;
    std::vector<MixerParameterSettings> Parameters;
};

/// Nested groups of voices: a group's volume multiplies into its children's, and a group's low-pass muffles
/// everything below it. The game reaches the groups' settings through named parameters.
class AudioMixer {
public:
    // Throws on a duplicate or unknown name, a cycle, or a low-pass parameter on a group without a low-pass.
    explicit AudioMixer(AudioMixerSettings settings);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    std::optional<int> FindGroup(std::string_view name) const;
    const std::vector<MixerGroupSettings>& Groups() const { return _groups; }

    bool HasParameter(std::string_view name) const;
    // Unknown names throw. Values are clamped to what the device can do; voices hear a change at once.
    void Set(std::string_view parameter, float value);
    float Get(std::string_view parameter) const;

    // The linear gain a voice in the group gets from the group and its ancestors.
    float Gain(int group) const;
    // What the group and its ancestors leave of the high band, 1 when none filters.
    float HighBandGain(int group) const;

private:
    friend class AudioVoice;
    void Attach(AudioVoice* voice);
    void Detach(AudioVoice* voice);
    const MixerParameterSettings& Parameter(std::string_view name) const;

    std::vector<MixerGroupSettings> _groups;
    // Index of each group's parent, -1 for a top group.
    std::vector<int> _parents;
    std::vector<MixerParameterSettings> _parameters;
    std::vector<AudioVoice*> _voices;
};

} // namespace engine
