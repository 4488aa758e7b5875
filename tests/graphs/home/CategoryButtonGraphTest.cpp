/*
 * Taps category tabs on the real edit screen and checks that the chosen one alone is shown as
 * raised, and that the current category follows.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "house_designer/ui/EditUIFixture.h"

namespace MyGame::Graphs::test {
namespace {

using QV::Brel::Kivo::HouseDesigner::HouseDesignerUI;

/// The real edit screen: its category tabs carry their graphs.
class CategoryButtonGraphTest : public QV::Brel::Kivo::HouseDesigner::test::EditUIFixture {
protected:
    // A tab has two child looks, and exactly one must be active; the path in the message tells
    // which tab broke this.
    bool Raised(const char* tab) {
        engine::Entity& button = At(tab);
        bool raised = button.Find("Selected")->ActiveSelf();
        EXPECT_NE(raised, button.Find("Unselected")->ActiveSelf()) << tab << ": one look at a time";
        return raised;
    }
    static constexpr const char* All = "Safe/Dock/Panel/Categories/All";
    static constexpr const char* Tables = "Safe/Dock/Panel/Categories/Bar/Content/Table";
    static constexpr const char* Chairs = "Safe/Dock/Panel/Categories/Bar/Content/Chair";
};

TEST_F(CategoryButtonGraphTest, OnlyTheChosenCategorysTabIsRaised) {
    Open();
    EXPECT_TRUE(Raised(All)) << "edit mode opens on every piece";
    EXPECT_FALSE(Raised(Tables));

    Tap(At(Tables));
    // Gives the tab's hop time to play out before its state is read.
    Wait(0.5);
    EXPECT_EQ(HouseDesignerUI::CurrentCategory, "Table");
    EXPECT_TRUE(Raised(Tables));
    EXPECT_FALSE(Raised(All));
    EXPECT_FALSE(Raised(Chairs));

    Tap(At(Chairs));
    Wait(0.5);
    EXPECT_TRUE(Raised(Chairs));
    EXPECT_FALSE(Raised(Tables));
    // Chairs has been chosen since, so this also shows that Tables kept no leftover scale.
    EXPECT_EQ(At(Tables).GetTransform().LocalScale().x, 1.0f) << "the hop ends where it began";
}

} // namespace
} // namespace MyGame::Graphs::test
