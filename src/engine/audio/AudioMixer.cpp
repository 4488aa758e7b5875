/*
 * Keeps the mixer's settings as fields and builds the live groups from them on the first call that
 * needs them. Set reaches only the live groups, so the fields keep their loaded values.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Errors.h"

namespace engine {

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("_groups", &AudioMixer::_groups).Field("_parameters", &AudioMixer::_parameters);
}

AudioMixer::AudioMixer(MixerSettings settings)
    : _groups(std::move(settings.Groups)), _parameters(std::move(settings.Parameters)) {}

const std::shared_ptr<MixerGroups>& AudioMixer::Groups() {
    if (!_live) {
        try {
            // The fields are copied, not moved. When the constructor throws, _live stays null and
            // the next call tries again.
            _live = std::make_shared<MixerGroups>(MixerSettings{_groups, _parameters});
        } catch (const std::invalid_argument& error) {
            throw ContentError(error.what());
        }
    }
    return _live;
}

bool AudioMixer::HasParameter(std::string_view name) {
    return Groups()->HasParameter(name);
}

void AudioMixer::Set(std::string_view parameter, float value) {
    Groups()->Set(parameter, value);
}

float AudioMixer::Get(std::string_view parameter) {
    return Groups()->Get(parameter);
}

} // namespace engine

ENGINE_REGISTER(engine::AudioMixer)
