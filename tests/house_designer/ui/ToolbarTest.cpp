/*
 * Checks a toolbar of toggle buttons in which one is on at a time. The fixture instantiates it
 * under the ui, binds listeners that write each event into heard as + or - with the button's name,
 * and adds Brush, which switches icon and colour, and Eraser, which has default settings. Tests
 * select by name or by index and compare what was heard, so the order of events counts too.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "house_designer/ui/EditUIFixture.h"
#include "house_designer/ui/Toolbar.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Kivo::HouseDesigner::test {
namespace {

class ToolbarTest : public EditUIFixture {
protected:
    void SetUp() override {
        EditUIFixture::SetUp();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/house_designer/ui");
        auto source = engine::Resources::Load<engine::Template>("templates/Toolbar");
        toolbar = engine::Instantiate(*source, &ui->GetEntity()).GetComponent<Toolbar>().Get();
        toolbar->OnSelected.Add(ui, [this](std::string name) { heard.push_back("+" + name); });
        toolbar->OnDeselected.Add(ui, [this](std::string name) { heard.push_back("-" + name); });
        ToolbarButtonSetting brush;
        brush.ShouldSwitchIcon = true;
        brush.IconOn = "art/home_ui/done_button";
        brush.IconOff = "art/home_ui/edit_button";
        brush.InnerOnColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        toolbar->Add("Brush", brush);
        toolbar->Add("Eraser", ToolbarButtonSetting{});
        Frame();
    }
    // Buttons keep the order in which they were added: 0 is Brush, 1 is Eraser.
    engine::Image& Part(int button, const char* path) {
        return *toolbar->Buttons()[button]->GetEntity().Find(path)->GetComponent<engine::Image>();
    }

    Toolbar* toolbar = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ToolbarTest, OneButtonIsOnAndEachChangeIsTold) {
    ASSERT_EQ(toolbar->Count(), 2);
    EXPECT_EQ(toolbar->Buttons()[1]->GetEntity().Name(), "Eraser");
    toolbar->Select("Brush");
    EXPECT_EQ(heard, (std::vector<std::string>{"+Brush"}));
    EXPECT_EQ(Part(0, "Outer/Inner/Icon").Sprite(), "art/home_ui/done_button");
    EXPECT_EQ(Part(0, "Outer/Inner").GetColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));

    toolbar->Select(1);
    // The old button reports before the new one, so a listener that clears on - and sets on + ends
    // with the new choice.
    EXPECT_EQ(heard, (std::vector<std::string>{"+Brush", "-Brush", "+Eraser"}));
    EXPECT_EQ(Part(0, "Outer/Inner/Icon").Sprite(), "art/home_ui/edit_button");
    EXPECT_EQ(Part(0, "Outer/Inner").GetColor(), engine::Color::White());

    // Selecting the one that is on still tells its listeners.
    toolbar->Select("Eraser");
    EXPECT_EQ(heard.back(), "+Eraser");
    EXPECT_EQ(heard.size(), 4u);

    toolbar->SelectWithoutNotify("Brush");
    EXPECT_EQ(heard.size(), 4u);
    // Silent selection still moves the toggles, Eraser going off as Brush goes on; just the events
    // are left out.
    EXPECT_TRUE(toolbar->Buttons()[0]->Toggle()->IsOn());
    EXPECT_FALSE(toolbar->Buttons()[1]->Toggle()->IsOn());
}

TEST_F(ToolbarTest, AnUnknownNameIsLoggedAndAResetEmptiesTheBar) {
    toolbar->Select("Hammer");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot find button Hammer"), std::string::npos);
    toolbar->Reset();
    EXPECT_EQ(toolbar->Count(), 0);
    // An index into an empty bar is ignored without an event, and the unknown name above raised
    // none either.
    toolbar->Select(0);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner::test
