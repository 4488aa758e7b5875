/*
 * Drives a pop-up window through its life, from its first use to showing, button presses, closing
 * and self-destruction, and checks the registry that lists open windows. The window type lives on
 * a template in the fixture content, so the content must be mounted and a scene must exist before
 * its first use. Tests step game time in small frames, because the opening punch and the closing
 * shrink play out over time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "scene/ui/BrelPopUp.h"
#include "scene/ui/BrelPopUpBase.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core::PopUpTest {

/// A window that thanks the player, made from its template.
class ThanksPopUp : public BrelPopUpBase<ThanksPopUp> {
public:
    static void Describe(engine::Type<ThanksPopUp>& type) { DescribePopUp(type); }
    engine::Transform& Pivot() const { return *_pivot; }
    engine::Button& Confirm() const { return *_btnConfirm; }
    engine::Button& CloseButton() const { return *_btnClose; }
};

} // namespace QV::Brel::Core::PopUpTest

ENGINE_REGISTER(QV::Brel::Core::PopUpTest::ThanksPopUp)

namespace QV::Brel::Core::PopUpTest {
namespace {

using UI::BrelPopUp;

// Gives each test an empty registry, the fixture templates and a blank scene to hold the windows.
class BrelPopUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        // The registry keeps its keys and listeners between uses, so one left by an earlier test
        // would spoil the counts here.
        BrelPopUp::DestroySingleton();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/scene/ui");
        engine::InstallContentLayer();
        engine::SceneManager::Create("Farm", engine::LoadMode::Single);
    }
    void TearDown() override {
        BrelPopUp::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    static void Run(double seconds) {
        // Taking 0.02 off again and again leaves a tiny rounding remainder. The 1e-9 threshold
        // ignores it, so Run(0.06) steps three frames and not a fourth.
        for (double left = seconds; left > 1e-9; left -= 0.02)
            engine::Runtime::Frame(0.02);
    }
};

TEST_F(BrelPopUpTest, EachAddNeedsItsOwnRemoveAndOnlyARealChangeIsAnnounced) {
    BrelPopUp& registry = BrelPopUp::Instance();
    int changes = 0;
    // The lambda refers to a local counter, so the registry must not announce anything after the
    // test body ends; TearDown drops it.
    registry.OnPopUpChanged.Add(nullptr, [&] { ++changes; });

    registry.Add("RateUs");
    registry.Add("RateUs");
    EXPECT_EQ(changes, 2);
    registry.Remove("Shop");
    EXPECT_EQ(changes, 2) << "a key not listed changes nothing";
    registry.Remove("RateUs");
    EXPECT_TRUE(registry.AnyOnScreen());
    registry.Remove("RateUs");
    EXPECT_FALSE(registry.AnyOnScreen());
    EXPECT_EQ(changes, 4);
}

TEST_F(BrelPopUpTest, AWindowIsListedFromShowToCloseAndItsButtonsOnlyReport) {
    engine::Ref<ThanksPopUp> popUp = ThanksPopUp::Instance();
    ASSERT_TRUE(popUp) << "made from the template named after its type";
    EXPECT_EQ(popUp->GetEntity().Name(), "ThanksPopUp");
    std::vector<std::string> heard;
    popUp->Show([&] { heard.push_back("confirm"); }, [&] { heard.push_back("close"); });
    EXPECT_EQ(BrelPopUp::Instance().OpenKeys(), std::vector<std::string>{"ThanksPopUp"});

    popUp->Confirm().Press();
    popUp->CloseButton().Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"confirm", "close"}));
    Run(0.5);
    EXPECT_TRUE(popUp) << "a button does not close the window";
    EXPECT_NEAR(popUp->Pivot().LocalScale().x, 1.0f, 1e-4f) << "the punch ends where it began";

    popUp->Close();
    EXPECT_FALSE(BrelPopUp::Instance().AnyOnScreen());
    popUp->Confirm().Press();
    EXPECT_EQ(heard.size(), 2u) << "the callbacks went with the close";
    Run(0.4);
    EXPECT_FALSE(popUp) << "the window destroys itself once it has shrunk away";
    EXPECT_NE(ThanksPopUp::Instance(), popUp) << "the next use makes a new one";
}

TEST_F(BrelPopUpTest, ClosingDuringTheShowStopsThePunchAndShrinksFromWhereItWas) {
    engine::Ref<ThanksPopUp> popUp = ThanksPopUp::Instance();
    popUp->Show({}, {});
    Run(0.06);
    float swollen = popUp->Pivot().LocalScale().x;
    ASSERT_GT(swollen, 1.02f);

    popUp->Close();
    // A single frame of the shrink moves the scale by less than 0.02, so a jump back to 1 would
    // show. With the two runs below, 0.34 s pass after the close, by which time the window is
    // gone.
    Run(0.02);
    EXPECT_NEAR(popUp->Pivot().LocalScale().x, swollen, 0.02f) << "not snapped to the punch's end";
    Run(0.26);
    EXPECT_LT(popUp->Pivot().LocalScale().x, 0.7f);
    Run(0.06);
    EXPECT_FALSE(popUp);
}

} // namespace
} // namespace QV::Brel::Core::PopUpTest
