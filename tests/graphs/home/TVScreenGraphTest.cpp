/*
 * Drives the television template with simulated finger taps and reads back which of its picture
 * children are active. SetUp stands the set in the kitchen, TapTV presses and lifts on it, and
 * Showing folds the active pictures into one string that the tests compare.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "house_designer/world/TVScreen.h"
#include "items/draggable/KitchenFixture.h"
#include "support/GameContent.h"

namespace MyGame::Graphs::test {
namespace {

using engine::Entity;

/// The game's television stood in the fixture kitchen, tapped with a finger.
class TVScreenGraphTest : public QV::Brel::Core::test::KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        // The programmes' sounds, as the build rendered them.
        engine::Content::Mount(::test::RenderedContent());
        engine::InstallAudioAssets();
        // TapTV aims at (5, -1), one unit above this position, so the two have to be changed
        // together.
        tv = &engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/HouseDesigner/TVScreen"),
                                  nullptr, {5.0f, -2.0f, 0.0f});
        Frames(2);
    }
    void TapTV() {
        Down(0, Pixel(5.0f, -1.0f));
        Up(0, Pixel(5.0f, -1.0f));
        Frames(2);
    }
    // The pictures showing, in the order the template lists them.
    std::string Showing() {
        // Two pictures active at once would read "Off+Nature", so comparing with a single name
        // also proves that the others are hidden.
        std::string showing;
        for (const char* name : {"Off", "Cartoon", "Nature", "Cooking"})
            if (tv->Find(name)->ActiveSelf()) showing += showing.empty() ? name : std::string("+") + name;
        return showing;
    }

    Entity* tv = nullptr;
};

TEST_F(TVScreenGraphTest, EachTapSwitchesOnWithTheNextProgrammeOrOff) {
    EXPECT_EQ(Showing(), "Off");
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        TapTV();
        seen.push_back(Showing());
    }
    // The first tap shows Nature, not the first listed Cartoon; Cartoon comes last, and each
    // programme is followed by an Off.
    EXPECT_EQ(seen, (std::vector<std::string>{"Nature", "Off", "Cooking", "Off", "Cartoon", "Off"}));
}

TEST_F(TVScreenGraphTest, ATapElsewhereLeavesItAlone) {
    Down(0, Pixel(8.0f, 3.0f));
    Up(0, Pixel(8.0f, 3.0f));
    Frames(2);
    EXPECT_EQ(Showing(), "Off");
}

} // namespace
} // namespace MyGame::Graphs::test
