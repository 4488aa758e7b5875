/*
 * Takes two plots built from real content through waiting, sowing, watering, growing and harvest,
 * and checks what each stage leaves behind. The tests act from outside, by raising graph events on
 * a plot's entity or sending messages through the message centres, and then read the plot's state,
 * the saved plant list and the look of its plant. RunFrames moves the clock and runs frames, while
 * Pass by itself stands for time away. A seed has to be in the inventory before a seed event names
 * it, and a plant has to be sown before it can be watered.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/graph/GraphEvents.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "farm/PlantsFixture.h"
#include "farm/collection/CollectionManager.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/land/LandColorController.h"
#include "farm/land/LandLocker.h"
#include "farm/land/PlantConstants.h"
#include "farm/land/PlantLand.h"
#include "farm/plants/Plant.h"
#include "farm/plants/PlantLut.h"
#include "farm/scene/FarmMsgCenter.h"
#include "scene/app/CoreMessageCenter.h"
#include "scene/saveable/SaveableObjectStatic.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace MyGame::Farm::test {
namespace {

/// Two plots of the real farm content, brought up as the scene's initialisation brings them up, with the real
/// plant table and the plot's own state graph.
class PlantLandTest : public PlantsFixture {
protected:
    // The order matters: the mounts are swapped before the singletons are dropped, so that the
    // next use of the plant table reads the content mounted here. The plots are initialised last,
    // with play mode on and the hook in place.
    void SetUp() override {
        PlantsFixture::SetUp();
        // The game's own plant table and plot template, not the plant fixture's.
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/content");
        // The sounds the build renders.
        engine::Content::Mount(::test::RenderedContent());
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/farm/land");
        engine::InstallAudioAssets();
        PlantLut::DestroySingleton();
        CollectionManager::DestroySingleton();
        engine::Application::SetIsPlaying(true);
        auto source = engine::Resources::Load<engine::Template>("templates/TwoPlots");
        engine::Entity& field = engine::Instantiate(*source, nullptr);
        a = Plot(field, "PlotA");
        b = Plot(field, "PlotB");
        _loads = 0;
        // Hooked before Initialize because initialising already loads the record. Set any later,
        // the hook would miss that load and the first test would count 0 instead of 1.
        engine::GraphEvents::Hook(a->GetEntity(), PlantLand::OnPlantDataLoad, nullptr,
                                  [this](std::span<const engine::Value>) { ++_loads; });
        for (PlantLand* land : {a, b})
            land->ObjectStatic()->Initialize();
    }
    void TearDown() override {
        engine::Application::SetIsPlaying(false);
        CollectionManager::DestroySingleton();
        // The hook on plot A captures this fixture, so it has to go before the fixture does.
        engine::GraphEvents::Clear();
        PlantsFixture::TearDown();
    }

    static PlantLand* Plot(engine::Entity& field, const char* name) {
        // The path starts at the template's root, as in PlotA/Land. The entity must be there,
        // since the lookup is dereferenced unchecked.
        return field.Find(std::string(name) + "/Land")->GetComponent<PlantLand>().Get();
    }
    static void GiveSeed(const std::string& guid, const std::string& plant) {
        MyGame::Inventory::InventoryManager::AddOrUpdateSeedData({guid, plant, false});
    }
    static void Raise(PlantLand& land, std::string_view name, engine::Value argument = {}) {
        engine::GraphEvents::Raise(engine::Ref<engine::Entity>(&land.GetEntity()), name, argument, engine::Value());
    }
    static std::vector<Data::LandData>& Saved() { return JX::Data::GeneralDataManager::Data->UserPlantData.PlantsData; }
    // The clock moves before the frame, so the frame already sees the new time. At the default
    // step 20 frames make one second, hence the factors of 20 in the tests.
    static void RunFrames(int count, double step = 0.05) {
        for (int i = 0; i < count; ++i) {
            Pass(step);
            engine::Runtime::Frame(step);
        }
    }
    // A plant sown and watered on the plot, growing.
    void Grow(PlantLand& land, const std::string& plant, const std::string& guid) {
        // The seed event carries only the guid; which plant to sow is looked up in the inventory,
        // so the seed must be there first.
        GiveSeed(guid, plant);
        Raise(land, PlantConstants::SeedEvent, guid);
        Raise(land, PlantConstants::WaterEvent);
    }
    static engine::Color PlantTint(PlantLand& land) {
        // Needs a plant on the plot with at least one vector sprite below it; the first one found
        // speaks for the whole plant.
        auto renderers = land.CurrentPlant()->GetEntity().GetComponentsInChildren<engine::VectorSpriteRenderer>(true);
        return renderers.front()->GetColor();
    }

    PlantLand* a = nullptr;
    PlantLand* b = nullptr;
    // How often plot A raised its record-loaded event.
    int _loads = 0;
};

TEST_F(PlantLandTest, APlotWithoutARecordWaitsForASeedAndLogsTheLookUp) {
    EXPECT_EQ(a->CurrentState, PlantState::WaitingForSeed);
    EXPECT_FALSE(a->HasPlant());
    EXPECT_EQ(_loads, 1);
    EXPECT_TRUE(Logged("Can't find data for user plant data and Creating New"));
}

TEST_F(PlantLandTest, SowingAndWateringMoveThePlotOnAndKeepOneRecordAPlot) {
    GiveSeed("seed-1", "BeanSprout");
    Raise(*a, PlantConstants::SeedEvent, "seed-1");
    EXPECT_EQ(a->CurrentState, PlantState::WaitingForWater);
    ASSERT_TRUE(a->HasPlant());
    EXPECT_NE(a->CurrentPlant(), nullptr);
    // Sowing uses the seed up: its guid no longer leads to a plant name.
    EXPECT_EQ(MyGame::Inventory::InventoryManager::GetSeedName("seed-1"), nullptr);
    Raise(*a, PlantConstants::WaterEvent);
    EXPECT_EQ(a->CurrentState, PlantState::PlantGrowing);
    EXPECT_TRUE(a->HasBeenWatered());

    Grow(*b, "Lettuce", "seed-2");
    // One record a plot, in the order of sowing. Watering updates the record that sowing made and
    // adds none, otherwise there would be four here.
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(Saved()[0].LandID, a->CurrentLandID());
    EXPECT_EQ(Saved()[1].LandID, b->CurrentLandID());
    EXPECT_NE(a->CurrentLandID(), b->CurrentLandID());
    EXPECT_EQ(b->GetLandData()->PlantName, "Lettuce");
}

TEST_F(PlantLandTest, AnUnknownSeedSowsNothing) {
    Raise(*a, PlantConstants::SeedEvent, "no-such-seed");
    EXPECT_EQ(a->CurrentState, PlantState::WaitingForSeed);
    EXPECT_FALSE(a->HasPlant());
    // The refused seed must not leave an empty record behind either, as that would come back as a
    // plant on the next load.
    EXPECT_TRUE(Saved().empty());
}

TEST_F(PlantLandTest, TheCanReachesOnlyTheSelectedPlotThroughItsEventArea) {
    GiveSeed("seed-1", "BeanSprout");
    GiveSeed("seed-2", "BeanSprout");
    Raise(*a, PlantConstants::SeedEvent, "seed-1");
    Raise(*b, PlantConstants::SeedEvent, "seed-2");
    engine::Entity& areaA = *a->GetEntity().Find("EventReceiver");
    // The water event is raised on this child and not on the plot, which is the way it arrives
    // from the can. Both plots are sown by now, so only the event area's active flag decides
    // whether one is watered.
    engine::Entity& areaB = *b->GetEntity().Find("EventReceiver");
    // Nothing selected: the event areas are off and hear nothing.
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(&areaB), PlantConstants::WaterEvent, engine::Value(),
                               engine::Value());
    EXPECT_EQ(b->CurrentState, PlantState::WaitingForWater);
    b->SetLandActive(true);
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(&areaB), PlantConstants::WaterEvent, engine::Value(),
                               engine::Value());
    EXPECT_EQ(b->CurrentState, PlantState::PlantGrowing);
    // Selecting B leaves A's area off, so A stays dry although it waits for water too.
    EXPECT_FALSE(areaA.ActiveSelf());
    EXPECT_EQ(a->CurrentState, PlantState::WaitingForWater);
}

TEST_F(PlantLandTest, GrowingTicksOnceASecondAndShowsTheRipePlantBeforeTheHarvestState) {
    Grow(*a, "BeanSprout", "seed-1");
    a->GetLandData()->Humidity = 1.0f;
    // Ten frames are half a second, yet one tick of 0.01 is already due, giving 0.99.
    RunFrames(10);
    const float afterHalfSecond = a->GetLandData()->Humidity;
    // The first tick passes at once, then one a second.
    EXPECT_FLOAT_EQ(afterHalfSecond, 1.0f - 0.01f);
    // Brings the total to 1.5 seconds: the second tick fell at about one second and the third is
    // not due, so humidity is 0.98.
    RunFrames(20);
    EXPECT_FLOAT_EQ(a->GetLandData()->Humidity, 1.0f - 0.02f);
    // The bean sprout ripens in a minute.
    RunFrames(61 * 20);
    // 1.5 + 61 = 62.5 seconds have run, which leaves some room past the minute for showing the
    // ripe plant before the state changes.
    EXPECT_EQ(a->CurrentState, PlantState::ReadyToHarvest);
    EXPECT_TRUE(a->HasRipened());
}

TEST_F(PlantLandTest, AHarvestIsCommittedOnceAndLeavesTheRecordReadable) {
    Grow(*a, "BeanSprout", "seed-1");
    RunFrames(62 * 20);
    ASSERT_EQ(a->CurrentState, PlantState::ReadyToHarvest);
    a->ChangeToHarvestingState();
    EXPECT_EQ(a->CurrentState, PlantState::ConfirmHarvest);
    a->ConfirmHarvest();
    // The second call must do nothing. If it committed again, the collection below would count 2
    // harvests instead of 1.
    a->ConfirmHarvest();
    EXPECT_FALSE(a->HasPlant());
    EXPECT_TRUE(Saved().empty());
    EXPECT_EQ(a->CurrentPlant(), nullptr);
    // The saved list is empty, but the plot still holds its own copy of the record, so the plant's
    // name can be read until the plot is emptied.
    ASSERT_NE(a->GetLandData(), nullptr);
    EXPECT_EQ(a->GetLandData()->PlantName, "BeanSprout");
    const Data::CollectionData* collected = CollectionManager::Instance().GetCollection("BeanSprout");
    ASSERT_NE(collected, nullptr);
    EXPECT_EQ(collected->CollectedTimes, 1);
    // A resume while the harvest panel is open leaves the plot to the panel.
    QV::Brel::Core::CoreMessageCenter::Instance().Send(QV::Brel::Core::CoreMessageCenter::AppPause, false);
    EXPECT_EQ(a->CurrentState, PlantState::ConfirmHarvest);
    // This call, not the commit, frees the plot for the next seed.
    a->FinishHarvestAndChangeToEmptyState();
    EXPECT_EQ(a->CurrentState, PlantState::WaitingForSeed);
}

TEST_F(PlantLandTest, TimeAwayIsSettledOnResumeAndFoldedOnPause) {
    Grow(*a, "Pumpkin", "seed-1");
    a->GetLandData()->Humidity = 1.0f;
    // One frame is enough for the first tick, which takes the first 0.003. Together with the 100
    // seconds away that makes 101 steps, so humidity ends near 0.697; the tolerance of 0.004 lets
    // one step fall on either side.
    RunFrames(1);
    // Initialising has counted a load already, so the resume is measured against this value and
    // not against zero.
    const int loads = _loads;
    QV::Brel::Core::CoreMessageCenter::Instance().Send(QV::Brel::Core::CoreMessageCenter::AppPause, true);
    Pass(100.0);
    QV::Brel::Core::CoreMessageCenter::Instance().Send(QV::Brel::Core::CoreMessageCenter::AppPause, false);
    EXPECT_EQ(_loads, loads + 1);
    // A hundred one-second steps of drying at 0.003.
    EXPECT_NEAR(a->GetLandData()->Humidity, 1.0f - 0.003f * 101, 0.004f);
    EXPECT_EQ(a->CurrentState, PlantState::PlantGrowing);
}

TEST_F(PlantLandTest, FocusLiftsTheFocusedSoilAndDarkensOnlyTheOtherPlants) {
    Grow(*a, "BeanSprout", "seed-1");
    Grow(*b, "Lettuce", "seed-2");
    FarmMsgCenter::Instance().Send(FarmMsg::FocusOnPlantLand, a);
    // Focus moves on to the other plot: it must come out of the dark.
    FarmMsgCenter::Instance().Send(FarmMsg::FocusOnPlantLand, b);
    // Half a second of frames lets the tint change run before the colours are read. Focus went to
    // A first and then to B without a stop between, so B also has to undo its own darkening.
    RunFrames(10);
    EXPECT_EQ(a->ColorController()->SortingOrder(), LandColorController::BelowFocusMaskOrder);
    EXPECT_EQ(b->ColorController()->SortingOrder(), LandColorController::AboveFocusMaskOrder);
    // The soil moves by sorting order while the plant is dimmed by its colour, so both are
    // checked: A's red falls below half and B's is back at full.
    EXPECT_LT(PlantTint(*a).r, 0.5f);
    EXPECT_FLOAT_EQ(PlantTint(*b).r, 1.0f);

    // Harvested meanwhile: focus end still puts its soil back below the shade.
    b->ConfirmHarvest();
    // B has no plant any more, so from here only its soil can be checked; asking for its tint
    // would reach through a null plant.
    FarmMsgCenter::Instance().Send(FarmMsg::StopFocusOnPlantLand);
    RunFrames(10);
    EXPECT_EQ(b->ColorController()->SortingOrder(), LandColorController::BelowFocusMaskOrder);
    EXPECT_FLOAT_EQ(PlantTint(*a).r, 1.0f);
}

// A plot's template may mark it locked: content names the marker by its type.
TEST(LandLockerTest, ContentCanPlaceTheLockedPlotMarker) {
    // The lookup goes by the fully qualified name, so moving the type to another namespace changes
    // the key that content has to use.
    EXPECT_NE(engine::Registry::Find("MyGame::Farm::LandLocker"), nullptr);
}

} // namespace
} // namespace MyGame::Farm::test
