#include "items/hairtools/ItemHairColorChanger.h"

#include "engine/core/Entity.h"
#include "scene/saveable/SaveData.h"

namespace QV::Brel::Core {

void ItemHairColorChanger::Describe(engine::Type<ItemHairColorChanger>& type) {
    type.Base<ItemDraggable>().Field("_colorReference", &ItemHairColorChanger::_colorReference);
}

void ItemHairColorChanger::Initialize() {
    ItemDraggable::Initialize();
    // Initialisation runs again at each load: the handlers go on once.
    if (_saveHandlersInjected) return;
    _saveHandlersInjected = true;
    KeyValueSaveDataExtContainer::Inject(GetEntity(), this, &ItemHairColorChanger::SaveDataExt_WillSave,
                                         &ItemHairColorChanger::SaveDataExt_OnLoaded);
}

void ItemHairColorChanger::SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container) {
    container.AddOrUpdate(ColorKey, _colorReference);
}

void ItemHairColorChanger::SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container) {
    // A record without a colour leaves the tool with none, not its template's.
    _colorReference = container.GetValue<Avatar::ColorReference>(ColorKey, Avatar::ColorReference{});
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemHairColorChanger)
ENGINE_REGISTER(QV::Brel::Core::SaveValue<QV::Brel::Core::Avatar::ColorReference>)
