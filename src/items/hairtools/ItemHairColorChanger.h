#pragma once

#include "characters/look/ColorReference.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"

namespace QV::Brel::Core {

/// A hair dye that carries one hair colour; the character's graph reacts to it, and the colour is saved with it.
class ItemHairColorChanger : public ItemDraggable {
public:
    static void Describe(engine::Type<ItemHairColorChanger>& type);
    static constexpr std::string_view ClassName = "ItemHairColorChanger";
    static constexpr const char* ColorKey = "Color";

    const Avatar::ColorReference& Color() const { return _colorReference; }
    void Initialize() override;

private:
    void SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container);
    void SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container);

    Avatar::ColorReference _colorReference;
    bool _saveHandlersInjected = false;
};

} // namespace QV::Brel::Core
