/*
 * Checks that an audio source starts with its entity, sounds through a named mixer group, stops
 * when disabled, and turns missing or broken content into errors. The fixture attaches a loopback
 * device to the audio system and registers a loader that serves its own mixer under one path, so a
 * test can change a volume and measure it in the next render.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Entity.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

constexpr int Rate = 44100;

// The peak of 16384 is half of the 16-bit full scale, so the tone is heard at 0.5.
std::shared_ptr<const AudioClip> StereoTone(float hz, float seconds) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < static_cast<int>(seconds * Rate); ++i) {
        auto value = static_cast<std::int16_t>(std::lround(16384.0 * std::sin(2.0 * std::numbers::pi * hz * i / Rate)));
        samples.insert(samples.end(), {value, value});
    }
    return std::make_shared<AudioClip>("tone", 2, Rate, std::move(samples));
}

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        AudioSystem::Attach(&_device);
        // Any other path gives null, which is how the tests get a missing mixer.
        Resources::RegisterLoader(typeid(AudioMixer), "json",
                                  [this](std::string_view path) { return path == "audio/Mixer" ? _mixer : nullptr; });
    }
    void TearDown() override {
        // Entities go first, while the device is still attached. The device is then detached
        // because it is a member and dies with the fixture.
        Runtime::Reset();
        AudioSystem::Attach(nullptr);
    }

    // The loudest sample in the next tenth of a second, after the device's gain ramps.
    float Heard() {
        // 8820 floats are 4410 stereo frames, or 0.1 s. The second render overwrites the first, so
        // only settled sound is measured and each call uses up 0.2 s.
        std::vector<float> stereo(2 * Rate / 10);
        _device.Render(stereo);
        _device.Render(stereo);
        float peak = 0.0f;
        for (float sample : stereo)
            peak = std::max(peak, std::fabs(sample));
        return peak;
    }

    AudioDevice _device = AudioDevice::OpenLoopback(Rate);
    std::shared_ptr<AudioMixer> _mixer = std::make_shared<AudioMixer>(MixerSettings{
        .Groups = {{.Name = "Master"}, {.Name = "Music", .Parent = "Master"}},
        .Parameters = {{.Name = "MasterVolume", .Group = "Master"}, {.Name = "MusicVolume", .Group = "Music"}}});
};

} // namespace

TEST_F(AudioSourceTest, PlaysOnEnableThroughItsGroupAndStopsWhenDisabled) {
    Entity& entity = Entity::Create("music");
    // Kept inactive while the clip, group and loop are set, so that activation starts a fully
    // prepared source.
    entity.SetActive(false);
    AudioSource& source = entity.AddComponent<AudioSource>();
    source.SetClip(StereoTone(220.0f, 0.25f));
    source.SetGroup("audio/Mixer", "Music");
    // The measurements below run for longer than the 0.25 s clip, so without looping it would end
    // partway.
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());

    entity.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(Heard(), 0.5f, 0.01f);

    _mixer->Set("MasterVolume", -6.0f);
    // -6 dB is a factor of about 0.501, which takes the peak from 0.5 to 0.25.
    EXPECT_NEAR(Heard(), 0.25f, 0.01f);
    _mixer->Set("MusicVolume", -80.0f);
    EXPECT_EQ(Heard(), 0.0f);
    _mixer->Set("MusicVolume", 0.0f);
    source.SetVolume(0.5f);
    // The master is still at -6 dB, so the source's own volume multiplies with it: 0.5 * 0.501 *
    // 0.5 is about 0.125.
    EXPECT_NEAR(Heard(), 0.125f, 0.01f);

    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Heard(), 0.0f);
}

TEST_F(AudioSourceTest, MissingAssetsAndBrokenMixersAreContentErrors) {
    Entity& entity = Entity::Create("e");
    entity.SetActive(false);
    AudioSource& source = entity.AddComponent<AudioSource>();
    source.SetClip(StereoTone(220.0f, 0.1f));
    EXPECT_THROW(source.SetGroup("audio/Nowhere", "Music"), ContentError);

    // The parent named here is not among the groups. Construction accepts that; the error comes
    // when the groups are asked for.
    AudioMixer broken(MixerSettings{.Groups = {{.Name = "Music", .Parent = "Master"}}});
    EXPECT_THROW(broken.Groups(), ContentError);
    InstallAudioAssets();
    // A clip that cannot be found throws as well, rather than coming back as null.
    EXPECT_THROW(Resources::Load<AudioClip>("sound/none"), ContentError);
}
