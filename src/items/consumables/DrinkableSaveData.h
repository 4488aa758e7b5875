#pragma once

#include "engine/math/Color.h"
#include "items/consumables/DrinkSpecialEffectType.h"
#include "items/saving/ItemSaveData.h"

namespace QV::Brel::Core {

/// The saved record of a drink: the item's record and its liquid.
class DrinkableSaveData : public ItemSaveData {
public:
    static void Describe(engine::Type<DrinkableSaveData>& type);

    DrinkableSaveData() = default;
    // Copies the item's record; the effect starts at none.
    explicit DrinkableSaveData(const ItemSaveData& itemData) : ItemSaveData(itemData) {}

    bool IsEmpty = false;
    engine::Color LiquidColor{0.0f, 0.0f, 0.0f, 0.0f};
    DrinkSpecialEffectType DrinkEffectType = DrinkSpecialEffectType::None;
};

} // namespace QV::Brel::Core
