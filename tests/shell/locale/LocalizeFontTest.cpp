/*
 * Checks that a label's character spacing follows the active locale through LocalizeFont. The
 * spacing comes from the LocalizationLut singleton: a locale with a setting overwrites the label's
 * value, with the fallback font's offset added, and one without leaves it as it is. Content has to
 * be mounted and the languages loaded before a label is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/ui/Text.h"
#include "shell/locale/LocalizationLut.h"
#include "shell/locale/LocalizeFont.h"
#include "support/SourceFolder.h"

namespace JX::Shell {
namespace {

namespace Languages = engine::Languages;

class LocalizeFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        // The singleton is destroyed before and after each test because one test changes its
        // spacing offset, which would otherwise shift the spacing expected by the next.
        LocalizationLut::DestroySingleton();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/shell");
        engine::InstallContentLayer();
        const std::vector<std::string> codes = {"en", "zh-Hans"};
        Languages::LoadFromContent(codes);
    }
    void TearDown() override {
        LocalizationLut::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    static engine::Text& Label(float spacing) {
        engine::Entity& entity = engine::Entity::Create("Label");
        engine::Text& text = entity.AddComponent<engine::Text>();
        engine::TextStyle style;
        style.CharacterSpacing = spacing;
        text.SetStyle(style);
        // Added last, so the label already has its Text and its own spacing when LocalizeFont
        // first looks at it.
        entity.AddComponent<LocalizeFont>();
        return text;
    }
};

TEST_F(LocalizeFontTest, ALabelTakesTheSpacingOfEachLocaleThatHasOne) {
    engine::Text& label = Label(3.0f);
    EXPECT_EQ(label.Style().CharacterSpacing, 3.0f) << "English has no setting: the label keeps its own";
    Languages::Active().Select("zh-Hans");
    EXPECT_EQ(label.Style().CharacterSpacing, 1.0f);
    Languages::Active().Select("en");
    // Going back to English does not restore the original 3. English has no setting, so the last
    // spacing applied, 1, stays.
    EXPECT_EQ(label.Style().CharacterSpacing, 1.0f);

    LocalizationLut::Instance().SetFontSpacingOffset(2);
    EXPECT_EQ(LocalizationLut::Instance().FallbackFont().SpacingOffset, 2.0f);
    Languages::Active().Select("zh-Hans");
    // The locale's 1 plus the offset of 2 gives 3. It matches the label's starting value only by
    // chance of the numbers; the check before the offset read 1.
    EXPECT_EQ(label.Style().CharacterSpacing, 3.0f) << "the faces' offset adds to the locale's spacing";
}

TEST_F(LocalizeFontTest, ADisabledLabelIgnoresLocaleChangesAndCatchesUpWhenEnabled) {
    engine::Text& label = Label(0.0f);
    label.GetComponent<LocalizeFont>()->SetEnabled(false);
    Languages::Active().Select("zh-Hans");
    EXPECT_EQ(label.Style().CharacterSpacing, 0.0f);
    label.GetComponent<LocalizeFont>()->SetEnabled(true);
    // No language is selected after enabling, so the component must apply the current locale as it
    // is switched on.
    EXPECT_EQ(label.Style().CharacterSpacing, 1.0f);
}

} // namespace
} // namespace JX::Shell
