/*
 * Checks that a scaler turns the screen's safe area into panel anchors, given as fractions of a
 * 1280 by 720 screen. The safe area is global state, so the fixture sets it before the scaler
 * exists and clears it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/host/Screen.h"
#include "engine/ui/UiFixture.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/base/SafeAreaScaler.h"
#include "support/SourceFolder.h"

namespace JX::Shell {
namespace {

/// A scaler on the canvas with one panel, on an Android build with a notch on the left.
class SafeAreaScalerTest : public engine::test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/shell");
        engine::InstallContentLayer();
        engine::Screen::SetSafeArea({80, 0, 1200, 720});
        panel = &RectOf(Box("Panel", nullptr, {0, 0}, {100, 100}));
        scaler = &canvasEntity->AddComponent<SafeAreaScaler>();
        // The empty second entry makes every fit pass over a null panel.
        scaler->panelList = {engine::Ref<engine::RectTransform>(panel), nullptr};
    }
    void TearDown() override {
        engine::Screen::SetSafeArea({});
        // The table must go before the engine's objects do.
        QV::Brel::Core::BuildConfig::DestroySingleton();
        UiFixture::TearDown();
        engine::Content::UnmountAll();
    }

    // Both pointers are borrowed from the canvas and must not be used after the base fixture's
    // TearDown.
    engine::RectTransform* panel = nullptr;
    SafeAreaScaler* scaler = nullptr;
};

TEST_F(SafeAreaScalerTest, PanelsAreAnchoredToTheSafeAreaAndFollowItsChanges) {
    Frame();
    // The area starts at 80 and is 1200 wide, so the anchors run from 80 / 1280 to (80 + 1200) /
    // 1280 = 1.
    EXPECT_EQ(panel->AnchorMin(), (engine::Vector2{80.0f / 1280.0f, 0.0f}));
    EXPECT_EQ(panel->AnchorMax(), (engine::Vector2{1.0f, 1.0f}));

    engine::Screen::SetSafeArea({0, 40, 1280, 640});
    Frame();
    EXPECT_EQ(panel->AnchorMin().x, 80.0f / 1280.0f) << "an unchanged rectangle asks for no new fit";
    // A new safe area alone does not move the panels; the forced update reads it and gives 40 /
    // 720 and (40 + 640) / 720.
    scaler->ForceUpdate();
    EXPECT_EQ(panel->AnchorMin(), (engine::Vector2{0.0f, 40.0f / 720.0f}));
    EXPECT_EQ(panel->AnchorMax(), (engine::Vector2{1.0f, 680.0f / 720.0f}));
}

} // namespace
} // namespace JX::Shell
