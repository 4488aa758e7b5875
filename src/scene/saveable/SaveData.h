#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Poly.h"
#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// An open-ended addition to a save record: whatever the parts of an object keep beside the record's own fields.
class SaveDataExt : public engine::Record {
public:
    static void Describe(engine::Type<SaveDataExt>&) {}

    virtual std::shared_ptr<SaveDataExt> Clone() const = 0;
};

/// The saved record of one object or area, encoded into its row's blob. Later kinds of object derive richer records.
class SaveData : public engine::Record {
public:
    static void Describe(engine::Type<SaveData>& type);

    SaveData() = default;
    // A kept copy must not share its extension with the live one the source may still be filling.
    SaveData(const SaveData& other) : Extension(other.Extension ? other.Extension->Clone() : nullptr) {}
    SaveData& operator=(const SaveData& other) {
        if (this != &other) Extension = other.Extension ? other.Extension->Clone() : nullptr;
        return *this;
    }
    SaveData(SaveData&&) noexcept = default;
    SaveData& operator=(SaveData&&) noexcept = default;

    std::shared_ptr<SaveDataExt> Extension;
};

/// A plain value kept under a key of the key/value extension, with its type. Each value type is registered once
/// (see the source file for those of the scene layer); a layer that keeps a value type of its own registers its box.
template <class T>
class SaveValue final : public engine::Record {
public:
    static void Describe(engine::Type<SaveValue>& type) { type.Field("Value", &SaveValue::Value); }

    SaveValue() = default;
    explicit SaveValue(T value) : Value(std::move(value)) {}

    T Value{};
};

/// The key/value extension: every part of an object keeps its values under its own keys, so records and tables
/// never change when a new kind of part saves something.
class KeyValueSaveDataExt final : public SaveDataExt {
public:
    static void Describe(engine::Type<KeyValueSaveDataExt>& type);

    // Values are shared, never changed in place: a clone and its source can then be changed apart.
    using Entry = std::shared_ptr<const engine::Record>;

    // Records (types derived from engine::Record) are kept as they are; any other value in its SaveValue box.
    template <class T>
    void AddOrUpdate(const std::string& key, T value) {
        _dict[key] = Box(std::move(value));
    }
    void AddOrUpdate(const std::string& key, const char* value) { AddOrUpdate(key, std::string(value)); }
    bool Remove(const std::string& key) { return _dict.Erase(key); }
    bool ContainsKey(const std::string& key) const { return _dict.Contains(key); }
    // False, with `value` untouched, when the key is absent or holds another type.
    template <class T>
    bool TryGetValue(const std::string& key, T& value) const {
        const Entry* entry = _dict.Find(key);
        if (!entry || !*entry) return false;
        if constexpr (std::is_base_of_v<engine::Record, T>) {
            const auto* record = dynamic_cast<const T*>(entry->get());
            if (!record) return false;
            value = *record;
        } else {
            const auto* box = dynamic_cast<const SaveValue<T>*>(entry->get());
            if (!box) return false;
            value = box->Value;
        }
        return true;
    }
    template <class T>
    T GetValue(const std::string& key, T defaultValue) const {
        TryGetValue(key, defaultValue);
        return defaultValue;
    }
    // Empties this dictionary, then takes every entry of the other's. Safe with itself.
    void ClearAndUpdate(const KeyValueSaveDataExt& other);
    std::shared_ptr<SaveDataExt> Clone() const override;

    const engine::OrderedMap<Entry>& Entries() const { return _dict; }

private:
    template <class T>
    static Entry Box(T value) {
        if constexpr (std::is_base_of_v<engine::Record, T>)
            return std::make_shared<const T>(std::move(value));
        else
            return std::make_shared<const SaveValue<T>>(std::move(value));
    }

    engine::OrderedMap<Entry> _dict;
};

} // namespace QV::Brel::Core
