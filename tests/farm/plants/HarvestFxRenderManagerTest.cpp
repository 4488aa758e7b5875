/*
 * Counts live particles to check that a harvest burst emits one icon a unit, replaces the burst
 * before it, and emits nothing for a plant that the table lacks.
 */
#include "farm/plants/HarvestFxRenderManager.h"
#include "engine/render/ParticleSystem.h"
#include "farm/PlantsFixture.h"

namespace MyGame::Farm::test {
namespace {

class HarvestFxRenderManagerTest : public PlantsFixture {
protected:
    void TearDown() override {
        // Goes before the base fixture, so that no burst is carried into the next test.
        HarvestFxRenderManager::DestroySingleton();
        PlantsFixture::TearDown();
    }
};

TEST_F(HarvestFxRenderManagerTest, ABurstShowsOneIconAHarvestedUnitAndClears) {
    engine::Ref<HarvestFxRenderManager> fx = HarvestFxRenderManager::Instance();
    ASSERT_TRUE(fx);
    engine::ParticleSystem& burst = *fx->GetEntity().GetComponentInChildren<engine::ParticleSystem>();
    fx->PlayHarvestFx("Quick", 3);
    EXPECT_EQ(burst.ParticleCount(), 3);
    // The next harvest bursts anew, however many icons still fly.
    fx->PlayHarvestFx("Quick", 2);
    // Two and not five: the three icons of the first burst are cleared before the new ones start.
    EXPECT_EQ(burst.ParticleCount(), 2);
    fx->ClearCurrentFx();
    EXPECT_EQ(burst.ParticleCount(), 0);
    fx->PlayHarvestFx("Nope", 4);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_TRUE(Logged("PlantLut.GetConfig: plantName=Nope not found"));
}

} // namespace
} // namespace MyGame::Farm::test
