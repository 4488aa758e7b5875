/*
 * Checks what happens to inventory rows after they are received: placing and returning furniture,
 * giving it away, using up seeds, and the red dots that announce new pieces. InventoryManager
 * creates the rows in the player record, and InventoryCountHelper then changes the available count
 * separately from the owned count. NotificationBadgeHelper marks rows and categories, and enabled
 * badge views follow those marks. The fixture listens for seed messages and gathers them in a
 * static list, next to the logged errors that the tests also read.
 */
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "farm/WalletFixture.h"
#include "farm/inventory/FurnitureCategoryNewBadgeView.h"
#include "farm/inventory/InventoryCountHelper.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/inventory/NotificationBadgeHelper.h"
#include "farm/inventory/NotificationBadgeView.h"
#include "farm/inventory/UIShopBottomButtonNotificationBadgeView.h"
#include "shell/guide/tutorial/GuideManager.h"

namespace MyGame::Inventory::test {
namespace {

using JX::Items::ItemCategory;

constexpr const char* Chair = "Furniture/WoodenChair";

class InventoryCountTest : public MyGame::Wallet::test::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        auto& center = JX::Shell::UIMessageCenter::Instance();
        // The same function pointer has to be given here and at removal, which is why the receiver
        // is a static member. The list is cleared because it outlives each test.
        center.AddReceiver(JX::Shell::UIMessageCenter::UpdateSeedInventory, &OnSeedInventory);
        SeedMessages().clear();
    }
    void TearDown() override {
        // The receiver comes off first, so that nothing sent during the rest of the teardown is
        // added to the list.
        JX::Shell::UIMessageCenter::Instance().RemoveReceiver(JX::Shell::UIMessageCenter::UpdateSeedInventory,
                                                              &OnSeedInventory);
        engine::Runtime::Reset();
        WalletFixture::TearDown();
    }

    InventoryManager::Row& ChairRow() { return *InventoryManager::GetInventoryData(Chair); }
    // A local static lets the static receiver reach the list without a fixture object.
    static std::vector<std::string>& SeedMessages() {
        static std::vector<std::string> messages;
        return messages;
    }

    // A badge on an entity of its own, with its dot below it.
    template <class Badge>
    Badge& MakeBadge(const std::string& key, engine::Entity*& dot) {
        // The dot and the key are set after the component has been added, as both are handed to
        // the badge itself. The key is an item id or a category name, depending on the badge type,
        // and the dot goes back to the caller through the reference.
        engine::Entity& entity = engine::Entity::Create("Badge");
        dot = &engine::Entity::Create("Dot", &entity);
        Badge& badge = entity.AddComponent<Badge>();
        badge.SetRedDot(engine::Ref<engine::Entity>(dot));
        badge.ConfigKey(key);
        return badge;
    }

private:
    static void OnSeedInventory(std::string guid) { SeedMessages().push_back(std::move(guid)); }
};

TEST_F(InventoryCountTest, PlacedPiecesLowerTheCountAndReturnedOnesRaiseItAgain) {
    InventoryManager::Add(Chair, 3, ItemCategory::Furniture, false);
    // Spoils the count on purpose, so that the reset has something to restore: 0 must become the
    // owned 3.
    ChairRow().AvailableCount = 0;

    InventoryCountHelper::ResetFurnitureAvailableCount();
    EXPECT_EQ(ChairRow().AvailableCount, 3) << "a scene load starts from the owned count";
    // From 3, two placements leave 1 and the return below makes it 2. The removal time stays 0
    // while pieces are only placed and is set by the return.
    InventoryCountHelper::MarkUsed(Chair, 1);
    InventoryCountHelper::MarkUsed(Chair, 1);
    EXPECT_EQ(ChairRow().AvailableCount, 1);
    EXPECT_EQ(ChairRow().LastRemoveFromHomeTime, 0);

    InventoryCountHelper::MarkReturn(Chair, 1);
    EXPECT_EQ(ChairRow().AvailableCount, 2);
    EXPECT_EQ(ChairRow().LastRemoveFromHomeTime, Now.Ticks());
    EXPECT_EQ(ChairRow().Cnt, 3) << "owning is not placing";
    EXPECT_TRUE(errors.empty());

    // An unknown id logs one error per call and changes no count, so two calls give two errors and
    // the chair's row stays the only one.
    InventoryCountHelper::MarkUsed("Furniture/Nothing", 1);
    InventoryCountHelper::MarkReturn("Furniture/Nothing", 1);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Inventory data not found for Furniture/Nothing"));
    EXPECT_EQ(Record().UserInventoryPackData.InventoryData.size(), 1u) << "no row is made for a missing id";
}

