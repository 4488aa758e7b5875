/*
 * Drives a frame animation player through fixed engine frames and checks which picture shows, how
 * far it has got and which events it sends. MakePlayer builds a stopped player on a scene renderer
 * and hooks its events to two lists in the fixture; Run then moves time on in steps of 0.05 s. The
 * tests compare those lists with the shown path and with Progress. Most of them use nine frames,
 * which at the default rate last half a second, so the times in the tests are shares or multiples
 * of 0.5 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/ui/Image.h"
#include "scene/animation/BrelSVGFrameAnimationPlayer.h"

namespace QV::Brel::Core {
namespace {

using Player = BrelSVGFrameAnimationPlayer;

// Pictures "art/frame0" to "art/frame{count-1}", each a dot.
std::vector<Player::Frame> MakeFrames(int count) {
    std::vector<Player::Frame> frames;
    for (int i = 0; i < count; ++i) {
        std::string path = "art/frame" + std::to_string(i);
        auto picture = std::make_shared<engine::VectorSprite>(engine::VectorImage::Parse(
            path, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle cx="4" cy="4" r="3"/></svg>)"));
        // The path is how a picture is told from the others, both by Shown() and when ResetIndex
        // looks up the current one, so each frame needs its own although the drawings are alike.
        engine::ResourceAccess::SetPath(*picture, path);
        frames.emplace_back(picture);
    }
    return frames;
}

class BrelSVGFrameAnimationPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::Create("Yard", engine::LoadMode::Single);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // A stopped player of `count` frames on a scene renderer, journalling its events.
    Player& MakePlayer(int count, AnimationWrapMode mode = AnimationWrapMode::Once) {
        // Every call makes a further entity and points `renderer` at it, while `journal` and
        // `frames` go on collecting from all players made so far. A test that compares a list
        // after making a second player has to clear it first.
        engine::Entity& entity = engine::Entity::Create("flag");
        renderer = &entity.AddComponent<engine::VectorSpriteRenderer>();
        Player& player = entity.AddComponent<Player>();
        // Must be set before the next engine frame, or the player could start by itself.
        player.PlayOnAwake = false;
        player.WrapMode = mode;
        player.UpdateAssets(MakeFrames(count));
        player.OnPlay.Listeners.Add(nullptr, [this] { journal.push_back("play"); });
        player.OnStop.Listeners.Add(nullptr, [this] { journal.push_back("stop"); });
        player.OnComplete.Add(nullptr, [this](Player&) { journal.push_back("complete"); });
        player.OnFrameChange.Add(nullptr, [this](Player&, int index) { frames.push_back(index); });
        return player;
    }
    std::string Shown() const { return renderer->GetSprite().Path(); }
    static void Run(double seconds, double step = 0.05) {
        // Repeated subtraction of 0.05 leaves a tiny remainder; comparing with 1e-9 instead of 0
        // keeps that from adding an extra frame.
        for (double left = seconds; left > 1e-9; left -= step)
            engine::Runtime::Frame(step);
    }

    engine::VectorSpriteRenderer* renderer = nullptr;
    std::vector<std::string> journal;
    std::vector<int> frames;
};

TEST_F(BrelSVGFrameAnimationPlayerTest, RunsAtEighteenFramesASecondOrItsOwnRate) {
    Player& player = MakePlayer(9);
    EXPECT_FLOAT_EQ(player.Duration(), 0.5f);
    player.Play();
    Run(0.25);
    EXPECT_EQ(player.CurrentFrame(), 4);
    EXPECT_EQ(Shown(), "art/frame4");
    // Five steps reach 0.9, 1.8, 2.7, 3.6 and 4.5 frames, and the whole part is shown. Frame 0 was
    // already up, so the first step announces nothing.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4}));

    player.UpdateAssets(MakeFrames(9), 9);
    EXPECT_FLOAT_EQ(player.Duration(), 1.0f);
}

TEST_F(BrelSVGFrameAnimationPlayerTest, OnceEndsWithStopThenCompleteAndKeepsTheLastFrameUnlessItRewinds) {
    for (bool rewind : {false, true}) {
        SCOPED_TRACE(rewind ? "rewind" : "no rewind");
        journal.clear();
        Player& player = MakePlayer(9);
        player.Rewind = rewind;
        player.Play();
        Run(0.45);
        EXPECT_TRUE(player.IsPlaying());
        Run(0.1);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(journal, (std::vector<std::string>{"play", "stop", "complete"}));
        EXPECT_EQ(Shown(), rewind ? "art/frame0" : "art/frame8");
        // Progress is in seconds, not a share: a run that ended without rewinding stands at the
        // full 0.5.
        EXPECT_FLOAT_EQ(player.Progress, rewind ? 0.0f : 0.5f);
    }
}

TEST_F(BrelSVGFrameAnimationPlayerTest, PingPongWithOneLoopRunsThereAndBackThenFinishes) {
    Player& player = MakePlayer(9, AnimationWrapMode::PingPong);
    // Loops counts the runs after the first, so 1 gives two runs: 0.5 s forwards and 0.5 s back.
    // The checks at 0.95 s and 1.05 s lie on either side of the end.
    player.Loops = 1;
    player.Play();
    Run(0.5);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(player.Direction()) << "turned at the end of the first run";
    Run(0.45);
    EXPECT_TRUE(player.IsPlaying());
    Run(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"play", "stop", "complete"}));
    EXPECT_EQ(Shown(), "art/frame0");
    EXPECT_EQ(frames.front(), 1);
    EXPECT_EQ(*std::max_element(frames.begin(), frames.end()), 8);
    EXPECT_EQ(frames.back(), 0);
}

TEST_F(BrelSVGFrameAnimationPlayerTest, LoopsRunTheirCountOrForEver) {
    Player& counted = MakePlayer(9, AnimationWrapMode::Loop);
    counted.Loops = 1;
    counted.Play();
    Run(0.95);
    EXPECT_TRUE(counted.IsPlaying()) << "a second run follows the first";
    // At 0.95 s the second run is 0.45 s old, so Progress has started again from zero instead of
    // growing past the duration.
    EXPECT_LT(counted.Progress, 0.5f);
    Run(0.1);
    EXPECT_EQ(journal.back(), "complete");
    EXPECT_EQ(Shown(), "art/frame8") << "a finished loop stays on its end frame";

    journal.clear();
    Player& endless = MakePlayer(9, AnimationWrapMode::Loop);
    endless.Play();
    // Ten times the duration, with Loops left at its default: no stop or complete may be heard
    // between runs.
    Run(5.0);
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_EQ(journal, std::vector<std::string>{"play"});
}

TEST_F(BrelSVGFrameAnimationPlayerTest, ALoopWithoutFramesKeepsItsProgressAtZero) {
    Player& player = MakePlayer(0, AnimationWrapMode::Loop);
    EXPECT_EQ(player.Duration(), 0.0f);
    player.Play();
    Run(0.3);
    // With a duration of 0, wrapping or normalising the progress would divide by zero. Progress
    // has to stay 0, not NaN, while the player still counts as playing.
    EXPECT_EQ(player.Progress, 0.0f);
    EXPECT_FALSE(std::isnan(player.NormalizedProgress()));
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(BrelSVGFrameAnimationPlayerTest, ABackwardsPlayerRestartedAfterNewFramesStartsFromTheLast) {
    Player& player = MakePlayer(3);
    player.SetDirection(false);
    player.UpdateAssets(MakeFrames(9));
    // The start of a backwards run is the end of the current frames: 0.5 s for nine, not the 3 /
    // 18 s of the three it was made with. One step back gives 0.45 s, and 0.45 * 18 = 8.1 is frame
    // 8.
    player.Restart();
    Run(0.05);
    EXPECT_EQ(Shown(), "art/frame8");
    EXPECT_NEAR(player.Progress, 0.45f, 1e-5f);
}

TEST_F(BrelSVGFrameAnimationPlayerTest, SteppingFramesWrapsOnlyInALoopAndAlwaysAnnounces) {
    struct Case {
        AnimationWrapMode mode;
        bool next;
        int from;
        int to;
    };
    const Case cases[] = {{AnimationWrapMode::Once, true, 8, 8},
                          {AnimationWrapMode::Loop, true, 8, 0},
                          {AnimationWrapMode::PingPong, false, 0, 0},
                          {AnimationWrapMode::Loop, false, 0, 8},
                          {AnimationWrapMode::Once, true, 3, 4}};
    for (const Case& c : cases) {
        Player& player = MakePlayer(9, c.mode);
        player.UpdateFrame(c.from);
        ASSERT_EQ(player.CurrentFrame(), c.from);
        // Drops the announcement made by UpdateFrame, so only the step itself is compared. A step
        // that stays put, such as 8 to 8, must still announce.
        frames.clear();
        c.next ? player.NextFrame() : player.PreviousFrame();
        EXPECT_EQ(player.CurrentFrame(), c.to) << c.from << (c.next ? " next" : " previous");
        EXPECT_EQ(frames, std::vector<int>{c.to});
        EXPECT_EQ(Shown(), "art/frame" + std::to_string(c.to));
        // Stepping puts the progress in the middle of the frame, away from rounding at its edges:
        // frame 4 of 9 gives 0.5 * 4.5 / 9 = 0.25 s.
        EXPECT_NEAR(player.Progress, 0.5f * (static_cast<float>(c.to) + 0.5f) / 9.0f, 1e-6f);
    }
}

TEST_F(BrelSVGFrameAnimationPlayerTest, RestartWithALimitRestartsOnlyNearTheStartOrPastTheLimit) {
    struct Case {
        float progress;
        bool restarts;
    };
    for (Case c : {Case{0.3f, false}, Case{0.02f, true}, Case{0.7f, true}}) {
        journal.clear();
        Player& player = MakePlayer(9);
        player.Play();
        // The cases hold shares of the duration. The limit is a share too: 0.7 is only 0.35 s, yet
        // it counts as past 0.5.
        player.Progress = 0.5f * c.progress;
        player.Restart(0.5f);
        // The first Play leaves one entry, and a restart adds two more; a refused restart adds
        // none and leaves the progress alone.
        EXPECT_EQ(journal.size(), c.restarts ? 3u : 1u) << c.progress;
        EXPECT_FLOAT_EQ(player.Progress, c.restarts ? 0.0f : 0.5f * c.progress);
    }
}

TEST_F(BrelSVGFrameAnimationPlayerTest, ADelayedPlayWaitsItsTimeAndAStopDropsIt) {
    Player& player = MakePlayer(9);
    player.DelayRestart(0.3f);
    Run(0.25);
    EXPECT_FALSE(player.IsPlaying());
    Run(0.1);
    EXPECT_TRUE(player.IsPlaying());

    player.DelayRestart(0.3f);
    player.Stop();
    // Longer than the 0.3 s delay, so a pending start that outlived the Stop would show here.
    Run(0.5);
    EXPECT_FALSE(player.IsPlaying());
    // A delay of zero plays within the call, with no frame needed.
    player.DelayRestart(0.0f);
    EXPECT_TRUE(player.IsPlaying());

    Player& onAwake = MakePlayer(9);
    onAwake.PlayOnAwake = true;
    EXPECT_FALSE(onAwake.IsPlaying());
    Run(0.05);
    EXPECT_TRUE(onAwake.IsPlaying()) << "it plays when it starts";
}

TEST_F(BrelSVGFrameAnimationPlayerTest, OnAUIElementTheImageShowsTheFrames) {
    engine::Entity& entity = engine::Entity::Create("badge");
    engine::Image& image = entity.AddComponent<engine::Image>();
    entity.AddComponent<engine::VectorSpriteRenderer>();
    Player& player = entity.AddComponent<Player>();
    player.PlayOnAwake = false;
    player.UpdateAssets(MakeFrames(4));
    player.UpdateFrame(2);
    EXPECT_EQ(image.Sprite(), "art/frame2");
    // When the entity has both, the Image is the one driven and the renderer stays without a
    // picture.
    EXPECT_FALSE(entity.GetComponent<engine::VectorSpriteRenderer>()->GetSprite());

    image.SetSprite("art/frame3");
    player.ResetIndex();
    EXPECT_EQ(player.CurrentFrame(), 3);
    image.SetSprite("art/elsewhere");
    // The index is found again from the picture now on the Image; a picture that is not among the
    // frames gives 0.
    player.ResetIndex();
    EXPECT_EQ(player.CurrentFrame(), 0);
}

} // namespace
} // namespace QV::Brel::Core
