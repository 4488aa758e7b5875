/*
 * Plays UI helper components on small entities and checks the scale, anchors, parent, colour or
 * text they leave behind. The fixture remounts the content folder before each test. Wait turns
 * seconds into calls of Frame, so an animation is looked at after a chosen number of frames,
 * usually once part-way and once when it should be over. Changes expected inside a call are
 * checked before another frame runs.
 */
#include <algorithm>

#include "InputFixture.h"
#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/input/ui/MyButtonAnimation.h"
#include "framework/input/ui/TextRollingNumbers.h"
#include "framework/input/ui/UIJumpFromBackToFrontAnimation.h"
#include "framework/input/ui/UILogger.h"
#include "framework/input/ui/UISafeAreaScaler.h"
#include "support/SourceFolder.h"

namespace framework::test {
namespace {

using engine::Vector2;
using engine::Vector3;

class UiHelpers : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Old mounts are dropped before the fixture folder is mounted, so that this folder is the
        // one mounted when the content layer goes in.
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/content");
        engine::InstallContentLayer();
    }
    void TearDown() override {
        InputFixture::TearDown();
        engine::Content::UnmountAll();
    }
    static void Wait(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.1 s gives 6 frames. The product for 0.65
        // s may land just under 39, which plain truncation would cut to 38.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            Frame();
    }
};

