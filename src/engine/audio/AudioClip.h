#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"

namespace engine {

/// A sound as 16-bit PCM, mono or stereo, ready for any number of voices to play: held in memory, or read from its
/// WAV file only where a voice plays it. As an asset it is the rendered WAV of a sound recipe, named by its resource
/// path ("sound/ui/tap").
class AudioClip : public Resource {
public:
    // Samples are interleaved when there are two channels.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    // The samples move; the new clip is an object of its own.
    AudioClip(AudioClip&& other) noexcept;

    // Reads a 16-bit PCM WAV file; damaged data throws an error that names the source.
    static AudioClip FromWav(std::span<const std::byte> bytes, std::string name);
    static AudioClip LoadWav(const std::filesystem::path& path);
    // The same, its samples left in the file and read from it on demand: a clip no voice plays takes no memory, and
    // a sound device that keeps its own copy can let ours go (LetGo). The file is replaced, never rewritten, while
    // the clip lives, as content files are.
    static AudioClip MapWav(const std::filesystem::path& path, std::string name);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t FrameCount() const { return _view.size() / static_cast<std::size_t>(_channels); }
    // In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(_sampleRate); }
    std::span<const std::int16_t> Samples() const { return _view; }
    // Once a device holds its own copy: a file's samples leave memory until they are read again. Held samples stay.
    void LetGo() const;

private:
    struct Mapping;
    AudioClip(std::string name, int channels, int sampleRate, std::shared_ptr<const Mapping> mapping,
              std::span<const std::int16_t> view);

    std::string _name;
    int _channels;
    int _sampleRate;
    std::vector<std::int16_t> _samples;
    std::shared_ptr<const Mapping> _mapping;
    std::span<const std::int16_t> _view;
};

} // namespace engine
