/*
 * Drives a host by hand, one frame at a time, and checks what it draws, how its clocks move, and
 * how pauses, quitting and input reach the game. Nothing advances unless a test calls Step,
 * Advance or Away, so frame counts and times can be compared with exact sums. Drawing is checked
 * by writing a screenshot to a temporary folder and reading single pixels back. Pauses and quits
 * are seen through a registered component that writes them to a shared list.
 */
#include <fstream>
#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/time/Clock.h"
#include "engine/host/Screen.h"
#include "engine/host/SteppedHost.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Shared by all recorders in the process and kept between tests, so SetUp clears it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

/// Writes down the pauses and the quit that reach components.
class PauseQuitRecorder : public Component {
public:
    static void Describe(Type<PauseQuitRecorder>&) {}

private:
    void OnPause(bool paused) override { Heard().push_back(paused ? "pause" : "resume"); }
    void OnQuit() override { Heard().push_back("quit"); }
};

} // namespace
} // namespace engine

ENGINE_REGISTER(engine::PauseQuitRecorder)

namespace engine {
namespace {

struct Pixel {
    // Ints and not bytes, so that a failed comparison prints numbers and not characters.
    int r, g, b;
    friend bool operator==(Pixel, Pixel) = default;
};
// GoogleTest finds this by its name and argument type and uses it to print a Pixel in failure
// messages.
void PrintTo(Pixel p, std::ostream* out) {
    *out << "(" << p.r << "," << p.g << "," << p.b << ")";
}

/// A PNG read back: its size and the pixel at (x, y) counted from the top left, as an image viewer shows it.
struct Picture {
    explicit Picture(const std::string& path) {
        // The final 3 asks for RGB whatever the file holds, so a pixel is three bytes in At. A
        // failed load gives null and leaves Pixels empty.
        unsigned char* data = stbi_load(path.c_str(), &Width, &Height, nullptr, 3);
        if (data) Pixels.assign(data, data + Width * Height * 3);
        stbi_image_free(data);
    }
    Pixel At(int x, int y) const {
        // Rows lie one after another from the top. In a picture 320 wide, (160, 120) begins at
        // byte (120 * 320 + 160) * 3 = 115680. No bounds are checked, so assert the size before
        // asking for a pixel.
        const unsigned char* p = &Pixels[(y * Width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels;
};

class SteppedHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Heard().clear();
    }
    void TearDown() override { Runtime::Reset(); }

    // A camera that clears to blue, and an overlay canvas with a green square in the middle of the screen.
    static void BuildBlueScreenWithGreenSquare() {
        Entity& eye = Entity::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>().SetBackgroundColor(Color{0, 0, 1, 1});
        Entity& canvas = Entity::Create("Canvas", nullptr, &Registry::Of<RectTransform>());
        // One canvas unit stays one pixel at each screen size, so the square is 40 px wide before
        // and after a resize.
        canvas.AddComponent<Canvas>().SetScaling(CanvasScaling::ConstantPixelSize);
        Entity& box = Entity::Create("Square", &canvas, &Registry::Of<RectTransform>());
        dynamic_cast<RectTransform&>(box.GetTransform()).SetSizeDelta({40, 40});
        box.AddComponent<Image>().SetColor({0, 1, 0, 1});
    }

    test::TemporaryFolder folder;
};

TEST_F(SteppedHostTest, DrawsCamerasAndCanvasesIntoAScreenshotAlsoAfterAResize) {
    SteppedHost host({.Width = 320, .Height = 240});
    BuildBlueScreenWithGreenSquare();
    host.Step();
    host.Screenshot(folder / "first.png");
    Picture first(folder / "first.png");
    ASSERT_EQ(first.Width, 320);
    ASSERT_EQ(first.Height, 240);
    EXPECT_EQ(first.At(160, 120), (Pixel{0, 255, 0}));
    EXPECT_EQ(first.At(5, 5), (Pixel{0, 0, 255}));
    // The middle is at 160 and half the square is 20, so green begins at column 140 and 139 is the
    // last blue one.
    EXPECT_EQ(first.At(139, 120), (Pixel{0, 0, 255})) << "the square is 40 px wide";

    host.Resize(200, 400);
    EXPECT_EQ(Screen::Width(), 200);
    host.Step();
    host.Screenshot(folder / "resized.png");
    Picture resized(folder / "resized.png");
    ASSERT_EQ(resized.Width, 200);
    ASSERT_EQ(resized.Height, 400);
    // The square has moved with the middle of the screen, which is now (100, 200).
    EXPECT_EQ(resized.At(100, 200), (Pixel{0, 255, 0}));
    EXPECT_EQ(resized.At(100, 5), (Pixel{0, 0, 255}));
}

TEST_F(SteppedHostTest, StepsMoveTheClocksByWholeFramesAndAwayMovesThemWithoutAFrame) {
    // A fixed start makes the expected UTC times independent of the machine's own clock.
    DateTime start = DateTime::FromUnixSeconds(1'700'000'000);
    SteppedHost host({.Width = 64, .Height = 64, .StartUtc = start});
    Entity::Create("PauseQuitRecorder").AddComponent<PauseQuitRecorder>();
    host.Advance(1.0);
    // One second at the default step of a sixtieth makes 60 frames.
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::RealTime(), 1.0, 1e-9);
    EXPECT_EQ(Clock::UtcNow(), start + TimeSpan::FromSeconds(1));

    host.Away(600);
    EXPECT_EQ(Time::FrameCount(), 60);
    // The second already stepped plus 600 away. The frame count above stands still, while the
    // components hear one pause and one resume.
    EXPECT_NEAR(Time::RealTime(), 601.0, 1e-9);
    EXPECT_EQ(Clock::UtcNow(), start + TimeSpan::FromSeconds(601));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(Runtime::IsPaused());

    host.Step();
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 60.0f, 1e-6f) << "the time away is no frame's delta";