TEST_F(UiHelpers, AButtonPopsOutOverTheRunningHideAndCanVanishAtOnce) {
    engine::Entity& button = engine::Entity::Create("Button");
    auto& animation = button.AddComponent<QVFramework::Common::UI::Animation::MyButtonAnimation>();
    animation.BounceAndHide(false);
    Wait(0.1f);
    EXPECT_NE(button.GetTransform().LocalScale(), (Vector3{1, 1, 1})) << "the hide is under way";
    animation.PopOutAndShow();
    // No frame runs between PopOutAndShow and this check, so x and y must already stand at 0.7
    // when the call returns.
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{0.7f, 0.7f, 1.0f})) << "the hide stops where it stood";
    float largest = 0.0f;
    // The overshoot shows only part-way, so the largest x is tracked over 24 frames; the end value
    // of 1 would not reveal it.
    for (int i = 0; i < 24; ++i) {
        Frame();
        largest = std::max(largest, button.GetTransform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "it overshoots";
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-5f);

    // With true the hide finishes inside the call. The tween count of zero shows that nothing is
    // left running that could change the scale later.
    animation.BounceAndHide(true);
    EXPECT_EQ(button.GetTransform().LocalScale(), Vector3{});
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

TEST_F(UiHelpers, PanelsAreAnchoredToTheSafeAreaUnlessTurnedOffOnAndroid) {
    engine::Screen::SetSize(1080, 2400);
    engine::Screen::SetSafeArea({0, 100, 1080, 2200});
    for (bool enabled : {true, false}) {
        // Each pass builds its own canvas and panel, so the disabled case starts from untouched
        // anchors and not from those the enabled case wrote.
        engine::Entity& canvas =
            engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
        canvas.AddComponent<engine::Canvas>();
        engine::Entity& panel =
            engine::Entity::Create("Panel", &canvas, &engine::Registry::Of<engine::RectTransform>());
        auto& scaler = canvas.AddComponent<JX::UITools::UISafeAreaScaler>();
        engine::Json::ReadText(enabled ? R"({"_enableForAndroid": true})" : R"({"_enableForAndroid": false})", "test",
                               [&](engine::Reader& reader) {
                                   engine::Registry::Of<JX::UITools::UISafeAreaScaler>().ReadFields(reader, &scaler);
                               });
        // A cast to a reference throws std::bad_cast on a mismatch, so the panel has to be created
        // with the RectTransform type, as above.
        scaler.panelList.emplace_back(&dynamic_cast<engine::RectTransform&>(panel.GetTransform()));
        // Comes last because the flag and the panel list are filled in after the component was
        // added.
        scaler.ForceUpdate();
        auto& rect = dynamic_cast<engine::RectTransform&>(panel.GetTransform());
        if (enabled) {
            // Anchors are fractions of the screen. The area starts at y 100 and is 2200 high, so
            // the panel spans 100/2400 (about 0.042) to 2300/2400 (about 0.958).
            EXPECT_NEAR(rect.AnchorMin().y, 100.0f / 2400.0f, 1e-5f);
            EXPECT_NEAR(rect.AnchorMax().y, 2300.0f / 2400.0f, 1e-5f);
            EXPECT_EQ(rect.AnchorMin().x, 0.0f);
            EXPECT_EQ(rect.AnchorMax().x, 1.0f);
        } else {
            EXPECT_EQ(rect.AnchorMin(), (Vector2{0.5f, 0.5f})) << "left as authored";
        }
    }
}

TEST_F(UiHelpers, TheIconJumpEndsUnderTheFrontParentAtTheLandingMarkAlsoWhenPlayedTwice) {
    engine::Entity& root = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/ui/IconJump"));
    auto& jump = *root.GetComponent<QVFramework::Common::UI::Animation::UIJumpFromBackToFrontAnimation>();
    engine::Entity& icon = *root.Find("Front/Icon");
    jump.PlayPlantIconJumpAnimation();
    Wait(0.1f);
    jump.PlayPlantIconJumpAnimation();
    // The second play begins six frames into the first and must put the icon back at its start
    // within the call: under Back, first among its siblings, at (1, 0, 0).
    EXPECT_EQ(icon.Parent(), root.Find("Back"));
    EXPECT_EQ(icon.SiblingIndex(), 0) << "behind its new siblings";
    EXPECT_EQ(icon.GetTransform().Position(), (Vector3{1, 0, 0}));
    Wait(0.65f);
    EXPECT_EQ(icon.Parent(), root.Find("Front"));
    EXPECT_NEAR(icon.GetTransform().Position().y, -1.0f, 1e-4f);
    EXPECT_NEAR(icon.GetTransform().Position().x, 1.0f, 1e-4f);
}

TEST_F(UiHelpers, TheOnScreenLogColoursItsTextByLevel) {
    struct Case {
        void (*log)(const std::string&);
        engine::Color color;
    };
    const Case cases[] = {
        {&UI::UILogger::Log, {1, 1, 1, 1}},
        {&UI::UILogger::LogWarning, {1, 0.92156863f, 0.015686275f, 1}},
        {&UI::UILogger::LogError, {1, 0, 0, 1}},
    };
    // The three calls write the same text, so the colour alone tells the levels apart.
    for (const Case& c : cases) {
        c.log("seeds are in");
        auto label = UI::UILogger::Instance()->GetEntity().Find("Label")->GetComponent<engine::Text>();
        EXPECT_EQ(label->Value(), "seeds are in");
        EXPECT_EQ(label->GetColor(), c.color);
    }
}

TEST_F(UiHelpers, ARollingNumberWritesEveryIntegerStepAndRefusesANonNumber) {
    engine::Entity& canvas = engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
    canvas.AddComponent<engine::Canvas>();
    engine::Entity& label = engine::Entity::Create("Coins", &canvas, &engine::Registry::Of<engine::RectTransform>());
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("120");
    UI::Tools::TextRollingNumbers::ChangeNumberTo(text, 150, 0.5f);
    std::vector<int> shown;
    for (int i = 0; i < 40; ++i) {
        Frame();
        // std::stoi throws if a frame leaves text that does not begin with a number, so a broken
        // step fails the test here.
        shown.push_back(std::stoi(text.Value()));
    }
    // Equal neighbours count as sorted, so frames that do not change the number are fine; a step
    // backwards is not.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GE(shown.front(), 120);
    EXPECT_EQ(shown.back(), 150);

    text.SetText("12 coins");
    bool refused = false;
    // The listener holds a reference to a local, so it must be removed before the test ends. The
    // |= keeps a match even if other messages follow.
    int listener = engine::Log::AddListener([&](const engine::LogMessage& message) {
        refused |= std::string(message.text).find("is not a decimal integer") != std::string::npos;
    });
    UI::Tools::TextRollingNumbers::ChangeNumberTo(text, 150, 0.5f);
    // Running on for 12 frames shows that the refused call left no animation behind that would
    // still overwrite the text.
    Wait(0.2f);
    engine::Log::RemoveListener(listener);
    EXPECT_TRUE(refused);
    EXPECT_EQ(text.Value(), "12 coins");
}

} // namespace
} // namespace framework::test
