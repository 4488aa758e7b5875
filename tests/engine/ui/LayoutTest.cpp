/*
 * Checks where layouts put their children, and that a pass after a change gives the same result as
 * a full rebuild. The first tests build a small tree, lay it out and compare each child's
 * rectangle, measured from the parent's top left corner, with sums done by hand. The later ones
 * start from a settled column whose height follows its content, change one thing and let a canvas
 * refresh find what to lay out again.
 */
#include "UiFixture.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

class LayoutTest : public UiFixture {
protected:
    // Lower left corner and size in the parent's space, measured from the parent's top left corner with y down,
    // as layouts are read.
    static Rect Placed(Entity& child) {
        RectTransform& rect = RectOf(child);
        auto& parent = RectOf(*child.Parent());
        Rect r = rect.GetRect();
        Vector3 p = rect.LocalPosition();
        Rect pr = parent.GetRect();
        // Each rectangle is given from its own element's origin, so the child's local position is
        // added to bring both into the parent's space.
        float left = p.x + r.x - pr.x;
        // The parent's top edge less the child's, both with y up: a parent from -200 to 200 with a
        // child whose top is at 180 gives 20.
        float top = (pr.y + pr.height) - (p.y + r.y + r.height);
        return {left, top, r.width, r.height};
    }
    // The box starts out 30 by 30, so a layout that fails to size it shows in the result.
    Entity& Child(Entity& parent, const char* name, Vector2 preferred) {
        Entity& child = Box(name, &parent, {0, 0}, {30, 30});
        child.AddComponent<LayoutElement>().SetPreferred(preferred);
        return child;
    }
};

void ExpectPlaced(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what << " left";
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what << " top";
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what << " width";
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what << " height";
}

TEST_F(LayoutTest, ColumnPlacesChildrenWithPaddingSpacingAndExpansion) {
    Entity& column = Box("column", nullptr, {0, 0}, {300, 400});
    auto& layout = column.AddComponent<VerticalLayout>();
    layout.SetPadding({10, 10, 20, 20});
    layout.SetSpacing(5);
    layout.SetChildForceExpand(true, false);
    Entity* children[] = {&Child(column, "a", {-1, 50}), &Child(column, "b", {-1, 60}), &Child(column, "c", {-1, 70})};
    LayoutRebuilder::ForceRebuild(RectOf(column));
    // The width is 300 less 10 on either side. The tops follow from padding, heights and spacing:
    // 20, then 20 + 50 + 5 = 75, then 75 + 60 + 5 = 140.
    ExpectPlaced(Placed(*children[0]), {10, 20, 280, 50}, "a");
    ExpectPlaced(Placed(*children[1]), {10, 75, 280, 60}, "b");
    ExpectPlaced(Placed(*children[2]), {10, 140, 280, 70}, "c");

    // Expanding shares the 170 units left over equally.
    layout.SetChildForceExpand(true, true);
    LayoutRebuilder::ForceRebuild(RectOf(column));
    // 400 less 40 of padding, 10 of spacing and 180 of preferred heights leaves 170. Each child
    // gets its share on top of its preferred height.
    float share = 170.0f / 3.0f;
    ExpectPlaced(Placed(*children[0]), {10, 20, 280, 50 + share}, "a expanded");
    ExpectPlaced(Placed(*children[2]), {10, 20 + 50 + 60 + 2 * share + 10, 280, 70 + share}, "c expanded");

    // An inactive child and one that ignores layout take no place.
    children[1]->SetActive(false);
    children[0]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    layout.SetChildForceExpand(true, false);
    LayoutRebuilder::ForceRebuild(RectOf(column));
    // With a single child taking part no spacing counts, so it begins right below the padding.
    ExpectPlaced(Placed(*children[2]), {10, 20, 280, 70}, "c alone");
}

