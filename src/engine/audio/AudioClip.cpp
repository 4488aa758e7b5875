#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

std::uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(bytes[at]) | static_cast<unsigned>(bytes[at + 1]) << 8);
}

bool HasTag(std::span<const std::byte> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i)
        if (static_cast<char>(bytes[at + i]) != tag[i]) return false;
    return true;
}

} // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument(fmt::format("{}: {} channels; a clip is mono or stereo", _name, channels));
    if (sampleRate < 8000 || sampleRate > 192000)
        throw std::invalid_argument(fmt::format("{}: sample rate {} Hz is out of range", _name, sampleRate));
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument(fmt::format("{}: the samples do not fill whole frames", _name));
}

AudioClip::AudioClip(AudioClip&& other) noexcept
    : _name(std::move(other._name)), _channels(other._channels), _sampleRate(other._sampleRate),
      _samples(std::move(other._samples)) {}

AudioClip AudioClip::FromWav(std::span<const std::byte> bytes, std::string name) {
    auto fail = [&](std::string_view why) { return std::runtime_error(fmt::format("{}: {}", name, why)); };
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) throw fail("not a WAV file");

    int channels = 0;
    int sampleRate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = ReadU32(bytes, at + 4);
        std::size_t body = at + 8;
        // Sizes come from the file: compare against what is really there before trusting them.
        if (size > bytes.size() - body) throw fail(fmt::format("chunk at byte {} runs past the end", at));
        if (HasTag(bytes, at, "fmt ")) {
            if (size < 16) throw fail("format chunk too short");
            if (ReadU16(bytes, body) != 1) throw fail("only PCM data is supported");
            channels = ReadU16(bytes, body + 2);
            sampleRate = static_cast<int>(ReadU32(bytes, body + 4));
            if (ReadU16(bytes, body + 14) != 16) throw fail("only 16-bit samples are supported");
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            if (!haveFormat) throw fail("data comes before the format chunk");
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(ReadU16(bytes, body + 2 * i));
            try {
                return AudioClip(name, channels, sampleRate, std::move(samples));
            } catch (const std::invalid_argument& error) {
                throw std::runtime_error(error.what());
            }
        }
        at = body + size + (size & 1u);
    }
    throw fail(haveFormat ? "no data chunk" : "no format chunk");
}

AudioClip AudioClip::LoadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot open", path.string()));
    std::vector<char> raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return FromWav(std::as_bytes(std::span(raw)), path.string());
}

} // namespace engine
