/*
 * Feeds taps, drags, keys and typed text through the input system and checks the widgets' values,
 * callbacks and layout. Each pointer helper sends one event and runs one frame, so a tap spans two
 * frames and its effects can be read on the next line; keys and text need a Frame call of their
 * own. Shop records the calls that reach it by method name, so a test can compare their order and
 * arguments as plain strings.
 */
#include "UiFixture.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/SourceFolder.h"

namespace engine::test {
namespace {

/// A target for content-wired calls.
class Shop : public Component {
public:
    // A content call's method is matched against these strings. Sell is not among them, which is
    // what makes the broken call below fail.
    static void Describe(Type<Shop>& type) { type.Method("Open", &Shop::Open).Method("Buy", &Shop::Buy); }
    void Open() { calls.push_back("open"); }
    void Buy(int count) { calls.push_back("buy " + std::to_string(count)); }
    std::vector<std::string> calls;
};

} // namespace
} // namespace engine::test

// Stands outside the namespaces and gives the qualified name, the same string a call's component
// field uses.
ENGINE_REGISTER(engine::test::Shop)

namespace engine::test {
namespace {

using WidgetTest = UiFixture;
using Strings = std::vector<std::string>;

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndSetWithoutNotifyStaysQuiet) {
    Entity& tabs = Box("tabs", nullptr, {0, 0}, {600, 100});
    ToggleGroup& group = tabs.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    Strings heard;
    for (int i = 0; i < 3; ++i) {
        // Centres fall at -200, 0 and 200; a width of 180 leaves 20 units between tabs, so a tap
        // hits just one.
        Image& image = ImageBox("tab", &tabs, {-200.0f + 200.0f * static_cast<float>(i), 0}, {180, 100});
        Toggle& toggle = image.GetEntity().AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // The index is captured by value because the callback outlives the loop variable.
        toggle.OnValueChanged.Add(nullptr,
                                  [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    auto states = [&] {
        std::string s;
        for (Toggle* t : toggles)
            s += t->IsOn() ? '1' : '0';
        return s;
    };

    toggles[0]->SetIsOnWithoutNotify(true);
    // Turning on the third must turn off the first through the group, even on the quiet path.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(states(), "001");
    EXPECT_TRUE(heard.empty()) << "neither the toggle nor the one it turned off hear of it";

    Tap(0, At(-200, 0));
    EXPECT_EQ(states(), "100");
    EXPECT_EQ(heard, (Strings{"2-", "0+"})) << "the old page hears it is off before the new one hears it is on";

    heard.clear();
    Tap(0, At(-200, 0));
    EXPECT_EQ(states(), "100") << "the one that is on cannot switch itself off";
    EXPECT_TRUE(heard.empty());

    // The same tap that did nothing above now switches the toggle off, leaving none on.
    group.SetAllowSwitchOff(true);
    Tap(0, At(-200, 0));
    EXPECT_EQ(states(), "000");
    EXPECT_EQ(heard, (Strings{"0-"}));
}

TEST_F(WidgetTest, ButtonRunsCodeAndContentCallsUnlessAGroupForbids) {
    Entity& shopEntity = Entity::Create("Shop");
    Shop& shop = shopEntity.AddComponent<Shop>();
    Image& image = ImageBox("buy", nullptr, {0, 0}, {200, 80});
    Button& button = image.GetEntity().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Add(nullptr, [&] { ++clicks; });
    PersistentCall open;
    open.target = Ref<Object>(&shopEntity);
    open.method = "Open";
    PersistentCall buy;
    buy.target = Ref<Object>(&shopEntity);
    buy.component = "engine::test::Shop";
    buy.method = "Buy";
    buy.argument = CallArgument::Int;
    buy.intArgument = 3;
    // Placed between two good calls, so that "buy 3" can only appear if the run carries on past
    // the failure.
    PersistentCall broken;
    broken.target = Ref<Object>(&shopEntity);
    broken.method = "Sell";
    button.ContentCalls().calls = {open, broken, buy};

    std::vector<std::string> errors;
    int listener = Log::AddListener([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) errors.emplace_back(m.text);
    });
    Tap(0, At(0, 0));
    // Removed before the first ASSERT, which can leave the test early while the listener still
    // refers to the local errors.
    Log::RemoveListener(listener);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shop.calls, (Strings{"open", "buy 3"})) << "a failing call does not stop the others";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Sell"), std::string::npos);
    EXPECT_GT(image.GetEntity().GetTransform().LocalScale().x, 1.0f) << "a tap punches the button";

    image.GetEntity().AddComponent<CanvasGroup>().SetInteractable(false);
    Tap(0, At(0, 0));
    EXPECT_EQ(clicks, 1) << "a canvas group above turns it off at once";
    // Thirty frames of 1/60 s give the punch half a second to end.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(image.GetEntity().GetTransform().LocalScale(), Vector3::One()) << "the punch settles";
}

TEST_F(WidgetTest, InputFieldTakesTypedTextWithinItsLimitAndType) {
    Image& image = ImageBox("field", nullptr, {0, 0}, {300, 60});
    InputField& field = image.GetEntity().AddComponent<InputField>();
    Text& label = Box("label", &image.GetEntity(), {0, 0}, {300, 60}).AddComponent<Text>();
    // The label covers the whole field, so it is taken out of hit testing to let the tap land on
    // the field's image.
    label.SetRaycastTarget(false);
    field.SetTextComponent(Ref<Text>(&label));
    field.SetCharacterLimit(5);
    Strings ended;
    field.OnEndEdit.Add(nullptr, [&](const std::string& text) { ended.push_back(text); });

    Input::TextTyped("ignored");
    Frame();
    EXPECT_EQ(field.Value(), "") << "typing goes nowhere until the field is tapped";
    Tap(0, At(0, 0));
    EXPECT_TRUE(field.IsFocused());
    // Six code points: the fifth is the closing bracket and the x is dropped. The limit cannot be
    // counting bytes, as the two Chinese characters alone take six in UTF-8.
    Input::TextTyped("草莓<b>x");
    Frame();
    EXPECT_EQ(field.Value(), "草莓<b>") << "five code points at most";
    EXPECT_EQ(label.Value(), "草莓<b>");
    EXPECT_FALSE(label.Style().RichText) << "typed tags show as written";
    // Removing the last character brings the text to four, which makes room for the "!" that Home
    // then sends to the front.
    Input::KeyChanged(Key::Backspace, true);
    Frame();
    Input::KeyChanged(Key::Backspace, false);
    Input::KeyChanged(Key::Home, true);
    Frame();
    Input::KeyChanged(Key::Home, false);
    Input::TextTyped("!");
    Frame();
    EXPECT_EQ(field.Value(), "!草莓<b");

    Tap(0, At(500, 300));
    EXPECT_FALSE(field.IsFocused()) << "a tap elsewhere ends the edit";
    EXPECT_EQ(ended, (Strings{"!草莓<b"}));

    field.SetContent(InputContent::Integer);
    // The old text already fills the limit of five, so it must go before new typing can fit.
    field.SetText("");
    Tap(0, At(0, 0));
    // A minus is taken only at the start, so the second one and the letter are dropped.
    Input::TextTyped("-1-2a3");
    Frame();
    EXPECT_EQ(field.Value(), "-123");
}

TEST_F(WidgetTest, SliderFollowsThePointerAndDropdownPicksAnOption) {
    Image& track = ImageBox("track", nullptr, {0, 200}, {400, 40});
    Slider& slider = track.GetEntity().AddComponent<Slider>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // Starts with no size, so the width checked below comes from the slider.
    Entity& fill = Box("fill", &track.GetEntity(), {0, 0}, {0, 0});
    slider.SetFill(Ref<RectTransform>(&RectOf(fill)));
    Down(0, At(-100, 200));
    EXPECT_EQ(slider.Value(), 2.0f) << "a quarter of the way is 2.5, rounded to even";
    // 350 of 400 units along is 8.75, which rounds to 9. The fill follows the rounded value: 9/10
    // of 400 is 360, not 350.
    Move(0, At(150, 200));
    Up(0, At(150, 200));
    EXPECT_EQ(slider.Value(), 9.0f);
    EXPECT_NEAR(RectOf(fill).WorldRect().width, 360.0f, 0.01f);

    Image& box = ImageBox("choice", nullptr, {0, -100}, {200, 50});
    Dropdown& dropdown = box.GetEntity().AddComponent<Dropdown>();
    dropdown.SetOptions({"Carrot", "Pumpkin", "Strawberry"});
    dropdown.SetItemHeight(50);
    // No option has index -1, so a missing callback cannot pass for a pick.
    int picked = -1;
    dropdown.OnValueChanged.Add(nullptr, [&](int value) { picked = value; });
    Tap(0, At(0, -100));
    ASSERT_TRUE(dropdown.IsShown());
    // The list hangs below the control: the third row is 100 to 150 below its bottom edge.
    Tap(0, At(0, -125 - 125));
    EXPECT_EQ(picked, 2);
    EXPECT_FALSE(dropdown.IsShown());
    Tap(0, At(0, -100));
    // Well outside the list but still on screen, where x reaches 640 and y 360. The earlier pick
    // must survive the closing.
    Tap(0, At(500, 300));
    EXPECT_FALSE(dropdown.IsShown()) << "a tap beside the list closes it";
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(WidgetTest, ContentBuildsAWiredButtonOnItsOwnCanvas) {
    Content::UnmountAll();
    Content::Mount(::test::SourceFolder() + "/tests/fixtures/content");
    InstallContentLayer();
    // Differs from the fixture's size so that the canvas scale is not 1; At assumes 1280x720, so
    // the tap below gives raw pixels.
    Screen::SetSize(1024, 768);
    Entity& panel = Instantiate(*Resources::Load<Template>("templates/ui/ShopPanel"));
    Content::UnmountAll();
    EXPECT_EQ(panel.GetComponent<Canvas>()->SortOrder(), 2);
    Shop& shop = *panel.Find("Shop")->GetComponent<Shop>();
    // Matched by height, 768 / 720: the button's corner is 16 units in from the lower right.
    float scale = 768.0f / 720.0f;
    // 20 units in is 4 past the button's corner, about 21.3 pixels from each edge. Pixel y counts
    // up from the bottom.
    Tap(0, {1024.0f - 20.0f * scale, 20.0f * scale});
    EXPECT_EQ(shop.calls, (Strings{"buy 2"}));
}

} // namespace
} // namespace engine::test
