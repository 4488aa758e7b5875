/*
 * Scrolls a recycling list by finger and by its own motion, and checks which cells exist, what
 * they are bound to and where they sit. The set-up gives the list callbacks that count the cells
 * made and record the latest index bound to each cell. Tests set a count, run a frame so that the
 * list lays itself out, and then compare its visible cells with that record.
 */
#include <map>

#include "UiFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

class ScrollListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = &ImageBox("view", nullptr, {0, 0}, {300, 300}).GetEntity();
        view->AddComponent<RectMask>();
        Entity& content = Box("content", view, {0, 0}, {300, 300});
        list = &view->AddComponent<RecyclingList>();
        // The test adds no ScrollRect, so the list must have brought one along. Its content has to
        // be set before a count is given.
        scroll = view->GetComponent<ScrollRect>().Get();
        scroll->SetContent(Ref<RectTransform>(&RectOf(content)));
        list->SetFixedItemSize(50);
        list->MakeCell = [this](RectTransform& parent) -> Entity& {
            ++made;
            return ImageBox("cell", &parent.GetEntity(), {0, 0}, {10, 10}).GetEntity();
        };
        // Keyed by the cell's id, so binding a reused cell again replaces its former index.
        list->BindCell = [this](Entity& cell, int index) { bound[cell.Id()] = index; };
    }
    float ScrollY() const { return scroll->Content()->AnchoredPosition().y; }
    // Each visible cell is bound to its index and sits where that index belongs.
    void ExpectCellsInPlace() {
        for (const auto& [index, cell] : list->VisibleCells()) {
            ASSERT_TRUE(cell);
            EXPECT_EQ(bound[cell->Id()], index);
            // The first item's top meets the view's top at scroll 0, and scrolling lifts the
            // content. At scroll 900, item 18 is exactly at the view's top, since 18 * 50 = 900.
            float top = RectOf(*view).WorldRect().y + 300 + ScrollY() - 50.0f * static_cast<float>(index);
            Rect world = RectOf(*cell).WorldRect();
            EXPECT_NEAR(world.y + world.height, top, 0.01f) << "cell " << index;
        }
    }

    Entity* view = nullptr;
    RecyclingList* list = nullptr;
    ScrollRect* scroll = nullptr;
    int made = 0;
    std::map<ObjectId, int> bound;
};

TEST_F(ScrollListTest, ScrollingReusesABoundedNumberOfCells) {
    list->SetCount(1000);
    Frame();
    // The view is 300 high and items are 50, so six fit exactly.
    EXPECT_EQ(list->VisibleCells().size(), 6u);
    ExpectCellsInPlace();

    Down(0, At(0, -100));
    for (int step = 1; step <= 10; ++step)
        Move(0, At(0, -100.0f + 100.0f * static_cast<float>(step)));
    // The drag began at the first step, so the content followed the nine after it.
    EXPECT_NEAR(ScrollY(), 900.0f, 0.01f);
    EXPECT_EQ(list->VisibleCells().begin()->first, 18);
    ExpectCellsInPlace();
    Up(0, At(0, 900));
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_GT(ScrollY(), 900.0f) << "the list glides on after the finger lifts";
    ExpectCellsInPlace();
    // Between two items seven cells show at once, so eight leaves room for one spare.
    EXPECT_LE(made, 8) << "cells are reused, not made anew";
    EXPECT_EQ(list->CellCount(), made);
}

TEST_F(ScrollListTest, PullingPastTheStartStretchesAndSpringsBack) {
    list->SetCount(20);
    Frame();
    Down(0, At(0, 0));
    // This first move only starts the drag. The next one travels 200, which is the distance the
    // stretch is measured against.
    Move(0, At(0, -20));
    Move(0, At(0, -220));
    float pulled = ScrollY();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f) << "an over-pull shows less than the finger moved";
    Up(0, At(0, -220));
    for (int frame = 0; frame < 120; ++frame)
        Frame();
    EXPECT_NEAR(ScrollY(), 0.0f, 0.5f);
}

TEST_F(ScrollListTest, CountChangesAndRefillKeepCellsBound) {
    std::vector<float> sizes{40, 80, 120, 40, 40, 40, 40, 40, 40, 40};
    list->ItemSize = [&](int index) { return sizes[index]; };
    list->SetCount(10);
    Frame();
    // 40 + 80 + 120 reach 240; the fourth item begins inside the 300 view, the fifth does too (280).
    EXPECT_EQ(list->VisibleCells().size(), 5u);
    list->RefillFrom(2);
    Frame();
    // Items 0 and 1 take 40 + 80 = 120, so item 2 starts at the view's top.
    EXPECT_NEAR(ScrollY(), 120.0f, 0.01f);
    EXPECT_EQ(list->VisibleCells().begin()->first, 2);
    list->SetCount(3);
    Frame();
    EXPECT_EQ(list->VisibleCells().rbegin()->first, 2) << "cells past the end are put away";
}

TEST_F(ScrollListTest, CellsCopyTheTemplateWhenNoSourceIsGiven) {
    Image& original = ImageBox("template", view, {0, 0}, {10, 10});
    original.GetEntity().SetActive(false);
    // Without the callback the list has to copy the template; the binding callback stays and still
    // fills the record.
    list->MakeCell = nullptr;
    list->SetCellTemplate(Ref<Entity>(&original.GetEntity()));
    // Four items need 200 of the 300 available, so all of them are visible.
    list->SetCount(4);
    Frame();
    ASSERT_EQ(list->VisibleCells().size(), 4u);
    for (const auto& [index, cell] : list->VisibleCells()) {
        EXPECT_TRUE(cell->ActiveInHierarchy());
        EXPECT_TRUE(cell->GetComponent<Image>());
        EXPECT_EQ(bound[cell->Id()], index);
    }
    EXPECT_FALSE(original.GetEntity().ActiveSelf()) << "the template itself stays put away";
}

} // namespace
} // namespace engine::test
