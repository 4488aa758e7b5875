#include <cstdlib>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/locale/Languages.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "farm/plants/Plant.h"
#include "farm/plants/PlantDefinition.h"
#include "farm/plants/PlantLut.h"
#include "farm/plants/PlantVisual.h"
#include "items/factory/ItemFactory.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"
#include "support/WorldSheet.h"

using namespace engine;
using MyGame::Farm::PlantConfig;
using MyGame::Farm::PlantLut;

namespace {

// Room for sixteen columns of plants.
constexpr int Columns = 16;
constexpr int Width = Columns * 150;
constexpr int Height = 1200;
// The camera's half height is 8 units.
constexpr float PixelsPerUnit = Height / 16.0f;
constexpr float Column = 2.0f;
constexpr float Row = 2.8f;
// A progress inside each of the four stages; the last is ripe.
constexpr float StageProgress[] = {0.1f, 0.4f, 0.8f, 1.0f};

/// Every plant of the game's table at each of its growth stages, one column a plant, with its icon, seed and seed bag
/// below, drawn as the game draws its world.
class PlantSheet {
public:
    PlantSheet() {
        PlantLut::DestroySingleton();
        SceneManager::Load("scenes/PlantSheet");
        Runtime::Frame(1.0 / 60.0);
    }
    ~PlantSheet() { PlantLut::DestroySingleton(); }

    // World position of a cell's foot: columns left to right, stages bottom up above the icon row.
    static Vector3 Foot(int column, int row) {
        return {(column - (Columns - 1) / 2.0f) * Column, -7.6f + row * Row, 0.0f};
    }

    void Place(const PlantConfig& config, int column) {
        for (int stage = 0; stage < 4; ++stage) {
            Entity& slot = Entity::Create(config.PlantName + "Slot" + std::to_string(stage));
            slot.GetTransform().SetPosition(Foot(column, stage + 1));
            auto& plant = QV::Brel::Core::ItemFactory::InstantiatePlant<MyGame::Farm::PlantDefinition>(
                config.TemplatePath, slot.GetTransform());
            plant.GetTransform().SetLocalPosition({0, 0, 0});
            plant.UpdateVisual(StageProgress[stage], true);
        }
        int part = 0;
        for (const auto* sprite : {&config.PlantIcon, &config.SeedIcon, &config.SeedBagIcon}) {
            Entity& icon = Entity::Create(config.PlantName + "Icon" + std::to_string(part));
            icon.GetTransform().SetPosition(Foot(column, 0) + Vector3{(part - 1) * 0.62f, 0.75f, 0.0f});
            icon.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
            icon.AddComponent<VectorSpriteRenderer>().SetSprite(*sprite);
            ++part;
        }
    }

    void Draw() { _sheet.Draw(); }
    int Inked(Vector3 centre, float halfWidth, float halfHeight) const {
        return _sheet.Inked(centre, halfWidth, halfHeight);
    }
    // GORB_SHOT=dir writes the sheet.
    void Save() const { _sheet.Save("plants.png"); }

private:
    test::WorldSheet _sheet{{Width, Height, PixelsPerUnit, {}},
                            {test::SourceFolder() + "/content", ::test::RenderedContent(),
                             test::SourceFolder() + "/tests/content/fixtures"}};
};

} // namespace

// Each plant shows a picture at each stage, and its ripe picture is larger than its first one.
TEST(PlantSheetTest, EveryPlantDrawsEachOfItsStagesAndItsThreeIcons) {
    PlantSheet sheet;
    const PlantLut& table = PlantLut::Instance();
    ASSERT_EQ(table.Plants().Size(), 13u);
    ASSERT_LE(table.Plants().Size(), size_t(Columns));
    int column = 0;
    for (const auto& [name, config] : table.Plants())
        sheet.Place(config, column++);
    sheet.Draw();
    sheet.Save();
    column = 0;
    for (const auto& [name, config] : table.Plants()) {
        SCOPED_TRACE(name);
        int first = 0;
        for (int stage = 0; stage < 4; ++stage) {
            const Vector3 foot = PlantSheet::Foot(column, stage + 1);
            const int ink = sheet.Inked(foot + Vector3{0, 1.1f, 0}, 0.95f, 1.15f);
            EXPECT_GT(ink, 200) << "stage " << stage;
            if (stage == 0) first = ink;
            if (stage == 3) {
                EXPECT_GT(ink, first * 2);
            }
        }
        for (int part = 0; part < 3; ++part)
            EXPECT_GT(sheet.Inked(PlantSheet::Foot(column, 0) + Vector3{(part - 1) * 0.62f, 0.75f, 0}, 0.3f, 0.4f), 100)
                << "icon " << part;
        ++column;
    }
}

// The farm's economy as the table sets it: a new player's first crop is quick, the slowest takes a working day, every
// seed pays back more than it costs even at the poorest grade, and every plant has its name and description in
// both languages.
TEST(PlantSheetTest, ThePlantTableKeepsTheFarmsPromises) {
    ::test::MountShippedContent();
    PlantLut::DestroySingleton();
    Languages::LoadFromContent(std::vector<std::string>{"en", "zh-Hans"});
    const PlantLut& table = PlantLut::Instance();
    for (const char* name : {"BeanSprout", "Lettuce", "Mushroom"})
        EXPECT_NE(table.FindConfig(name), nullptr) << name;
    double quickest = 1e9, slowest = 0;
    for (const auto& [name, config] : table.Plants()) {
        SCOPED_TRACE(name);
        const double seconds = config.PlantGrowTimeSpan().TotalSeconds();
        quickest = std::min(quickest, seconds);
        slowest = std::max(slowest, seconds);
        const int poorest = config.HarvestRange(MyGame::Farm::HarvestLevel::C).x;
        EXPECT_GT(poorest * config.SellingUnitPrice, config.ShopSeedSellingPrice.Price);
        EXPECT_NE(config.Tag1, MyGame::Farm::UICollectionPlantsTagType::None);
        for (const char* code : {"en", "zh-Hans"}) {
            const StringTable* strings = Languages::Active().Table(code);
            ASSERT_NE(strings, nullptr) << code;
            for (const std::string& key : {"#PlantName_" + name, "#PlantDescription_" + name})
                EXPECT_TRUE(strings->Find(key)) << code << " " << key;
        }
    }
    EXPECT_LE(quickest, 90.0);
    EXPECT_GE(slowest, 8 * 3600.0);
    PlantLut::DestroySingleton();
    Content::UnmountAll();
}
