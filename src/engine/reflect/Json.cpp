/*
 * Implements the Writer and Reader interfaces over an in-memory JSON tree, and converts that tree
 * to and from JSON text, MessagePack or CBOR. Writing collects all calls in a TreeWriter and
 * encodes the finished tree at the end; reading decodes the whole input first and then walks it
 * with a TreeReader. Both keep a stack of open containers, so each Begin call needs its matching
 * End. The reader also holds one current value, which NextKey or NextElement sets and a single
 * read uses up.
 */
#include "engine/reflect/Json.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

using json = nlohmann::ordered_json;

class JsonDocument {
public:
    // The ordered variant keeps object members in the order they were inserted, which is what lets
    // an OrderedMap come back in its own order.
    json root;
};

namespace {

/// Builds a JSON tree from writer calls.
class TreeWriter final : public Writer {
public:
    // The flag tells codecs which form they write for and decides how Bytes is stored; the tree
    // itself is built the same way for both.
    TreeWriter(bool text, ObjectRefHooks hooks) : _text(text), _hooks(std::move(hooks)) {}

    bool IsText() const override { return _text; }
    void Null() override { Put(nullptr); }
    void Bool(bool value) override { Put(value); }
    void Int(int64_t value) override { Put(value); }
    void UInt(uint64_t value) override { Put(value); }
    void Float(double value) override {
        // JSON has no infinities or NaN; they are stored as null and read back as NaN.
        if (std::isfinite(value))
            Put(value);
        else
            Put(nullptr);
    }
    void String(std::string_view value) override { Put(std::string(value)); }
    void Bytes(std::span<const uint8_t> value) override {
        // JSON text has no byte type, so bytes become a list of numbers: the bytes 1 and 255 are
        // stored as [1,255]. The binary forms have a native type for them. ReadBytes accepts
        // either.
        if (_text)
            Put(json(std::vector<uint8_t>(value.begin(), value.end())));
        else
            Put(json::binary(std::vector<uint8_t>(value.begin(), value.end())));
    }
    void BeginObject() override { Open(json::object()); }
    // Only remembers the name; the next Put uses it. A nested object may overwrite it, because the
    // outer slot has been filled by then.
    void Key(std::string_view key) override { _key = std::string(key); }
    void EndObject() override { _stack.pop_back(); }
    void BeginArray() override { Open(json::array()); }
    void EndArray() override { _stack.pop_back(); }
    void ObjectRef(const Object* target) override {
        // Without a hook the base class decides what happens to a reference.
        if (!_hooks.write) return Writer::ObjectRef(target);
        _hooks.write(*this, target);
    }

    // Moves the tree out, so it is called once, after the last End.
    json Take() { return std::move(_root); }

private:
    // Stores a value at the current place and returns its address inside the tree: the root if no
    // container is open, a new last element in an array, or the member named by _key in an object.
    // For {"a":[1]}, the object becomes the root, the empty list goes into slot "a", and 1 is
    // appended to that list.
    json* Put(json value) {
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        json& container = *_stack.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        // Creates the member if it is missing. Writing the same key again replaces the earlier
        // value.
        json& slot = container[_key];
        slot = std::move(value);
        return &slot;
    }
    // The stack holds addresses inside the tree. They stay valid because only the innermost
    // container grows: a parent can move its children only when it gets a new one, and by then the
    // earlier child has been closed and popped.
    void Open(json value) { _stack.push_back(Put(std::move(value))); }

    bool _text;
    ObjectRefHooks _hooks;
    json _root;
    std::vector<json*> _stack;
    std::string _key;
};

/// Reads values out of a JSON tree, keeping the path for error messages.
class TreeReader final : public Reader {
public:
    TreeReader(std::shared_ptr<const JsonDocument> document, std::string source, bool text, bool strict,
               ObjectRefHooks hooks)
        : _document(std::move(document)), _source(std::move(source)), _text(text), _strict(strict),
          _hooks(std::move(hooks)) {
        // The root is the first current value, so a single top-level value can be read without any
        // Begin call.
        _current = &_document->root;
    }

    bool IsText() const override { return _text; }
    bool Strict() const override { return _strict; }

