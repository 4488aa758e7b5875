#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/Poly.h"
#include "engine/reflect/Type.h"

namespace engine {

namespace {
struct RegistryState {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::unordered_map<std::string, const TypeInfo*> byName;
    // Short name to type, or null when two types share it.
    std::unordered_map<std::string, const TypeInfo*> byShortName;
};
RegistryState& State() {
    static RegistryState state;
    return state;
}
} // namespace

TypeInfo& Registry::Entry(std::type_index type) {
    auto& slot = State().byType[type];
    if (!slot) slot = std::make_unique<TypeInfo>();
    return *slot;
}

const TypeInfo& Registry::Of(const std::type_info& type) {
    auto& byType = State().byType;
    auto found = byType.find(std::type_index(type));
    if (found == byType.end() || found->second->Kind() == TypeKind::Unregistered)
        throw InvalidCastError(fmt::format("{} is not a registered type", TypeName(type)));
    return *found->second;
}

const TypeInfo* Registry::Find(std::string_view name) {
    RegistryState& state = State();
    std::string key(name);
    if (auto found = state.byName.find(key); found != state.byName.end()) return found->second;
    if (auto found = state.byShortName.find(key); found != state.byShortName.end()) return found->second;
    return nullptr;
}

std::vector<const TypeInfo*> Registry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : State().byName)
        all.push_back(info);
    std::sort(all.begin(), all.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->Name() < b->Name(); });
    return all;
}

void RegistryAccess::Name(TypeInfo& info, std::string_view name, TypeKind kind) {
    std::string clean;
    for (char c : name)
        if (c != ' ') clean += c;
    if (clean.starts_with("::")) clean.erase(0, 2);
    info._name = clean;
    info._kind = kind;
}

void RegistryAccess::Index(TypeInfo& info) {
    RegistryState& state = State();
    state.byName[info._name] = &info;
    std::string shortName(info.ShortName());
    auto [slot, added] = state.byShortName.emplace(shortName, &info);
    if (!added && slot->second != &info) slot->second = nullptr;
}

std::string_view TypeInfo::ShortName() const {
    std::string_view name = _name;
    size_t colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->_base)
        if (type == &other) return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> fields;
    if (_base) fields = _base->AllFields();
    for (const auto& field : _fields)
        fields.push_back(field.get());
    return fields;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->_base)
        for (const auto& method : type->_methods)
            if (method->Name() == name) return method.get();
    return nullptr;
}

std::unique_ptr<Object> TypeInfo::CreateObject() const {
    if (!_createObject) throw InvalidCastError(fmt::format("{} cannot be made by name", _name));
    return _createObject();
}

std::unique_ptr<Record> TypeInfo::CreateRecord() const {
    if (!_createRecord) throw InvalidCastError(fmt::format("{} cannot be made by name", _name));
    return _createRecord();
}

std::unique_ptr<Record> TypeInfo::CloneRecord(const Record& record) const {
    if (!_cloneRecord) throw InvalidCastError(fmt::format("{} cannot be copied", _name));
    return _cloneRecord(record);
}

void TypeInfo::WriteFields(Writer& writer, const void* instance) const {
    if (_base) _base->WriteFields(writer, _toBase(const_cast<void*>(instance)));
    for (const auto& field : _fields) {
        if (writer.IsText() && Has(field->Flags(), FieldFlags::NotInJson)) continue;
        writer.Key(field->Name());
        field->Write(writer, instance);
    }
}

bool TypeInfo::ReadField(Reader& reader, std::string_view key, void* instance) const {
    for (const TypeInfo* type = this; type; type = type->_base) {
        for (const auto& field : type->_fields) {
            if (field->Name() != key) continue;
            if (reader.IsText() && Has(field->Flags(), FieldFlags::NotInJson)) return false;
            field->Read(reader, instance);
            return true;
        }
        if (type->_base) instance = type->_toBase(instance);
    }
    return false;
}

void TypeInfo::ReadFields(Reader& reader, void* instance) const {
    reader.BeginObject();
    std::string key;
    while (reader.NextKey(key)) {
        if (ReadField(reader, key, instance)) continue;
        if (reader.Strict()) reader.Fail(fmt::format("{} has no such field", ShortName()));
        reader.Skip();
    }
    reader.EndObject();
}

const TypeInfo& Record::GetRecordType() const {
    return Registry::Of(typeid(*this));
}

namespace detail {
void WritePoly(Writer& w, const Record& record) {
    const TypeInfo& type = record.GetRecordType();
    w.BeginObject();
    w.Key("$type");
    w.String(type.Name());
    type.WriteFields(w, type.FromRecord(const_cast<Record*>(&record)));
    w.EndObject();
}

std::unique_ptr<Record> ReadPoly(Reader& r, bool (*accepts)(const Record&), const char* baseName) {
    if (r.Kind() == ArchiveKind::Null) {
        r.ReadNull();
        return nullptr;
    }
    auto tag = r.PeekMember("$type");
    if (!tag) r.Fail("a record needs its \"$type\"");
    const TypeInfo* type = Registry::Find(*tag);
    if (!type || type->Kind() != TypeKind::Record) r.Fail(fmt::format("\"{}\" is no registered record type", *tag));
    std::unique_ptr<Record> record = type->CreateRecord();
    if (!accepts(*record)) r.Fail(fmt::format("{} is no kind of {}", type->Name(), TypeName(baseName)));
    void* instance = type->FromRecord(record.get());
    r.BeginObject();
    std::string key;
    while (r.NextKey(key)) {
        if (key == "$type" || type->ReadField(r, key, instance)) {
            if (key == "$type") r.Skip();
            continue;
        }
        if (r.Strict()) r.Fail(fmt::format("{} has no such field", type->ShortName()));
        r.Skip();
    }
    r.EndObject();
    return record;
}
} // namespace detail

