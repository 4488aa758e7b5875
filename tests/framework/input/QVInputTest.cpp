/*
 * Checks how the input component turns host pointers, and the fingers made up by the simulators,
 * into down, touching and up events. The fixture writes each event as a line of text and keeps the
 * address of the record that came with it, so tests can compare order, phase and identity. Touches
 * end by a lift, by a pause or by switching the input off, and each of these must raise exactly
 * one up event. Negative finger ids belong to the mouse and the simulators.
 */
#include <fmt/format.h>

#include "InputFixture.h"
#include "engine/core/Entity.h"
#include "framework/input/simulators/QVDoubleTouchSimulator.h"
#include "framework/input/simulators/QVKeyboardTouchSimulator.h"

namespace framework::test {
namespace {

using engine::TouchPhase;
using QVCommon::QVInput;
using QVCommon::QVTouch;
using Strings = std::vector<std::string>;

/// Writes every touch event as "event finger phase".
class TouchLog : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Listen();
    }
    void Listen() {
        QVInput& input = Input();
        input.OnTouchDown.Add(nullptr, [this](QVTouch& t) { Note("down", t); });
        input.OnTouching.Add(nullptr, [this](QVTouch& t) { Note("touching", t); });
        input.OnTouchUp.Add(nullptr, [this](QVTouch& t) { Note("up", t); });
    }
    void Note(const char* event, const QVTouch& touch) {
        // Formatted at once, because the record is reset after its up event and would show neither
        // finger nor phase later.
        log.push_back(fmt::format("{} {} {}", event, touch.fingerId, engine::EnumToName(touch.touchPhase)));
        seen.push_back(&touch);
    }
    Strings log;
    std::vector<const QVTouch*> seen;
};

TEST_F(TouchLog, AFingerIsTrackedFromDownToUpAndItsRecordGoesBackToThePool) {
    for (bool canceled : {false, true}) {
        log.clear();
        seen.clear();
        Down(3, {100, 100});
        // The pointer is kept beyond the lift on purpose. The pool keeps the record alive, so its
        // reset can still be read at the end.
        QVTouch* record = QVInput::GetTouch(3);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->startPosition, (engine::Vector2{100, 100}));
        EXPECT_EQ(record->deltaPosition, (engine::Vector2{}));
        Move(3, {130, 90});
        EXPECT_EQ(record->deltaPosition, (engine::Vector2{30, -10}));
        EXPECT_EQ(record->startPosition, (engine::Vector2{100, 100}));
        // A frame without a host event still raises a touching event, as Stationary.
        Frame();
        Up(3, {130, 90}, canceled);
        const char* end = canceled ? "up 3 Canceled" : "up 3 Ended";
        EXPECT_EQ(log, (Strings{"down 3 Began", "touching 3 Moved", "touching 3 Stationary", end}));
        for (const QVTouch* touch : seen)
            EXPECT_EQ(touch, record) << "every event carries the record that GetTouch gives";
        EXPECT_EQ(QVInput::TouchCount(), 0);
        EXPECT_EQ(QVInput::GetTouch(3), nullptr);
        EXPECT_EQ(record->fingerId, QVTouch::FreeFingerId) << "the record is reset as it goes back to the pool";
    }
}

TEST_F(TouchLog, ASeventeenthFingerGetsNoEventsAtAll) {
    // All sixteen go down before a single frame runs, which fills every place the component has.
    for (int finger = 0; finger < 16; ++finger)
        engine::Input::PointerDown(finger, {10.0f * finger, 10});
    Frame();
    log.clear();
    Down(16, {500, 500});
    Move(16, {520, 500});
    Up(16, {520, 500});
    for (const std::string& line : log)
        EXPECT_EQ(line.find(" 16 "), std::string::npos) << line;
    // Lifting the refused finger must not free a place held by another one.
    EXPECT_EQ(QVInput::TouchCount(), 16);
}

TEST_F(TouchLog, PauseAndResumeEndEveryTouchInArrivalOrderWithItsLastPhase) {
    Down(5, {10, 10});
    Down(2, {20, 20});
    log.clear();
    // The up events come from the call itself, with no frame in between. Finger 5 has lived
    // through a second frame and is Stationary, while finger 2 arrived in the last frame and is
    // still in Began.
    engine::Runtime::SetPaused(true);
    EXPECT_EQ(log, (Strings{"up 5 Stationary", "up 2 Began"}));
    EXPECT_EQ(QVInput::TouchCount(), 0);
    engine::Runtime::SetPaused(false);
    Down(7, {30, 30});
    log.clear();
    engine::Runtime::SetPaused(true);
    // Resuming finds no touch left to end, so finger 7 gets one up event and not two.
    engine::Runtime::SetPaused(false);
    EXPECT_EQ(log, (Strings{"up 7 Began"}));
}

