/*
 * Renders the game's music and effect recipes from the source folder and measures the samples
 * themselves. Each render must stay below full scale, and its ends must fit what it is used for:
 * music loops join without a click, effects begin and end near zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sound/Recipe.h"
#include "sound/Renderer.h"
#include "support/SourceFolder.h"

namespace {

// The peak in dB below full scale.
float PeakDb(const sound::Rendered& music) {
    int peak = 0;
    // The sample is widened to int first, so -32768 has a positive counterpart. All-zero music
    // gives minus infinity, which passes an upper limit.
    for (std::int16_t sample : music.Samples)
        peak = std::max(peak, std::abs(int(sample)));
    return 20.0f * std::log10(peak / 32767.0f);
}

// The step across the loop's seam, against the largest step between neighbours within 20 ms on either side.
struct Seam {
    int Jump = 0;
    int Around = 0;
};

// Samples are interleaved, so one channel is read at frame * Channels + channel. A last sample of
// 100 and a first of 130 give a Jump of 30, which is no click if a neighbouring step is at least
// as large. The music must hold at least SampleRate / 50 frames, or the unsigned index would wrap.
Seam MeasureSeam(const sound::Rendered& music, int channel) {
    auto at = [&](std::size_t frame) { return int(music.Samples[frame * music.Channels + channel]); };
    const std::size_t frames = music.FrameCount();
    Seam seam{std::abs(at(0) - at(frames - 1)), 0};
    for (std::size_t i = 1; i < static_cast<std::size_t>(music.SampleRate / 50); ++i) {
        seam.Around = std::max(seam.Around, std::abs(at(i) - at(i - 1)));
        seam.Around = std::max(seam.Around, std::abs(at(frames - i) - at(frames - i - 1)));
    }
    return seam;
}

TEST(SceneMusic, EachSceneHasACalmLoopThatNeverClipsNorClicksAtItsSeam) {
    for (const char* scene : {"farm", "home"}) {
        SCOPED_TRACE(scene);
        const sound::Recipe recipe =
            sound::LoadRecipe(::test::SourceFolder() + "/content/sound/music/" + scene + ".json");
        // Without a loop length there is no seam to judge; a failure here ends the test, so later
        // scenes are not tried.
        ASSERT_TRUE(recipe.LoopBeats);
        const sound::Rendered music = sound::Render(recipe);
        EXPECT_EQ(music.Channels, 2);
        EXPECT_GE(static_cast<float>(music.FrameCount()) / music.SampleRate, 45.0f);
        // A limit of -0.5 dB keeps the peak below about 30,900 of 32767.
        EXPECT_LT(PeakDb(music), -0.5f);
        for (int channel = 0; channel < music.Channels; ++channel) {
            const Seam seam = MeasureSeam(music, channel);
            EXPECT_LE(seam.Jump, seam.Around) << "channel " << channel;
        }
    }
}

TEST(SceneMusic, ItemEffectSoundsStartAndEndInSilence) {
    for (const char* name : {"cooking", "dripping"}) {
        SCOPED_TRACE(name);
        const sound::Recipe recipe =
            sound::LoadRecipe(::test::SourceFolder() + "/content/sound/world/" + name + ".json");
        const sound::Rendered sound = sound::Render(recipe);
        EXPECT_LT(PeakDb(sound), -0.5f);
        // The drops loop while something drips: their seam must not click either.
        EXPECT_LT(std::abs(sound.Samples.front()), 64);
        // With both ends below 64, roughly -54 dB, a mono render steps by at most 126 from its
        // last sample to its first.
        EXPECT_LT(std::abs(sound.Samples.back()), 64);
    }
}

} // namespace
