/*
 * Describes reward units and packs to the reflection system and answers two questions about a unit
 * by switching on its category: its picture and the ids it may name. ItemId is read differently
 * for each category, as a catalogue key, a plant name or a currency name.
 */
#include "shell/items/ItemPack.h"

#include "engine/vector/VectorSprite.h"
#include "farm/records/PriceUnit.h"
#include "framework/helpers/StringExtension.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/items/CurrencyLut.h"
#include "shell/items/DropDownStrings.h"
#include "shell/items/ItemPackLinks.h"

namespace JX::Items {

void ItemPackUnit::Describe(engine::Type<ItemPackUnit>& type) {
    type.Field("ItemCategory", &ItemPackUnit::ItemCategory)
        .Field("ItemId", &ItemPackUnit::ItemId)
        .Field("Count", &ItemPackUnit::Count);
}

engine::Asset<engine::VectorSprite> ItemPackUnit::GetIcon() const {
    switch (ItemCategory) {
    case Items::ItemCategory::Furniture: {
        auto* furniture = QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance().GetRef(ItemId);
        // An id the catalogue doesn't find gives an empty asset, the same answer as for an unset
        // seed link.
        return furniture ? furniture->GetIcon() : engine::Asset<engine::VectorSprite>();
    }
    case Items::ItemCategory::Seed: {
        const auto& seedBagIcon = ItemPackLinks::Current().SeedBagIcon;
        return seedBagIcon ? seedBagIcon(ItemId) : engine::Asset<engine::VectorSprite>();
    }
    case Items::ItemCategory::Currency: {
        MyGame::Wallet::PriceType priceType{};
        // The id has to convert before the lookup. A name that converts but has no middle-size
        // icon makes GetMiddleSizeIcon throw std::out_of_range instead of giving an empty asset.
        if (!Zu::Common::StringExtension::TryConvertToEnum(ItemId, priceType)) return {};
        return CurrencyLut::Instance().GetMiddleSizeIcon(priceType);
    }
    case Items::ItemCategory::Unknown: break;
    }
    return {};
}

std::vector<std::string> ItemPackUnit::GetDropDownItemId() const {
    switch (ItemCategory) {
    case Items::ItemCategory::Seed: return DropDownStrings::PlantsIds();
    case Items::ItemCategory::Furniture: return DropDownStrings::FurnitureIds();
    case Items::ItemCategory::Currency: return DropDownStrings::CurrencyIds();
    case Items::ItemCategory::Unknown: break;
    }
    // Reached for Unknown and for a number outside the enum.
    return {};
}

void ItemPack::Describe(engine::Type<ItemPack>& type) {
    type.Field("Packs", &ItemPack::Packs);
}

} // namespace JX::Items

ENGINE_REGISTER(JX::Items::ItemPackUnit)
ENGINE_REGISTER(JX::Items::ItemPack)
