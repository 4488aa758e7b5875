#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"

namespace engine {

/// A sound held in memory as 16-bit PCM, mono or stereo, ready for any number of voices to play. As an asset it is
/// the rendered WAV of a sound recipe, named by its resource path ("sound/ui/tap").
class AudioClip : public Resource {
public:
    // Samples are interleaved when there are two channels.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    // The samples move; the new clip is an object of its own.
    AudioClip(AudioClip&& other) noexcept;

    // Reads a 16-bit PCM WAV file; damaged data throws an error that names the source.
    static AudioClip FromWav(std::span<const std::byte> bytes, std::string name);
    static AudioClip LoadWav(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    // In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(_sampleRate); }
    std::span<const std::int16_t> Samples() const { return _samples; }

private:
    std::string _name;
    int _channels;
    int _sampleRate;
    std::vector<std::int16_t> _samples;
};

} // namespace engine
