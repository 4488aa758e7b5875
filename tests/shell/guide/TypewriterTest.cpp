/*
 * Runs the typewriter on a single text entity and checks how many characters are visible, how long
 * the rest takes and when the completion is called. The start share and speed for the pacing test
 * come from UIDialogTextController, while the other tests pass their own. Time moves in frames of
 * 0.01 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/guide/dialog/RichText_Typewriter.h"
#include "shell/guide/dialog/UIDialogTextController.h"

namespace JX::Shell {
namespace {

using engine::Runtime;

class TypewriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        engine::Entity& entity =
            engine::Entity::Create("Line", nullptr, &engine::Registry::Of<engine::RectTransform>());
        text = &entity.AddComponent<engine::Text>();
        typewriter = &entity.AddComponent<RichText_Typewriter>();
    }
    void TearDown() override {
        // The completions capture the fixture, so no reveal may still be running when it goes
        // away.
        engine::Tween::KillAll();
        Runtime::Reset();
    }
    static void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0 + 0.5); ++i)
            Runtime::Frame(0.01);
    }

    engine::Text* text = nullptr;
    RichText_Typewriter* typewriter = nullptr;
    int completed = 0;
};

// With ten characters a second: what a line shows at once, and how long the rest takes.
TEST_F(TypewriterTest, ALineStartsWithFiveCharactersOrAFifthAndTypesTenASecond) {
    struct Case {
        int length;
        int shownAtOnce;
        float secondsMore;
    };
    // A fifth of 10 is 2, so the minimum of 5 wins and the other 5 take 0.5 s. For 100, a fifth is
    // 20 and 80 remain, 8 s. A line of 4 shows whole at once. At 25 both rules give 5, and 20
    // remain for 2 s.
    for (Case c : {Case{10, 5, 0.5f}, Case{100, 20, 8.0f}, Case{4, 4, 0.0f}, Case{25, 5, 2.0f}}) {
        SCOPED_TRACE(c.length);
        completed = 0;
        const float start = UIDialogTextController::StartPercent(c.length);
        // The length goes into both the start and the speed, so that lines of different lengths
        // type at the same ten characters a second.
        typewriter->Play(std::string(size_t(c.length), 'a'), start, UIDialogTextController::Speed(10.0f, c.length),
                         [this] { ++completed; });
        EXPECT_EQ(text->VisibleCharacters(), c.shownAtOnce);
        // The checks lie 0.05 s on either side of the expected end, which leaves room for the
        // frame steps.
        Seconds(c.secondsMore - 0.05);
        // A line that is whole from the start has nothing left to wait for, so its completion may
        // already have run.
        if (c.secondsMore > 0.0f) {
            EXPECT_EQ(completed, 0);
        }
        Seconds(0.1);
        EXPECT_EQ(text->VisibleCharacters(), c.length);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TypewriterTest, MarkupShowsAtOnceAndOnlyTheTextIsCounted) {
    typewriter->Play("<b>Hello</b> there", 0.5f, 1.0f, nullptr);
    EXPECT_EQ(typewriter->ParsedText(), "Hello there");
    // Half of the 11 plain characters is 5.5, which shows 5; the tags are not counted.
    EXPECT_EQ(text->VisibleCharacters(), 5);
    EXPECT_EQ(text->Value(), "<b>Hello</b> there");
}

TEST_F(TypewriterTest, ASkipWithoutCallbacksKeepsTheCompletionForLater) {
    typewriter->Play("A whole line of text.", 0.2f, 0.5f, [this] { ++completed; });
    // Shows all 21 characters and stops the reveal, but keeps the completion stored.
    typewriter->Skip(false);
    EXPECT_EQ(text->VisibleCharacters(), 21);
    EXPECT_FALSE(typewriter->IsRevealing());
    Seconds(3.0);
    EXPECT_EQ(completed, 0) << "the reveal is gone, and with it its end";
    // The first call runs the stored completion and uses it up, so the second finds nothing to
    // call.
    typewriter->Skip(true);
    typewriter->Skip(true);
    EXPECT_EQ(completed, 1);
}

TEST_F(TypewriterTest, APausedRevealHoldsAndAReplayDropsTheOldOne) {
    typewriter->Play("0123456789", 0.5f, 1.0f, [this] { ++completed; });
    typewriter->Pause();
    Seconds(2.0);
    // Half of the ten characters showed at once, and the pause came before any frame, so the count
    // is still 5.
    EXPECT_EQ(text->VisibleCharacters(), 5);
    typewriter->Resume();
    Seconds(0.3);
    // Adding 10 instead of 1 tells the two lines apart: 11 would mean that both completions had
    // run.
    typewriter->Play("abcdefghij", 0.2f, 1.0f, [this] { completed += 10; });
    Seconds(1.0);
    EXPECT_EQ(completed, 10) << "the first line's end never comes";
}

} // namespace
} // namespace JX::Shell
