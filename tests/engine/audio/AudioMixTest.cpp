/*
 * Plays generated tones through a loopback device and measures the mixed samples, so volumes,
 * pitch, filtering, pausing and fades are checked by what would be heard. Sound advances as a test
 * renders: each Listen mixes the next stretch and keeps its left channel, and small helpers reduce
 * that to a level, a peak or a count of periods. The device ramps its gains, so level checks
 * usually discard a short stretch first. Other tests cover broken mixer settings, a silent device
 * that needs no rendering, and WAV data read from memory or mapped from a file.
 */
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/MixerGroups.h"

using namespace engine;

namespace {

constexpr int Rate = 44100;

// Each channel gets the same value, so the left one alone stands for the whole. A looped tone has
// no jump at its seam when hz times seconds is whole: 200 Hz over 0.5 s is 100 periods. The
// default amplitude peaks at about 16384, which is 0.5 of the 16-bit full scale.
std::shared_ptr<const AudioClip> Tone(float hz, float seconds, int channels = 2, float amplitude = 0.5f) {
    auto frames = static_cast<std::size_t>(seconds * Rate);
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        auto value = static_cast<std::int16_t>(
            std::lround(amplitude * 32767.0f * std::sin(2.0f * std::numbers::pi_v<float> * hz * i / Rate)));
        for (int c = 0; c < channels; ++c)
            samples.push_back(value);
    }
    return std::make_shared<AudioClip>("tone", channels, Rate, std::move(samples));
}

// The left channel of what the device mixes over the next stretch of time.
std::vector<float> Listen(AudioDevice& device, float seconds) {
    // Samples are interleaved, two per frame: 0.2 s is 8820 frames and 17640 floats.
    std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * Rate));
    // Rendering moves the device on, so consecutive calls hear consecutive stretches. Calling
    // Listen and dropping the result skips time.
    device.Render(stereo);
    std::vector<float> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2)
        left.push_back(stereo[i]);
    return left;
}

// A steady sine of amplitude 0.5 gives about 0.354. The sum is kept in double so that thousands of
// small squares do not lose precision, and an empty span gives 0 instead of a division by zero.
float Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (float sample : samples)
        sum += double(sample) * sample;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

// Counts one crossing per period of a sine. Requiring a negative sample before it means silence
// counts as nothing, and so does a tone's start at zero.
int UpwardCrossings(std::span<const float> samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        count += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    return count;
}

// Only MusicFx declares a low-pass, which its cutoff parameter requires. It starts at 22000 Hz,
// just under half the sample rate, so it is practically open.
MixerSettings GameLikeMixer() {
    return {.Groups = {{.Name = "Master"},
                       {.Name = "Music", .Parent = "Master"},
                       {.Name = "MusicFx", .Parent = "Music", .LowPassHz = 22000.0f},
                       {.Name = "Sound", .Parent = "Master"}},
            .Parameters = {
                {.Name = "MasterVolume", .Group = "Master"},
                {.Name = "MusicVolume", .Group = "Music"},
                {.Name = "Music_Fx_Volume", .Group = "MusicFx"},
                {.Name = "Music_Fx_LowPass_CutoffFreq", .Group = "MusicFx", .Kind = MixerParameterKind::LowPassCutoff},
                {.Name = "SoundVolume", .Group = "Sound"}}};
}

class AudioMix : public testing::Test {
protected:
    // Voices are locals of the tests and helpers, so they are gone before the device and mixer
    // they use.
    AudioDevice _device = AudioDevice::OpenLoopback(Rate);
    std::shared_ptr<MixerGroups> _mixer = std::make_shared<MixerGroups>(GameLikeMixer());

    // Level of a tone played to its end through a group, after the parameters are set.
    float PlayedRms(float hz, std::string_view group, float pitch = 1.0f) {
        // The voice ends with this call, so the next measurement does not hear it as well.
        AudioVoice voice(_device);
        voice.SetClip(Tone(hz, 0.5f));
        voice.SetGroup(_mixer, group);
        voice.SetPitch(pitch);
        voice.SetLoop(true);
        voice.Play();
        Listen(_device, 0.05f); // let the device's gain ramps settle
        // At 200 Hz this stretch holds 40 whole periods, so the level does not depend on where in
        // the wave it begins.
        return Rms(Listen(_device, 0.2f));
    }
};

} // namespace

