/*
 * Turns numbers into bytes and back, least significant byte first, by shifts, so the result does
 * not depend on the host's byte order. Floats travel as their 32-bit patterns. The vector and
 * colour helpers build on these calls, and a read helper must take its fields in the order its
 * write twin put them.
 */
#include "framework/vector_mesh/BinaryReaderWriterExt.h"

#include <bit>

namespace QV::VectorGraphics {

// 0x01020304 goes out as 04 03 02 01, the cast keeping the low eight bits of the shifted value.
void BinaryWriter::Write(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        Write(static_cast<std::uint8_t>(value >> shift));
}

void BinaryWriter::Write(float value) {
    Write(std::bit_cast<std::uint32_t>(value));
}

std::uint8_t BinaryReader::ReadByte() {
    if (_position >= _bytes.size()) throw EndOfStreamError();
    return static_cast<std::uint8_t>(_bytes[_position++]);
}

std::uint32_t BinaryReader::ReadUInt32() {
    // Checked for all four bytes up front, so a short read throws with the position unchanged.
    if (Remaining() < 4) throw EndOfStreamError();
    std::uint32_t value = 0;
    // The byte is widened before the shift, since 0x80 or more shifted by 24 would not fit a
    // signed int.
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<std::uint32_t>(ReadByte()) << shift;
    return value;
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(ReadUInt32());
}

void BinaryReaderWriterExt::WriteVector3(BinaryWriter& writer, engine::Vector3 value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.z);
}

void BinaryReaderWriterExt::WriteVector2(BinaryWriter& writer, engine::Vector2 value) {
    writer.Write(value.x);
    writer.Write(value.y);
}

void BinaryReaderWriterExt::WriteColor32(BinaryWriter& writer, engine::Color32 value) {
    writer.Write(value.r);
    writer.Write(value.g);
    writer.Write(value.b);
    writer.Write(value.a);
}

engine::Vector3 BinaryReaderWriterExt::ReadVector3(BinaryReader& reader) {
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    const float z = reader.ReadSingle();
    return {x, y, z};
}

engine::Vector2 BinaryReaderWriterExt::ReadVector2(BinaryReader& reader) {
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    return {x, y};
}

engine::Color32 BinaryReaderWriterExt::ReadColor32(BinaryReader& reader) {
    engine::Color32 color;
    color.r = reader.ReadByte();
    color.g = reader.ReadByte();
    color.b = reader.ReadByte();
    color.a = reader.ReadByte();
    return color;
}

} // namespace QV::VectorGraphics
