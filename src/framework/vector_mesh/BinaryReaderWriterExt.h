#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace QV::VectorGraphics {

/// Reading past the last byte.
class EndOfStreamError : public std::runtime_error {
public:
    EndOfStreamError() : std::runtime_error("Unable to read beyond the end of the stream.") {}
};

/// Little-endian numbers appended to a byte buffer.
class BinaryWriter {
public:
    void Write(std::uint8_t value) { _bytes.push_back(static_cast<std::byte>(value)); }
    void Write(bool value) { Write(static_cast<std::uint8_t>(value ? 1 : 0)); }
    void Write(std::int32_t value) { Write(static_cast<std::uint32_t>(value)); }
    void Write(std::uint32_t value);
    void Write(float value);

    const std::vector<std::byte>& Bytes() const { return _bytes; }
    std::vector<std::byte> TakeBytes() { return std::move(_bytes); }

private:
    std::vector<std::byte> _bytes;
};

/// Little-endian numbers read from bytes; reading past the end throws EndOfStreamError.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::byte> bytes) : _bytes(bytes) {}

    std::size_t Remaining() const { return _bytes.size() - _position; }
    std::uint8_t ReadByte();
    bool ReadBoolean() { return ReadByte() != 0; }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::uint32_t ReadUInt32();
    float ReadSingle();

private:
    std::span<const std::byte> _bytes;
    std::size_t _position = 0;
};

/// Vector and colour fields: x, y (, z) as floats; a colour as four bytes r, g, b, a.
struct BinaryReaderWriterExt {
    static void WriteVector3(BinaryWriter& writer, engine::Vector3 value);
    static void WriteVector2(BinaryWriter& writer, engine::Vector2 value);
    static void WriteColor32(BinaryWriter& writer, engine::Color32 value);
    static engine::Vector3 ReadVector3(BinaryReader& reader);
    static engine::Vector2 ReadVector2(BinaryReader& reader);
    static engine::Color32 ReadColor32(BinaryReader& reader);
};

} // namespace QV::VectorGraphics
