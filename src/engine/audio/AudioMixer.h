#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/MixerGroups.h"

namespace engine {

/// The mixer as content writes it: its groups and the parameters the game sets by name
/// ("MusicVolume" in dB, where -80 is silence; a music low-pass cutoff in Hz).
class AudioMixer : public Resource {
public:
    static void Describe(Type<AudioMixer>& type);

    AudioMixer() = default;
    explicit AudioMixer(MixerSettings settings);

    // The live groups that voices play through, made from the fields on first use; a broken tree throws
    // ContentError.
    const std::shared_ptr<MixerGroups>& Groups();

    bool HasParameter(std::string_view name);
    void Set(std::string_view parameter, float value);
    float Get(std::string_view parameter);

private:
    std::vector<MixerGroupSettings> _groups;
    std::vector<MixerParameterSettings> _parameters;
    std::shared_ptr<MixerGroups> _live;
};

} // namespace engine
