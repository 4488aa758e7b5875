#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/services/ServiceValue.h"

namespace JX::Data {

/// Values by cloud key, in the order of the record's fields, as handed to a push.
using CloudDict = engine::OrderedMap<engine::services::ServiceValue>;
/// Values by cloud key as a load returns them; keys the cloud lacks are absent.
using CloudItems = std::map<std::string, engine::services::ServiceValue>;

/// The fields of T kept out of its cloud copy: neither pushed, asked for nor read back. A type names them by
/// specialising this; none does by default.
template <class T>
struct CloudSaveIgnoreAttribute {
    static std::vector<std::string_view> Fields() { return {}; }
};

/// The cloud copy of a record is one key per described field: numbers, flags and texts as themselves, nested records
/// as JSON objects, and lists as the JSON text of an object whose one member "List" holds them. A field added to a
/// record's description becomes a key with no code here.
class DataDicConverter {
public:
    // Fields whose value is null (an unset optional) get no key.
    template <class T>
    static CloudDict ObjectToCloudDict(const T& obj) {
        T scratch{};
        return ToDict(FieldsOf(engine::Registry::Of<T>(), &scratch, CloudSaveIgnoreAttribute<T>::Fields()), &obj);
    }

    template <class T>
    static std::set<std::string> GetCloudSaveKeys() {
        T scratch{};
        std::set<std::string> keys;
        for (const Field& field : FieldsOf(engine::Registry::Of<T>(), &scratch, CloudSaveIgnoreAttribute<T>::Fields()))
            keys.insert(field.Info->Name());
        return keys;
    }

    // A new T filled from the items. A field that does not read is logged and keeps its constructed value; the
    // conversion itself never fails for bad data.
    template <class T>
    static T CloudDictToObject(const CloudItems& cloudData) {
        T result{};
        const T constructed{};
        T scratch{};
        FromDict(FieldsOf(engine::Registry::Of<T>(), &scratch, CloudSaveIgnoreAttribute<T>::Fields()), cloudData,
                 &result, &constructed);
        return result;
    }

private:
    enum class FieldKind { Int, Bool, Float, Text, List, Other };
    struct Field {
        const engine::FieldInfo* Info = nullptr;
        FieldKind Kind = FieldKind::Other;
    };

    static FieldKind KindOf(const engine::FieldInfo& field, void* scratch);
    // The fields in order, with their kinds; `scratch` is a T that may be overwritten.
    static std::vector<Field> FieldsOf(const engine::TypeInfo& type, void* scratch,
                                       const std::vector<std::string_view>& ignored);
    static CloudDict ToDict(const std::vector<Field>& fields, const void* obj);
    static void FromDict(const std::vector<Field>& fields, const CloudItems& cloudData, void* obj,
                         const void* constructed);
};

} // namespace JX::Data
