#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/locale/Languages.h"
#include "engine/vector/VectorSprite.h"
#include "farm/inventory/InventoryManager.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/catalogue/PatternTemplate.h"
#include "house_designer/furniture/Furniture.h"
#include "house_designer/furniture/FurnitureController.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggable.h"
#include "items/factory/ItemFactory.h"
#include "scene/camera/ICameraBlocker.h"
#include "shell/data/GeneralDataManager.h"
#include "support/GameContent.h"

namespace QV::Brel::Kivo::HouseDesigner {
namespace {

using MyGame::Wallet::PriceType;

const std::vector<std::string> Codes = {"en", "zh-Hans"};

/// The shipped catalogue with its languages, and every error the engine logs meanwhile.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        ::test::MountGameContent();
        engine::Languages::LoadFromContent(Codes);
        _listener = engine::Log::AddListener([this](const engine::LogMessage& message) {
            if (message.level == engine::LogLevel::Error) errors.emplace_back(message.text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        HouseDesignerDatabase::DestroySingleton();
        MyGame::Inventory::InventoryManager::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }

    std::vector<std::string> errors;

private:
    int _listener = -1;
};

// Every row can be set out: its wrapper names a template that builds a piece, or an item with an id, or a pattern
// with both its pictures; and it shows an icon and a name in both languages.
TEST_F(CatalogueTest, EveryRowBuildsWhatItSellsWithItsIconAndNames) {
    HouseDesignerDatabase& catalogue = HouseDesignerDatabase::Instance();
    std::set<FurniturePlacement> kinds;
    int piecesHoldingItems = 0, items = 0;
    for (const FurnitureReference& row : catalogue.AllFurniture()) {
        SCOPED_TRACE(row.ResourcePath);
        EXPECT_TRUE(row.GetIcon()) << "no icon";
        for (const std::string& code : Codes)
            EXPECT_TRUE(engine::Languages::Active().Table(code)->Contains("#FurnitureName_" + row.GetFurnitureName()))
                << "no name in " << code;
        const std::string wrapperPath = Core::ItemFactory::ReferenceFolder + row.ResourcePath;
        if (row.ReferenceType == FurnitureReferenceType::Pattern) {
            auto pattern = engine::Resources::Load<PatternTemplate>(wrapperPath);
            EXPECT_TRUE(pattern->Texture);
            EXPECT_TRUE(pattern->SkirtingTexture);
            continue;
        }
        std::shared_ptr<engine::Template> source =
            row.ReferenceType == FurnitureReferenceType::StaticObject
                ? engine::Resources::Load<Core::FurnitureTemplate>(wrapperPath)->GetTemplate()
                : engine::Resources::Load<Core::ItemDraggableTemplate>(wrapperPath)->GetTemplate();
        ASSERT_TRUE(source) << "no template";
        engine::Entity& built = engine::Instantiate(*source);
        engine::Runtime::Frame(1.0 / 60.0);
        if (row.ReferenceType == FurnitureReferenceType::StaticObject) {
            engine::Ref<Furniture> piece = built.GetComponent<Furniture>();
            ASSERT_TRUE(piece) << "the template's root is no piece of furniture";
            kinds.insert(piece->Placement());
            if (!built.GetComponentsInChildren<Core::ActionAreaAttach>(true).empty()) ++piecesHoldingItems;
            // A finger on the handle moves the piece, not the camera.
            ASSERT_TRUE(piece->Controller() && piece->Controller()->DragCollider());
            EXPECT_TRUE(piece->Controller()->DragCollider()->GetEntity().GetComponent<Core::ICameraBlocker>())
                << "a drag on the handle pans the camera";
        } else {
            engine::Ref<Core::ItemDraggable> item = built.GetComponent<Core::ItemDraggable>();
            ASSERT_TRUE(item) << "the template's root is no item";
            EXPECT_GE(item->ItemId(), 1);
            ++items;
        }
        // What the player sets out has no area rows in the database: an area that kept its own record would fail
        // every save and every load.
        for (const auto& area : built.GetComponentsInChildren<Core::ActionAreaAttach>(true))
            EXPECT_FALSE(area->MarkedForSaving()) << area->GetEntity().Path() << " keeps a record of its own";
        engine::Runtime::DestroyImmediate(built);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    using P = FurniturePlacement;
    EXPECT_EQ(kinds, (std::set<P>{P::Floor, P::Wall, P::WallDecoration, P::FloorDecoration, P::Ceiling, P::Curtain}));
    EXPECT_GE(piecesHoldingItems, 3);
    EXPECT_GE(items, 3);
}

// What the shops and a new player need: forty pieces and items, six wallpapers and six floors on sale, eleven pieces
// the furniture shop can offer, a first piece that the starting coins buy, and a starting inventory of real rows.
TEST_F(CatalogueTest, TheShopsAndANewPlayerHaveWhatTheyNeed) {
    HouseDesignerDatabase& catalogue = HouseDesignerDatabase::Instance();
    int pieces = 0, offers = 0, cheapest = 1 << 30;
    std::map<std::string, int> patternsOnSale;
    for (const FurnitureReference& row : catalogue.AllFurniture()) {
        if (row.ReferenceType == FurnitureReferenceType::Pattern) {
            if (row.InShop) ++patternsOnSale[row.Category];
            continue;
        }
        ++pieces;
        if (!row.InShop || row.Pack != HouseDesignerDatabase::BasePack) continue;
        ++offers;
        if (row.GetSellingPriceUnit().PriceType == PriceType::Coin)
            cheapest = std::min(cheapest, row.GetSellingPriceUnit().Price);
    }
    EXPECT_GE(pieces, 40);
    EXPECT_GE(patternsOnSale[std::string(HouseDesignerDatabase::CategoryWall)], 6);
    EXPECT_GE(patternsOnSale[std::string(HouseDesignerDatabase::CategoryFloor)], 6);
    EXPECT_GE(offers, 11);
    EXPECT_LE(cheapest, JX::Data::GeneralDataManager::StartingCoins);

    const auto& start = MyGame::Inventory::InventoryManager::Instance().DefaultInventoryData;
    EXPECT_GE(start.size(), 3u);
    for (const auto& row : start)
        EXPECT_TRUE(catalogue.GetRef(row.ID)) << row.ID << " is in no catalogue row";
}

// A price tag reads as a shopkeeper would write it: the shop's price (the list price less 15 percent, truncated) is
// a multiple of five coins, so the list prices are chosen for it.
TEST_F(CatalogueTest, ShopPricesAreRoundNumbers) {
    for (const FurnitureReference& row : HouseDesignerDatabase::Instance().AllFurniture()) {
        MyGame::Wallet::PriceUnit price = row.GetSellingPriceUnit();
        if (price.PriceType != PriceType::Coin || row.PriceUnits.Price == 0) continue;
        EXPECT_EQ(price.Price % 5, 0) << row.ResourcePath << " sells for " << price.Price;
    }
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner
