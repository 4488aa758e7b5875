/*
 * Tests how the item factory turns ids, reference paths and templates in hand into objects,
 * against content mounted from a fixtures folder. The fixture replaces the inventory service's
 * hook with one that records each path and count, so a test can tell which ways of making an item
 * count as a use. Failures take two forms: the item calls return null and write to the log, while
 * the calls for static objects and plants return references and throw.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/kernel/Lg.h"
#include "items/draggable/ItemDraggable.h"
#include "items/draggable/ItemDraggableServices.h"
#include "items/factory/ItemFactory.h"
#include "scene/ids/LocationTypeHelper.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/saveable/SaveableObjectStatic.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core::test {

/// A plant as the farm grows it, and the definition that names its template.
class Sprout : public engine::Component {
public:
    // Registered without fields, since the tests need only the component's type and its place in
    // the scene.
    static void Describe(engine::Type<Sprout>&) {}
};
// Ties a plant's type to its template: InstantiatePlant is given this definition type and hands
// back a Sprout.
class SproutDefinition : public StaticObjectReference<Sprout> {
public:
    static void Describe(engine::Type<SproutDefinition>& type) {
        // Describes the Template member under a field name, with the data asset as base type, so
        // that a definition can be loaded as content.
        type.Base<engine::DataAsset>().Field("Template", &SproutDefinition::Template);
    }
};

} // namespace QV::Brel::Core::test

// Registration stands at global scope, so the types are named in full.
ENGINE_REGISTER(QV::Brel::Core::test::Sprout)
ENGINE_REGISTER(QV::Brel::Core::test::SproutDefinition)

namespace QV::Brel::Core {
namespace {

// An id yields only as many path parts as it has: 51805 gives a folder and a scene name, 51905
// stops at the folder, and 61805 has no folder name, which leaves an empty part between two
// slashes and a scene name built from the id.
TEST(ItemFactory, ResourcePathsNameOnlyThePartsTheIdHas) {
    struct Case {
        int id;
        const char* path;
    };
    for (Case c : {Case{51805, "GameItems/Kivo/HouseDesigner_Summer01"}, Case{51905, "GameItems/Kivo"},
                   Case{61805, "GameItems//Scene(61805)"}, Case{101, "GameItems/Shared/Food"}})
        EXPECT_EQ(ItemFactory::GetResourcePath(c.id), c.path) << c.id;
}

class ItemFactoryTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
        // Mounted after the old mounts are dropped, so that the tests resolve paths against the
        // fixture content alone.
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/items/content");
        engine::InstallContentLayer();
        // The hook captures this fixture, so it must not outlive it; TearDown puts default
        // services back.
        ItemDraggableServices::Current().MarkInventoryUsed = [this](const std::string& path, int count) {
            used.emplace_back(path, count);
        };
    }
    void TearDown() override {
        ItemDraggableServices::Current() = {};
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    // Uses in the order they were reported, as path and count.
    std::vector<std::pair<std::string, int>> used;
};

TEST_F(ItemFactoryTest, AReferenceMakesItsItemWhereAskedAndRecordsThePath) {
    ItemDraggable* item = ItemFactory::InstantiateItemDraggable("Catalogue/Cake", {1, 2, 0});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetTransform().Position(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(item->NSSResourcePath(), "Catalogue/Cake");
    EXPECT_EQ(item->ItemId(), 101);
    // One call reports one use, under the same path that the item keeps as its resource path.
    EXPECT_EQ(used, (std::vector<std::pair<std::string, int>>{{"Catalogue/Cake", 1}}));
}

TEST_F(ItemFactoryTest, AnItemIdNamesItsTemplateAndAnIdWithoutOneGivesNone) {
    // A new log, so that the entry looked for below can only come from this test.
    JX::FromBrel::Utils::Lg::DestroySingleton();
    ItemDraggable* item = ItemFactory::InstantiateItem<ItemDraggable>(101);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemId(), 101);
    EXPECT_EQ(ItemFactory::InstantiateItem<ItemDraggable>(102)->Name(), "Cake") << "every food shares the template";
    // Id 4005 resolves to a path, GameItems/Shared/Pet, but no template is found there; the result
    // is null and the log names both the id and the path.
    EXPECT_EQ(ItemFactory::InstantiateItem<ItemDraggable>(4005), nullptr);
    auto entries = JX::FromBrel::Utils::Lg::Instance().AllLogEntries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const std::string& entry) {
        return entry.find("There is no template for itemID 4005 in GameItems/Shared/Pet") != std::string::npos;
    }));
    // Making an item from an id reports no use, unlike making one from a reference path, and
    // neither does the failed id.
    EXPECT_TRUE(used.empty());
}

TEST_F(ItemFactoryTest, AMissingReferenceIsLoggedGivesNoneAndStillCountsTheUse) {
    JX::FromBrel::Utils::Lg::DestroySingleton();
    EXPECT_EQ(ItemFactory::InstantiateItemDraggable("Catalogue/Nothing", {}), nullptr);
    // The use is reported even though nothing was made, so a caller can't take a recorded use as
    // proof that an item exists.
    EXPECT_EQ(used, (std::vector<std::pair<std::string, int>>{{"Catalogue/Nothing", 1}}));
    auto entries = JX::FromBrel::Utils::Lg::Instance().AllLogEntries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const std::string& entry) {
        return entry.find("ItemDraggable Ref not found: Catalogue/Nothing") != std::string::npos;
    }));
}

TEST_F(ItemFactoryTest, ASpawnedItemIsThePlayersOwnInThisPlaceAndHearsItIsReadyOnce) {
    int ready = 0;
    // The event is reached through a static call and the listener holds a reference to a local, so
    // the listeners are cleared right after the spawn, before an assertion can leave the test
    // early.
    ItemDraggable::OnItemDraggableInitialized().Add(nullptr, [&](ItemDraggable&) { ++ready; });
    auto reference = engine::Resources::Load<ItemDraggableTemplate>("tables/Catalogue/Cake");
    ItemDraggable* item = ItemFactory::SpawnItemDraggable(*reference);
    ItemDraggable::OnItemDraggableInitialized().Clear();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->NSSUserSpawned());
    EXPECT_EQ(item->ContentAccessType(), ContentAccessType::Free);
    EXPECT_EQ(item->NSSDefaultLocationID(), LocationTypeHelper::GetCurrentLocationID());
    // Exactly one: spawning initializes the item itself, and a second initialization would raise
    // the count to 2.
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(used.empty()) << "spawning from a template in hand takes nothing from the inventory";
}

TEST_F(ItemFactoryTest, APlacedObjectIsMadeWhereAskedOrTheCallerHearsWhyNot) {
    // The result is a reference, so there is no null to return and failure has to arrive as an
    // exception.
    SaveableObjectStatic& stool =
        ItemFactory::InstantiateStaticObject<SaveableObjectStatic>("Catalogue/Stool", {4, 1, 0});
    EXPECT_EQ(stool.GetTransform().Position(), engine::Vector3(4, 1, 0));
    EXPECT_EQ(stool.NSSResourcePath(), "Catalogue/Stool");
    EXPECT_THROW(ItemFactory::InstantiateStaticObject<SaveableObjectStatic>("Catalogue/Nothing", {}),
                 engine::ContentError);
    // The template exists but lacks the requested component type, which gives a cast error instead
    // of the content error for a missing path.
    EXPECT_THROW(ItemFactory::InstantiateStaticObject<LocalSceneManager>("Catalogue/Stool", {}),
                 engine::InvalidCastError)
        << "a stool is no scene root";
    // One success, one missing path and one wrong type make 1 + 1 + 1 = 3, so the use is counted
    // whether or not the call throws.
    EXPECT_EQ(used.size(), 3u) << "each attempt counts one use";
}

TEST_F(ItemFactoryTest, APlantGrowsUnderItsPlotAndAMissingDefinitionIsTheCallersError) {
    engine::Entity& plot = engine::Entity::Create("Plot");
    plot.GetTransform().SetPosition({3, 1, 0});
    // The plot's transform becomes the plant's parent, so the plant belongs to the plot's
    // hierarchy.
    test::Sprout& sprout = ItemFactory::InstantiatePlant<test::SproutDefinition>("Plants/Sprout", plot.GetTransform());
    EXPECT_EQ(sprout.GetTransform().Parent(), &plot.GetTransform());
    EXPECT_THROW(ItemFactory::InstantiatePlant<test::SproutDefinition>("Plants/Weed", plot.GetTransform()),
                 engine::ContentError);
}

} // namespace
} // namespace QV::Brel::Core