TEST_F(TouchLog, AFingerHeldThroughDisableAndEnableIsTakenUpOnlyWhenItBeginsAnew) {
    Down(1, {10, 10});
    // Ends the touch at once, in the phase it had. The host still regards the finger as held.
    Input().DisableInput();
    EXPECT_EQ(log, (Strings{"down 1 Began", "up 1 Began"}));
    Move(1, {40, 10});
    Input().EnableInput();
    // Neither this move nor the lift belongs to a touch that began while the input was on, so
    // nothing is logged until the next touch-down.
    Move(1, {60, 10});
    Up(1, {60, 10});
    Down(1, {70, 10});
    EXPECT_EQ(log, (Strings{"down 1 Began", "up 1 Began", "down 1 Began"}));
}

TEST_F(TouchLog, KeyboardFingersActOnlyInTheEditorAndAreJudgedByTheirOwnMovement) {
    engine::Entity& outside = engine::Entity::Create("Simulator");
    outside.AddComponent<QVCommon::QVKeyboardTouchSimulator>();
    Frame();
    EXPECT_FALSE(outside.GetComponent<QVCommon::QVKeyboardTouchSimulator>()) << "outside the editor it removes itself";

    // Must be set before the simulator gets its first frame, or it removes itself again.
    engine::Application::SetIsEditor(true);
    engine::Entity& entity = engine::Entity::Create("Simulator");
    entity.AddComponent<QVCommon::QVKeyboardTouchSimulator>();
    Frame();
    log.clear();
    engine::Input::KeyChanged(engine::Key::RightAlt, true);
    engine::Input::KeyChanged(engine::Key::R, true);
    Frame();
    // A simulated finger goes down and is updated in the same frame, unlike a host finger, whose
    // first frame logs only the down.
    EXPECT_EQ(log, (Strings{"down -2 Began", "touching -2 Stationary", "down -4 Began", "touching -4 Stationary"}));
    log.clear();
    engine::Input::KeyChanged(engine::Key::H, true);
    Frame();
    EXPECT_EQ(log, (Strings{"touching -2 Stationary", "touching -4 Moved"}));
    // One frame at 500 pixels a second, counted from x = 0, is about 8.33 pixels.
    EXPECT_NEAR(QVInput::GetTouch(-4)->touchPosition.x, 500.0f / 60.0f, 1e-3f);
    log.clear();
    engine::Input::KeyChanged(engine::Key::RightAlt, false);
    Frame();
    // R and H are still held, so finger -4 keeps moving while only the finger of the released key
    // ends.
    EXPECT_EQ(log, (Strings{"up -2 Ended", "touching -4 Moved"}));
    EXPECT_TRUE(QVInput::GetTouch(-4)->isOverUI == false && !QVInput::GetTouch(-4)->isFake)
        << "records that the input component hands out are never fake";
}

TEST_F(TouchLog, WithLeftAltHeldASecondFingerMirrorsTheMouseThroughWhereAltWentDown) {
    engine::Application::SetIsEditor(true);
    engine::Entity::Create("Simulator").AddComponent<QVCommon::QVDoubleTouchSimulator>();
    // Brings the mouse to {600, 300} before Alt goes down, which makes that point the centre of
    // the mirroring.
    Tap(-1, {600, 300});
    engine::Input::KeyChanged(engine::Key::LeftAlt, true);
    Frame();
    log.clear();
    Down(-1, {650, 300});
    Move(-1, {700, 320});
    ASSERT_NE(QVInput::GetTouch(-2), nullptr);
    // The mirror is twice the centre minus the mouse: 1200 - 700 = 500 and 600 - 320 = 280.
    EXPECT_EQ(QVInput::GetTouch(-2)->touchPosition, (engine::Vector2{500, 280}));
    // Letting go of Alt lifts the mirrored finger only; the mouse stays down and is reported as
    // Stationary.
    engine::Input::KeyChanged(engine::Key::LeftAlt, false);
    Frame();
    EXPECT_EQ(log, (Strings{"down -1 Began", "down -2 Began", "touching -1 Moved", "touching -2 Moved",
                            "touching -1 Stationary", "up -2 Ended"}));
}

} // namespace
} // namespace framework::test
