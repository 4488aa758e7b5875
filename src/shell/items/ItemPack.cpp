#include "shell/items/ItemPack.h"

namespace JX::Items {

void ItemPackUnit::Describe(engine::Type<ItemPackUnit>& type) {
    type.Field("ItemCategory", &ItemPackUnit::ItemCategory)
        .Field("ItemId", &ItemPackUnit::ItemId)
        .Field("Count", &ItemPackUnit::Count);
}

void ItemPack::Describe(engine::Type<ItemPack>& type) {
    type.Field("Packs", &ItemPack::Packs);
}

} // namespace JX::Items

ENGINE_REGISTER(JX::Items::ItemPackUnit)
ENGINE_REGISTER(JX::Items::ItemPack)