TEST_F(LayoutTest, RowAlignsUncontrolledChildrenAsABlock) {
    Entity& row = Box("row", nullptr, {0, 0}, {400, 100});
    auto& layout = row.AddComponent<HorizontalLayout>();
    // The layout only places the children; they keep the sizes they were made with.
    layout.SetControlChildSize(false, false);
    layout.SetChildForceExpand(false, false);
    layout.SetSpacing(10);
    layout.SetChildAlignment(ChildAlignment::MiddleCenter);
    Entity& a = Box("a", &row, {0, 0}, {50, 40});
    Entity& b = Box("b", &row, {0, 0}, {70, 60});
    LayoutRebuilder::ForceRebuild(RectOf(row));
    // The block is 130 wide, centred in 400.
    ExpectPlaced(Placed(a), {135, 30, 50, 40}, "a");
    // The block starts at (400 - 130) / 2 = 135, so b comes at 135 + 50 + 10 = 195. Across the row
    // each child is centred by itself: (100 - 40) / 2 = 30 and (100 - 60) / 2 = 20.
    ExpectPlaced(Placed(b), {195, 20, 70, 60}, "b");
}

TEST_F(LayoutTest, GridFillsRowsAndFitterSizesToContent) {
    Entity& grid = Box("grid", nullptr, {0, 0}, {340, 10});
    auto& layout = grid.AddComponent<GridLayout>();
    layout.SetPadding({5, 5, 5, 5});
    layout.SetCellSize({100, 50});
    layout.SetSpacing({10, 10});
    // The height of 10 given above is replaced by what the rows need, while the width of 340 stays
    // and decides the number of columns.
    grid.AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    std::vector<Entity*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(&Box("cell", &grid, {0, 0}, {1, 1}));
    Canvas::RefreshAll();
    // Three columns fit in 340 - 10; seven cells make three rows.
    EXPECT_NEAR(RectOf(grid).Size().y, 5 + 3 * 50 + 2 * 10 + 5, 0.01f);
    ExpectPlaced(Placed(*cells[0]), {5, 5, 100, 50}, "first");
    // Index 4 is the second column of the second row. A step is cell plus spacing, 110 across and
    // 60 down, so it sits at 5 + 110 and 5 + 60.
    ExpectPlaced(Placed(*cells[4]), {115, 65, 100, 50}, "fifth");
    // Index 6 begins the third row: 5 + 2 * 60 = 125.
    ExpectPlaced(Placed(*cells[6]), {5, 125, 100, 50}, "seventh");
}

TEST_F(LayoutTest, SafeAreaFitsTheInjectedArea) {
    Screen::SetSize(2400, 1080);
    // The area leaves 120 free at either side and 40 at one end of the height, so a mix-up of axes
    // or edges would show.
    Screen::SetSafeArea({120, 0, 2160, 1040});
    Entity& safe = Box("safe", nullptr, {0, 0}, {10, 10});
    safe.AddComponent<SafeArea>();
    Canvas::RefreshAll();
    Rect world = RectOf(safe).WorldRect();
    EXPECT_NEAR(world.x, 120, 0.05f);
    EXPECT_NEAR(world.y, 0, 0.05f);
    EXPECT_NEAR(world.width, 2160, 0.05f);
    EXPECT_NEAR(world.height, 1040, 0.05f);
}

} // namespace
// A column under a size fitter: a label, a fixed box and a third child, laid out and settled.
// Long enough to wrap in the test's column.
constexpr const char* LongText = "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww and beans";

// Members are public because the change functions in the case table reach them through a reference
// to this class, which a derived test may not do with protected members. Child is made public for
// the same reason.
class DirtyLayoutTest : public LayoutTest {
public:
    using LayoutTest::Child;

    void SetUp() override {
        LayoutTest::SetUp();
        column = &Box("column", nullptr, {0, 0}, {300, 10});
        layout = &column->AddComponent<VerticalLayout>();
        layout->SetChildForceExpand(true, false);
        column->AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
        // The label has no LayoutElement, so its place in the column depends on its text and font.
        Entity& label = Box("label", column, {0, 0}, {10, 10});
        text = &label.AddComponent<Text>();
        text->SetText("Carrots");
        middle = &Child(*column, "middle", {-1, 40});
        last = &Child(*column, "last", {-1, 30});
        Settle();
    }
    // Refreshes until no layout is pending, but at most four times, so a layout that never settles
    // fails a check instead of hanging the test.
    void Settle() {
        for (int pass = 0; pass < 4 && canvas->LayoutDirty(); ++pass)
            Canvas::RefreshAll();
    }
    // The column's own rectangle comes first and the children follow in sibling order, so a change
    // in the fitted height, the order or the number of children shows in a plain comparison.
    std::vector<Rect> Places() {
        std::vector<Rect> places{RectOf(*column).GetRect()};
        for (const auto& child : column->Children())
            places.push_back(Placed(*child));
        return places;
    }

