#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"

namespace engine {

class AudioVoice;

enum class MixerParameterKind {
    // A group's level in decibels; -80 and below is silence.
    Volume,
    // A group's low-pass cutoff in hertz.
    LowPassCutoff,
};
constexpr auto Describe(MixerParameterKind) {
    return std::array{EnumName<MixerParameterKind>{MixerParameterKind::Volume, "Volume"},
                      EnumName<MixerParameterKind>{MixerParameterKind::LowPassCutoff, "LowPassCutoff"}};
}

struct MixerGroupSettings {
    static void Describe(Type<MixerGroupSettings>& type);

    std::string Name;
    // Empty for a top group.
    std::string Parent;
    float VolumeDb = 0.0f;
    // A group without a cutoff does not filter.
    std::optional<float> LowPassHz;
};

// A group's setting that the game changes by name.
struct MixerParameterSettings {
    static void Describe(Type<MixerParameterSettings>& type);

    std::string Name;
    std::string Group;
    MixerParameterKind Kind = MixerParameterKind::Volume;
};

struct MixerSettings {
    std::vector<MixerGroupSettings> Groups;
    std::vector<MixerParameterSettings> Parameters;
};

/// Nested groups of voices: a group's volume multiplies into its children's, and a group's low-pass muffles
/// everything below it. The game reaches the groups' settings through named parameters.
class MixerGroups {
public:
    // Throws on a duplicate or unknown name, a cycle, or a low-pass parameter on a group without a low-pass.
    explicit MixerGroups(MixerSettings settings);
    ~MixerGroups();
    MixerGroups(const MixerGroups&) = delete;
    MixerGroups& operator=(const MixerGroups&) = delete;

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
