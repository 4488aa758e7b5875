/*
 * Keeps one extension object inside the component and raises an event on each side of it, before
 * handing it out and after a load. Loading copies entries into that object and does not replace
 * it.
 */
#include "scene/saveable/KeyValueSaveDataExtContainer.h"

#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

void KeyValueSaveDataExtContainer::Describe(engine::Type<KeyValueSaveDataExtContainer>&) {}

std::shared_ptr<SaveDataExt> KeyValueSaveDataExtContainer::GetSaveDataExt() {
    WillSave.Raise(*this);
    return _saveDataExt;
}

void KeyValueSaveDataExtContainer::ApplySaveDataExt(const std::shared_ptr<SaveDataExt>& saveDataExt) {
    // With no extension, or one of another kind, the present entries stay as they are and are not
    // cleared.
    if (saveDataExt) {
        if (const auto* keyValue = dynamic_cast<const KeyValueSaveDataExt*>(saveDataExt.get()))
            _saveDataExt->ClearAndUpdate(*keyValue);
        else
            GameLogger::LogError(ClassName, "KeyValueSaveDataExt conflicts.", this);
    }
    OnLoaded.Raise(*this);
}

KeyValueSaveDataExtContainer& KeyValueSaveDataExtContainer::GetOrAdd(engine::Entity& entity) {
    if (auto container = entity.GetComponent<KeyValueSaveDataExtContainer>()) return *container;
    return entity.AddComponent<KeyValueSaveDataExtContainer>();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::KeyValueSaveDataExtContainer)
