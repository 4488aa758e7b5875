#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "scene/saveable/ISaveDataExtContainer.h"
#include "scene/saveable/SaveData.h"

namespace QV::Brel::Core {

/// Lets every part of an object keep its own values in the object's save record: parts write their keys when the
/// record is built (WillSave) and read them back once a saved record was applied (OnLoaded).
class KeyValueSaveDataExtContainer final : public engine::Component, public ISaveDataExtContainer {
public:
    static void Describe(engine::Type<KeyValueSaveDataExtContainer>& type);

    static constexpr std::string_view ClassName = "KeyValueSaveDataExtContainer";

    using SaveDataHandler = engine::Event<KeyValueSaveDataExtContainer&>;

    // Raises WillSave, then hands out the container's own extension, not a copy.
    std::shared_ptr<SaveDataExt> GetSaveDataExt() override;
    // Takes the entries of a key/value extension; another kind is logged and ignored. OnLoaded follows in every
    // case, so owners fall back to their defaults.
    void ApplySaveDataExt(const std::shared_ptr<SaveDataExt>& saveDataExt) override;

    template <class T>
    void AddOrUpdate(const std::string& key, T value) {
        _saveDataExt->AddOrUpdate(key, std::move(value));
    }
    void AddOrUpdate(const std::string& key, const char* value) { _saveDataExt->AddOrUpdate(key, value); }
    bool Remove(const std::string& key) { return _saveDataExt->Remove(key); }
    bool ContainsKey(const std::string& key) const { return _saveDataExt->ContainsKey(key); }
    template <class T>
    bool TryGetValue(const std::string& key, T& value) const {
        return _saveDataExt->TryGetValue(key, value);
    }
    template <class T>
    T GetValue(const std::string& key, T defaultValue) const {
        return _saveDataExt->GetValue(key, std::move(defaultValue));
    }

    // The same on a bare extension, so a record can be read or changed without a scene object. An extension of
    // another kind, or none, holds nothing and takes nothing.
    template <class T>
    static bool AddOrUpdate(const std::shared_ptr<SaveDataExt>& saveDataExt, const std::string& key, T value) {
        auto* keyValue = dynamic_cast<KeyValueSaveDataExt*>(saveDataExt.get());
        if (!keyValue) return false;
        keyValue->AddOrUpdate(key, std::move(value));
        return true;
    }
    template <class T>
    static bool TryGetValue(const std::shared_ptr<SaveDataExt>& saveDataExt, const std::string& key, T& value) {
        const auto* keyValue = dynamic_cast<const KeyValueSaveDataExt*>(saveDataExt.get());
        return keyValue && keyValue->TryGetValue(key, value);
    }
    template <class T>
    static T GetValue(const std::shared_ptr<SaveDataExt>& saveDataExt, const std::string& key, T defaultValue) {
        TryGetValue(saveDataExt, key, defaultValue);
        return defaultValue;
    }

    // The entity's container, added when it has none, with the owner's handlers subscribed (either may be null).
    template <class Owner>
    static KeyValueSaveDataExtContainer& Inject(engine::Entity& entity, Owner* owner,
                                                void (Owner::*willSave)(KeyValueSaveDataExtContainer&),
                                                void (Owner::*onLoaded)(KeyValueSaveDataExtContainer&)) {
        KeyValueSaveDataExtContainer& container = GetOrAdd(entity);
        if (willSave) container.WillSave.Add(owner, willSave);
        if (onLoaded) container.OnLoaded.Add(owner, onLoaded);
        return container;
    }
    static KeyValueSaveDataExtContainer& GetOrAdd(engine::Entity& entity);

    SaveDataHandler WillSave;
    SaveDataHandler OnLoaded;

    const KeyValueSaveDataExt& Extension() const { return *_saveDataExt; }

private:
    std::shared_ptr<KeyValueSaveDataExt> _saveDataExt = std::make_shared<KeyValueSaveDataExt>();
};

} // namespace QV::Brel::Core
