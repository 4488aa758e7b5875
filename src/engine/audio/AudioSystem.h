#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"

namespace engine {

class AudioClip;
class AudioMixer;

/// Where audio components get the sound output and their assets. The device opens on first use (silent when there
/// is none); clips and mixers are found by resource path through loaders that the content layer installs.
class AudioSystem {
public:
    using ClipLoader = std::function<std::shared_ptr<const AudioClip>(std::string_view path)>;
    using MixerLoader = std::function<Ref<AudioMixer>(std::string_view path)>;

    static AudioDevice& Device();
    // Tests put a loopback device here before any component plays.
    static void UseDevice(AudioDevice device);
    // Forgets the device and the loaders; voices still playing keep their device alive until they go.
    static void Reset();

    static void SetClipLoader(ClipLoader loader);
    static void SetMixerLoader(MixerLoader loader);
    // Throws ContentError when the path names nothing, or when no loader is installed.
    static std::shared_ptr<const AudioClip> Clip(std::string_view path);
    static Ref<AudioMixer> Mixer(std::string_view path);
};

} // namespace engine
