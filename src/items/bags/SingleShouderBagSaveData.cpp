/*
 * Carries a bag's look index through saving: Of adds it to the item's record, and IndexIn reads it
 * back when the bag is loaded.
 */
#include "items/bags/SingleShouderBagSaveData.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace QV::Brel::Core {

void SingleShouderBagSaveData::Describe(engine::Type<SingleShouderBagSaveData>& type) {
    type.Base<ItemSaveData>().Field("Index", &SingleShouderBagSaveData::Index);
}

std::shared_ptr<SaveData> SingleShouderBagSaveData::Of(const std::shared_ptr<SaveData>& itemRecord, int32_t index) {
    // The cast also gives null for a null record; a default item record then carries the index.
    // Otherwise the fields are copied and the record passed in stays unmodified.
    auto* itemData = dynamic_cast<ItemSaveData*>(itemRecord.get());
    auto data =
        itemData ? std::make_shared<SingleShouderBagSaveData>(*itemData) : std::make_shared<SingleShouderBagSaveData>();
    data->Index = index;
    return data;
}

int32_t SingleShouderBagSaveData::IndexIn(const SaveData& data, std::string_view bagClass, const std::string& bagName) {
    const auto* bag = dynamic_cast<const SingleShouderBagSaveData*>(&data);
    if (!bag) throw engine::InvalidCastError(fmt::format("{}: {} was saved without its look", bagClass, bagName));
    // Returned as saved, with no range check, since the number of looks is known only to the bag.
    return bag->Index;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SingleShouderBagSaveData)
