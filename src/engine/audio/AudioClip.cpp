/*
 * Builds 16-bit PCM clips from samples in memory or from WAV data. ReadLayout walks the chunks to
 * find the samples; the clip then either copies them into its own vector or, through MapWav,
 * points its view into a mapped file whose ownership it shares. Both sample constructors end in
 * Check, whose std::invalid_argument the WAV paths turn into std::runtime_error, so code that
 * loads files has one type to catch.
 */
#include "engine/audio/AudioClip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {

namespace {

// WAV numbers are little-endian, and shifting them together works whatever the host's byte order
// or the offset's alignment. The bytes 44 AC 00 00 give 68 + 172 * 256 = 44100. The caller must
// have checked that at + 3 is in range.
std::uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(bytes[at]) | static_cast<unsigned>(bytes[at + 1]) << 8);
}

// Reads four characters of the tag, so a shorter one would be read past its end; hence the
// trailing space in "fmt ".
bool HasTag(std::span<const std::byte> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i)
        if (static_cast<char>(bytes[at + i]) != tag[i]) return false;
    return true;
}

// Where a WAV file's samples lie, once its chunks have been checked.
struct WavLayout {
    int Channels = 0;
    int SampleRate = 0;
    // Data is an offset from the start of the file, and Bytes is a whole number of 16-bit samples.
    std::size_t Data = 0, Bytes = 0;
};

WavLayout ReadLayout(std::span<const std::byte> bytes, const std::string& name) {
    auto fail = [&](std::string_view why) { return std::runtime_error(fmt::format("{}: {}", name, why)); };
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) throw fail("not a WAV file");

    WavLayout layout;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = ReadU32(bytes, at + 4);
        // The loop condition has secured the 8 header bytes, so body is at most bytes.size() and
        // the subtraction below cannot wrap.
        std::size_t body = at + 8;
        // Sizes come from the file: compare against what is really there before trusting them.
        if (size > bytes.size() - body) throw fail(fmt::format("chunk at byte {} runs past the end", at));
        if (HasTag(bytes, at, "fmt ")) {
            // The fields read below reach up to body + 15.
            if (size < 16) throw fail("format chunk too short");
            if (ReadU16(bytes, body) != 1) throw fail("only PCM data is supported");
            layout.Channels = ReadU16(bytes, body + 2);
            // A rate too large for int turns negative here, and Check rejects it later.
            layout.SampleRate = static_cast<int>(ReadU32(bytes, body + 4));
            if (ReadU16(bytes, body + 14) != 16) throw fail("only 16-bit samples are supported");
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            if (!haveFormat) throw fail("data comes before the format chunk");
            layout.Data = body;
            // An odd size loses its last byte: 7 becomes 6, which is three samples.
            layout.Bytes = size / 2 * 2;
            return layout;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next header at
        // 26.
        at = body + size + (size & 1u);
    }
    throw fail(haveFormat ? "no data chunk" : "no format chunk");
}

// The channel count is checked first because the modulo below would divide by zero. Three samples
// in stereo are refused, while an empty clip passes.
void Check(const std::string& name, int channels, int sampleRate, std::size_t samples) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument(fmt::format("{}: {} channels; a clip is mono or stereo", name, channels));
    if (sampleRate < 8000 || sampleRate > 192000)
        throw std::invalid_argument(fmt::format("{}: sample rate {} Hz is out of range", name, sampleRate));
    if (samples % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument(fmt::format("{}: the samples do not fill whole frames", name));
}

// Also serves odd offsets and big-endian hosts, where the mapped bytes cannot be used in place.
std::vector<std::int16_t> CopySamples(std::span<const std::byte> bytes, const WavLayout& layout) {
    std::vector<std::int16_t> samples(layout.Bytes / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(ReadU16(bytes, layout.Data + 2 * i));
    return samples;
}

} // namespace

/// A file mapped read-only; its pages are read in as they are touched.
struct AudioClip::Mapping {
    void* Data = nullptr;
    std::size_t Size = 0;

    // A copy would unmap the same pages a second time.
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    Mapping(void* data, std::size_t size) : Data(data), Size(size) {}
    ~Mapping() { munmap(Data, Size); }
};

// Members are initialised in declaration order, so _samples has to be declared before _view. Check
// gets _name because name has been moved from.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)),
      _view(_samples) {
    Check(_name, channels, sampleRate, _samples.size());
}

// Sharing the mapping keeps the pages behind view in place as long as the clip holds it. If Check
// throws, the reference is released again.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::shared_ptr<const Mapping> mapping,
                     std::span<const std::int16_t> view)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _mapping(std::move(mapping)), _view(view) {
    Check(_name, channels, sampleRate, _view.size());
}

// A moved vector keeps its buffer, so the view stays on it.
AudioClip::AudioClip(AudioClip&& other) noexcept
    : _name(std::move(other._name)), _channels(other._channels), _sampleRate(other._sampleRate),
      _samples(std::move(other._samples)), _mapping(std::move(other._mapping)), _view(std::exchange(other._view, {})) {}

// The samples are copied, so bytes need not outlive the call.
AudioClip AudioClip::FromWav(std::span<const std::byte> bytes, std::string name) {
    WavLayout layout = ReadLayout(bytes, name);
    try {
        return AudioClip(name, layout.Channels, layout.SampleRate, CopySamples(bytes, layout));
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(error.what());
    }
}

AudioClip AudioClip::LoadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot open", path.string()));
    std::vector<char> raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return FromWav(std::as_bytes(std::span(raw)), path.string());
}

AudioClip AudioClip::MapWav(const std::filesystem::path& path, std::string name) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(fmt::format("{}: cannot open", path.string()));
    struct stat status {};
    // mmap refuses a length of 0, so an empty file is turned away here.
    if (fstat(fd, &status) != 0 || status.st_size <= 0) {
        close(fd);
        throw std::runtime_error(fmt::format("{}: not a WAV file", name));
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after its descriptor is closed.
    close(fd);
    if (data == MAP_FAILED) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    // Owned before parsing, so that a throw from ReadLayout still unmaps the file.
    auto mapping = std::make_shared<const Mapping>(data, size);
    std::span<const std::byte> bytes(static_cast<const std::byte*>(data), size);
    WavLayout layout = ReadLayout(bytes, name);
    try {
        // The samples are used where they lie when the file's byte order and alignment are the program's.
        if (std::endian::native == std::endian::little && layout.Data % alignof(std::int16_t) == 0)
            return AudioClip(name, layout.Channels, layout.SampleRate, std::move(mapping),
                             {reinterpret_cast<const std::int16_t*>(bytes.data() + layout.Data), layout.Bytes / 2});
        // The clip has its own copy here, so the mapping is released on return.
        return AudioClip(name, layout.Channels, layout.SampleRate, CopySamples(bytes, layout));
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(error.what());
    }
}

// The view stays valid throughout, so this may be called on a clip that will be played again. A
// clip with copied samples has no mapping and keeps its memory.
void AudioClip::LetGo() const {
    if (!_mapping) return;
    // The mapping is private and never written, so its pages are read from the file again when next needed.
    madvise(_mapping->Data, _mapping->Size, MADV_DONTNEED);
}

} // namespace engine
