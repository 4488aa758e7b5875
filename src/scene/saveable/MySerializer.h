#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"

namespace QV::Brel::Core {

/// Encodes save records into database blobs. Two binary forms exist; the flag picks one for reading as for
/// writing, so it must stand as it stood when the blobs were written (the shipped database is written with it on).
class MySerializer {
public:
    static inline bool UseSaveKit3 = true;

    static engine::BinaryForm CurrentForm() {
        return UseSaveKit3 ? engine::BinaryForm::MessagePack : engine::BinaryForm::Cbor;
    }

    // The settings flag asks for the serializer's default settings; our forms have a single setting, so the bytes
    // do not depend on it. Callers pass true, as every blob of the databases is written that way.
    template <class T>
    static std::vector<std::uint8_t> Serialize(const T& value, bool withSettings = true) {
        (void)withSettings;
        return engine::Serialize::ToBinary(CurrentForm(), value);
    }
    // Throws on bytes that do not decode.
    template <class T>
    static T Deserialize(std::span<const std::uint8_t> bytes, bool withSettings = true) {
        (void)withSettings;
        T value{};
        engine::Serialize::FromBinary(CurrentForm(), bytes, value, "save record");
        return value;
    }
    template <class T>
    static std::string SerializeToJson(const T& data) {
        return engine::Serialize::ToJson(data, true);
    }
    template <class T>
    static T DeserializeFromJson(const std::string& json) {
        T value{};
        engine::Serialize::FromJson(json, value, "save record");
        return value;
    }
};

} // namespace QV::Brel::Core
