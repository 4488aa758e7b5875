/*
 * Checks how an item pack unit finds its picture and how the lists of reward ids are put together
 * and validated. A unit's category picks the source: the currency table, the furniture catalogue,
 * or the links that the fixture points at its own plant list. The tests build units by category
 * and id, then compare the sprite path or id list with what the source itself gives. Currency and
 * furniture come from mounted content, so it must be mounted before a unit is asked for anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/vector/VectorSprite.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/items/CurrencyLut.h"
#include "shell/items/DropDownStrings.h"
#include "shell/items/ItemPack.h"
#include "shell/items/ItemPackLinks.h"
#include "support/GameContent.h"

namespace JX::Items {
namespace {

using MyGame::Wallet::PriceType;

/// The shipped currency table and catalogue, with a two-plant table standing in for the farm's.
class ItemPackIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        ::test::MountShippedContent();
        // The links are shared state behind Current(), and the plant callback captures the
        // fixture. TearDown replaces them with empty ones, so no later test can call into a
        // fixture that is gone.
        ItemPackLinks& links = ItemPackLinks::Current();
        links.PlantNames = [this] { return plants; };
        links.SeedBagIcon = [](const std::string& plant) {
            return plant == "Carrot" ? engine::Resources::Load<engine::VectorSprite>("art/scene/carrot")
                                     : engine::Asset<engine::VectorSprite>();
        };
    }
    void TearDown() override {
        ItemPackLinks::Current() = {};
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }

    std::vector<std::string> plants{"Carrot", "Tomato"};
};

TEST_F(ItemPackIconTest, EachCategoryFindsItsPictureInItsOwnTable) {
    EXPECT_EQ(ItemPackUnit(ItemCategory::Currency, "Coin", 10).GetIcon().Path(), "art/scene/coin");
    EXPECT_EQ(ItemPackUnit(ItemCategory::Currency, "AdCoupon", 1).GetIcon().Path(), "art/scene/ad_coupon");
    EXPECT_EQ(ItemPackUnit(ItemCategory::Seed, "Carrot", 1).GetIcon().Path(), "art/scene/carrot");

    auto& catalogue = QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance();
    ASSERT_FALSE(catalogue.AllFurniture().empty());
    // The catalogue's first piece supplies both the id and the expected path, so the check holds
    // whichever furniture is shipped.
    const auto& piece = catalogue.AllFurniture().front();
    EXPECT_EQ(ItemPackUnit(ItemCategory::Furniture, piece.ResourcePath, 1).GetIcon().Path(), piece.GetIcon().Path());

    // No picture: a currency name that is not one, an unknown category.
    for (const ItemPackUnit& unit :
         {ItemPackUnit(ItemCategory::Currency, "Diamonds", 5), ItemPackUnit(ItemCategory::Currency, "coin", 5),
          ItemPackUnit(ItemCategory::Unknown, "Coin", 5)})
        EXPECT_FALSE(unit.GetIcon()) << unit.ItemId;
}

TEST_F(ItemPackIconTest, TheCurrencyTableHasBothSizesOfEveryCurrency) {
    const CurrencyLut& table = CurrencyLut::Instance();
    for (PriceType type : {PriceType::Coin, PriceType::Gem, PriceType::AdCoupon}) {
        EXPECT_TRUE(table.GetSmallIcon(type));
        EXPECT_TRUE(table.GetMiddleSizeIcon(type));
    }
    // All is a price type without a picture of its own. The lookup throws for it instead of
    // handing back an empty sprite.
    EXPECT_THROW(table.GetSmallIcon(PriceType::All), std::out_of_range);
}

TEST_F(ItemPackIconTest, RewardIdsAreTheRewardCurrenciesTheCatalogueAndThePlants) {
    // Gem has icons in the currency table but is not a reward currency, which is why the id "Gem"
    // fails in the cases below.
    EXPECT_EQ(DropDownStrings::CurrencyIds(), (std::vector<std::string>{"Coin", "AdCoupon"}));
    EXPECT_EQ(ItemPackUnit(ItemCategory::Seed, "", 0).GetDropDownItemId(), plants);
    EXPECT_EQ(ItemPackUnit(ItemCategory::Currency, "", 0).GetDropDownItemId(), DropDownStrings::CurrencyIds());
    EXPECT_EQ(ItemPackUnit(ItemCategory::Furniture, "", 0).GetDropDownItemId(), DropDownStrings::FurnitureIds());
    EXPECT_TRUE(ItemPackUnit(ItemCategory::Unknown, "", 0).GetDropDownItemId().empty());

    const std::string furniture = DropDownStrings::FurnitureIds().front();
    struct Case {
        const char* Id;
        bool Valid;
    };
    const Case cases[] = {{"Coin", true},  {"AdCoupon", true}, {"Gem", false},
                          {"coin", false}, {"Carrot", true},   {"Potato", false}};
    for (const Case& c : cases)
        EXPECT_EQ(DropDownStrings::IsIdValid(c.Id), c.Valid) << c.Id;
    EXPECT_TRUE(DropDownStrings::IsIdValid(furniture));

    // Plants are asked again at every use, but the joined list is made once a run.
    plants.push_back("Potato");
    // PlantsIds goes through the link and sees the added third plant. IsIdValid had already joined
    // its list in the checks above, while there were two plants, so "Potato" stays invalid.
    EXPECT_EQ(DropDownStrings::PlantsIds().size(), 3u);
    EXPECT_FALSE(DropDownStrings::IsIdValid("Potato"));
}

} // namespace
} // namespace JX::Items
