/*
 * Checks that a sign placed in the world shows the icon of the on-sale piece in the shop record,
 * and keeps the picture of its template when there is none. Each check sets the record first and
 * then makes a new sign, so the sign has to read the record as it is created.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "farm/shop/FurnitureShopHelper.h"
#include "farm/shop/ShopFixture.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "support/SourceFolder.h"

namespace MyGame::Shop::test {
namespace {

/// A sign that shows the piece on sale today, over the game's own catalogue.
class OnSaleFurnitureReaderTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/farm/shop/sign");
    }
    // The picture is read straight after instantiation with no frame in between, so it must be set
    // by then.
    engine::Asset<engine::VectorSprite> ShownOnSign() {
        engine::Entity& sign = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/OnSaleSign"));
        return sign.GetComponent<engine::VectorSpriteRenderer>()->GetSprite();
    }
};

TEST_F(OnSaleFurnitureReaderTest, TheSignShowsTodaysPieceAndKeepsItsOwnPictureWhenNothingIsOnSale) {
    const engine::Asset<engine::VectorSprite> own = engine::Resources::Load<engine::VectorSprite>("art/icons/shop");
    Shop().OnSaleSellingFurniture.reset();
    EXPECT_EQ(ShownOnSign().Path(), own.Path());
    // A name of spaces is present but names nothing, so it has to count the same as an empty
    // record.
    Shop().OnSaleSellingFurniture = Farm::Data::SellingFurniture{"   "};
    EXPECT_EQ(ShownOnSign().Path(), own.Path()) << "a blank name is no piece";

    auto [list, onSale] = FurnitureShopHelper::GetSellingFurnitureListAndOnSale(true);
    ASSERT_TRUE(onSale);
    // The offer holds only a name; the catalogue turns it into the piece whose icon the sign
    // should show.
    const auto* piece = QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance().GetRef(onSale->Name);
    ASSERT_NE(piece, nullptr) << onSale->Name;
    EXPECT_EQ(ShownOnSign().Path(), piece->GetIcon().Path());
    // If the icon were the sign's own picture, the check above would pass even for a sign that
    // never changed.
    EXPECT_NE(piece->GetIcon().Path(), own.Path());
}

} // namespace
} // namespace MyGame::Shop::test
