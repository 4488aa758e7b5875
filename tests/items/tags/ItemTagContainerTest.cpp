/*
 * Checks how items are matched by tag and where the list of known tags comes from. Matching looks
 * at the container on the entity it is given and needs no content, so the first test mounts none.
 * The list is read from a table in the mounted content and kept by a singleton, which therefore
 * has to be destroyed whenever the content changes.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "items/tags/ItemTagContainer.h"
#include "items/tags/ItemTagsLut.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core {
namespace {

class ItemTagContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::Create("Kitchen", engine::LoadMode::Single);
    }
    void TearDown() override {
        ItemTagsLut::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
};

TEST_F(ItemTagContainerTest, MatchesAnyTagExactlyAndOnlyOnTheEntityItself) {
    engine::Entity& cake = engine::Entity::Create("cake");
    cake.AddComponent<ItemTagContainer>().SetTags({"Food", "Sweet"});
    engine::Entity& plate = engine::Entity::Create("plate");
    // A tagged child under an untagged parent: asking the plate for Food must fail, since children
    // are not searched.
    engine::Entity& crumb = engine::Entity::Create("crumb", &plate);
    crumb.AddComponent<ItemTagContainer>().SetTags({"Food"});

    struct Case {
        engine::Entity* entity;
        std::vector<std::string> identifiers;
        bool expected;
    };
    // One shared tag is enough, so Drink and Food match the cake through Food. Case and trailing
    // spaces count, and an empty request matches nothing, with or without a container.
    const Case cases[] = {
        {&cake, {"Sweet"}, true},  {&cake, {"Drink", "Food"}, true},
        {&cake, {"sweet"}, false}, {&cake, {"Sweet "}, false},
        {&cake, {}, false},        {&plate, {"Food"}, false},
        {&plate, {}, false},
    };
    for (const Case& c : cases) {
        std::string asked;
        for (const std::string& id : c.identifiers)
            asked += "'" + id + "' ";
        EXPECT_EQ(ItemTagContainer::ContainsAny(*c.entity, c.identifiers), c.expected)
            << c.entity->Name() << " asked for " << asked;
    }
}

TEST_F(ItemTagContainerTest, TheVocabularyComesFromTheTagTable) {
    // Mounted before the first read of the table, since that read fills the singleton.
    engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/items/tags");
    engine::InstallContentLayer();
    EXPECT_EQ(ItemTagContainer::StringTable(), (std::vector<std::string>{"Food", "Drink", "Wearable"}));

    // Without this the table read from the fixture would be returned again and the shipped one
    // would never be opened.
    ItemTagsLut::DestroySingleton();
    ::test::MountShippedContent();
    EXPECT_NO_THROW(ItemTagContainer::StringTable()) << "the shipped table reads";
}

} // namespace
} // namespace QV::Brel::Core
