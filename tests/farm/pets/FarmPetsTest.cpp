#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "farm/pets/ItemPet.h"
#include "farm/pets/PetManager.h"
#include "play/Driver.h"
#include "support/SourceFolder.h"

namespace MyGame::Pets {
namespace {

/// The pets of the real farm, through starts of the game.
class FarmPetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        play::DriverOptions options;
        options.Seed = 3;
        options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
        driver = std::make_unique<play::Driver>(options);
    }
    void TearDown() override {
        driver.reset();
        engine::Log::SetEcho(false, true);
    }

    bool Play(const std::string& script) { return driver->RunText(script, "pets.play", ::test::SourceFolder()); }
    static std::vector<engine::Ref<ItemPet>> Pets() { return engine::SceneManager::FindAll<ItemPet>(); }
    // Every pet stands in the area, on the plane.
    static void ExpectInTheArea() {
        engine::Ref<PetManager> area = engine::SceneManager::FindFirst<PetManager>();
        ASSERT_TRUE(area);
        const engine::Vector3 min = area->GetMinBounds(), max = area->GetMaxBounds();
        for (const engine::Ref<ItemPet>& pet : Pets()) {
            const engine::Vector3 at = pet->GetTransform().Position();
            EXPECT_TRUE(at.x >= min.x && at.x <= max.x && at.y >= min.y && at.y <= max.y)
                << pet->Name() << " at " << at.x << "," << at.y << " in " << min.x << "," << min.y << " - " << max.x
                << "," << max.y;
        }
    }

    std::unique_ptr<play::Driver> driver;
};

TEST_F(FarmPetsTest, EveryStartPlacesEachPetOnceAtAFreshSpotAndNothingOfThemIsSaved) {
    ASSERT_TRUE(Play("include tests/plays/common/daily-pack-claimed.play\nuntil Cat\nwait 0.5")) << driver->Failure();
    ASSERT_EQ(Pets().size(), 2u);
    ExpectInTheArea();
    const engine::Vector3 first = Pets().front()->GetTransform().Position();

    // Carried away and left elsewhere, then the game starts again.
    ASSERT_TRUE(Play("drag Cat 200,600 0.5\nwait 1\nrestart\nto-farm\nuntil Cat\nwait 0.5")) << driver->Failure();
    ASSERT_EQ(Pets().size(), 2u) << "a saved pet would come back beside the fresh one";
    ExpectInTheArea();
    EXPECT_NE(Pets().front()->GetTransform().Position(), first);
}

} // namespace
} // namespace MyGame::Pets
