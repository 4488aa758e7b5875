#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

    // A bag's record: the item's own record, when it is one, with the variant shown.
    static std::shared_ptr<SaveData> Of(const std::shared_ptr<SaveData>& itemRecord, int32_t index);
    // The variant in a bag's record; a record saved without one is refused, naming the bag.
    static int32_t IndexIn(const SaveData& data, std::string_view bagClass, const std::string& bagName);

    int32_t Index = 0;
};

} // namespace QV::Brel::Core
