/*
 * Renders sound recipes to 16-bit samples and judges them by measurement, with no stored audio to
 * compare against. The helpers reduce an interleaved buffer to a peak level, an RMS level, a
 * per-channel offset and the step at a loop's seam. The tests apply them to every recipe in the
 * content folder, to the farm music and to small recipes written inline. The remaining tests cover
 * pitch names, note timing, the wording of parse errors and a WAV file written and read back.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "sound/Recipe.h"
#include "sound/Renderer.h"
#include "sound/WavWriter.h"
#include "support/SourceFolder.h"

namespace {

// The largest positive 16-bit sample counts as 0 dB.
constexpr float FullScale = 32767.0f;

// Peak over all channels together, in dB below full scale: a peak of 16384 gives 20 * log10(0.5),
// about -6 dB. Silence gives minus infinity, which passes an upper limit but fails the comparison
// with the recipe's level.
float PeakDb(const sound::Rendered& sound) {
    int peak = 0;
    for (std::int16_t sample : sound.Samples)
        peak = std::max(peak, std::abs(int(sample)));
    return 20.0f * std::log10(peak / FullScale);
}

// Average level over all channels. The squares are summed in double because each can reach about a
// billion and a long piece has millions of them. An empty buffer gives 0/0, a NaN, which fails any
// greater-than check.
float RmsDb(const sound::Rendered& sound) {
    double sum = 0.0;
    for (std::int16_t sample : sound.Samples)
        sum += double(sample) * double(sample);
    return 20.0f * static_cast<float>(std::log10(std::sqrt(sum / double(sound.Samples.size())) / FullScale));
}

// Mean of one channel, as a fraction of full scale.
double Offset(const sound::Rendered& sound, int channel) {
    double sum = 0.0;
    // Samples are interleaved, so one channel is every Channels-th sample, beginning at the
    // channel's own index.
    for (std::size_t i = channel; i < sound.Samples.size(); i += sound.Channels)
        sum += sound.Samples[i];
    return sum / sound.FrameCount() / FullScale;
}

// The step from a loop's last frame back to its first, with a yardstick taken from the same sound:
// bright or loud material has large steps everywhere, so a fixed limit would not fit.
struct Seam {
    int Jump = 0;
    // The largest step between neighbours within 20 ms on either side of the seam.
    int Around = 0;
};

// Needs a sound of at least 20 ms, since the loop below counts back from the last frame with
// unsigned indices.
Seam MeasureSeam(const sound::Rendered& sound, int channel) {
    auto at = [&](std::size_t frame) { return int(sound.Samples[frame * sound.Channels + channel]); };
    std::size_t frames = sound.FrameCount();
    // A fiftieth of a second: 882 frames at 44100 Hz.
    std::size_t near = sound.SampleRate / 50;
    Seam seam{std::abs(at(0) - at(frames - 1)), 0};
    for (std::size_t i = 1; i < near; ++i) {
        seam.Around = std::max(seam.Around, std::abs(at(i) - at(i - 1)));
        // The same walk backwards from the end: i = 1 compares the last frame with the one before
        // it.
        seam.Around = std::max(seam.Around, std::abs(at(frames - i) - at(frames - i - 1)));
    }
    return seam;
}

// The name handed to the parser is what its error messages begin with.
sound::Rendered RenderText(std::string_view text) {
    return sound::Render(sound::ParseRecipe(text, "test.json"));
}

} // namespace

// Every sound the game ships, as the build renders it: none silent, none clipped, none with an offset, and none that
// clicks: a one-shot starts and ends at rest, a loop meets itself without a step.
TEST(SoundRenderer, ShippedSoundsAreHeardWithoutClippingOrClicks) {
    const std::filesystem::path folder = test::SourceFolder() + "/content/sound";
    std::vector<std::filesystem::path> recipes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") recipes.push_back(entry.path());
    // Directory iteration has no set order; sorting makes failures appear in the same order on
    // every machine.
    std::sort(recipes.begin(), recipes.end());
    // Without a minimum, an empty or wrong folder would pass the loop below without checking
    // anything.
    ASSERT_GE(recipes.size(), 40u);
    for (const std::filesystem::path& path : recipes) {
        SCOPED_TRACE(std::filesystem::relative(path, folder).string());
        sound::Recipe recipe = sound::LoadRecipe(path.string());
        sound::Rendered rendered = sound::Render(recipe);
        EXPECT_LT(PeakDb(rendered), -0.5f);
        // The level written in the recipe is the peak of the result: a recipe at -6 dB must peak
        // between -6.05 and -5.95 dB.
        EXPECT_NEAR(PeakDb(rendered), recipe.LevelDb, 0.05f);
        EXPECT_GT(recipe.LevelDb, -24.0f) << "too quiet to be heard over the music";
        EXPECT_GT(RmsDb(rendered), -40.0f) << "hardly more than a tick of sound";
        // A ten-thousandth of full scale, a little over three sample steps.
        for (int channel = 0; channel < rendered.Channels; ++channel)
            EXPECT_LT(std::fabs(Offset(rendered, channel)), 1e-4);
        // A loop may be loud at both ends as long as they meet, so it is judged at its seam. A
        // one-shot is judged by its very first and last samples, which must stay under 64 of
        // 32767, about -54 dB.
        if (recipe.LoopBeats) {
            for (int channel = 0; channel < rendered.Channels; ++channel) {
                Seam seam = MeasureSeam(rendered, channel);
                EXPECT_LE(seam.Jump, seam.Around) << "channel " << channel;
            }
        } else {
            EXPECT_LT(std::abs(rendered.Samples.front()), 64);
            EXPECT_LT(std::abs(rendered.Samples.back()), 64);
        }
    }
}

TEST(SoundRenderer, TheFarmMusicLoopsWithoutASeam) {
    sound::Recipe recipe = sound::LoadRecipe(test::SourceFolder() + "/content/sound/music/farm.json");
    sound::Rendered music = sound::Render(recipe);
    EXPECT_EQ(music.Channels, 2);
    // The frame count is cast first so that the division keeps its fraction.
    EXPECT_GE(static_cast<float>(music.FrameCount()) / music.SampleRate, 45.0f);
    for (int channel = 0; channel < 2; ++channel) {
        Seam seam = MeasureSeam(music, channel);
        EXPECT_LE(seam.Jump, seam.Around) << "channel " << channel;
    }
}

TEST(SoundRenderer, ALoopsTailRingsOnInItsHead) {
    // A long note that is still sounding at the loop's end, and one that starts on its last beat.
    sound::Rendered loop = RenderText(R"({
        "loop": 2,
        "voices": {
            "pad": { "wave": "sine", "envelope": { "release": 0.5 }, "notes": [["A3", 0.5, 1.5], ["E4", 1.75, 1]] }
        }
    })");
    EXPECT_EQ(loop.FrameCount(), 2u * 44100u);
    Seam seam = MeasureSeam(loop, 0);
    EXPECT_LE(seam.Jump, seam.Around);
    // Before the first note starts, what is heard is the wrapped tail.
    int head = 0;
    // These 11025 samples reach no further than the first quarter second, well before A3 enters at
    // 0.5.
    for (std::size_t i = 0; i < 44100 / 4; ++i)
        head = std::max(head, std::abs(int(loop.Samples[i])));
    EXPECT_GT(head, 3000);
}

TEST(SoundRenderer, PitchesAndChordsSoundWhereWritten) {
    // Each name is checked against equal temperament from A4 = 440: C4 lies nine semitones lower,
    // 440 * 2^(-9/12) = 261.63.
    EXPECT_FLOAT_EQ(*sound::PitchHz("A4"), 440.0f);
    EXPECT_NEAR(*sound::PitchHz("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(*sound::PitchHz("F#3"), 185.0f, 0.01f);
    EXPECT_NEAR(*sound::PitchHz("Bb5"), 932.33f, 0.01f);
    // In turn: a letter outside A to G, no octave, a two-digit octave, a lower-case letter, and a
    // sharp without an octave.
    for (const char* wrong : {"H4", "C", "C10", "c4", "C#"})
        EXPECT_FALSE(sound::PitchHz(wrong)) << wrong;

    // At 120 beats a minute, a note on beat 2 starts a second in.
    sound::Rendered late = RenderText(R"({ "tempo": 120, "voices": { "v": { "wave": "square",
        "notes": [{ "pitch": 440, "start": 2, "length": 1 }] } } })");
    auto firstSound = std::find_if(late.Samples.begin(), late.Samples.end(), [](std::int16_t s) { return s != 0; });
    // Dividing the sample index by 44100 takes one sample per frame, so the check relies on a mono
    // render. The tolerance is 441 samples either way.
    EXPECT_NEAR(static_cast<float>(firstSound - late.Samples.begin()) / 44100.0f, 1.0f, 0.01f);
}

TEST(SoundRenderer, BrokenRecipesNameTheFileAndThePlace) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Places are written as paths with indices from zero, so /notes/1/0 is the first entry of the
    // second note. Broken syntax has no such path and is reported by line and column instead:
    // column 37 is the second of the two commas.
    const Case cases[] = {
        {R"({ "voices": { "lead": { "wave": "sinus", "notes": [["C5", 0, 1]] } } })",
         "test.json: /voices/lead/wave: unknown wave \"sinus\""},
        {R"({ "voices": { "lead": { "wave": "sine", "notes": [["C5", 0, 1], ["H5", 1, 1]] } } })",
         "test.json: /voices/lead/notes/1/0: \"H5\" is not a pitch"},
        {R"({ "voices": { "lead": { "wave": "sine", "volume": 3, "notes": [["C5", 0, 1]] } } })",
         "test.json: /voices/lead/volume: unknown member"},
        {R"({ "voices": { "v": { "wave": "sine", "envelope": { "sustain": 2 }, "notes": [["C5", 0, 1]] } } })",
         "test.json: /voices/v/envelope/sustain: 2 is outside 0 to 1"},
        {R"({ "loop": 4, "voices": { "v": { "wave": "sine", "notes": [["C5", 4, 1]] } } })",
         "test.json: /voices/v/notes/0: starts at beat 4, past the loop's 4 beats"},
        {R"({ "level": 0, "voices": { "v": { "wave": "sine", "notes": [["C5", 0, 1]] } } })", "test.json: /level:"},
        {R"({ "voices": { "v": { "wave": "sine", "notes": [["C5", 0]] } } })",
         "test.json: /voices/v/notes/0: a note is"},
        {"{\n  // a comment is fine\n  \"voices\": { \"v\": { \"wave\": \"sine\",, } }\n}",
         "test.json: line 3, column 37: syntax error"},
    };
    for (const Case& c : cases) {
        try {
            sound::ParseRecipe(c.Text, "test.json");
            // Reached only when the parser threw nothing.
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const sound::RecipeError& error) {
            // Searching for a part of the message lets some cases fix only its beginning, such as
            // "/level:".
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
}

TEST(SoundRenderer, WrittenFilesLoadAsTheSameClip) {
    sound::Rendered coin = sound::Render(sound::LoadRecipe(test::SourceFolder() + "/content/sound/coin.json"));
    auto path = std::filesystem::temp_directory_path() / "gorb-sound-test-coin.wav";
    sound::WriteWav(coin, path);
    engine::AudioClip clip = engine::AudioClip::LoadWav(path);
    // Removed before the checks, so a failed expectation leaves no file behind.
    std::filesystem::remove(path);
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.SampleRate(), 44100);
    // Compares lengths as well as values: the 16-bit samples must survive the trip unchanged.
    EXPECT_TRUE(std::ranges::equal(clip.Samples(), coin.Samples));
}
