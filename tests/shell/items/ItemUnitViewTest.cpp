/*
 * Drives the item unit view from its shipped template and reads back what its icon and count label
 * show. One Config call with a unit and a suffix sets the sprite, the icon's size, and the text
 * and visibility of the count. The outcome depends on the category: currencies show "x" with the
 * count and suffix, seeds hide the count, and furniture shows "+" with the count when it is above
 * one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/vector/VectorSprite.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/items/ItemPackLinks.h"
#include "shell/items/UIItemUnitView.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using Items::ItemCategory;
using Items::ItemPackUnit;

// The shipped currency table and catalogue; the carrot stands in for the farm's seed icons.
class ItemUnitViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        ::test::MountShippedContent({"/tests/content/fixtures"});
        // The plant name is ignored, so a seed with any id gets the carrot here.
        Items::ItemPackLinks::Current().SeedIcon = [](const std::string&) {
            return engine::Resources::Load<engine::VectorSprite>("art/scene/carrot");
        };
        engine::Entity& view =
            engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/ItemUnitView"));
        // These pointers belong to the instantiated view's entities. They are good only until
        // Runtime::Reset in TearDown.
        unit = &view.GetComponent<Items::UIItemUnitView>().Cast<Items::UIItemUnitView>();
        icon = &view.Find("Icon")->GetComponent<engine::Image>().Cast<engine::Image>();
        count = &view.Find("Count")->GetComponent<engine::Text>().Cast<engine::Text>();
    }
    void TearDown() override {
        Items::ItemPackLinks::Current() = {};
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    // The cast is to a reference, so an icon without a RectTransform throws std::bad_cast instead
    // of giving a wrong size.
    engine::Vector2 IconSize() const { return dynamic_cast<engine::RectTransform&>(icon->GetTransform()).SizeDelta(); }
    // Loads the sprite the icon shows at this moment, so the expected size follows each Config
    // call.
    engine::Vector2 NativeSize() const { return engine::Resources::Load<engine::VectorSprite>(icon->Sprite())->Size(); }

    Items::UIItemUnitView* unit = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* count = nullptr;
};

TEST_F(ItemUnitViewTest, ACurrencyShowsItsMiddleIconAndCountWithTheSuffix) {
    unit->Config(ItemPackUnit(ItemCategory::Currency, "Coin", 50), "");
    EXPECT_EQ(icon->Sprite(), "art/scene/coin");
    EXPECT_EQ(count->Value(), "x50 ") << "an empty suffix leaves its blank";
    EXPECT_TRUE(count->GetEntity().ActiveSelf());
    EXPECT_EQ(IconSize(), NativeSize());
    unit->Config(ItemPackUnit(ItemCategory::Currency, "AdCoupon", 2), "today");
    EXPECT_EQ(count->Value(), "x2 today");

    // A name that is no currency, and an unknown kind, leave the view as it was.
    unit->Config(ItemPackUnit(ItemCategory::Currency, "Diamonds", 7), "");
    unit->Config(ItemPackUnit(ItemCategory::Unknown, "Coin", 9), "");
    // Both values date from the AdCoupon call, two calls back: neither rejected unit changed the
    // picture or the text.
    EXPECT_EQ(icon->Sprite(), "art/scene/ad_coupon");
    EXPECT_EQ(count->Value(), "x2 today");
}

TEST_F(ItemUnitViewTest, ASeedNeverShowsItsCount) {
    unit->Config(ItemPackUnit(ItemCategory::Seed, "Carrot", 5), "");
    EXPECT_EQ(icon->Sprite(), "art/scene/carrot");
    EXPECT_FALSE(count->GetEntity().ActiveSelf());
    EXPECT_EQ(IconSize(), NativeSize()) << "the small furniture size is for furniture only";
}

TEST_F(ItemUnitViewTest, FurnitureShowsACountAboveOneAtItsIconSize) {
    const auto& piece = QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance().AllFurniture().front();
    struct Case {
        int count;
        bool shown;
        std::string text;
    };
    // The order of the cases matters. Three writes "+3" and shows the label; one then only hides
    // it, so the old "+3" is still there to be read.
    for (const Case& c : {Case{3, true, "+3"}, Case{1, false, "+3"}}) {
        SCOPED_TRACE(c.count);
        unit->Config(ItemPackUnit(ItemCategory::Furniture, piece.ResourcePath, c.count), "");
        EXPECT_EQ(icon->Sprite(), piece.GetIcon().Path());
        EXPECT_EQ(count->GetEntity().ActiveSelf(), c.shown);
        EXPECT_EQ(count->Value(), c.text) << "a hidden count keeps its old text";
        // Furniture gets a fixed 128 by 128 icon, where currencies and seeds take the sprite's
        // native size.
        EXPECT_EQ(IconSize(), (engine::Vector2{128.0f, 128.0f}));
    }
}

} // namespace
} // namespace JX::Shell
