/*
 * Registers the drink's emptiness, liquid colour and effect by name, on top of the fields that
 * ItemSaveData describes.
 */
#include "items/consumables/DrinkableSaveData.h"

namespace QV::Brel::Core {

void DrinkableSaveData::Describe(engine::Type<DrinkableSaveData>& type) {
    type.Base<ItemSaveData>()
        .Field("IsEmpty", &DrinkableSaveData::IsEmpty)
        .Field("LiquidColor", &DrinkableSaveData::LiquidColor)
        .Field("DrinkEffectType", &DrinkableSaveData::DrinkEffectType);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::DrinkableSaveData)
