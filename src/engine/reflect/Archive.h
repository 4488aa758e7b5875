#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class FieldInfo;

/// The kinds of value a stored form holds.
enum class ArchiveKind { Null, Bool, Int, Float, String, Bytes, Array, Object };

/// Where a reference field points once the reader has resolved it. `Pick` turns what a path names (an entity) into
/// the object the field wants (a component of the field's type), or null when it has none.
struct ObjectRefRequest {
    std::function<void(Object*)> assign;
    std::function<Object*(Object*)> pick;
    std::string_view typeName;
};

/// Writes values into a stored form: the JSON text of content and the binary form of saves are two of them.
class Writer {
public:
    virtual ~Writer() = default;
    // The text form writes enumerations by name and skips fields marked as outside it.
    virtual bool IsText() const = 0;
    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Int(int64_t value) = 0;
    virtual void UInt(uint64_t value) = 0;
    virtual void Float(double value) = 0;
    virtual void String(std::string_view value) = 0;
    virtual void Bytes(std::span<const uint8_t> value) = 0;
    virtual void BeginObject() = 0;
    virtual void Key(std::string_view key) = 0;
    virtual void EndObject() = 0;
    virtual void BeginArray() = 0;
    virtual void EndArray() = 0;
    // A reference to another object; forms that cannot hold one throw.
    virtual void ObjectRef(const Object* target);
};

/// Reads values from a stored form, strictly: a wrong kind, an unknown field or damaged bytes throw ContentError
/// naming the source and the place.
class Reader {
public:
    virtual ~Reader() = default;
    virtual bool IsText() const = 0;
    virtual ArchiveKind Kind() = 0;
    virtual bool ReadBool() = 0;
    virtual int64_t ReadInt() = 0;
    virtual uint64_t ReadUInt() = 0;
    virtual double ReadFloat() = 0;
    virtual std::string ReadString() = 0;
    virtual std::vector<uint8_t> ReadBytes() = 0;
    virtual void ReadNull() = 0;
    // Objects: BeginObject, then NextKey until it gives false; the value of each key is read (or skipped) in between.
    virtual void BeginObject() = 0;
    virtual bool NextKey(std::string& key) = 0;
    virtual void EndObject() = 0;
    // Arrays: BeginArray, then NextElement until it gives false.
    virtual void BeginArray() = 0;
    virtual bool NextElement() = 0;
    virtual void EndArray() = 0;
    // Elements of the array being read, when the form knows it in advance; else -1.
    virtual int64_t ArraySize() { return -1; }
    virtual void Skip() = 0;
    // A string member of the object about to be read, looked at before reading it; content names a component's
    // type this way, wherever the key stands.
    virtual std::optional<std::string> PeekMember(std::string_view key) = 0;
    // Unknown fields are errors unless the reader is lenient (stored blobs of older versions are).
    virtual bool Strict() const { return true; }
    virtual void ReadObjectRef(ObjectRefRequest request);
    // The source and the place being read, as "content/templates/Plot.json: /components/2/_waterSped".
    virtual std::string Where() const = 0;
    [[noreturn]] void Fail(std::string_view message) const;
};

} // namespace engine
