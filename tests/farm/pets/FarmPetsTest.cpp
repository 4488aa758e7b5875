/*
 * Starts the whole game through a play driver and checks where the pets stand and how they are
 * drawn. A test first runs a script of taps, drags and waits, then reads the live scene through
 * the helpers, so the helpers make sense only after a script has brought up the farm. The scripts
 * wait until Cat appears before anything is measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "farm/pets/ItemPet.h"
#include "farm/pets/PetManager.h"
#include "play/Driver.h"
#include "play/Target.h"
#include "shell/focus/FocusOnObjectHelper.h"
#include "support/SourceFolder.h"

namespace MyGame::Pets {
namespace {

/// The pets of the real farm, through starts of the game.
class FarmPetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false, false);
        play::DriverOptions options;
        // A fixed seed keeps the pets' random spots the same from run to run, so a failure can be
        // repeated.
        options.Seed = 3;
        options.Start = [](const std::string& folder) { gorb::StartGame({}, folder); };
        driver = std::make_unique<play::Driver>(options);
    }
    void TearDown() override {
        // The driver goes first, so that whatever the game logs while shutting down is still kept
        // off the console.
        driver.reset();
        engine::Log::SetEcho(false, true);
    }

    bool Play(const std::string& script) { return driver->RunText(script, "pets.play", ::test::SourceFolder()); }
    static std::vector<engine::Ref<ItemPet>> Pets() { return engine::SceneManager::FindAll<ItemPet>(); }
    // Every pet stands in the area, on the plane.
    static void ExpectInTheArea() {
        // An ASSERT in a helper ends only the helper; the calling test records the failure and
        // carries on.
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

    static engine::Rect Screen(const std::string& name) {
        // A target that is not found, or has no place on screen, gives an empty rectangle at the
        // origin instead of a failure. Callers that compare positions have to allow for a width of
        // zero.
        play::Found found = play::Locate(play::Target{play::Target::Kind::Object, name, {}});
        return found.Where ? found.Where->Screen : engine::Rect{};
    }
    // Every picture of every pet draws beneath the focus shade, so the shade dims it.
    static void ExpectUnderTheShade() {
        engine::Ref<JX::Shell::FocusOnObjectHelper> focus =
            engine::SceneManager::FindFirst<JX::Shell::FocusOnObjectHelper>(true);
        ASSERT_TRUE(focus);
        engine::Entity* shade = focus->GetEntity().Find("Shade");
        ASSERT_NE(shade, nullptr);
        const engine::Renderer& dim = *shade->GetComponent<engine::Renderer>();
        // Pairs compare by layer first and by order only within the same layer: (1, 9) lies
        // beneath (2, 0), while (2, 3) does not lie beneath (2, 3). An equal order fails too,
        // since it would leave open which is drawn on top.
        for (const engine::Ref<ItemPet>& pet : Pets())
            for (const engine::Ref<engine::Renderer>& look :
                 pet->GetEntity().GetComponentsInChildren<engine::Renderer>())
                EXPECT_LT(std::pair(static_cast<int>(look->Layer()), look->Order()),
                          std::pair(static_cast<int>(dim.Layer()), dim.Order()))
                    << look->GetEntity().Name() << " of " << pet->Name();
    }

    std::unique_ptr<play::Driver> driver;
};

TEST_F(FarmPetsTest, EveryStartPlacesEachPetOnceAtAFreshSpotAndNothingOfThemIsSaved) {
    ASSERT_TRUE(Play("include tests/plays/common/daily-pack-claimed.play\nuntil Cat\nwait 0.5")) << driver->Failure();
    ASSERT_EQ(Pets().size(), 2u);
    ExpectInTheArea();
    // Copied out now, because the restart builds the pets anew and the old ones can't be asked
    // later.
    const engine::Vector3 first = Pets().front()->GetTransform().Position();

    // Carried away and left elsewhere, then the game starts again.
    ASSERT_TRUE(Play("drag Cat 200,600 0.5\nwait 1\nrestart\nto-farm\nuntil Cat\nwait 0.5")) << driver->Failure();
    ASSERT_EQ(Pets().size(), 2u) << "a saved pet would come back beside the fresh one";
    // Cat was dropped outside its first spot before the restart, so a kept position would show
    // here or in the comparison below.
    ExpectInTheArea();
    EXPECT_NE(Pets().front()->GetTransform().Position(), first);
}

TEST_F(FarmPetsTest, ThePetsStandBesideTheFieldUnderTheFocusShadeAndClearOfTheHarvestButton) {
    ASSERT_TRUE(Play("include tests/plays/common/daily-pack-claimed.play\nuntil Cat\nwait 0.5")) << driver->Failure();
    ASSERT_EQ(Pets().size(), 2u);
    // The right edge of this plot is the limit: a pet's left edge has to lie beyond it, so that no
    // part of the pet covers the field.
    const engine::Rect lastPlot = Screen("Farm/Meadow/Plot6/Land");
    for (const engine::Ref<ItemPet>& pet : Pets())
        EXPECT_GT(Screen(pet->Name()).x, lastPlot.x + lastPlot.width) << pet->Name() << " stands in front of the field";

    // The plot nearest to them, ripe and focused.
    ASSERT_TRUE(Play(R"(tap Farm/Meadow/Plot6/Land
wait 1
drag FarmUI/SafeArea/SeedList/Tray/Slots/3f6b2a10-5c1d-4e8a-9b7f-0d2e4c6a8b01 Farm/Meadow/Plot6/Land 1
wait 1
drag FarmUI/SafeArea/GrowingOperation/WaterButton Farm/Meadow/Plot6/Land 8
wait 1
tap 640,660
wait 2
away 2m
wait 2
tap Farm/Meadow/Plot6/Land
wait 1
expect visible FarmUI/SafeArea/HarvestButton/Button)"))
        << driver->Failure();
    // The shade is looked up in the scene as it is now, with the ripe plot focused and the harvest
    // button showing.
    ExpectUnderTheShade();
    const engine::Rect harvest = Screen("FarmUI/SafeArea/HarvestButton/Button");
    // A pet that has no rectangle on screen can't cover the button, so it is passed over and not
    // compared as an empty one.
    for (const engine::Ref<ItemPet>& pet : Pets())
        if (engine::Rect at = Screen(pet->Name()); at.width > 0.0f) {
            EXPECT_FALSE(at.Overlaps(harvest)) << pet->Name();
        }

    // Carried in front of the field and let go there: sorted again, still beneath.
    ASSERT_TRUE(Play("tap 640,660\nwait 2\ndrag Cat 640,600 0.5\nwait 1\ntap Farm/Meadow/Plot3/Land\nwait 1"))
        << driver->Failure();
    // Dropping Cat sorts it again by its new place, and tapping another plot brings focus back, so
    // this catches a drop that lifts the pet above the shade.
    ExpectUnderTheShade();
}

} // namespace
} // namespace MyGame::Pets
