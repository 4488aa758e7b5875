/*
 * Names the fields that records are stored under and copies the key/value extension, either into
 * an existing one or as a clone. Both copies duplicate the map but share the values, which are
 * held as pointers to const records. The registrations at the end cover the record kinds and the
 * boxes of plain values.
 */
#include "scene/saveable/SaveData.h"

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "scene/ids/AnimalType.h"
#include "scene/saveable/ContentAccessType.h"
#include "scene/saveable/ObjectState.h"

namespace QV::Brel::Core {

void SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field("Extension", &SaveData::Extension);
}

void KeyValueSaveDataExt::Describe(engine::Type<KeyValueSaveDataExt>& type) {
    type.Base<SaveDataExt>().Field("_dict", &KeyValueSaveDataExt::_dict);
}

void KeyValueSaveDataExt::ClearAndUpdate(const KeyValueSaveDataExt& other) {
    // When both are the same object, clearing would also empty the source and lose every entry.
    if (&other == this) return;
    _dict.Clear();
    for (const auto& [key, value] : other._dict)
        _dict[key] = value;
}

std::shared_ptr<SaveDataExt> KeyValueSaveDataExt::Clone() const {
    auto clone = std::make_shared<KeyValueSaveDataExt>();
    // From here on, setting a key on one side swaps a pointer in that side's map alone, so the
    // other keeps its old value.
    clone->_dict = _dict;
    return clone;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SaveDataExt)
ENGINE_REGISTER(QV::Brel::Core::SaveData)
ENGINE_REGISTER(QV::Brel::Core::KeyValueSaveDataExt)
// The value types of the scene layer; later layers register the boxes of their own value types beside them.
ENGINE_REGISTER(QV::Brel::Core::SaveValue<bool>)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<int>)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<float>)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<std::string>)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<engine::Color>)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<engine::Vector2>)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<engine::Vector3>)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<QV::Brel::Core::AnimalType>)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<QV::Brel::Core::ObjectState>)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<QV::Brel::Core::ContentAccessType>)