    Entity* column = nullptr;
    LinearLayout* layout = nullptr;
    Text* text = nullptr;
    Entity* middle = nullptr;
    Entity* last = nullptr;
};

TEST_F(DirtyLayoutTest, AnUnchangedFrameLeavesTheLayoutAlone) {
    ASSERT_FALSE(canvas->LayoutDirty()) << "the first passes settle";
    const std::vector<Rect> before = Places();
    for (int frame = 0; frame < 3; ++frame) {
        Canvas::RefreshAll();
        EXPECT_FALSE(canvas->LayoutDirty()) << "a pass that changes nothing asks for no other";
    }
    // Reading sizes and drawing the label are no changes either.
    (void)text->Layout();
    (void)RectOf(*last).WorldRect();
    Canvas::RefreshAll();
    EXPECT_FALSE(canvas->LayoutDirty());
    // Compared exactly, without the tolerance used above, since nothing should have been computed
    // anew.
    EXPECT_EQ(Places(), before);
}

TEST_F(DirtyLayoutTest, EveryChangeLayoutReadsLaysOutAgainAsAFullRebuildWould) {
    // The change gets the fixture as an argument, so it works on the column built for its own
    // case.
    struct Case {
        const char* what;
        std::function<void(DirtyLayoutTest&)> change;
        // False where the layout puts back what was changed.
        bool moves = true;
    };
    const std::vector<Case> cases = {
        {"a longer text that wraps", [](DirtyLayoutTest& t) { t.text->SetText(LongText); }},
        {"a larger font", [](DirtyLayoutTest& t) { t.text->SetFontSize(60.0f); }},
        {"a child deactivated", [](DirtyLayoutTest& t) { t.middle->SetActive(false); }},
        {"a child's element disabled",
         [](DirtyLayoutTest& t) { t.middle->GetComponent<LayoutElement>()->SetEnabled(false); }},
        {"a preferred size",
         [](DirtyLayoutTest& t) {
             t.last->GetComponent<LayoutElement>()->SetPreferred({-1, 90});
         }},
        {"the order of children", [](DirtyLayoutTest& t) { t.last->SetSiblingIndex(0); }},
        {"a child destroyed", [](DirtyLayoutTest& t) { Runtime::Destroy(*t.middle); }},
        {"a child moved out", [](DirtyLayoutTest& t) { t.middle->SetParent(nullptr); }},
        {"a child added",
         [](DirtyLayoutTest& t) {
             t.Child(*t.column, "new", {-1, 25});
         }},
        {"padding written in place", [](DirtyLayoutTest& t) { t.layout->GetPadding().top = 15.0f; }},
        {"spacing", [](DirtyLayoutTest& t) { t.layout->SetSpacing(7.0f); }},
        {"a child's size by hand",
         [](DirtyLayoutTest& t) {
             // The column sets the sizes of its children, so the next pass overwrites this one and
             // the places end up as they were.
             RectOf(*t.last).SetSizeDelta({10, 10});
         },
         false},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh column. The framework has already run SetUp and will run
        // TearDown at the end, so tearing down first keeps the two in pairs.
        TearDown();
        SetUp();
        const std::vector<Rect> before = Places();
        c.change(*this);
        // A single pass, without Settle: the change has to take full effect in one refresh.
        Canvas::RefreshAll();
        // Read before the full rebuild below, which would hide anything the pass left out of date.
        const std::vector<Rect> passed = Places();
        if (c.moves) {
            EXPECT_NE(passed, before) << c.what << ": the pass left the old layout";
        }
        // What a full rebuild of the whole tree gives is what the pass gave.
        LayoutRebuilder::ForceRebuild(canvas->Rect());
        EXPECT_EQ(Places(), passed) << c.what;
    }
}

} // namespace engine::test
