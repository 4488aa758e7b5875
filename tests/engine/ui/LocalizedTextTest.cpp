/*
 * Switching the active language must rewrite both the words and the font family of the Text next
 * to a localized label, until the label is disabled.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/core/Runtime.h"
#include "engine/locale/Languages.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "support/SourceFolder.h"

namespace engine {
namespace {

TEST(LocalizedTextTest, LabelFollowsTheLanguageAndItsFont) {
    Runtime::Reset();
    Content::UnmountAll();
    Content::Mount(test::SourceFolder() + "/tests/fixtures/content");
    std::vector<std::string> codes = {"en", "zh-Hans"};
    Languages::LoadFromContent(codes);

    Entity& entity = Entity::Create("Label");
    LocalizedText& label = entity.AddComponent<LocalizedText>();
    // The variable carries markup, and the expected values show it reaching the text unescaped in
    // both languages.
    label.SetVariable("name", "<b>Ann</b>");
    label.SetKey("Greeting");
    // The test adds no Text itself, so the label has to bring one onto its entity.
    Ref<Text> text = entity.GetComponent<Text>();
    EXPECT_EQ(text->Value(), "Hello, <b>Ann</b>!");
    EXPECT_EQ(text->Style().Family, "Quicksand");

    Languages::Active().Select("zh-Hans");
    EXPECT_EQ(text->Value(), "你好，<b>Ann</b>！");
    EXPECT_EQ(text->Style().Family, "WenQuanYi Micro Hei");

    // A disabled label no longer listens.
    label.SetEnabled(false);
    Languages::Active().Select("en");
    EXPECT_EQ(text->Value(), "你好，<b>Ann</b>！");
    Runtime::Reset();
}

} // namespace
} // namespace engine
