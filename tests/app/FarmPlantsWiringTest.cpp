/*
 * Checks that WireFarmPlants fills the shell's link tables with functions that reach the farm's
 * plant table and collection. The fixture mounts the shipped content, loads the English texts and
 * creates a player record before it wires, and the tests then ask their questions through the
 * links. Links, record, plant table and content are shared by the whole process, so TearDown
 * clears them.
 */
#include <gtest/gtest.h>

#include "app/FarmPlantsWiring.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/locale/Languages.h"
#include "engine/vector/VectorSprite.h"
#include "farm/collection/CollectionManager.h"
#include "farm/plants/PlantLut.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/items/ItemPackLinks.h"
#include "shell/mainui/MainUILinks.h"
#include "shell/popouts/PopOutLinks.h"
#include "shell/starters/GameModuleLinks.h"
#include "support/GameContent.h"

namespace gorb::test {
namespace {

class FarmPlantsWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
        ::test::MountShippedContent();
        engine::Languages::LoadFromContent(std::vector<std::string>{"en"});
        // A plant table left by an earlier test could come from other content, so it is dropped
        // before anything here uses it.
        MyGame::Farm::PlantLut::DestroySingleton();
        // The record is read through Data-> below, which needs a value to be present.
        JX::Data::GeneralDataManager::Data.emplace();
        WireFarmPlants();
    }
    void TearDown() override {
        // Emptied links keep a later test from calling functions wired here after their tables are
        // gone.
        JX::Shell::GameModuleLinks::Current() = {};
        JX::Items::ItemPackLinks::Current() = {};
        JX::Shell::PopOuts::PopOutLinks::Current() = {};
        JX::Shell::MainUILinks::Current() = {};
        JX::Data::GeneralDataManager::Data.reset();
        MyGame::Farm::PlantLut::DestroySingleton();
        engine::Content::UnmountAll();
        engine::Runtime::Reset();
    }
};

TEST_F(FarmPlantsWiringTest, TheShellSeesThePlantTableThroughItsLinks) {
    JX::Shell::GameModuleLinks::Current().PreloadPlantTable();
    const auto& packs = JX::Items::ItemPackLinks::Current();
    const std::vector<std::string> names = packs.PlantNames();
    ASSERT_EQ(names.size(), 13u);
    EXPECT_EQ(names.front(), "BeanSprout");
    EXPECT_EQ(packs.SeedIcon("BeanSprout").Path(), "art/plants/bean_sprout/seed");
    EXPECT_EQ(packs.SeedBagIcon("BeanSprout").Path(), "art/plants/bean_sprout/seed_bag");
    // An unknown plant gives an icon that tests false; the call does not throw.
    EXPECT_FALSE(packs.SeedIcon("Nope"));

    const auto& popOuts = JX::Shell::PopOuts::PopOutLinks::Current();
    EXPECT_EQ(popOuts.LocalizedPlantName("BeanSprout"), "Bean Sprouts");
    // With no plant of that name, the name itself comes back as the text to show.
    EXPECT_EQ(popOuts.LocalizedPlantName("Nope"), "Nope");
    EXPECT_FALSE(popOuts.HasPlantCollectedBefore("Lettuce"));
    // The plant is added after the wiring, so the link has to read the live collection and not a
    // copy taken when it was wired.
    MyGame::Farm::CollectionManager::Instance().AddPlantCollection("Lettuce", false, 2);
    EXPECT_TRUE(popOuts.HasPlantCollectedBefore("Lettuce"));
}

TEST_F(FarmPlantsWiringTest, TheModulesDrawTodaysFreeSeedsForTheMainUI) {
    EXPECT_TRUE(JX::Shell::MainUILinks::Current().HasSeedToClaim());
    JX::Shell::GameModuleLinks::Current().RefreshDailySeedList();
    EXPECT_EQ(JX::Data::GeneralDataManager::Data->UserShopData.DailySeedList.size(), 3u);
    EXPECT_TRUE(JX::Shell::MainUILinks::Current().HasSeedToClaim());
}

} // namespace
} // namespace gorb::test