    // Paused, time goes on but no frame runs, as when minimised.
    host.Pause(true);
    host.Step(30);
    EXPECT_EQ(Time::FrameCount(), 61);
    // 601 s, one frame of 1/60 s, then 30 paused steps that make half a second. Those steps move
    // the clock but are not counted as frames.
    EXPECT_NEAR(Time::RealTime(), 601.5 + 1.0 / 60.0, 1e-9);
    host.Pause(false);
    host.Step();
    EXPECT_EQ(Time::FrameCount(), 62);
}

TEST_F(SteppedHostTest, TheBeforeFrameCallRunsAheadOfEachStepWithTheClocksNotYetMoved) {
    std::vector<double> seen;
    // The callback refers to seen, which is declared before the host and so outlives it.
    SteppedHost host({.Width = 64, .Height = 64, .BeforeFrame = [&] { seen.push_back(Time::RealTime()); }});
    host.Step(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.0, 1e-12);
    // The third call comes after two finished frames, so it reads 2/60 and not 3/60.
    EXPECT_NEAR(seen[2], 2.0 / 60.0, 1e-12);
    EXPECT_EQ(Time::FrameCount(), 3);
}

TEST_F(SteppedHostTest, QuitPausesThenQuitsAndNoFrameRunsAfterIt) {
    SteppedHost host({.Width = 64, .Height = 64});
    Entity::Create("PauseQuitRecorder").AddComponent<PauseQuitRecorder>();
    host.Step();
    host.Quit();
    // Quit sends the pause itself, ahead of the quit, so a component that acts on a pause also
    // gets its chance here.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"pause", "quit"}));
    EXPECT_TRUE(host.HasQuit());
    long frames = Time::FrameCount();
    host.Step(5);
    EXPECT_EQ(Time::FrameCount(), frames);
}

TEST_F(SteppedHostTest, FingersAndKeysArriveInTheNextFrames) {
    SteppedHost host({.Width = 64, .Height = 64});
    // Press, Key and Type hold their input back until the next Step, where all three show up in
    // the same frame.
    host.Press(0, {10, 20});
    host.Key("Escape", true);
    host.Type("hé");
    host.Step();
    ASSERT_NE(Input::FindTouch(0), nullptr);
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::TypedText(), "hé");
    host.Release(0, {10, 20});
    // Finger 1 goes down and up between two steps. If both were delivered in one frame, the game
    // could miss the touch, so the release waits for the step after.
    host.Press(1, {40, 40});
    host.Release(1, {40, 40});
    host.Step();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);
    ASSERT_NE(Input::FindTouch(1), nullptr);
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Began) << "a press and a release in one frame go out in two";
    host.Step();
    ASSERT_NE(Input::FindTouch(1), nullptr);
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Ended);
    // A wrong key name is refused by the call itself, with no step needed.
    EXPECT_THROW(host.Key("NoSuchKey", true), std::invalid_argument);
}

} // namespace
} // namespace engine
