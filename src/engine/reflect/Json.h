#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"

namespace engine {

/// A parsed JSON document (comments allowed), kept to be read many times.
class JsonDocument;

/// How a form meets references to objects: content writes paths, clones write ids. `where` names the place.
struct ObjectRefHooks {
    std::function<void(Writer&, const Object*)> write;
    std::function<void(ObjectRefRequest, std::string text, std::string where)> read;
};

/// The two binary encodings of the tree that the text form writes as JSON.
enum class BinaryForm { MessagePack, Cbor };

namespace Json {
// Throws ContentError naming `source` and the line on a syntax error.
std::shared_ptr<const JsonDocument> Parse(std::string_view text, std::string_view source);
std::unique_ptr<Reader> OpenReader(std::shared_ptr<const JsonDocument> document, std::string source,
                                   ObjectRefHooks hooks = {}, bool strict = true);

// The text form (JSON) and the binary form (MessagePack) of one value.
std::string WriteText(const std::function<void(Writer&)>& write, bool pretty = false, ObjectRefHooks hooks = {});
void ReadText(std::string_view text, std::string_view source, const std::function<void(Reader&)>& read,
              bool strict = true);
std::vector<uint8_t> WriteBinary(const std::function<void(Writer&)>& write, ObjectRefHooks hooks = {});
// Damaged bytes throw ContentError; they never crash or allocate without bound.
void ReadBinary(std::span<const uint8_t> bytes, std::string_view source, const std::function<void(Reader&)>& read,
                bool strict = false, ObjectRefHooks hooks = {});
std::vector<uint8_t> WriteBinary(BinaryForm form, const std::function<void(Writer&)>& write, ObjectRefHooks hooks = {});
void ReadBinary(BinaryForm form, std::span<const uint8_t> bytes, std::string_view source,
                const std::function<void(Reader&)>& read, bool strict = false, ObjectRefHooks hooks = {});
} // namespace Json

/// Typed front ends of the forms above.
namespace Serialize {
template <class T>
std::string ToJson(const T& value, bool pretty = false) {
    return Json::WriteText([&](Writer& w) { Codec<T>::Write(w, value); }, pretty);
}
template <class T>
void FromJson(std::string_view text, T& value, std::string_view source = "json", bool strict = true) {
    Json::ReadText(
        text, source, [&](Reader& r) { Codec<T>::Read(r, value); }, strict);
}
template <class T>
std::vector<uint8_t> ToBinary(const T& value) {
    return Json::WriteBinary([&](Writer& w) { Codec<T>::Write(w, value); });
}
template <class T>
void FromBinary(std::span<const uint8_t> bytes, T& value, std::string_view source = "blob") {
    Json::ReadBinary(bytes, source, [&](Reader& r) { Codec<T>::Read(r, value); });
}
template <class T>
std::vector<uint8_t> ToBinary(BinaryForm form, const T& value) {
    return Json::WriteBinary(form, [&](Writer& w) { Codec<T>::Write(w, value); });
}
template <class T>
void FromBinary(BinaryForm form, std::span<const uint8_t> bytes, T& value, std::string_view source = "blob") {
    Json::ReadBinary(form, bytes, source, [&](Reader& r) { Codec<T>::Read(r, value); });
}
} // namespace Serialize

} // namespace engine