void Writer::ObjectRef(const Object* target) {
    throw ContentError(fmt::format("This form cannot hold a reference to {}", target->DebugName()));
}

void Reader::ReadObjectRef(ObjectRefRequest) {
    Fail("This form cannot hold a reference");
}

void Reader::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

void Codec<Vector2Int>::Read(Reader& r, Vector2Int& v) {
    r.BeginArray();
    int values[2] = {0, 0};
    size_t count = 0;
    while (r.NextElement()) {
        if (count == 2) r.Fail("expected 2 whole numbers");
        values[count++] = static_cast<int>(r.ReadInt());
    }
    r.EndArray();
    if (count != 2) r.Fail("expected 2 whole numbers");
    v = {values[0], values[1]};
}

#define ENGINE_FLOAT_READ(T, N, ...)                                                                                   \
    void Codec<T>::Read(Reader& r, T& v) {                                                                             \
        float values[N];                                                                                               \
        detail::ReadFloats(r, values);                                                                                 \
        float* out[N] = {__VA_ARGS__};                                                                                 \
        for (int i = 0; i < N; ++i)                                                                                    \
            *out[i] = values[i];                                                                                       \
    }
ENGINE_FLOAT_READ(Vector2, 2, &v.x, &v.y)
ENGINE_FLOAT_READ(Vector3, 3, &v.x, &v.y, &v.z)
ENGINE_FLOAT_READ(Vector4, 4, &v.x, &v.y, &v.z, &v.w)
ENGINE_FLOAT_READ(Rect, 4, &v.x, &v.y, &v.width, &v.height)
#undef ENGINE_FLOAT_READ

// Content may write a rotation as three Euler angles in degrees.
void Codec<Quaternion>::Read(Reader& r, Quaternion& v) {
    r.BeginArray();
    float values[4] = {0, 0, 0, 0};
    size_t count = 0;
    while (r.NextElement()) {
        if (count == 4) r.Fail("expected 3 angles or 4 numbers");
        values[count++] = static_cast<float>(r.ReadFloat());
    }
    r.EndArray();
    if (count == 3)
        v = Quaternion::Euler(values[0], values[1], values[2]);
    else if (count == 4)
        v = {values[0], values[1], values[2], values[3]};
    else
        r.Fail("expected 3 angles or 4 numbers");
}

void Codec<Color>::Read(Reader& r, Color& v) {
    if (r.Kind() == ArchiveKind::String) {
        std::string text = r.ReadString();
        auto color = Color::FromHex(text);
        if (!color) r.Fail(fmt::format("\"{}\" is no colour", text));
        v = *color;
        return;
    }
    float values[4];
    detail::ReadFloats(r, values);
    v = {values[0], values[1], values[2], values[3]};
}

Object* detail::PickComponent(Object* named, const std::type_info&, bool (*accepts)(Object*)) {
    if (!named) return nullptr;
    if (accepts(named)) return named;
    if (auto* entity = dynamic_cast<Entity*>(named)) {
        for (Component* component : entity->AllComponents())
            if (accepts(component)) return component;
    }
    return nullptr;
}

std::string Value::ToString() const {
    switch (Kind()) {
    case ValueKind::None: return "null";
    case ValueKind::Bool: return std::get<bool>(_value) ? "True" : "False";
    case ValueKind::Int: return std::to_string(std::get<int>(_value));
    case ValueKind::Float: return fmt::format("{}", std::get<float>(_value));
    case ValueKind::String: return std::get<std::string>(_value);
    case ValueKind::Vector2: return std::get<Vector2>(_value).ToString();
    case ValueKind::Vector3: return std::get<Vector3>(_value).ToString();
    case ValueKind::Color: return std::get<Color>(_value).ToHex();
    case ValueKind::Object: {
        const Ref<Object>& object = std::get<Ref<Object>>(_value);
        return object ? object->DebugName() : "null";
    }
    case ValueKind::Record: return "a " + TypeName(_record.TypeName());
    }
    return {};
}

const char* Value::KindName(ValueKind kind) {
    static constexpr const char* names[] = {"nothing", "bool",    "int",    "float",  "string",
                                            "Vector2", "Vector3", "Colour", "object", "record"};
    return names[static_cast<int>(kind)];
}

void Value::ThrowWrongKind(const char* wanted) const {
    throw InvalidCastError(fmt::format("A {} value was read as {}", KindName(Kind()), TypeName(wanted)));
}

} // namespace engine