TEST_F(AudioMix, APlayingVoiceAtFullVolumeRendersItsSamples) {
    auto clip = Tone(441.0f, 0.25f);
    AudioVoice voice(_device);
    voice.SetClip(clip);
    voice.Play();
    EXPECT_TRUE(voice.IsPlaying());
    std::vector<float> heard = Listen(_device, 0.2f);

    // Compare a stretch after the device's start-up ramp, sample for sample.
    std::size_t from = Rate / 20;
    float worst = 0.0f;
    // The clip is interleaved stereo, so index 2 * i is the left sample of frame i. The clip lasts
    // 0.25 s and 0.2 s was heard, so it does not end within the comparison.
    for (std::size_t i = from; i < heard.size(); ++i)
        worst = std::max(worst, std::fabs(heard[i] - clip->Samples()[2 * i] / 32768.0f));
    EXPECT_LT(worst, 1e-3f);
    EXPECT_NEAR(Peak(heard), 0.5f, 0.01f);
}

TEST_F(AudioMix, GroupVolumesMultiplyDownTheTree) {
    struct Case {
        float Master, Music, Fx, ExpectedDb;
    };
    // Gains multiply, so decibels add along the path from Master through Music to MusicFx: 0, -6
    // and -6 give -12.
    const Case cases[] = {{0, 0, 0, 0}, {-6, 0, 0, -6}, {0, -6, -6, -12}, {-6, -3, 0, -9}, {0, -80, 0, -80}};
    _mixer->Set("Music_Fx_LowPass_CutoffFreq", 22000.0f);
    // Measured before the volumes are changed; dividing by it removes the tone's own level and
    // leaves only the groups' gain.
    float reference = PlayedRms(200.0f, "MusicFx");
    for (const Case& c : cases) {
        _mixer->Set("MasterVolume", c.Master);
        _mixer->Set("MusicVolume", c.Music);
        _mixer->Set("Music_Fx_Volume", c.Fx);
        float rms = PlayedRms(200.0f, "MusicFx");
        // At silence the samples must be exactly zero. A ratio of 0 has no finite decibel value,
        // so it cannot be compared with a tolerance.
        if (c.ExpectedDb <= Decibels::Silence)
            EXPECT_EQ(rms, 0.0f) << c.Music;
        else
            EXPECT_NEAR(Decibels::FromLinear(rms / reference), c.ExpectedDb, 0.2f) << c.Master << " " << c.Music;
    }
}

TEST_F(AudioMix, ASilencedGroupIsSilentWhileItsSiblingPlays) {
    _mixer->Set("SoundVolume", -80.0f);
    AudioVoice music(_device);
    music.SetClip(Tone(300.0f, 0.5f));
    music.SetGroup(_mixer, "Music");
    AudioVoice sound(_device);
    sound.SetClip(Tone(300.0f, 0.5f));
    sound.SetGroup(_mixer, "Sound");
    // Only the silenced group's voice runs at first, so any sample above zero would have to come
    // from it. The sibling starts afterwards.
    sound.Play();
    Listen(_device, 0.02f);
    EXPECT_EQ(Peak(Listen(_device, 0.2f)), 0.0f);
    music.Play();
    EXPECT_GT(Peak(Listen(_device, 0.2f)), 0.4f);
    EXPECT_EQ(_mixer->Get("SoundVolume"), -80.0f);
}

TEST_F(AudioMix, PitchTwoHalvesThePeriod) {
    // At pitch 2 the 1 s clip lasts only 0.5 s, still longer than the 0.4 s heard. Each call has
    // its own voice, so the two runs do not mix.
    auto crossings = [&](float pitch) {
        AudioVoice voice(_device);
        voice.SetClip(Tone(300.0f, 1.0f));
        voice.SetPitch(pitch);
        voice.Play();
        return UpwardCrossings(Listen(_device, 0.4f));
    };
    int normal = crossings(1.0f);
    int doubled = crossings(2.0f);
    // 300 Hz over 0.4 s is 120 periods, and twice that at pitch 2. The margin of 2 covers periods
    // cut off at either end.
    EXPECT_NEAR(normal, 120, 2);
    EXPECT_NEAR(doubled, 240, 2);
}