TEST_F(InventoryCountTest, APieceGivenAwayFromTheHomeIsNoLongerOwnedAndItsPlacedUnitStaysOffTheList) {
    InventoryManager::Add(Chair, 2, ItemCategory::Furniture, false);
    InventoryCountHelper::MarkUsed(Chair, 1);

    // Two chairs are owned and one is placed, so 1 is available. Giving away the placed one lowers
    // the owned count to 1 and leaves the available count alone, because placing had already taken
    // that unit off. The reset then copies the owned 1, which agrees.
    InventoryCountHelper::MarkGivenAway(Chair, 1);
    EXPECT_EQ(ChairRow().Cnt, 1);
    EXPECT_EQ(ChairRow().AvailableCount, 1) << "the other chair is still on the list";
    InventoryCountHelper::ResetFurnitureAvailableCount();
    EXPECT_EQ(ChairRow().AvailableCount, 1) << "the next scene load does not bring it back";

    // Taking 5 from the single chair left would give -4, so the owned count stops at zero.
    InventoryCountHelper::MarkGivenAway(Chair, 5);
    EXPECT_EQ(ChairRow().Cnt, 0) << "never fewer than none";
    InventoryCountHelper::MarkGivenAway("Furniture/Nothing", 1);
    EXPECT_TRUE(errors.empty()) << "what the inventory never held is not counted";
}

TEST_F(InventoryCountTest, AConsumedSeedLeavesTheBagAndTheListHearsItsIdEvenWhenTheIdCameFromTheRowItself) {
    InventoryManager::AddSeed("Lettuce", true);
    InventoryManager::AddSeed("Lettuce", false);
    auto& seeds = Record().UserInventoryPackData.SeedData;
    // Both ids are copied, since removing a row shifts the strings that remain in the vector.
    const std::string first = seeds[0].Guid;
    const std::string second = seeds[1].Guid;

    // The caller hands over the row's own field; the removal moves the next row into its place.
    InventoryCountHelper::MarkSeedAsConsumed(seeds[0].Guid);
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds[0].Guid, second);
    // The message must carry the id of the seed that went. Had the helper read the caller's
    // reference after the removal, it would have sent the second seed's id.
    EXPECT_EQ(SeedMessages(), std::vector<std::string>{first});

    // The list is told even when no row matches, so there are two messages, while the bag keeps
    // its one seed and an error is logged.
    InventoryCountHelper::MarkSeedAsConsumed(first);
    EXPECT_EQ(seeds.size(), 1u) << "an unknown seed changes nothing";
    EXPECT_EQ(SeedMessages().size(), 2u);
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(InventoryCountTest, BadgesFollowTheirRowsAndCategoriesWhileEnabled) {
    InventoryManager::Add(Chair, 1, ItemCategory::Furniture, true);
    const std::string category = InventoryManager::GetFurnitureCategory(ChairRow());
    ASSERT_FALSE(category.empty());

    engine::Entity* itemDot = nullptr;
    engine::Entity* categoryDot = nullptr;
    NotificationBadgeView& item = MakeBadge<NotificationBadgeView>(Chair, itemDot);
    MakeBadge<FurnitureCategoryNewBadgeView>(category, categoryDot);
    // Both dots are lit as soon as the key is configured, without a separate update call.
    EXPECT_TRUE(itemDot->ActiveSelf());
    EXPECT_TRUE(categoryDot->ActiveSelf());

    // Clearing the chair's mark puts out both dots. The category's dot needs a listed category
    // that also holds a new piece, and the listing alone remains.
    NotificationBadgeHelper::MarkID(Chair, false);
    EXPECT_FALSE(itemDot->ActiveSelf());
    EXPECT_FALSE(categoryDot->ActiveSelf()) << "still listed, but holding no new piece";
    EXPECT_EQ(Record().UserNotificationData.JustGotNewFurnitureCategories, std::vector<std::string>{category});

    // Only the item's badge is switched off. The category's badge stays enabled and lights up
    // again from the same mark.
    item.GetEntity().SetActive(false);
    NotificationBadgeHelper::MarkID(Chair, true);
    EXPECT_FALSE(itemDot->ActiveSelf()) << "a disabled badge does not hear the update";
    EXPECT_TRUE(categoryDot->ActiveSelf());
    item.GetEntity().SetActive(true);
    EXPECT_FALSE(itemDot->ActiveSelf()) << "nor catches up when enabled";
    item.UpdateNotificationBadge();
    EXPECT_TRUE(itemDot->ActiveSelf());

    // The chair was marked new again above, so opening the category is enough to put out its dot
    // without a call to clear the chair.
    NotificationBadgeHelper::MarkFurnitureCategory(category, false);
    EXPECT_FALSE(categoryDot->ActiveSelf()) << "an opened category goes out";
}

TEST_F(InventoryCountTest, AShopTabsDotShowsUntilItsGuideMessageIsSeen) {
    engine::Entity& entity = engine::Entity::Create("Tab");
    engine::Entity& dot = engine::Entity::Create("Dot", &entity);
    // This badge depends on whether a guide message has been completed and not on any inventory
    // row. The test updates it by hand after each change of that state.
    auto& badge = entity.AddComponent<UIShopBottomButtonNotificationBadgeView>();
    badge.SetRedDot(engine::Ref<engine::Entity>(&dot));
    badge.SetGuideType(JX::Shell::GuideMessage::S64_Shop_SeedShop_Notification);
    badge.UpdateNotificationBadge();
    EXPECT_TRUE(dot.ActiveSelf());
    JX::Shell::GuideManager::TryMarkGuideComplete(JX::Shell::GuideMessage::S64_Shop_SeedShop_Notification);
    badge.UpdateNotificationBadge();
    EXPECT_FALSE(dot.ActiveSelf());
}

} // namespace
} // namespace MyGame::Inventory::test
