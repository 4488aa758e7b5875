/*
 * Loads furniture catalogues and their wrapper assets from content files and checks validation,
 * lookups, defaults and derived values. SetUp mounts a small fixture folder, and several tests
 * load the same table from it through Fixture; the first test swaps in the shipped content and
 * goes through the singleton instead. Runtime, mounts and singleton are process-wide, so SetUp and
 * TearDown clear them around each test.
 */
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/catalogue/PatternTemplate.h"
#include "items/factory/ItemFactory.h"
#include "scene/ids/ItemTypeHelper.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Kivo::HouseDesigner {
namespace {

using MyGame::Wallet::PriceType;
using MyGame::Wallet::PriceUnit;

class HouseDesignerDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/house_designer/catalogue");
        engine::InstallContentLayer();
    }
    void TearDown() override {
        HouseDesignerDatabase::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    static std::shared_ptr<HouseDesignerDatabase> Fixture() {
        return engine::Resources::Load<HouseDesignerDatabase>("tables/Catalogue");
    }
    // Reduces a pack's rows to their Order numbers in walking order, so that one vector comparison
    // checks both which rows came and in what sequence.
    static std::vector<int> Orders(const FurnitureOfPack& rows) {
        std::vector<int> orders;
        for (const FurnitureReference& row : rows)
            orders.push_back(row.Order);
        return orders;
    }
};

TEST_F(HouseDesignerDatabaseTest, TheShippedCatalogueLoadsByItsTypeName) {
    // Replaces the fixture folder that SetUp mounted, so that the rows checked below are the
    // shipped ones.
    engine::Content::UnmountAll();
    engine::Content::Mount(test::SourceFolder() + "/content");
    HouseDesignerDatabase& catalogue = HouseDesignerDatabase::Instance();

    ASSERT_FALSE(catalogue.AllFurniture().empty());
    std::set<std::string> ids;
    for (const FurnitureReference& row : catalogue.AllFurniture()) {
        // insert().second is false when the id is already in the set, so the row that repeats an
        // id is the one reported.
        EXPECT_TRUE(ids.insert(row.ResourcePath).second) << row.ResourcePath << " stands twice";
        // The name is the path with "Furniture/" taken out, so a slash left over means that the
        // piece lies in some further folder.
        EXPECT_EQ(row.GetFurnitureName().find('/'), std::string::npos) << row.ResourcePath;
    }
    // A new player's 1000 coins buy a first piece at once.
    EXPECT_TRUE(std::any_of(catalogue.AllFurniture().begin(), catalogue.AllFurniture().end(),
                            [](const FurnitureReference& row) {
                                // This is the reduced price, not the list price: a row listed at
                                // 1176 coins sells for 999 and would still count.
                                PriceUnit price = row.GetSellingPriceUnit();
                                return row.InShop && price.PriceType == PriceType::Coin && price.Price <= 1000;
                            }));
    // Set-out pieces are saved under their pack's location; one that no scene has would never load again.
    for (const std::string& name : catalogue.FurniturePacks()) {
        int location = catalogue.GetPack(name).AssociatedSceneID;
        // The location number is resolved to a scene type and a scene id. The type is tested for
        // null before NameOf is called on it, so an unknown location fails with the pack's name
        // printed.
        const Core::EnumerationType* scenes = Core::ItemTypeHelper::GetSceneType(location);
        EXPECT_TRUE(scenes && scenes->NameOf(Core::ItemTypeHelper::GetSceneID(location))) << name << ": " << location;
    }
    EXPECT_FLOAT_EQ(catalogue.SnappingSpeed(), 10.0f);
    EXPECT_EQ(catalogue.RaycastLength(), engine::Vector2(5.0f, 10.0f));
    EXPECT_FLOAT_EQ(catalogue.SmallGap(), 0.5f);
    EXPECT_EQ(catalogue.WireLength(), engine::Vector2(1.0f, 4.0f));
}