    // Looks without using up the value, so a codec can choose its way by the kind and then read.
    ArchiveKind Kind() override {
        const json& value = Current();
        switch (value.type()) {
        case json::value_t::null: return ArchiveKind::Null;
        case json::value_t::boolean: return ArchiveKind::Bool;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return ArchiveKind::Int;
        case json::value_t::number_float: return ArchiveKind::Float;
        case json::value_t::string: return ArchiveKind::String;
        case json::value_t::binary: return ArchiveKind::Bytes;
        case json::value_t::array: return ArchiveKind::Array;
        case json::value_t::object: return ArchiveKind::Object;
        default: return ArchiveKind::Null;
        }
    }
    bool ReadBool() override {
        const json& value = Take();
        if (!value.is_boolean()) Fail(fmt::format("expected true or false, found {}", Describe(value)));
        return value.get<bool>();
    }
    int64_t ReadInt() override {
        const json& value = Take();
        if (value.is_number_integer()) return value.get<int64_t>();
        if (value.is_number_unsigned()) {
            uint64_t number = value.get<uint64_t>();
            if (number > uint64_t(INT64_MAX)) Fail("the number is too large");
            return static_cast<int64_t>(number);
        }
        if (value.is_number_float()) {
            double number = value.get<double>();
            // Accepts a float that holds a whole number: 3.0 gives 3, while 3.5 and NaN are
            // refused, since NaN never equals itself. The limit lies just below 2^63, about
            // 9.22e18, beyond which the cast would be undefined.
            if (std::nearbyint(number) == number && std::fabs(number) < 9.2e18) return static_cast<int64_t>(number);
        }
        Fail(fmt::format("expected a whole number, found {}", Describe(value)));
    }
    uint64_t ReadUInt() override {
        const json& value = Take();
        if (value.is_number_unsigned()) return value.get<uint64_t>();
        // A signed number that is not negative also fits. Floats are not converted here, so 3.0 is
        // refused although ReadInt takes it.
        if (value.is_number_integer() && value.get<int64_t>() >= 0) return value.get<uint64_t>();
        Fail(fmt::format("expected a whole number of at least 0, found {}", Describe(value)));
    }
    double ReadFloat() override {
        const json& value = Take();
        if (value.is_number()) return value.get<double>();
        // The counterpart of TreeWriter::Float: infinities also come back as NaN, as null does not
        // tell them apart.
        if (value.is_null()) return std::nan("");
        Fail(fmt::format("expected a number, found {}", Describe(value)));
    }
    std::string ReadString() override {
        const json& value = Take();
        if (!value.is_string()) Fail(fmt::format("expected a text, found {}", Describe(value)));
        return value.get<std::string>();
    }
    std::vector<uint8_t> ReadBytes() override {
        const json& value = Take();
        if (value.is_binary()) return value.get_binary();
        if (value.is_array()) {
            std::vector<uint8_t> bytes;
            for (const json& item : value) {
                // Each element must be a whole number from 0 to 255; 256, -1 or 1.5 fails instead
                // of being cut down to a byte.
                if (!item.is_number_unsigned() || item.get<uint64_t>() > 255) Fail("expected bytes");
                bytes.push_back(static_cast<uint8_t>(item.get<uint64_t>()));
            }
            return bytes;
        }
        Fail(fmt::format("expected bytes, found {}", Describe(value)));
    }
    void ReadNull() override {
        const json& value = Take();
        if (!value.is_null()) Fail(fmt::format("expected null, found {}", Describe(value)));
    }
    void BeginObject() override {
        const json& value = Take();
        if (!value.is_object()) Fail(fmt::format("expected an object, found {}", Describe(value)));
        // The frame points into the tree, which _document keeps alive. Iteration starts at the
        // first member, with no key yet for Where to show.
        _frames.push_back({&value, value.begin(), {}, 0});
    }
    // Makes the next member's value current. A value the caller did not read is simply passed
    // over, but any container opened inside it must have been closed, because the innermost frame
    // is the one that advances.
    bool NextKey(std::string& key) override {
        Frame& frame = _frames.back();
        if (frame.iterator == frame.value->end()) return false;
        key = frame.iterator.key();
        // Kept as a copy because the iterator moves on to the next member before the value is
        // read, and Where still has to name this one.
        frame.key = key;
        _current = &frame.iterator.value();
        ++frame.iterator;
        return true;
    }
    // Does not require that all members were visited. Clearing the current value makes a further
    // read fail until the enclosing container moves on.
    void EndObject() override {
        _frames.pop_back();
        _current = nullptr;
    }
    void BeginArray() override {
        const json& value = Take();
        if (!value.is_array()) Fail(fmt::format("expected a list, found {}", Describe(value)));
        _frames.push_back({&value, {}, {}, 0});
    }
    // index is raised before the element is read, so it counts the elements handed out so far;
    // Where subtracts 1 for that reason.
    bool NextElement() override {
        Frame& frame = _frames.back();
        if (frame.index >= frame.value->size()) return false;
        _current = &(*frame.value)[frame.index];
        ++frame.index;
        return true;
    }
    void EndArray() override {
        _frames.pop_back();
        _current = nullptr;
    }
    // The size of the innermost open container, hence to be called after BeginArray. With nothing
    // open it is -1, meaning unknown.
    int64_t ArraySize() override { return _frames.empty() ? -1 : static_cast<int64_t>(_frames.back().value->size()); }
    void Skip() override { Take(); }
    // Looks at a member of the current object before BeginObject and leaves the object unread. A
    // missing member and one that is not a string both give no value.
    std::optional<std::string> PeekMember(std::string_view key) override {
        const json& value = Current();
        if (!value.is_object()) return std::nullopt;
        auto found = value.find(std::string(key));
        if (found == value.end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    }
    // Hands the request and the reference text to the hook, which decides when to call assign.
    // Null is refused here, so a caller that allows it must test Kind first, as the Ref codec
    // does. A numeric id is passed on as its digits.
    void ReadObjectRef(ObjectRefRequest request) override {
        // Taken as a string now because the hook may report an error only after the frames of this
        // reader have changed or gone.
        std::string where = Where();
        const json& value = Take();
        if (!_hooks.read) Fail("This form cannot hold a reference");
        std::string text;
        if (value.is_string())
            text = value.get<std::string>();
        else if (value.is_number_unsigned())
            text = std::to_string(value.get<uint64_t>());
        else
            throw ContentError(fmt::format("{}: expected a path, found {}", where, Describe(value)));
        _hooks.read(std::move(request), std::move(text), std::move(where));
    }
    // Builds the place from the open frames. For the second element of "items" with its member "x"
    // being read, the frames give "/items", "/1" and "/x". An array whose first element has not
    // been fetched adds nothing, and no path at all is shown as "/".
    std::string Where() const override {
        std::string path;
        for (const Frame& frame : _frames) {
            if (frame.value->is_object() && !frame.key.empty())
                path += "/" + frame.key;
            else if (frame.value->is_array() && frame.index > 0)
                path += "/" + std::to_string(frame.index - 1);
        }
        return fmt::format("{}: {}", _source, path.empty() ? "/" : path);
    }

private:
    // One open container. Objects use iterator and key, arrays use index; the other fields stay at
    // their empty start values.
    struct Frame {
        const json* value;
        json::const_iterator iterator;
        std::string key;
        size_t index;
    };
    const json& Current() const {
        if (!_current) throw ContentError(fmt::format("{}: read past the value", Where()));
        return *_current;
    }
    // Uses up the current value: a second read without NextKey or NextElement in between throws
    // instead of returning the same value again. The returned reference stays valid, as it points
    // into the document and not into the reader.
    const json& Take() {
        const json& value = Current();
        _current = nullptr;
        return value;
    }
    // Text for error messages. Lists and objects are only named, which keeps a large value from
    // flooding the message.
    static std::string Describe(const json& value) {
        switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case json::value_t::string: return fmt::format("\"{}\"", value.get<std::string>());
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        case json::value_t::binary: return "bytes";
        default: return value.dump();
        }
    }

