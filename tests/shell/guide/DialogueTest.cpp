/*
 * Plays guide dialogues in the loaded dialogue scene and checks what the player would see and when
 * callbacks run. GuideManager opens a message's lines, UIDialogManager types them out and takes
 * the clicks, and the catcher entity is active while a line blocks the rest of the UI. A click
 * either finishes the typing or moves on, so the tests control time in small frames to know which
 * of the two they get. The player record, the guide switches and the language are global, so they
 * are set before the scene loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vector/VectorSprite.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/guide/dialog/UIDialogManager.h"
#include "shell/guide/tutorial/GuideButtonHintHelper.h"
#include "shell/guide/tutorial/GuideLut.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/guide/units/UICurrencyButton.h"
#include "shell/locale/LocalizationManager.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using engine::Runtime;

// The game's dialogue layer and guide table over the farm's backdrop, with a fresh player record.
class DialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        // Tweens left over from an earlier test must not run on into this one.
        engine::Tween::KillAll();
        ::test::MountGameContent({"/tests/content/fixtures"});
        engine::Languages::LoadFromContent(std::vector<std::string>{"en", "zh-Hans"});
        engine::Languages::Active().Select("en");
        // Set after each language choice, here and in the language test, so that the lines are
        // looked up in the table of the chosen language.
        LocalizationManager::ShouldCacheNewTable = true;
        Data::GeneralDataManager::Data = Data::GeneralSaveData{};
        // With no source set, whether a message is finished depends on the player record alone.
        GuideManager::IgnoreGuideSource = nullptr;
        GuideManager::IsOn = false;
        engine::SceneManager::Load("scenes/DialogPage");
        Frames(2);
        manager = UIDialogManager::Instance();
        ASSERT_TRUE(manager);
        // The text and catcher pointers are raw and point into the scene, so they hold only until
        // TearDown resets the runtime.
        text = &engine::SceneManager::Active()
                    .Find("Canvas/DialogLayer/Layer/Panel/Text")
                    ->GetComponent<engine::Text>()
                    .Cast<engine::Text>();
        catcher = engine::SceneManager::Active().Find("Canvas/DialogLayer/Layer/Catcher");
    }
    void TearDown() override {
        GuideLut::DestroySingleton();
        Data::GeneralDataManager::Data.reset();
        GuideManager::IgnoreGuideSource = nullptr;
        Runtime::Reset();
        engine::Content::UnmountAll();
    }
    static void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(seconds);
    }
    // Adding 0.5 rounds to the nearest frame count. 0.29 * 100 comes out just under 29 and would
    // otherwise be cut to 28 frames.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 100.0 + 0.5), 0.01); }
    // Gives the part of the line that can be read now: the plain text without markup, cut at the
    // number of visible characters. A negative number means there is no limit.
    std::string Shown() const {
        std::string plain = text->Layout().Text().Plain;
        int visible = text->VisibleCharacters();
        if (visible < 0) return plain;
        // The limit counts characters but substr counts bytes. The offset at index visible is
        // where the first hidden character begins: with three-byte Chinese characters and 2
        // visible, the cut is at byte 6.
        std::vector<int> offsets = engine::utf8::CodePointOffsets(plain);
        // Once all characters are visible there is no hidden one to look up, so the whole text is
        // returned without indexing past the end.
        return visible >= static_cast<int>(offsets.size()) ? plain : plain.substr(0, size_t(offsets[size_t(visible)]));
    }
    // Builds dialogue data with identical short lines that all block the UI. A count of 0 gives
    // valid data with no records, which the empty dialogue test needs.
    static std::shared_ptr<DialogData> Lines(int count) {
        auto data = std::make_shared<DialogData>();
        std::vector<DialogRecord> records(static_cast<size_t>(count));
        for (DialogRecord& record : records) {
            record.LocalizedString = "Common.Close";
            record.BlockAllUITap = true;
        }
        data->SetDialogRecords(records);
        return data;
    }

    engine::Ref<UIDialogManager> manager;
    engine::Text* text = nullptr;
    engine::Entity* catcher = nullptr;
};

TEST_F(DialogueTest, TheWelcomeTypesOutATapFinishesItAndTheNextTapMovesOn) {
    int completed = 0;
    GuideManager::ShowGuideDialog(GuideMessage::S01_Welcome, [&] { ++completed; });
    const std::string hello = "Hello, I'm Hazel! Welcome to your very own farm.";
    EXPECT_TRUE(GuideManager::IsOn);
    EXPECT_TRUE(catcher->ActiveInHierarchy());
    // The line has 48 characters. A fifth is 9.6, which shows 9; a second later it is 19.6, which
    // shows 19.
    EXPECT_EQ(Shown(), hello.substr(0, 9)) << "a fifth of a long line shows at once";
    Seconds(1.0);
    EXPECT_EQ(Shown(), hello.substr(0, 19)) << "then ten characters a second";

    manager->OnDialogClick();
    EXPECT_EQ(Shown(), hello) << "a tap finishes the line";
    // Long enough for the picture to have begun, too short for it to settle, so the next click
    // arrives with the text typed but IsPlaying still true.
    Seconds(0.1);
    ASSERT_TRUE(manager->Dialog().IsPlaying) << "its picture is still settling";
    manager->OnDialogClick();
    EXPECT_EQ(Shown(), std::string("Tap an ")) << "the very next tap moves on";

    // The last line leaves the game's UI free once it is typed, and the panel stays up; a tap while it settles
    // only lets the catcher go, and leaves the line.
    Seconds(3.0);
    // This line has 36 characters: 7.2 count as shown at once and the other 28.8 take 2.88 s.
    // After 3.0 s the text is complete, and the picture has had only about 0.12 s to settle.
    EXPECT_EQ(Shown(), "Tap an empty plot to see your seeds.");
    ASSERT_TRUE(manager->Dialog().IsPlaying);
    EXPECT_TRUE(catcher->ActiveSelf());
    manager->OnDialogClick();
    EXPECT_FALSE(catcher->ActiveSelf());
    EXPECT_FALSE(manager->Dialog().IsPlaying);
    EXPECT_EQ(Shown(), "Tap an empty plot to see your seeds.");
    EXPECT_TRUE(text->GetEntity().ActiveInHierarchy());
    // The click on the last line let the UI go but did not end the dialogue, so the completion
    // waits for HideGuideDialog.
    EXPECT_EQ(completed, 0);

    GuideManager::HideGuideDialog();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(GuideManager::IsOn);
    Frames(1);
    EXPECT_FALSE(text->GetEntity().ActiveInHierarchy());
}

TEST_F(DialogueTest, OneTapMovesOnFromALineThatIsTypedOutHoweverSoonItComes) {
    // Seconds after each short line is typed out: while its picture settles, and well after.
    for (double settled : {0.02, 0.2, 1.0}) {
        SCOPED_TRACE(settled);
        int completed = 0;
        manager->StartDialog(Lines(3), [&] { ++completed; });
        for (int line = 0; line < 3; ++line) {
            Seconds(settled);
            // If the line were still typing, the click would only finish it, and three clicks
            // would no longer match three lines.
            ASSERT_FALSE(manager->Dialog().IsTyping());
            manager->OnDialogClick();
        }
        // The third click closes the dialogue, and the completion has run exactly once.
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(catcher->ActiveSelf());
    }
}

TEST_F(DialogueTest, TheLinesFollowTheLanguage) {
    engine::Languages::Active().Select("zh-Hans");
    LocalizationManager::ShouldCacheNewTable = true;
    GuideManager::ShowGuideDialog(GuideMessage::S41_AfterHarvests, nullptr);
    // Finishing the typing first lets the whole line be compared without counting frames.
    manager->ForceFinishTypingDialog();
    EXPECT_EQ(Shown(), "大丰收！把作物卖掉换金币，再种下新的种子吧。");
}

TEST_F(DialogueTest, ADialogueClosesAfterItsLastLineAndWithNoLinesAtOnce) {
    int completed = 0;
    // With no records there is nothing to click, so the completion runs inside StartDialog itself.
    manager->StartDialog(Lines(0), [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(GuideManager::IsOn);

    manager->StartDialog(Lines(1), [&] { ++completed; });
    manager->OnDialogClick();
    // Leaves the picture time to settle, so that the next click meets a line that is wholly
    // finished.
    Seconds(0.6);
    manager->OnDialogClick();
    // The count goes on from 1, so 2 means that the dialogue with one line completed exactly once.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(catcher->ActiveSelf());
}

TEST_F(DialogueTest, ALinesPicturePopsInOnceItsTextIsTypedAndHidesForALineWithout) {
    std::shared_ptr<DialogData> data = Lines(2);
    // The records are copied out, the first copy gets a picture, and the list is set again. The
    // second record stays without one, which the last checks need.
    std::vector<DialogRecord> records{*data->GetDialogRecord(0), *data->GetDialogRecord(1)};
    records[0].Image = engine::Resources::Load<engine::VectorSprite>("art/scene/carrot");
    data->SetDialogRecords(records);
    engine::Entity& picture = *engine::SceneManager::Active().Find("Canvas/DialogLayer/Layer/Panel/Picture");
    auto& image = picture.GetComponent<engine::Image>().Cast<engine::Image>();

    manager->StartDialog(data, nullptr);
    EXPECT_TRUE(picture.ActiveSelf());
    EXPECT_EQ(image.Sprite(), "art/scene/carrot");
    // The picture entity is already active here; only its alpha hides it while the text is typing.
    EXPECT_EQ(image.GetColor().a, 0.0f) << "hidden until the text is typed";
    manager->OnDialogClick();
    EXPECT_TRUE(manager->Dialog().IsPlaying);
    // The click finishes the text and the pop starts within it, so the scale is read near its
    // starting value of 0.7 before any frame has passed.
    EXPECT_NEAR(picture.GetTransform().LocalScale().x, 0.7f, 0.05f);
    Seconds(0.25);
    EXPECT_EQ(image.GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(picture.GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(manager->Dialog().IsPlaying) << "the picture settles a moment longer";
    // This makes 0.55 s since the click: the pop was over by 0.25 s, and the settling that keeps
    // IsPlaying true ends after that.
    Seconds(0.3);
    EXPECT_FALSE(manager->Dialog().IsPlaying);

    manager->OnDialogClick();
    EXPECT_FALSE(picture.ActiveSelf());
    // The sprite name is cleared as well as the entity switched off, so the carrot cannot turn up
    // again on a later line.
    EXPECT_EQ(image.Sprite(), "");
}

TEST_F(DialogueTest, AStartReplacesTheOpenDialogueWithoutCallingItsCompletion) {
    std::vector<std::string> calls;
    manager->StartDialog(Lines(2), [&] { calls.push_back("first"); });
    // The first completion is dropped for good: it runs neither at this replacement nor when the
    // second dialogue is hidden.
    manager->StartDialog(Lines(1), [&] { calls.push_back("second"); });
    manager->ForceHide();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(DialogueTest, ACompletionThatStartsTheNextDialogueKeepsItOnScreen) {
    // The completion runs inside ForceHide and opens a new dialogue there. The rest of the hiding
    // must not close what the callback has just opened.
    manager->StartDialog(Lines(1), [this] { manager->StartDialog(Lines(1), nullptr); });
    manager->ForceHide();
    // Gives a hide step that is still pending from the first dialogue the time to do its damage
    // before the checks.
    Seconds(0.5);
    EXPECT_TRUE(GuideManager::IsOn);
    EXPECT_TRUE(text->GetEntity().ActiveInHierarchy()) << "the next dialogue's line shows";
    EXPECT_TRUE(catcher->ActiveInHierarchy());
}

// Records as the start-up leaves them: one name from a later version, one finished message.
TEST_F(DialogueTest, MessagesAreMarkedOnceByNameAndUnknownNamesAreKept) {
    // A reference into the global record, so it shows what marking adds without being fetched
    // again.
    auto& keys = Data::GeneralDataManager::Data->FinishedGuideData.FinishedGuideKeys;
    keys = {"S99_FromALaterVersion"};
    GuideManager::TryMarkGuideComplete(GuideMessage::S02_SeedGuide);
    // Marking a second time adds no second entry, and names are kept in the order they were
    // finished.
    GuideManager::TryMarkGuideComplete(GuideMessage::S02_SeedGuide);
    GuideManager::TryMarkGuideComplete(GuideMessage::S01_Welcome);
    EXPECT_EQ(keys, (std::vector<std::string>{"S99_FromALaterVersion", "S02_SeedGuide", "S01_Welcome"}));
    EXPECT_TRUE(GuideManager::HasCompleteGuide(GuideMessage::S01_Welcome));
    EXPECT_FALSE(GuideManager::HasCompleteGuide(GuideMessage::S31_HowToWater));

    GuideManager::IgnoreGuideSource = [] { return true; };
    EXPECT_TRUE(GuideManager::HasCompleteGuide(GuideMessage::S31_HowToWater));
    // Marking has to look at the stored names and not at HasCompleteGuide. With the switch on,
    // that already answers true and the message would never be recorded.
    GuideManager::TryMarkGuideComplete(GuideMessage::S31_HowToWater);
    EXPECT_EQ(keys.back(), "S31_HowToWater") << "marking is not skipped by the QA switch";
}

TEST_F(DialogueTest, AMessageIsShownOnceAndCountsAsFinishedAtOnce) {
    EXPECT_TRUE(GuideManager::TryShowGuildDialog(GuideMessage::S51_HomeIntro));
    EXPECT_TRUE(GuideManager::IsOn);
    // The message is marked when it is shown, not when it is closed, so leaving halfway does not
    // bring it back.
    EXPECT_TRUE(GuideManager::HasCompleteGuide(GuideMessage::S51_HomeIntro));
    GuideManager::HideGuideDialog();
    EXPECT_FALSE(GuideManager::TryShowGuildDialog(GuideMessage::S51_HomeIntro));
    EXPECT_FALSE(GuideManager::IsOn);

    // Without a record the question must be answered with false and not by reading an empty
    // holder.
    Data::GeneralDataManager::Data.reset();
    EXPECT_FALSE(GuideManager::HasCompleteGuide(GuideMessage::S51_HomeIntro)) << "no record, nothing finished";
}

TEST_F(DialogueTest, AMessageWithoutADialogueFailsToShow) {
    // This message has no dialogue of its own, and the lookup throws instead of opening an empty
    // one.
    EXPECT_THROW(GuideManager::ShowGuideDialog(GuideMessage::S62_ShopButton_Hint, nullptr), std::out_of_range);
}

TEST_F(DialogueTest, AHintShakesUntilItsMessageIsFinishedAndNoticesAtItsNextTick) {
    engine::Entity& button = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/HintButton"));
    auto& animator = button.GetComponent<engine::Animator>().Cast<engine::Animator>();
    // The hint needs a frame to run before its shaking flag can be read.
    Frames(1);
    EXPECT_TRUE(animator.GetBool(GuideButtonHintHelper::ShakingBool));
    GuideManager::TryMarkGuideComplete(GuideMessage::S61_ToHomeButton_Hint);
    // The hint asks about its message only at intervals. It still shakes 4.5 s after the marking
    // and has stopped by 5.5 s, so the tick falls between the two checks.
    Seconds(4.5);
    EXPECT_TRUE(animator.GetBool(GuideButtonHintHelper::ShakingBool)) << "not before the next tick";
    Seconds(1.0);
    EXPECT_FALSE(animator.GetBool(GuideButtonHintHelper::ShakingBool));
}

// The super page opens above the dialogue layer; the coin display then lifts the layer and the floating lines over it.
TEST_F(DialogueTest, TheCurrencyButtonKeepsTheDialogueAndTheFloatingLinesAboveTheSuperPage) {
    engine::Entity& canvas = *engine::SceneManager::Active().Find("Canvas");
    engine::Entity& log = engine::Entity::Create("GetItemLog", &canvas);
    engine::Entity& button =
        engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/CurrencyButton"), &canvas);
    std::vector<bool> opened;
    UICurrencyButtonLinks::Current().ShowUISuperPageManager = [&](bool keepScroll) {
        opened.push_back(keepScroll);
        // The new page becomes the last child of the canvas, after the dialogue layer and the log,
        // so without a reordering it would cover both.
        engine::Entity::Create("UISuperPageManager", &canvas);
    };
    UICurrencyButtonLinks::Current().GetItemLogTransform = [&] { return &log.GetTransform(); };
    button.GetComponent<engine::Button>()->Press();
    // The links capture local variables by reference, so they are cleared before those go out of
    // scope.
    UICurrencyButtonLinks::Current() = {};
    EXPECT_EQ(opened, std::vector<bool>{false});
    // The log must be the last child and the dialogue layer the one before it, which leaves the
    // page below both.
    const int last = canvas.GetTransform().ChildCount() - 1;
    EXPECT_EQ(&canvas.GetTransform().GetChild(last - 1).GetEntity(), &manager->GetEntity());
    EXPECT_EQ(&canvas.GetTransform().GetChild(last).GetEntity(), &log);
}

} // namespace
} // namespace JX::Shell