TEST_F(AudioMix, TheMusicLowPassCutsHighTonesAndKeepsLowOnes) {
    if (!_device.HasLowPass()) GTEST_SKIP() << "this OpenAL has no filters";
    // Both references are taken while the cutoff is still at its initial 22000 Hz.
    float openHigh = PlayedRms(5000.0f, "MusicFx");
    float openLow = PlayedRms(200.0f, "MusicFx");
    _mixer->Set("Music_Fx_LowPass_CutoffFreq", 500.0f);
    // Energy goes with the square of the level, so a limit of 0.01 means that less than a tenth of
    // the amplitude remains.
    float energyLeft = std::pow(PlayedRms(5000.0f, "MusicFx") / openHigh, 2.0f);
    EXPECT_LT(energyLeft, 0.01f);
    EXPECT_GT(PlayedRms(200.0f, "MusicFx") / openLow, 0.9f);
    // Sibling groups are not filtered.
    EXPECT_NEAR(PlayedRms(5000.0f, "Sound") / openHigh, 1.0f, 0.05f);
}

TEST_F(AudioMix, StoppedAndFinishedVoicesGoSilent) {
    AudioVoice stopped(_device);
    stopped.SetClip(Tone(300.0f, 1.0f));
    stopped.Play();
    Listen(_device, 0.1f);
    stopped.Stop();
    EXPECT_FALSE(stopped.IsPlaying());
    // A stopped voice fades instead of cutting off, so this short stretch may still hold sound and
    // is not checked.
    Listen(_device, 0.01f);
    EXPECT_EQ(Peak(Listen(_device, 0.1f)), 0.0f);

    AudioVoice once(_device);
    once.SetClip(Tone(300.0f, 0.1f));
    once.Play();
    // Longer than the 0.1 s clip, so the voice ends by itself without a Stop.
    Listen(_device, 0.15f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(Peak(Listen(_device, 0.1f)), 0.0f);

    AudioVoice looping(_device);
    looping.SetClip(Tone(300.0f, 0.1f));
    looping.SetLoop(true);
    looping.Play();
    // Three and a half times the clip's length, so the voice must have wrapped around. The two
    // earlier voices are already silent and add nothing to the peak.
    Listen(_device, 0.35f);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_GT(Peak(Listen(_device, 0.1f)), 0.4f);
}

TEST_F(AudioMix, PauseHoldsThePlaceAndResumeGoesOn) {
    AudioVoice voice(_device);
    voice.SetClip(Tone(300.0f, 2.0f));
    voice.Play();
    Listen(_device, 0.5f);
    voice.Pause();
    EXPECT_TRUE(voice.IsPaused());
    float at = voice.Time();
    EXPECT_NEAR(at, 0.5f, 0.03f);
    Listen(_device, 0.01f);
    EXPECT_EQ(Peak(Listen(_device, 0.3f)), 0.0f);
    // 0.31 s were rendered during the pause, yet the position has not moved.
    EXPECT_FLOAT_EQ(voice.Time(), at);
    voice.Resume();
    Listen(_device, 0.25f);
    // Counted from the paused position: about 0.75 s, not the 1.06 s rendered in all.
    EXPECT_NEAR(voice.Time(), at + 0.25f, 0.03f);
    voice.SetTime(1.5f);
    EXPECT_NEAR(voice.Time(), 1.5f, 0.01f);
}

TEST(MixerGroups, RefusesBrokenTreesAndUnknownNames) {
    struct Case {
        const char* Why;
        MixerSettings Settings;
        const char* Message;
    };
    const Case cases[] = {
        {"unknown parent", {.Groups = {{.Name = "Music", .Parent = "Nowhere"}}}, "unknown parent \"Nowhere\""},
        {"duplicate", {.Groups = {{.Name = "A"}, {.Name = "A"}}}, "two groups are named \"A\""},
        {"cycle", {.Groups = {{.Name = "A", .Parent = "B"}, {.Name = "B", .Parent = "A"}}}, "its own ancestor"},
        {"parameter group", {.Groups = {{.Name = "A"}}, .Parameters = {{.Name = "V", .Group = "B"}}}, "unknown group"},
        {"cutoff without filter",
         {.Groups = {{.Name = "A"}},
          .Parameters = {{.Name = "F", .Group = "A", .Kind = MixerParameterKind::LowPassCutoff}}},
         "needs a low-pass"},
    };
    for (const Case& c : cases) {
        try {
            MixerGroups mixer(c.Settings);
            // Reached only if the constructor accepts the settings. An exception of another type
            // is not caught here and fails the test as well.
            ADD_FAILURE() << c.Why << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }

    MixerGroups mixer(GameLikeMixer());
    // Names are matched with their case, so this is not MusicVolume.
    EXPECT_THROW(mixer.Set("musicvolume", 0.0f), std::out_of_range);
    EXPECT_THROW(mixer.Get("Nope"), std::out_of_range);
    // Volumes are clamped from below at -80 dB, and Get returns the clamped value rather than the
    // one passed in.
    mixer.Set("MusicVolume", -200.0f);
    EXPECT_EQ(mixer.Get("MusicVolume"), -80.0f);
    // A cutoff is a frequency in hertz and comes back as it was set.
    mixer.Set("Music_Fx_LowPass_CutoffFreq", 350.0f);
    EXPECT_EQ(mixer.Get("Music_Fx_LowPass_CutoffFreq"), 350.0f);
}

TEST(SilentAudio, EveryCallWorksAndTimeStillPasses) {
    AudioDevice device = AudioDevice::OpenSilent();
    auto mixer = std::make_shared<MixerGroups>(GameLikeMixer());
    AudioVoice voice(device);
    voice.SetClip(Tone(300.0f, 0.05f));
    voice.SetGroup(mixer, "Sound");
    voice.SetVolume(0.5f);
    mixer->Set("SoundVolume", -10.0f);
    voice.Play();
    EXPECT_TRUE(voice.IsPlaying());
    voice.Pause();
    EXPECT_TRUE(voice.IsPaused());
    voice.Resume();
    // A clip that ends stops on its own here too, so code waiting for it is not stuck.
    for (int i = 0; i < 200 && voice.IsPlaying(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The loop above sleeps up to 200 times 2 ms, at least 0.4 s in all, against a clip of 0.05 s.
    // The bound keeps a voice that never ends from hanging the test.
    EXPECT_FALSE(voice.IsPlaying());
    std::vector<float> buffer(64);
    // There is no mix to fetch from a silent device, so rendering is refused as a misuse.
    EXPECT_THROW(device.Render(buffer), std::logic_error);
    EXPECT_EQ(device.SampleRate(), 0);
}

TEST(AudioClipWav, DamagedFilesThrowNamingTheSource) {
    // Builds a mono WAV whose header claims dataSize bytes while bodyBytes really follow. Passing
    // the two separately lets a case make the header disagree with the body.
    auto wav = [](std::uint32_t dataSize, std::uint16_t bits, std::size_t bodyBytes) {
        std::vector<std::uint8_t> bytes;
        // Writes the lowest byte first, as WAV requires: put(44, 4) gives 44, 0, 0, 0.
        auto put = [&](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        };
        for (char c : std::string("RIFF"))
            bytes.push_back(c);
        // The RIFF size counts everything after its own field: 36 header bytes plus the samples.
        // For 0xFFFFFFF0 the unsigned sum wraps to 20.
        put(36 + dataSize, 4);
        for (char c : std::string("WAVEfmt "))
            bytes.push_back(c);
        // The fmt chunk in order: its length of 16, format 1 for PCM, one channel, sample rate,
        // bytes per second, 2 bytes per frame, and bits per sample.
        put(16, 4), put(1, 2), put(1, 2), put(Rate, 4), put(Rate * 2, 4), put(2, 2), put(bits, 2);
        for (char c : std::string("data"))
            bytes.push_back(c);
        put(dataSize, 4);
        bytes.resize(bytes.size() + bodyBytes, 0);
        return bytes;
    };
    // Read from bytes in memory, and from a file left where it lies.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("gorb-wav-{}.wav", getpid());
    auto copied = [](const std::vector<std::uint8_t>& bytes) {
        return AudioClip::FromWav(std::as_bytes(std::span(bytes)), "sound/x.wav");
    };
    auto mapped = [&](const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is mapped.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return AudioClip::MapWav(file, "sound/x.wav");
    };
    struct Case {
        std::vector<std::uint8_t> Bytes;
        const char* Message;
    };
    // The first header claims almost 4 GiB with 8 bytes behind it; the last two inputs are too
    // short to hold a header.
    const Case cases[] = {{wav(0xFFFFFFF0u, 16, 8), "runs past the end"},
                          {wav(8, 8, 8), "16-bit"},
                          {std::vector<std::uint8_t>(5, 0), "not a WAV"},
                          {{}, "not a WAV"}};
    // The two lambdas have different types; std::function gives them a common one, so both ways of
    // reading face the same cases.
    for (const auto& read : {std::function(copied), std::function(mapped)}) {
        // A sound file must pass first: 8 bytes of 16-bit mono are 4 frames.
        EXPECT_EQ(read(wav(8, 16, 8)).FrameCount(), 4u);
        for (const Case& c : cases) {
            try {
                read(c.Bytes);
                ADD_FAILURE() << "accepted: " << c.Message;
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("sound/x.wav: "), std::string::npos);
                EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
            }
        }
    }
    std::filesystem::remove(file);
}

TEST_F(AudioMix, AClipLeftInItsFilePlaysAsOneInMemoryAndOnceItsPagesWereLetGo) {
    auto tone = Tone(440.0f, 0.5f);
    const auto file = std::filesystem::temp_directory_path() / fmt::format("gorb-tone-{}.wav", getpid());
    {
        // The enclosing block closes the stream, so the whole file is written before it is mapped.
        std::ofstream out(file, std::ios::binary);
        auto put = [&](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i)
                out.put(static_cast<char>(value >> (8 * i)));
        };
        // 22050 frames of two 2-byte samples make 88200 bytes.
        const auto bytes = static_cast<std::uint32_t>(tone->Samples().size_bytes());
        out << "RIFF";
        put(36 + bytes, 4);
        out << "WAVEfmt ";
        put(16, 4), put(1, 2), put(2, 2), put(Rate, 4), put(Rate * 4, 4), put(4, 2), put(16, 2);
        out << "data";
        put(bytes, 4);
        // Going through uint16_t keeps a negative sample's bit pattern: -1 becomes 0xFFFF and is
        // written as two 0xFF bytes.
        for (std::int16_t sample : tone->Samples())
            put(static_cast<std::uint16_t>(sample), 2);
    }
    auto clip = std::make_shared<const AudioClip>(AudioClip::MapWav(file, "sound/tone"));
    std::filesystem::remove(file); // the mapping holds the file's data while the clip lives
    ASSERT_TRUE(std::ranges::equal(clip->Samples(), tone->Samples()));

    AudioVoice voice(_device);
    voice.SetClip(clip);
    voice.SetLoop(true);
    voice.Play();
    Listen(_device, 0.05f);
    // Setting the clip on the device handed it a copy, and let the file's pages go: they read back the same.
    EXPECT_NEAR(Rms(Listen(_device, 0.2f)), 0.5f / std::sqrt(2.0f), 0.02f);
    EXPECT_TRUE(std::ranges::equal(clip->Samples(), tone->Samples()));
    // Asked for directly this time, while the voice is still looping. The samples must read back
    // the same again.
    clip->LetGo();
    EXPECT_TRUE(std::ranges::equal(clip->Samples(), tone->Samples()));
}

// Stopped in the middle of a loud stretch, a voice fades to silence within the next mix instead of dropping to zero
// between two samples, which would click: no step after the stop is larger than the tone's own.
TEST_F(AudioMix, AStopFadesOutInsteadOfClicking) {
    // Both moments fall away from a zero crossing: 0.1037 s is 31.11 periods of 300 Hz, where the
    // tone stands at about 0.32.
    for (float seconds : {0.1037f, 0.2511f}) {
        SCOPED_TRACE(seconds);
        AudioVoice voice(_device);
        voice.SetClip(Tone(300.0f, 2.0f));
        voice.SetLoop(true);
        voice.Play();
        std::vector<float> before = Listen(_device, seconds);
        ASSERT_GT(std::fabs(before.back()), 0.2f) << "the stop falls on a loud sample";
        voice.Stop();
        EXPECT_FALSE(voice.IsPlaying());
        std::vector<float> after = Listen(_device, 0.03f);
        float natural = 0.0f;
        // Finds the tone's own largest step between neighbours, about 0.021 here, leaving out the
        // first 0.05 s while the gain still ramps.
        for (std::size_t i = 1 + Rate / 20; i < before.size(); ++i)
            natural = std::max(natural, std::fabs(before[i] - before[i - 1]));
        // The step from the last sample before the stop to the first one after it lies across two
        // renders, so the loop below would miss it.
        float worst = std::fabs(after.front() - before.back());
        for (std::size_t i = 1; i < after.size(); ++i)
            worst = std::max(worst, std::fabs(after[i] - after[i - 1]));
        EXPECT_LE(worst, natural * 1.05f);
        EXPECT_LT(std::fabs(after.back()), 1e-3f);
        EXPECT_EQ(Peak(Listen(_device, 0.05f)), 0.0f);
        // Played again, it is heard from its start at its own volume.
        voice.Play();
        Listen(_device, 0.05f);
        EXPECT_NEAR(Peak(Listen(_device, 0.05f)), 0.5f, 0.01f);
    }
}
