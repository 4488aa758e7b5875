#include "shell/data/DataDicConverter.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/reflect/Json.h"
#include "framework/kernel/Lg.h"

namespace JX::Data {

using engine::Reader;
using engine::Writer;
using engine::services::ServiceValue;
using JX::FromBrel::Utils::Lg;

namespace {

bool Accepts(const engine::FieldInfo& field, void* scratch, std::string_view probe) {
    try {
        engine::Json::ReadText(
            probe, "probe", [&](Reader& reader) { field.Read(reader, scratch); }, false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads one value into the field through the JSON form, as the writer calls put it.
void ReadInto(const engine::FieldInfo& field, void* obj, const std::function<void(Writer&)>& write) {
    const std::string text = engine::Json::WriteText(write);
    engine::Json::ReadText(
        text, field.Name(), [&](Reader& reader) { field.Read(reader, obj); }, false);
}

// The field's "List" member from a wrapper text; a wrapper without one leaves the list as it was constructed.
void ReadWrapped(const engine::FieldInfo& field, void* obj, const std::string& text) {
    engine::Json::ReadText(
        text, field.Name(),
        [&](Reader& reader) {
            reader.BeginObject();
            std::string key;
            while (reader.NextKey(key)) {
                if (key == "List")
                    field.Read(reader, obj);
                else
                    reader.Skip();
            }
            reader.EndObject();
        },
        false);
}

} // namespace

// The reflection knows how a field reads, not its C++ type: the kind is what it accepts. An optional accepts what
// its value does.
DataDicConverter::FieldKind DataDicConverter::KindOf(const engine::FieldInfo& field, void* scratch) {
    struct Probe {
        std::string_view Text;
        FieldKind Kind;
    };
    // Order matters: a float field also takes 1, and an integer one refuses 0.5.
    static constexpr Probe probes[] = {{"[]", FieldKind::List},
                                       {"true", FieldKind::Bool},
                                       {"0.5", FieldKind::Float},
                                       {"1", FieldKind::Int},
                                       {"\"x\"", FieldKind::Text}};
    for (const Probe& probe : probes)
        if (Accepts(field, scratch, probe.Text)) return probe.Kind;
    return FieldKind::Other;
}

std::vector<DataDicConverter::Field> DataDicConverter::FieldsOf(const engine::TypeInfo& type, void* scratch,
                                                                const std::vector<std::string_view>& ignored) {
    static std::map<const engine::TypeInfo*, std::vector<Field>> cache;
    if (auto found = cache.find(&type); found != cache.end()) return found->second;
    std::vector<Field> fields;
    for (const engine::FieldInfo* info : type.AllFields()) {
        if (std::find(ignored.begin(), ignored.end(), info->Name()) != ignored.end()) continue;
        fields.push_back({info, KindOf(*info, scratch)});
    }
    cache.emplace(&type, fields);
    return fields;
}

CloudDict DataDicConverter::ToDict(const std::vector<Field>& fields, const void* obj) {
    CloudDict dict;
    for (const Field& field : fields) {
        const std::string json = engine::Json::WriteText([&](Writer& writer) { field.Info->Write(writer, obj); });
        if (json == "null") continue;
        if (field.Kind == FieldKind::List) {
            dict[field.Info->Name()] = ServiceValue(engine::Json::WriteText(
                [&](Writer& writer) {
                    writer.BeginObject();
                    writer.Key("List");
                    field.Info->Write(writer, obj);
                    writer.EndObject();
                },
                true));
        } else {
            dict[field.Info->Name()] = ServiceValue::FromJson(json);
        }
    }
    return dict;
}

void DataDicConverter::FromDict(const std::vector<Field>& fields, const CloudItems& cloudData, void* obj,
                                const void* constructed) {
    for (const Field& field : fields) {
        const engine::FieldInfo& info = *field.Info;
        const auto item = cloudData.find(info.Name());
        if (item == cloudData.end()) continue;
        const ServiceValue& value = item->second;
        try {
            switch (field.Kind) {
            // Numbers and flags as they stand: the field's own reading checks the kind and the range, and an
            // enumeration takes its name as well as its number.
            case FieldKind::Int:
            case FieldKind::Bool:
            case FieldKind::Float:
                engine::Json::ReadText(
                    value.Json(), info.Name(), [&](Reader& reader) { info.Read(reader, obj); }, false);
                break;
            // Any value reads as text; an object or a list as its JSON.
            case FieldKind::Text: ReadInto(info, obj, [&](Writer& w) { w.String(value.AsString()); }); break;
            case FieldKind::List: ReadWrapped(info, obj, value.AsString()); break;
            case FieldKind::Other:
                engine::Json::ReadText(
                    value.AsString(), info.Name(), [&](Reader& reader) { info.Read(reader, obj); }, false);
                break;
            }
        } catch (const std::exception& error) {
            Lg::LogError(fmt::format("Failed to load field '{}': {}", info.Name(), error.what()));
            // A read that failed half way may have changed the field: put its constructed value back.
            const std::vector<std::uint8_t> bytes =
                engine::Json::WriteBinary([&](Writer& writer) { info.Write(writer, constructed); });
            engine::Json::ReadBinary(bytes, info.Name(), [&](Reader& reader) { info.Read(reader, obj); });
        }
    }
}

} // namespace JX::Data