    // Shared so that several readers can walk one parsed document, and so that _current and the
    // frames never outlive the tree.
    std::shared_ptr<const JsonDocument> _document;
    std::string _source;
    bool _text;
    bool _strict;
    ObjectRefHooks _hooks;
    const json* _current = nullptr;
    std::vector<Frame> _frames;
};

} // namespace

std::shared_ptr<const JsonDocument> Json::Parse(std::string_view text, std::string_view source) {
    auto document = std::make_shared<JsonDocument>();
    try {
        // A key written twice in one object would silently lose one value: refuse it.
        std::vector<std::vector<std::string>> keys;
        // Holds the first repeated key. The error is raised after parsing has finished, so a
        // syntax error anywhere in the text is reported in preference to it.
        std::string repeated;
        // keys has one list for each open object, pushed at its start and popped at its end. So
        // {"a":1,"b":{"a":2}} is accepted, as the inner "a" goes into a list of its own, while
        // {"a":1,"a":2} is refused.
        auto check = [&](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::object_start) {
                keys.emplace_back();
            } else if (event == json::parse_event_t::object_end) {
                if (!keys.empty()) keys.pop_back();
            } else if (event == json::parse_event_t::key && !keys.empty()) {
                std::string key = parsed.get<std::string>();
                auto& seen = keys.back();
                if (std::find(seen.begin(), seen.end(), key) != seen.end() && repeated.empty()) repeated = key;
                seen.push_back(std::move(key));
            }
            // True tells the parser to keep the value; false would drop it from the tree.
            return true;
        };
        // The two flags make the parser throw on errors and skip comments.
        document->root = json::parse(text.begin(), text.end(), check, true, true);
        if (!repeated.empty())
            throw ContentError(fmt::format("{}: the key \"{}\" stands twice in one object", source, repeated));
    } catch (const json::parse_error& error) {
        // The library's message carries the line and column.
        std::string message = error.what();
        // Cuts off the library's prefix, such as "[json.exception.parse_error.101] ". The search
        // text has a space, so it does not match the underscore form within that prefix.
        size_t at = message.find("parse error");
        throw ContentError(fmt::format("{}: {}", source, at == std::string::npos ? message : message.substr(at)));
    }
    return document;
}

