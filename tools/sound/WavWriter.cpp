/*
 * Serialises a rendered sound as a 44-byte RIFF/WAVE header followed by the samples in their
 * interleaved order. Put16 and Put32 emit numbers low byte first, whatever the host's byte order.
 * The bytes go to a sibling file with .part appended, which is renamed over the target after a
 * successful flush.
 */
#include "sound/WavWriter.h"

#include <fmt/format.h>
#include <fstream>
#include <stdexcept>

namespace sound {

namespace {

void Put32(std::ofstream& out, std::uint32_t value) {
    char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                     static_cast<char>(value >> 24)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t value) {
    char bytes[2] = {static_cast<char>(value), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

} // namespace

void WriteWav(const Rendered& sound, const std::filesystem::path& path) {
    auto dataBytes = static_cast<std::uint32_t>(sound.Samples.size() * 2);
    auto channels = static_cast<std::uint16_t>(sound.Channels);
    auto rate = static_cast<std::uint32_t>(sound.SampleRate);
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(fmt::format("{}: cannot write", temporary.string()));
        out.write("RIFF", 4);
        // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data chunk's
        // header, then the samples.
        Put32(out, 36 + dataBytes);
        out.write("WAVEfmt ", 8);
        Put32(out, 16);
        Put16(out, 1);
        Put16(out, channels);
        Put32(out, rate);
        // Bytes per second: 44100 Hz mono gives 88200.
        Put32(out, rate * channels * 2);
        Put16(out, static_cast<std::uint16_t>(channels * 2));
        Put16(out, 16);
        out.write("data", 4);
        Put32(out, dataBytes);
        for (std::int16_t sample : sound.Samples)
            Put16(out, static_cast<std::uint16_t>(sample));
        out.flush();
        // Stream errors stick, so this check also catches earlier failed writes.
        if (!out) throw std::runtime_error(fmt::format("{}: cannot write", temporary.string()));
    }
    std::filesystem::rename(temporary, path);
}

} // namespace sound
