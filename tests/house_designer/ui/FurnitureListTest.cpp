/*
 * Checks which pieces the furniture list offers, in what order and with what counts. The ordering
 * rule is tested on hand-made rows passed straight to GetFurnitureListData; the other tests work
 * the real screen through taps, swipes and count messages. Those change the inventory first and
 * send the message second, then run a frame before they look at the list.
 */
#include <gtest/gtest.h>

#include "house_designer/ui/EditUIFixture.h"

namespace QV::Brel::Kivo::HouseDesigner::test {
namespace {

FurnitureReference Row(const std::string& id, const std::string& category, int order) {
    FurnitureReference row;
    row.ResourcePath = id;
    row.Category = category;
    row.Order = order;
    return row;
}

// Total and free counts are set alike, as if no copy stood in the home. The two times matter to
// different pieces: got ranks new ones, removed ranks the rest.
InventoryRow Owned(const std::string& id, int available, bool isNew = false, std::int64_t got = 0,
                   std::int64_t removed = 0) {
    InventoryRow row;
    row.ID = id;
    row.Cnt = available;
    row.AvailableCount = available;
    row.IsNew = isNew;
    row.LastGetTime = got;
    row.LastRemoveFromHomeTime = removed;
    return row;
}

std::vector<std::string> Ids(const std::vector<FurnitureListEntry>& entries) {
    std::vector<std::string> ids;
    for (const FurnitureListEntry& entry : entries)
        ids.push_back(entry.Reference.ResourcePath);
    return ids;
}

// For SelectAll, the new D (300) and C (100) lead, then F (70), G (60), A (50) and B (10) by the
// time they were taken back. E is new and the latest of all, but has none free and drops out.
// Within Chair the new D still leads, but the others go by catalogue order instead: B (1), A (3),
// G (5).
TEST(FurnitureListOrderTest, NewPiecesComeFirstThenTheLatestTakenBackOrTheCataloguesOrder) {
    const std::vector<FurnitureReference> catalogue = {Row("A", "Chair", 3), Row("B", "Chair", 1), Row("C", "Table", 2),
                                                       Row("D", "Chair", 2), Row("E", "Chair", 4), Row("F", "Table", 1),
                                                       Row("G", "Chair", 5)};
    const std::vector<InventoryRow> inventory = {Owned("A", 1, false, 0, 50), Owned("B", 2, false, 0, 10),
                                                 Owned("C", 1, true, 100), Owned("D", 1, true, 300),
                                                 Owned("E", 0, true, 900), Owned("F", 1, false, 0, 70),
                                                 // Of two rows of one id, the first with some free is the piece's.
                                                 Owned("G", 0), Owned("G", 4, false, 0, 60)};
    struct Case {
        std::string category;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // New by arrival, latest first; then the latest taken back from the home; nothing free is left out.
        {"SelectAll", {"D", "C", "F", "G", "A", "B"}},
        {"Chair", {"D", "B", "A", "G"}},
        {"Table", {"C", "F"}},
        {"Lamp", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(FurnitureList::GetFurnitureListData(catalogue, inventory, c.category)), c.expected) << c.category;
}

class FurnitureListTest : public EditUIFixture {};

TEST_F(FurnitureListTest, TheListShowsOwnedPiecesByCategoryWithTheirFreeCounts) {
    Open();
    std::vector<std::string> listed = ListedIds();
    // Sorted because this check is about which pieces are listed, not their order; the expected
    // ids are therefore in alphabetical order.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{Wallpaper, Table, Stool, Chair}));
    EXPECT_EQ(CountText(Icon(Chair)), "x2");
    EXPECT_EQ(CountText(Icon(Stool)), "x1");
    // A pattern is never used up, so it shows no count.
    EXPECT_FALSE(Icon(Wallpaper).GetEntity().Find("Count")->ActiveSelf());

    Tap(At("Safe/Dock/Panel/Categories/Bar/Content/Chair"));
    EXPECT_EQ(HouseDesignerUI::CurrentCategory, "Chair");
    // Not sorted this time: within one category the order is the catalogue's.
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{Chair, Stool}));

    Tap(At("Safe/Dock/Panel/Categories/All"));
    EXPECT_EQ(ListedIds().size(), 4u);
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FurnitureListTest, ACountChangeRefreshesTheListWhereItStands) {
    // More than the list holds at once, so that it scrolls.
    MyGame::Inventory::InventoryManager::SimulateGetAllFurniture();
    Open();
    engine::RectTransform& content = *At("Safe/Dock/Panel/List").GetComponent<engine::ScrollRect>()->Content();
    // Moves the content 300 pixels to the left, so a refresh that jumps back to the start would be
    // noticed.
    content.SetAnchoredPosition({-300.0f, 0.0f});
    Frame();
    const std::size_t listed = List().Count();
    // Two counts change but the message names only the table. The table falls to zero and leaves
    // the list, which makes it one shorter; the chair must still show its new count below.
    MyGame::Inventory::InventoryManager::GetInventoryData(Chair)->AvailableCount = 1;
    MyGame::Inventory::InventoryManager::GetInventoryData(Table)->AvailableCount = 0;
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UpdateUIFurnitureCount, std::string(Table));
    Frame();
    EXPECT_EQ(static_cast<std::size_t>(List().Count()), listed - 1);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -300.0f);
    // Back to the start, because Icon finds only what is on view.
    content.SetAnchoredPosition({0.0f, 0.0f});
    Frame();
    EXPECT_EQ(CountText(Icon(Chair)), "x1");

    // Opening edit mode again starts from the first piece of every category.
    ui->Show(false);
    Wait(0.3);
    Open();
    EXPECT_EQ(HouseDesignerUI::CurrentCategory, "SelectAll");
    // The content stands at 0 before the screen closes, and opening again has to leave it there.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0.0f);
}

TEST_F(FurnitureListTest, ACountChangeBeforeEditModeFirstOpensIsFollowedQuietly) {
    MyGame::Inventory::InventoryManager::Add("Furniture/TeaTable", 1, JX::Items::ItemCategory::Furniture, false);
    // The screen exists by now but has not been shown, so the message reaches it before its list
    // was ever opened.
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UpdateUIFurnitureCount,
                                                std::string("Furniture/TeaTable"));
    Frame();
    EXPECT_TRUE(errors.empty()) << errors.front();
    Open();
    // Four pieces from the fixture and the tea table added here.
    EXPECT_EQ(ListedIds().size(), 5u);
}

TEST_F(FurnitureListTest, ASwipeAcrossTheCategoryTabsScrollsTheBarAndChoosesNothing) {
    Open();
    engine::Entity& table = At("Safe/Dock/Panel/Categories/Bar/Content/Table");
    const engine::Vector2 from = Centre(table);
    Down(1, from);
    // The swipe starts on a tab and runs 120 pixels, well past the drag threshold, so letting go
    // must not count as a tap on Table.
    MoveTo(1, from, from + engine::Vector2{-120.0f, 0.0f});
    Up(1, from + engine::Vector2{-120.0f, 0.0f});
    EXPECT_EQ(HouseDesignerUI::CurrentCategory, "SelectAll");
    // Reads the tab's centre afresh and asks for only half of the swipe, so the bar need not
    // follow the finger exactly.
    EXPECT_LT(Centre(table).x, from.x - 60.0f);
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner::test