std::unique_ptr<Reader> Json::OpenReader(std::shared_ptr<const JsonDocument> document, std::string source,
                                         ObjectRefHooks hooks, bool strict) {
    return std::make_unique<TreeReader>(std::move(document), std::move(source), true, strict, std::move(hooks));
}

std::string Json::WriteText(const std::function<void(Writer&)>& write, bool pretty, ObjectRefHooks hooks) {
    TreeWriter writer(true, std::move(hooks));
    write(writer);
    // Indents by 2 spaces, or with -1 puts everything on one line.
    return writer.Take().dump(pretty ? 2 : -1);
}

void Json::ReadText(std::string_view text, std::string_view source, const std::function<void(Reader&)>& read,
                    bool strict) {
    // No hooks are passed, so a reference other than null fails in ReadObjectRef.
    TreeReader reader(Parse(text, source), std::string(source), true, strict, {});
    read(reader);
}

std::vector<uint8_t> Json::WriteBinary(const std::function<void(Writer&)>& write, ObjectRefHooks hooks) {
    return WriteBinary(BinaryForm::MessagePack, write, std::move(hooks));
}

std::vector<uint8_t> Json::WriteBinary(BinaryForm form, const std::function<void(Writer&)>& write,
                                       ObjectRefHooks hooks) {
    // False selects the binary form: codecs store described enumerations as numbers and bytes
    // natively.
    TreeWriter writer(false, std::move(hooks));
    write(writer);
    return form == BinaryForm::Cbor ? json::to_cbor(writer.Take()) : json::to_msgpack(writer.Take());
}

void Json::ReadBinary(std::span<const uint8_t> bytes, std::string_view source, const std::function<void(Reader&)>& read,
                      bool strict, ObjectRefHooks hooks) {
    ReadBinary(BinaryForm::MessagePack, bytes, source, read, strict, std::move(hooks));
}

void Json::ReadBinary(BinaryForm form, std::span<const uint8_t> bytes, std::string_view source,
                      const std::function<void(Reader&)>& read, bool strict, ObjectRefHooks hooks) {
    auto document = std::make_shared<JsonDocument>();
    try {
        // The form is not detected from the bytes: the caller must name the one they were written
        // with.
        document->root = form == BinaryForm::Cbor ? json::from_cbor(bytes.begin(), bytes.end())
                                                  : json::from_msgpack(bytes.begin(), bytes.end());
    } catch (const json::exception& error) {
        throw ContentError(fmt::format("{}: damaged data ({})", source, error.what()));
    }
    TreeReader reader(std::move(document), std::string(source), false, strict, std::move(hooks));
    // Runs outside the try block, so errors raised by the callback keep their own message and are
    // not reported as damaged data.
    read(reader);
}

} // namespace engine
