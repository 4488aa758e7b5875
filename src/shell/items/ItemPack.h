#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/reflect/Type.h"

namespace engine {
class VectorSprite;
}

namespace JX::Items {

/// What kind of thing a reward or grant unit is.
enum class ItemCategory : int { Unknown = 0, Seed = 1, Furniture = 2, Currency = 3 };
constexpr auto Describe(ItemCategory) {
    using E = engine::EnumName<ItemCategory>;
    return std::array{E{ItemCategory::Unknown, "Unknown"}, E{ItemCategory::Seed, "Seed"},
                      E{ItemCategory::Furniture, "Furniture"}, E{ItemCategory::Currency, "Currency"}};
}

/// An amount of one currency, one seed or a number of one furniture piece, named by its id.
struct ItemPackUnit {
    static void Describe(engine::Type<ItemPackUnit>& type);

    ItemPackUnit() = default;
    ItemPackUnit(Items::ItemCategory itemCategory, std::string itemId, int count)
        : ItemCategory(itemCategory), ItemId(std::move(itemId)), Count(count) {}

    Items::ItemCategory ItemCategory = Items::ItemCategory::Unknown;
    // A currency name ("Coin", "AdCoupon"), a plant name or a furniture id.
    std::string ItemId;
    // Seeds are granted one at a time whatever the count.
    int Count = 0;

    // The unit's picture: the catalogue's icon, the plant's seed bag or the currency's middle-size icon; none for
    // an unknown currency and for Unknown.
    engine::Asset<engine::VectorSprite> GetIcon() const;
    // The ids that a unit of this category may name; none for Unknown.
    std::vector<std::string> GetDropDownItemId() const;

    friend bool operator==(const ItemPackUnit&, const ItemPackUnit&) = default;
};

/// Units in the order in which they are shown and granted.
struct ItemPack {
    static void Describe(engine::Type<ItemPack>& type);

    std::vector<ItemPackUnit> Packs;

    friend bool operator==(const ItemPack&, const ItemPack&) = default;
};

} // namespace JX::Items