TEST_F(HouseDesignerDatabaseTest, BrokenCatalogueFilesNameTheFileAndThePlace) {
    struct Case {
        const char* path;
        // Fragments that must all stand in the error text: the file, the place or field, and often
        // the offending value. Indices in a place count from 0, so /_allFurniture/1/Pack is the
        // pack of the second row.
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"tables/UnknownField", {"UnknownField.json", "Colour", "no such field"}},
        {"tables/UnlistedPack", {"UnlistedPack.json", "/_allFurniture/1/Pack", "\"Winter\""}},
        {"tables/UnlistedCategory", {"UnlistedCategory.json", "/_allFurniture/0/Category", "\"Sofa\""}},
        {"tables/OutsideFolder", {"OutsideFolder.json", "/_allFurniture/0/ResourcePath", "\"Chair\""}},
        {"tables/MissingIcon", {"MissingIcon.json", "Icon", "art/nothing"}},
        {"tables/UnlistedPackName", {"UnlistedPackName.json", "/_packs/1", "\"Winter\""}},
        {"tables/UnlistedSettings", {"UnlistedSettings.json", "/_categorySettings/Sofa"}},
        {"tables/PackTwice", {"PackTwice.json", "BasePack"}},
        {"tables/MissingWrapper",
         {"MissingWrapper.json", "/_allFurniture/1/ResourcePath", "\"Furniture/Sofa\"", "StaticObject"}},
        {"tables/WrongKind", {"WrongKind.json", "/_allFurniture/0/ResourcePath", "ItemDraggable", "Texture"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        try {
            engine::Resources::Load<HouseDesignerDatabase>(test.path);
            // Reached only when Load returns normally. An exception of a type other than
            // ContentError is not caught here and fails the test too.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            for (const std::string& mention : test.mentions)
                EXPECT_NE(std::string(error.what()).find(mention), std::string::npos) << error.what();
        }
    }
}

TEST_F(HouseDesignerDatabaseTest, RowsKeepWhatContentWroteAndTheirDefaults) {
    auto catalogue = Fixture();
    const std::vector<FurnitureReference>& rows = catalogue->AllFurniture();
    ASSERT_EQ(rows.size(), 5u);

    // Rows are picked by position in the table: index 4 is Furniture/Stripes and index 1, used
    // below, is Furniture/Deckchair, so reordering the fixture's rows breaks these checks.
    const FurnitureReference& pattern = rows[4];
    EXPECT_EQ(pattern.Category, "Wall");
    EXPECT_EQ(pattern.ReferenceType, FurnitureReferenceType::Pattern);
    EXPECT_EQ(pattern.PriceUnits, PriceUnit(PriceType::Gem, 15));
    EXPECT_EQ(pattern.GetIcon().Path(), "art/stripes");
    EXPECT_FALSE(pattern.InShop);
    EXPECT_EQ(pattern.Level, 4);

    const FurnitureReference& plain = rows[1];
    EXPECT_EQ(plain.ReferenceType, FurnitureReferenceType::StaticObject);
    EXPECT_EQ(plain.PriceUnits, PriceUnit(PriceType::Coin, 0));
    // A row may go without an icon and then holds an empty reference; it is a named picture that
    // does not exist, as in tables/MissingIcon, that stops the load.
    EXPECT_FALSE(plain.GetIcon());
    EXPECT_TRUE(plain.InShop) << "a row is offered unless content says otherwise";
}

TEST_F(HouseDesignerDatabaseTest, LooksUpRowsByExactIdAndPack) {
    auto catalogue = Fixture();

    FurnitureReference* chair = catalogue->GetRef("Furniture/Chair");
    ASSERT_TRUE(chair);
    EXPECT_EQ(chair->Pack, "BasePack") << "the earlier of two rows with one id";
    // The lookup compares the whole path and minds case: a small letter, a bare name without its
    // folder and an id that no row has each give null.
    EXPECT_FALSE(catalogue->GetRef("Furniture/chair"));
    EXPECT_FALSE(catalogue->GetRef("Chair"));
    EXPECT_FALSE(catalogue->GetRef("Furniture/Sofa"));

    // There is one entry for each row, so the id that stands on two rows is listed twice.
    EXPECT_EQ(catalogue->AllFurnitureIds(),
              (std::vector<std::string>{"Furniture/Chair", "Furniture/Deckchair", "Furniture/Furniture/Stool",
                                        "Furniture/Chair", "Furniture/Stripes"}));

    FurnitureOfPack summer = catalogue->GetAllFurnitureRefByPack("Summer");
    EXPECT_EQ(Orders(summer), (std::vector<int>{3, 9}));
    // Rows come in table order and are not sorted by Order, hence 0, 2, 0.
    EXPECT_EQ(Orders(catalogue->GetAllFurnitureRefByPack("BasePack")), (std::vector<int>{0, 2, 0}));
    EXPECT_TRUE(Orders(catalogue->GetAllFurnitureRefByPack("Winter")).empty());
    static_assert(std::ranges::forward_range<FurnitureOfPack>);
    FurnitureOfPack::Iterator first = catalogue->GetAllFurnitureRefByPack("Summer").begin();
    EXPECT_EQ(first->Order, 3) << "an iterator outlives its sequence";
    // The sequence reads the rows when it is walked, not when it is made.
    catalogue->GetRef("Furniture/Deckchair")->Pack = "BasePack";
    chair->Pack = "Summer";
    // Deckchair, Order 3, has left Summer and the first Chair, Order 0, has joined it. The
    // sequence made before the change therefore walks 0, then the 9 that stayed.
    EXPECT_EQ(Orders(summer), (std::vector<int>{0, 9}));
}

TEST_F(HouseDesignerDatabaseTest, AnUnknownPackIsMadeFreeAndKept) {
    auto catalogue = Fixture();

    HouseDesignerDatabase::Pack& summer = catalogue->GetPack("Summer");
    EXPECT_EQ(int(summer.ContentAccessType), 2);
    EXPECT_EQ(summer.AssociatedSceneID, 51801);

    HouseDesignerDatabase::Pack& winter = catalogue->GetPack("Winter");
    EXPECT_EQ(int(winter.ContentAccessType), 0);
    EXPECT_EQ(winter.AssociatedSceneID, 0);
    winter.AssociatedSceneID = 7;
    // The same address shows that the pack made on first asking was stored, so the scene id
    // written through the reference is kept.
    EXPECT_EQ(&catalogue->GetPack("Winter"), &winter);
    // References handed out earlier must stay valid when a pack is added, so the packs cannot live
    // in storage that moves its elements as it grows, as a std::vector does.
    EXPECT_EQ(&catalogue->GetPack("Summer"), &summer) << "adding a pack moves none of the others";
    // Winter is stored but not listed: asking for a pack does not add its name to the packs that
    // content declares.
    EXPECT_EQ(catalogue->FurniturePacks(), (std::vector<std::string>{"BasePack", "Summer"}));
}

TEST_F(HouseDesignerDatabaseTest, AnUnknownCategoryGetsFreshDefaultsEachTime) {
    auto catalogue = Fixture();

    HouseDesignerDatabase::CategorySettings chair = catalogue->GetCategorySettings("Chair");
    EXPECT_EQ(chair.SelectedIconSprite.Path(), "art/stripes");
    EXPECT_FALSE(chair.UnselectedIconSprite);
    EXPECT_EQ(chair.Color1, engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(chair.CanScroll);

    HouseDesignerDatabase::CategorySettings wall = catalogue->GetCategorySettings("Wall");
    EXPECT_FALSE(wall.SelectedIconSprite);
    for (engine::Color color : {wall.Color1, wall.Color2, wall.FurnitureOutlineColor})
        EXPECT_EQ(color, engine::Color::Clear());
    EXPECT_TRUE(wall.CanScroll);
    wall.CanScroll = false;
    // The change above was made to a copy. Unlike GetPack, which stores what it makes, this lookup
    // builds the defaults anew for a category without settings.
    EXPECT_TRUE(catalogue->GetCategorySettings("Wall").CanScroll);
    // Wall is listed although it has only default settings, so a listed category need not have
    // settings written for it.
    EXPECT_EQ(catalogue->GetAllCategories(), (std::vector<std::string>{"Chair", "Wall"}));
}

TEST_F(HouseDesignerDatabaseTest, TheSolverGapNeverFallsBelowItsFloor) {
    auto catalogue = Fixture();
    // The floor is 0.1, so the written 0.05 is raised to it, while the shipped catalogue's 0.5
    // passes unchanged.
    EXPECT_FLOAT_EQ(catalogue->SmallGap(), 0.1f) << "0.05 is written";
    EXPECT_EQ(catalogue->WireLength(), engine::Vector2(1.5f, 3.0f));
}

TEST_F(HouseDesignerDatabaseTest, RowsNameTheirPieceAndSellBelowTheListPrice) {
    struct NameCase {
        const char* path;
        const char* name;
    };
    // Each "Furniture/" is cut out wherever it stands, in a single pass. Cutting it from
    // "FurnFurniture/iture/Chair" joins the ends into a new "Furniture/", which stays because the
    // result is not searched again.
    for (const NameCase& test : std::vector<NameCase>{{"Furniture/Chair", "Chair"},
                                                      {"Furniture/Furniture/Chair", "Chair"},
                                                      {"Home/Furniture/Chair", "Home/Chair"},
                                                      {"FurnFurniture/iture/Chair", "Furniture/Chair"},
                                                      {"Chair", "Chair"},
                                                      {"", ""}}) {
        FurnitureReference row;
        row.ResourcePath = test.path;
        EXPECT_EQ(row.GetFurnitureName(), test.name) << test.path;
    }

    struct PriceCase {
        int list;
        int selling;
    };
    // The selling price is 85 percent of the list price, cut towards zero: 15 gives 12.75 and so
    // 12, 1 gives 0, and -10 gives -8.5 and so -8.
    for (const PriceCase& test :
         std::vector<PriceCase>{{100, 85}, {15, 12}, {30, 25}, {150, 127}, {7, 5}, {1, 0}, {0, 0}, {-10, -8}}) {
        FurnitureReference row;
        row.PriceUnits = {PriceType::Gem, test.list};
        EXPECT_EQ(row.GetSellingPriceUnit(), PriceUnit(PriceType::Gem, test.selling)) << test.list;
        EXPECT_EQ(row.PriceUnits.Price, test.list) << "the list price stays";
    }
}

TEST_F(HouseDesignerDatabaseTest, PieceAndItemWrappersHandOutTheirTemplates) {
    auto chair = engine::Resources::Load<Core::FurnitureTemplate>("tables/Furniture/Chair");
    auto fern = engine::Resources::Load<Core::ItemDraggableTemplate>("tables/Furniture/Fern");
    // The wrapper and asset references name one object through two of its base types, which lets
    // the loop check that GetObject leads from the interface back to the loaded asset.
    struct Case {
        IFurnitureTemplate& wrapper;
        engine::DataAsset& asset;
        FurnitureReferenceType kind;
        const char* templatePath;
    };
    for (const Case& test : {Case{*chair, *chair, FurnitureReferenceType::StaticObject, "templates/Chair"},
                             Case{*fern, *fern, FurnitureReferenceType::ItemDraggable, "templates/Fern"}}) {
        SCOPED_TRACE(test.templatePath);
        EXPECT_EQ(test.wrapper.GetFurnitureReferenceType(), test.kind);
        ASSERT_TRUE(test.wrapper.GetTemplate());
        EXPECT_EQ(test.wrapper.GetTemplate()->ResourcePath(), test.templatePath);
        EXPECT_EQ(&test.wrapper.GetObject(), &test.asset);
    }
    // This wrapper loads although it has no template, so a caller has to be ready for null even
    // from a furniture wrapper.
    EXPECT_FALSE(engine::Resources::Load<Core::FurnitureTemplate>("tables/Furniture/Deckchair")->GetTemplate());
}

TEST_F(HouseDesignerDatabaseTest, APatternWrapperCarriesItsPicturesAndNoTemplate) {
    auto stripes = engine::Resources::Load<PatternTemplate>("tables/Furniture/Stripes");
    IFurnitureTemplate& wrapper = *stripes;

    EXPECT_EQ(wrapper.GetFurnitureReferenceType(), FurnitureReferenceType::Pattern);
    // Null is the regular answer for a pattern, so a caller has to look at the kind before it
    // takes a missing template for an error.
    EXPECT_FALSE(wrapper.GetTemplate());
    EXPECT_EQ(&wrapper.GetObject(), stripes.get());
    EXPECT_EQ(stripes->Texture.Path(), "art/stripes");
    EXPECT_FALSE(stripes->SkirtingTexture);
    EXPECT_EQ(stripes->Tiling, engine::Vector2(3.0f, 3.0f));
    EXPECT_EQ(stripes->PatternColor, engine::Color(1, 1, 1, 1));
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner
