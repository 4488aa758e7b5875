/*
 * Checks the pet area's geometry and the making of pets without running the game. Each test
 * creates the area it needs, or none, and then asks either the manager itself or the scene root
 * services, whose pet calls are linked up by WireBook. The area decides where pets stand, while
 * the pet table decides how many there are and what they are called.
 */
#include <gtest/gtest.h>

#include "app/BookWiring.h"
#include "engine/assets/Content.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "farm/pets/ItemPet.h"
#include "farm/pets/PetConfig.h"
#include "farm/pets/PetManager.h"
#include "scene/root/SceneRootServices.h"
#include "support/GameContent.h"

namespace MyGame::Pets {
namespace {

/// The game's content in a bare scene, with the pet links wired as the game wires them.
class PetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
        ::test::MountShippedContent();
        engine::SceneManager::Create("Pets", engine::LoadMode::Single);
        // Dropped after the content is mounted, so that a table left from an earlier test is not
        // used in its place.
        PetLut::DestroySingleton();
        engine::Random::Seed(7);
        gorb::WireBook();
    }
    void TearDown() override {
        PetLut::DestroySingleton();
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, true);
    }

    static PetManager& Area(engine::Vector3 at, engine::Vector4 bounds) {
        engine::Entity& entity = engine::Entity::Create("PetArea");
        entity.GetTransform().SetPosition(at);
        PetManager& manager = entity.AddComponent<PetManager>();
        // The four numbers are the centre's offset in x and y, then width and height. From x 10
        // with offset 1 and width 4, the edges are 10 + 1 - 2 = 9 and 10 + 1 + 2 = 13.
        manager.SetBounds(bounds);
        return manager;
    }
    static QV::Brel::Core::SceneRootServices& Root() { return QV::Brel::Core::SceneRootServices::Current(); }
};

TEST_F(PetsTest, TheAreaIsARectangleOffsetFromTheManagerAndEachPetDrawsInTheMiddleOfAStripOfItsOwn) {
    PetManager& area = Area({10.0f, 0.0f, 3.0f}, {1.0f, 2.0f, 4.0f, 2.0f});
    EXPECT_EQ(area.GetMinBounds(), (engine::Vector3{9.0f, 1.0f, 3.0f}));
    EXPECT_EQ(area.GetMaxBounds(), (engine::Vector3{13.0f, 3.0f, 3.0f}));
    // A strip is the width divided by the count, and the pet keeps to the middle quarter of it.
    // With two pets the first strip runs from 9 to 11, so x lies within 0.25 of 10. Index 2 of 2
    // is past the end and falls back to the last strip.
    struct Case {
        int index, count;
        float left, right;
    };
    // The 4 units wide rectangle from x 9: one pet in its middle quarter, two in the middle quarters of its halves.
    const Case cases[] = {{0, 1, 10.5f, 11.5f}, {0, 2, 9.75f, 10.25f}, {1, 2, 11.75f, 12.25f}, {2, 2, 11.75f, 12.25f}};
    for (const Case& c : cases)
        for (int i = 0; i < 200; ++i) {
            // The spot is random, so many draws are needed to give a wrong range a chance to show.
            const engine::Vector3 at = area.GetRandomPositionInBounds(c.index, c.count);
            ASSERT_GE(at.x, c.left) << c.index << " of " << c.count;
            ASSERT_LE(at.x, c.right) << c.index << " of " << c.count;
            ASSERT_GE(at.y, 1.0f);
            ASSERT_LE(at.y, 3.0f);
            ASSERT_EQ(at.z, 0.0f) << "pets stand on the plane whatever the manager's depth";
        }
}

TEST_F(PetsTest, AnEmptyRectanglePutsEveryPetOnTheManager) {
    Area({2.5f, -1.25f, 5.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(Root().HasPetManager());
    // With no width or height the lowest and highest corner meet at the manager, so all strips
    // shrink to that one point; only the depth is set to 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Root().RandomPetPosition(i, 3), (engine::Vector3{2.5f, -1.25f, 0.0f}));
}

TEST_F(PetsTest, ASceneWithoutAnAreaHasNoPetsThoughTheTableHasRows) {
    EXPECT_FALSE(Root().HasPetManager());
    // The count comes from the table and says nothing about an area, so code that places pets has
    // to ask HasPetManager as well.
    EXPECT_EQ(Root().PetCount(), 2);
}

TEST_F(PetsTest, EveryRowMakesAPetThatTheSceneNeverSaves) {
    Area({}, {});
    const std::vector<std::string> names = PetLut::Instance().PetNames();
    ASSERT_EQ(names, (std::vector<std::string>{"Cat", "Puppy"}));
    for (int i = 0; i < Root().PetCount(); ++i) {
        QV::Brel::Core::ItemDraggable* made = Root().InstantiatePet(i);
        ASSERT_TRUE(made) << names[i];
        auto* pet = dynamic_cast<ItemPet*>(made);
        ASSERT_TRUE(pet) << names[i] << " is a pet";
        // Marking has to be without effect: a saved pet would return next to the one that the next
        // start makes.
        pet->SetMarkedForSaving(true);
        EXPECT_FALSE(pet->MarkedForSaving());
    }
    // The table has two rows, so 2 is the first index outside it; the result is null and not an
    // error.
    EXPECT_FALSE(Root().InstantiatePet(2)) << "past the table";
}

} // namespace
} // namespace MyGame::Pets
