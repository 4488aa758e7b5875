/*
 * Checks a tree of groups and its named parameters in the constructor, then answers gains by
 * walking from a group up through its parents. The later methods rely on those checks: names are
 * unique, parent chains end, and each parameter's group exists. Set changes one group's setting
 * and makes the attached voices fetch their gains again. Voices add and remove themselves and are
 * not owned.
 */
#include "engine/audio/MixerGroups.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/Decibels.h"
#include "engine/math/Mathf.h"

namespace engine {

void MixerGroupSettings::Describe(Type<MixerGroupSettings>& type) {
    type.Field("Name", &MixerGroupSettings::Name)
        .Field("Parent", &MixerGroupSettings::Parent)
        .Field("VolumeDb", &MixerGroupSettings::VolumeDb)
        .Field("LowPassHz", &MixerGroupSettings::LowPassHz);
}

void MixerParameterSettings::Describe(Type<MixerParameterSettings>& type) {
    type.Field("Name", &MixerParameterSettings::Name)
        .Field("Group", &MixerParameterSettings::Group)
        .Field("Kind", &MixerParameterSettings::Kind);
}

MixerGroups::MixerGroups(MixerSettings settings)
    : _groups(std::move(settings.Groups)), _parameters(std::move(settings.Parameters)) {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        const MixerGroupSettings& group = _groups[i];
        if (group.Name.empty()) throw std::invalid_argument(fmt::format("mixer: group {} has no name", i));
        // FindGroup returns the first match, so a repeated name gives an earlier index than i.
        // With "Music" at 0 and 2, the check at 2 finds 0 and throws.
        if (FindGroup(group.Name) != static_cast<int>(i))
            throw std::invalid_argument(fmt::format("mixer: two groups are named \"{}\"", group.Name));
    }
    for (const MixerGroupSettings& group : _groups) {
        // An empty parent becomes -1, which ends the walks up the tree. The search covers the
        // whole list, so a parent may stand after its child.
        std::optional<int> parent = group.Parent.empty() ? std::optional<int>(-1) : FindGroup(group.Parent);
        if (!parent)
            throw std::invalid_argument(
                fmt::format("mixer: group \"{}\" has an unknown parent \"{}\"", group.Name, group.Parent));
        _parents.push_back(*parent);
    }
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        std::size_t steps = 0;
        // A chain that ends has fewer ancestors than there are groups, so more steps than groups
        // means a cycle. With two groups that are each other's parent, the third step throws.
        // Without this check Gain could loop forever.
        for (int at = _parents[i]; at >= 0; at = _parents[static_cast<std::size_t>(at)])
            if (++steps > _groups.size())
                throw std::invalid_argument(fmt::format("mixer: group \"{}\" is its own ancestor", _groups[i].Name));
    }
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        const MixerParameterSettings& parameter = _parameters[i];
        auto first = std::find_if(_parameters.begin(), _parameters.end(),
                                  [&](const MixerParameterSettings& other) { return other.Name == parameter.Name; });
        if (first != _parameters.begin() + static_cast<std::ptrdiff_t>(i))
            throw std::invalid_argument(fmt::format("mixer: two parameters are named \"{}\"", parameter.Name));
        std::optional<int> group = FindGroup(parameter.Group);
        if (!group)
            throw std::invalid_argument(
                fmt::format("mixer: parameter \"{}\" names an unknown group \"{}\"", parameter.Name, parameter.Group));
        // Get reads the cutoff without testing for it, so a cutoff parameter is accepted only on a
        // group that has one.
        if (parameter.Kind == MixerParameterKind::LowPassCutoff && !_groups[static_cast<std::size_t>(*group)].LowPassHz)
            throw std::invalid_argument(fmt::format("mixer: parameter \"{}\" needs a low-pass on group \"{}\"",
                                                    parameter.Name, parameter.Group));
    }
}

MixerGroups::~MixerGroups() = default;

std::optional<int> MixerGroups::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].Name == name) return static_cast<int>(i);
    return std::nullopt;
}

bool MixerGroups::HasParameter(std::string_view name) const {
    return std::any_of(_parameters.begin(), _parameters.end(),
                       [&](const MixerParameterSettings& parameter) { return parameter.Name == name; });
}

const MixerParameterSettings& MixerGroups::Parameter(std::string_view name) const {
    for (const MixerParameterSettings& parameter : _parameters)
        if (parameter.Name == name) return parameter;
    throw std::out_of_range(fmt::format("mixer: no parameter named \"{}\"", name));
}

void MixerGroups::Set(std::string_view name, float value) {
    const MixerParameterSettings& parameter = Parameter(name);
    // The constructor has found this group, and names do not change afterwards, so the optional
    // holds an index.
    MixerGroupSettings& group = _groups[static_cast<std::size_t>(*FindGroup(parameter.Group))];
    // Refused before the group is touched, so the old value stays.
    if (std::isnan(value)) throw std::invalid_argument(fmt::format("mixer: \"{}\" cannot be NaN", name));
    // The clamped value is what Get returns later: a volume set to 35 dB reads back as 20.
    if (parameter.Kind == MixerParameterKind::Volume)
        group.VolumeDb = Mathf::Clamp(value, Decibels::Silence, Decibels::Loudest);
    else
        group.LowPassHz = Mathf::Clamp(value, Decibels::LowestCutoffHz, Decibels::HighestCutoffHz);
    // Voices in other groups are refreshed too, because the changed group may be an ancestor of
    // theirs.
    for (AudioVoice* voice : _voices)
        voice->ApplyMix();
}

float MixerGroups::Get(std::string_view name) const {
    const MixerParameterSettings& parameter = Parameter(name);
    const MixerGroupSettings& group = _groups[static_cast<std::size_t>(*FindGroup(parameter.Group))];
    return parameter.Kind == MixerParameterKind::Volume ? group.VolumeDb : *group.LowPassHz;
}

// Multiplying linear gains adds decibels: -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01,
// which is -40 dB. A single group at -80 dB or below makes the whole product 0, whatever the
// others add.
float MixerGroups::Gain(int group) const {
    float gain = 1.0f;
    for (int at = group; at >= 0; at = _parents[static_cast<std::size_t>(at)])
        gain *= Decibels::ToLinear(_groups[static_cast<std::size_t>(at)].VolumeDb);
    return gain;
}

// Groups without a cutoff leave the product alone. A cutoff of 5000 Hz gives 1 / sqrt(2), about
// 0.71; under a parent at 2500 Hz, which gives 1 / sqrt(17), about 0.24, the result is about 0.17.
float MixerGroups::HighBandGain(int group) const {
    float gain = 1.0f;
    for (int at = group; at >= 0; at = _parents[static_cast<std::size_t>(at)])
        if (const std::optional<float>& cutoff = _groups[static_cast<std::size_t>(at)].LowPassHz)
            gain *= Decibels::LowPassHighBandGain(*cutoff);
    return gain;
}

void MixerGroups::Attach(AudioVoice* voice) {
    _voices.push_back(voice);
}

void MixerGroups::Detach(AudioVoice* voice) {
    // Removes every entry equal to the pointer, and does nothing when there is none.
    std::erase(_voices, voice);
}

} // namespace engine

ENGINE_REGISTER(engine::MixerGroupSettings)
ENGINE_REGISTER(engine::MixerParameterSettings)
