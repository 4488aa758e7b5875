/*
 * Plays sounds from templates through the real content, the mixer and a loopback device, then
 * measures the samples that come out. SetUp writes three small templates and opens a host whose
 * services can find them. A test instantiates a template, steps the host so that playback takes
 * effect, and calls Peak to render and measure the output. Two of the templates name a missing
 * resource, and their load errors are compared with the file and field at fault.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/host/SteppedHost.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

/// The game's own content and rendered sounds, with a folder of templates that play them; sound goes to a loopback.
class ContentAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        // An ofstream creates no folders, so this one must be there before the first Write.
        std::filesystem::create_directories(folder / "templates");
        Write("templates/Chime.json", R"({ "name": "Chime", "components": [
            { "type": "AudioSource", "_clip": "sound/ui/tap", "_mixer": "audio/Mixer", "_group": "Sound" }] })");
        Write("templates/NoSound.json",
              R"({ "name": "NoSound", "components": [{ "type": "AudioSource", "_clip": "sound/ui/nowhere" }] })");
        Write("templates/NoMixer.json", R"({ "name": "NoMixer", "components": [
            { "type": "AudioSource", "_clip": "sound/ui/tap", "_mixer": "audio/Nowhere" }] })");
        ServicesSettings services;
        services.ContentFolders.push_back(folder.Path());
        // A loopback device plays nothing by itself. Sound moves on only when Peak calls Render,
        // so the results do not hang on real time or on a sound card.
        services.Audio = AudioDevice::OpenLoopback(44100);
        host = std::make_unique<SteppedHost>(SteppedSettings{.Width = 64, .Height = 64, .Services = services});
    }
    void TearDown() override {
        // The host goes first, while the runtime it was built on is still there.
        host.reset();
        Runtime::Reset();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // The loudest sample of the next fifth of a second.
    float Peak() {
        // 2 * 44100 / 20 is 4410 floats, or 2205 stereo frames, which last a twentieth of a
        // second. Four such rounds make the fifth. Each call uses that sound up, so the next one
        // measures what follows.
        std::vector<float> stereo(2 * 44100 / 20);
        float peak = 0.0f;
        for (int i = 0; i < 4; ++i) {
            host->Services().Audio().Render(stereo);
            for (float sample : stereo)
                peak = std::max(peak, std::fabs(sample));
        }
        return peak;
    }

    // Loading and instantiating both stand inside the try, so an error from either is caught. A
    // template that loads gives "no error", which then fails the caller's search with a readable
    // text.
    static std::string ErrorOf(const char* path) {
        try {
            Instantiate(*Resources::Load<Template>(path));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    test::TemporaryFolder folder;
    std::unique_ptr<SteppedHost> host;
};

TEST_F(ContentAudioTest, ASourceInContentPlaysItsRenderedClipThroughTheMixer) {
    Entity& chime = Instantiate(*Resources::Load<Template>("templates/Chime"));
    AudioSource& source = *chime.GetComponent<AudioSource>();
    ASSERT_NE(source.Clip(), nullptr);
    EXPECT_EQ(source.Clip()->ResourcePath(), "sound/ui/tap");
    EXPECT_GT(source.Clip()->Length(), 0.0f);
    host->Step();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Peak(), 0.05f);

    source.Stop();
    // Exactly zero, not merely quiet: nothing else plays, and Stop leaves no tail in the next
    // render.
    EXPECT_EQ(Peak(), 0.0f);
}

TEST_F(ContentAudioTest, TheWorldsSoundsPlayInTheSceneGroupThatTheirOwnSwitchSilences) {
    Entity& world = Instantiate(*Resources::Load<Template>("templates/audio/SceneSoundSource"));
    AudioSource& source = *world.GetComponent<AudioSource>();
    source.SetClip(Resources::Load<AudioClip>("sound/world/cooking"));
    // Without the loop the clip could run out during the renders, and its end would look like the
    // switch at work.
    source.SetLoop(true);
    source.Play();
    host->Step();
    EXPECT_GT(Peak(), 0.01f);
    std::shared_ptr<AudioMixer> mixer = Resources::Load<AudioMixer>("audio/Mixer");
    mixer->Set("SoundSceneVolume", -80.0f);
    host->Step();
    // Thrown away, so that sound from around the change of volume is not measured. The next fifth
    // of a second has to be quiet throughout.
    Peak();
    EXPECT_LT(Peak(), 0.001f);

    Entity& chime = Instantiate(*Resources::Load<Template>("templates/Chime"));
    host->Step();
    // The looping world sound is still silenced here, so this peak belongs to the chime in its
    // other group.
    EXPECT_GT(Peak(), 0.05f) << "the UI's sounds play on";
    chime.GetComponent<AudioSource>()->Stop();
    mixer->Set("SoundSceneVolume", 0.0f);
}

TEST_F(ContentAudioTest, AnUnknownSoundOrMixerNamesTheFileAndThePlace) {
    struct Case {
        const char* path;
        const char* place;
        const char* missing;
    };
    // Each error must hold the file with the path to the field, where 0 is the component's index,
    // and the resource that was not found.
    for (Case c : {Case{"templates/NoSound", "templates/NoSound.json: /components/0/_clip", "sound/ui/nowhere"},
                   Case{"templates/NoMixer", "templates/NoMixer.json: /components/0/_mixer", "audio/Nowhere"}}) {
        std::string error = ErrorOf(c.path);
        EXPECT_NE(error.find(c.place), std::string::npos) << error;
        EXPECT_NE(error.find(c.missing), std::string::npos) << error;
    }
}

} // namespace
} // namespace engine
