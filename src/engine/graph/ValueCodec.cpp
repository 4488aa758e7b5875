/*
 * Turns values and variable lists into archive form and back. Kinds that the archive can tell
 * apart are written bare, while floats and colours are wrapped in an object whose single key names
 * the kind. Reading chooses by the archive's own kind and accepts more spellings than writing
 * produces, such as a bare 2.5 or {"int": 3}. A list is an object with one key per variable, and
 * each entry goes through the value codec.
 */
#include "engine/graph/ValueCodec.h"

namespace engine {

void Codec<Value>::Write(Writer& w, const Value& v) {
    switch (v.Kind()) {
    case ValueKind::None: return w.Null();
    case ValueKind::Bool: return w.Bool(v.Get<bool>());
    case ValueKind::Int: return w.Int(v.Get<int>());
    case ValueKind::Float:
        // A whole float would read back as an int.
        w.BeginObject();
        // Float 2 becomes {"float": 2}; 2.5 is wrapped as well, although Read would take it bare.
        w.Key("float");
        w.Float(v.Get<float>());
        return w.EndObject();
    case ValueKind::String: return w.String(v.Get<std::string>());
    case ValueKind::Vector2: return Codec<Vector2>::Write(w, v.Get<Vector2>());
    case ValueKind::Vector3: return Codec<Vector3>::Write(w, v.Get<Vector3>());
    case ValueKind::Color:
        w.BeginObject();
        // Named because a bare colour string would read back as a string.
        w.Key("color");
        Codec<Color>::Write(w, v.Get<Color>());
        return w.EndObject();
    case ValueKind::Object: {
        Ref<Object> object = v.Get<Ref<Object>>();
        // An empty reference is stored as null and so reads back as an empty Value.
        if (object)
            w.ObjectRef(object.Get());
        else
            w.Null();
        return;
    }
    // A record lives only as an event's argument, for the call: it has no stored form.
    case ValueKind::Record: return w.Null();
    }
}

void Codec<Value>::Read(Reader& r, Value& v) {
    switch (r.Kind()) {
    case ArchiveKind::Null:
        r.ReadNull();
        v = Value();
        return;
    case ArchiveKind::Bool: v = r.ReadBool(); return;
    case ArchiveKind::Int: {
        int value = 0;
        Codec<int>::Read(r, value);
        v = value;
        return;
    }
    case ArchiveKind::Float: v = static_cast<float>(r.ReadFloat()); return;
    case ArchiveKind::String: v = r.ReadString(); return;
    case ArchiveKind::Array: {
        std::vector<float> numbers;
        Codec<std::vector<float>>::Read(r, numbers);
        // The count picks the kind: [1, 2] is a Vector2, [1, 2, 3] a Vector3, and [1] fails.
        if (numbers.size() == 2)
            v = Vector2{numbers[0], numbers[1]};
        else if (numbers.size() == 3)
            v = Vector3{numbers[0], numbers[1], numbers[2]};
        else
            r.Fail("a value list holds 2 or 3 numbers");
        return;
    }
    case ArchiveKind::Object: {
        r.BeginObject();
        std::string key;
        // An empty object fails here, as no key says how to read the value.
        if (!r.NextKey(key)) r.Fail("a typed value names its kind");
        if (key == "float") {
            v = static_cast<float>(r.ReadFloat());
        } else if (key == "int") {
            int value = 0;
            Codec<int>::Read(r, value);
            v = value;
        } else if (key == "vector2") {
            Vector2 value;
            Codec<Vector2>::Read(r, value);
            v = value;
        } else if (key == "vector3") {
            Vector3 value;
            Codec<Vector3>::Read(r, value);
            v = value;
        } else if (key == "color") {
            Color value;
            Codec<Color>::Read(r, value);
            v = value;
        } else {
            r.Fail(fmt::format("\"{}\" is no kind of value", key));
        }
        // Asked once more after the value, so {"float": 2, "int": 3} fails.
        if (r.NextKey(key)) r.Fail("a typed value has one key");
        r.EndObject();
        return;
    }
    default: r.Fail("this is no value");
    }
}

void Codec<VariableList>::Write(Writer& w, const VariableList& v) {
    w.BeginObject();
    for (const auto& [name, value] : v.entries) {
        w.Key(name);
        Codec<Value>::Write(w, value);
    }
    w.EndObject();
}

void Codec<VariableList>::Read(Reader& r, VariableList& v) {
    // What the list held before is replaced, not merged.
    v.entries.clear();
    r.BeginObject();
    std::string key;
    while (r.NextKey(key)) {
        // Keeps names unique, which Variables relies on when it stops at the first match.
        for (const auto& entry : v.entries)
            if (entry.first == key) r.Fail(fmt::format("the variable \"{}\" is written twice", key));
        Value value;
        Codec<Value>::Read(r, value);
        v.entries.emplace_back(key, std::move(value));
    }
    r.EndObject();
}

} // namespace engine
