/*
 * Pins down how ids for scenes, items and animals map to numbers and names, and how pooled lists
 * are lent and returned. A location id is a decimal sum of game, scene and item parts, so one id
 * is taken apart and its parts are then looked up by name. The location test builds such an id
 * from the active scene's name, which ties it to engine state that it resets before and after
 * itself. The animal tests check range classification and member names separately, because the
 * numbering has gaps.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "scene/ids/AnimalType.h"
#include "scene/ids/ItemTypeHelper.h"
#include "scene/ids/LocationTypeHelper.h"
#include "scene/ids/MyListPool.h"

namespace QV::Brel::Core {
namespace {

TEST(ItemTypeHelperTest, SplitsAndJoinsTheDecimalScheme) {
    // The parts are plain addends: 50000 + 1800 + 5 = 51805. The getters give the addends back at
    // full size, so the scene reads 1800 and not 18. An item part of 250 would run into the
    // scene's digits, as the sum 52050 shows.
    EXPECT_EQ(ItemTypeHelper::ComposeID(50000, 1800, 5), 51805);
    EXPECT_EQ(ItemTypeHelper::GetGameID(51805), 50000);
    EXPECT_EQ(ItemTypeHelper::GetGame(51805), Games::Kivo);
    EXPECT_EQ(ItemTypeHelper::GetSceneID(51805), 1800);
    EXPECT_EQ(ItemTypeHelper::GetItemID(51805), 5);
    // The plain sum, with no range checks.
    EXPECT_EQ(ItemTypeHelper::ComposeID(50000, 1800, 250), 52050);
    // Game 0 is a real group, named "Shared", so an id below 10000 is valid and has its scene part
    // directly in the thousands.
    EXPECT_EQ(ItemTypeHelper::GetGameID(4005), 0);
    EXPECT_EQ(ItemTypeHelper::GetSceneID(4005), 4000);
}

TEST(ItemTypeHelperTest, NamesGroupsScenesAndItems) {
    const auto& table = ItemTypeHelper::GameEnumDictionary();
    std::vector<int> order;
    for (const auto& entry : table)
        order.push_back(entry.GameID);
    EXPECT_EQ(order, (std::vector<int>{0, 10000, 20000, 30000, 40000, 50000}));
    // Addresses are compared, not contents: the second call must return the very table that the
    // first one did.
    EXPECT_EQ(&table, &ItemTypeHelper::GameEnumDictionary());

    // Three outcomes must stay apart. A known scene gives its member name; an id with an unknown
    // game gives the formatted text "Scene(61805)"; a known game without that scene value gives
    // nullopt, as 51905 does inside game 50000.
    EXPECT_EQ(ItemTypeHelper::GetSceneName(4005), "Pet");
    EXPECT_EQ(ItemTypeHelper::GetSceneName(51805), "HouseDesigner_Summer01");
    EXPECT_EQ(ItemTypeHelper::GetSceneName(61805), "Scene(61805)");
    EXPECT_EQ(ItemTypeHelper::GetSceneName(51905), std::nullopt) << "no member has the value";
    EXPECT_EQ(ItemTypeHelper::GetGameName(51805), "Kivo");
    EXPECT_EQ(ItemTypeHelper::GetGameName(4005), "Shared");
    EXPECT_EQ(ItemTypeHelper::GetGameName(61805), std::nullopt);
    // Empty text and nullopt mean different things: empty says the scene has no item enumeration
    // to search, nullopt says that no name was found for the value.
    EXPECT_EQ(ItemTypeHelper::GetItemName(51805), "") << "the home scene has no item enumeration";
    EXPECT_EQ(ItemTypeHelper::GetItemType(51805), nullptr);
    EXPECT_EQ(ItemTypeHelper::GetItemName(104), "BerryCake") << "a food with a template of its own";
    EXPECT_EQ(ItemTypeHelper::GetItemName(101), std::nullopt) << "a food without one";
    EXPECT_EQ(ItemTypeHelper::GetSceneType(61805), nullptr);
    EXPECT_EQ(ItemTypeHelper::GetSceneType(4005), &ItemTypeHelper::SharedType());

    // The lookup runs from name to game here. An unmatched name answers -10000, which cannot be
    // mistaken for a group because those start at 0.
    EXPECT_EQ(ItemTypeHelper::GetGameBasedOnScene("HouseDesigner_Summer01"), 50000);
    EXPECT_EQ(ItemTypeHelper::GetGameBasedOnScene("housedesigner_summer01"), -10000) << "exact comparison";
    EXPECT_EQ(ItemTypeHelper::GetGameBasedOnScene("Farm"), -10000);
}

TEST(LocationTypeHelperTest, LocationOfTheActiveSceneIsReadOnEveryCall) {
    engine::Runtime::Reset();
    engine::SceneManager::Create("HouseDesigner_Summer01", engine::LoadMode::Single);
    EXPECT_EQ(LocationTypeHelper::GetCurrentSceneName(), "HouseDesigner_Summer01");
    EXPECT_EQ(LocationTypeHelper::GetCurrentSceneGame(), 50000);
    EXPECT_EQ(LocationTypeHelper::GetCurrentSceneID(), 1800);
    // The location id carries no item part: 50000 + 1800 = 51800.
    EXPECT_EQ(LocationTypeHelper::GetCurrentLocationID(), 51800);

    // Replacing the active scene must show in the next reads with no refresh call between, so a
    // cached name or id would fail here.
    engine::SceneManager::Create("Farm", engine::LoadMode::Single);
    EXPECT_EQ(LocationTypeHelper::GetCurrentSceneID(), -10000);
    EXPECT_EQ(LocationTypeHelper::GetCurrentLocationID(), LocationTypeHelper::InvalidLocationID);
    engine::Runtime::Reset();
}

TEST(AnimalTypeHelperTest, ClassifiesByRangeAndByName) {
    // The initialisers below are positional, so the order of the flags must match the columns of
    // the table.
    struct Case {
        int value;
        bool animal, monster, custom, child, baby, human;
    };
    // The groups overlap. 45 is an animal and a child but not a human, 88 is a child and a human,
    // 801 is a baby without being a child, and 1005 is custom and human. The values 0, 50, 100,
    // 336 and 1040 lie in no group.
    const Case cases[] = {
        {0, false, false, false, false, false, false},    {1, true, false, false, false, false, false},
        {45, true, false, false, true, false, false},     {50, false, false, false, false, false, false},
        {61, false, false, false, false, false, true},    {88, false, false, false, true, false, true},
        {100, false, false, false, false, false, false},  {101, false, true, false, false, false, false},
        {120, false, true, false, false, false, false},   {336, false, false, false, false, false, false},
        {495, false, false, false, false, false, true},   {565, false, false, false, true, false, true},
        {801, false, false, false, false, true, true},    {1005, false, false, true, false, false, true},
        {1040, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        AnimalType type = AnimalType(c.value);
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AnimalTypeHelper::IsAnimal(type), c.animal);
        EXPECT_EQ(AnimalTypeHelper::IsMonster(type), c.monster);
        EXPECT_EQ(AnimalTypeHelper::IsCustomCharacter(type), c.custom);
        EXPECT_EQ(AnimalTypeHelper::IsChildCharacter(type), c.child);
        EXPECT_EQ(AnimalTypeHelper::IsBabyCharacter(type), c.baby);
        EXPECT_EQ(AnimalTypeHelper::IsHuman(type), c.human);
    }
    EXPECT_TRUE(AnimalTypeHelper::IsFirstCustomCharacter(AnimalType(1000)));
    EXPECT_FALSE(AnimalTypeHelper::IsFirstCustomCharacter(AnimalType(1001)));
}

TEST(AnimalTypeHelperTest, MemberNamesFollowTheCatalogueRanges) {
    struct Case {
        int value;
        const char* name;
    };
    // Numbering continues across gaps in the values. Human20 is 80 and Human21 is 301; 336 is
    // skipped, so Human55 is 335 but Human56 is 337. From there 337 + 158 = 495 gives Human214.
    // Child names jump in the same way, with HumanChild009 at 501.
    const Case cases[] = {{61, "Human01"},
                          {80, "Human20"},
                          {301, "Human21"},
                          {335, "Human55"},
                          {337, "Human56"},
                          {495, "Human214"},
                          {81, "HumanChild001"},
                          {501, "HumanChild009"},
                          {565, "HumanChild073"},
                          {101, "Monster01"},
                          {820, "HumanBaby020"},
                          {1000, "CustomCharacter01"},
                          {1039, "CustomCharacter40"}};
    for (const Case& c : cases) {
        const char* name = engine::EnumToName(AnimalType(c.value));
        ASSERT_NE(name, nullptr) << c.value;
        EXPECT_STREQ(name, c.name);
    }
    EXPECT_EQ(engine::EnumToName(AnimalType(336)), nullptr);
    for (int value = 41; value <= 49; ++value) {
        // Each value from 41 to 49 needs a member name, since a std::string cannot be built from a
        // null pointer.
        std::string name = engine::EnumToName(AnimalType(value));
        EXPECT_TRUE(name.ends_with("Child")) << name;
    }
    EXPECT_EQ(engine::EnumFromName<AnimalType>("Human214"), AnimalType(495));
}

TEST(AnimalTypeHelperTest, AllCustomCharactersStartAgainOnEveryCall) {
    // The second pass would come up short if the first one used up a shared sequence. 1000 to 1039
    // inclusive makes 40 values.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> values;
        for (AnimalType type : AnimalTypeHelper::AllCustomCharacters())
            values.push_back(static_cast<int>(type));
        ASSERT_EQ(values.size(), 40u);
        EXPECT_EQ(values.front(), 1000);
        EXPECT_EQ(values.back(), 1039);
    }
}

TEST(MyListPoolTest, BorrowedListsComeEmptyAndGoBack) {
    using Utility::MyListPool;
    std::vector<int> list = MyListPool::AllocList(std::vector<int>{3, 1, 2});
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
    // Counted after the borrow, because borrowing may itself take a list out of the pool; only the
    // release may then change the number.
    int before = JX::FromBrel::Utils::ListPool<int>::CountInactive();
    MyListPool::Release(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(JX::FromBrel::Utils::ListPool<int>::CountInactive(), before + 1);
    std::vector<int> again = MyListPool::Alloc<int>();
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 3u) << "the released storage is lent out again";
    MyListPool::Release(again);
}

} // namespace
} // namespace QV::Brel::Core
