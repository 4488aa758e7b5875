#pragma once

#include <cstdint>

#include "items/saving/ItemSaveData.h"

namespace QV::Brel::Core {

/// The saved record of a bag with variants: the item's record and the variant shown.
class SingleShouderBagSaveData : public ItemSaveData {
public:
    static void Describe(engine::Type<SingleShouderBagSaveData>& type);

    SingleShouderBagSaveData() = default;
    // Copies the item's record; the variant starts at the first.
    explicit SingleShouderBagSaveData(const ItemSaveData& itemData) : ItemSaveData(itemData) {}
    SingleShouderBagSaveData(const SingleShouderBagSaveData& other) = default;
    SingleShouderBagSaveData& operator=(const SingleShouderBagSaveData& other) = default;

    int32_t Index = 0;
};

} // namespace QV::Brel::Core
