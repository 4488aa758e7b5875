#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Errors.h"

namespace engine {

namespace {
struct State {
    std::optional<AudioDevice> Device;
    AudioSystem::ClipLoader Clips;
    AudioSystem::MixerLoader Mixers;
};
State& Current() {
    static State state;
    return state;
}
} // namespace

AudioDevice& AudioSystem::Device() {
    State& state = Current();
    if (!state.Device) state.Device = AudioDevice::OpenDefault();
    return *state.Device;
}

void AudioSystem::UseDevice(AudioDevice device) {
    Current().Device = std::move(device);
}

void AudioSystem::Reset() {
    Current() = State{};
}

void AudioSystem::SetClipLoader(ClipLoader loader) {
    Current().Clips = std::move(loader);
}

void AudioSystem::SetMixerLoader(MixerLoader loader) {
    Current().Mixers = std::move(loader);
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(std::string_view path) {
    State& state = Current();
    std::shared_ptr<const AudioClip> clip = state.Clips ? state.Clips(path) : nullptr;
    if (!clip) throw ContentError(fmt::format("no sound at \"{}\"", path));
    return clip;
}

Ref<AudioMixer> AudioSystem::Mixer(std::string_view path) {
    State& state = Current();
    Ref<AudioMixer> mixer = state.Mixers ? state.Mixers(path) : nullptr;
    if (!mixer) throw ContentError(fmt::format("no audio mixer at \"{}\"", path));
    return mixer;
}

} // namespace engine
