/*
 * Checks a television that steps through programmes, each with its own picture and, if set, its
 * own looping sound. The fixture attaches a loopback audio device before the set is instantiated,
 * and the tests call ChangeToNextProgram, which alternates between a programme and the off screen.
 * After each call they read which objects are active and what the audio source does. Showing and
 * Audio both go through _tv, so a test that swaps this pointer redirects them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "house_designer/world/TVScreen.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Kivo::HouseDesigner {
namespace {

// The game's television, as its template sets it up.
class TVScreenTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        ::test::MountGameContent();
        engine::AudioSystem::Attach(&_audio);
        auto source = engine::Resources::Load<engine::Template>("templates/HouseDesigner/TVScreen");
        _tv = engine::Instantiate(*source).GetComponent<TVScreen>().Get();
        engine::Runtime::Frame(1.0 / 60.0);
    }
    void TearDown() override {
        // The set and its audio source go first, then the device is detached, while the _audio
        // member it points to still exists.
        engine::Runtime::Reset();
        engine::AudioSystem::Attach(nullptr);
        engine::Content::UnmountAll();
    }

    // What the screen shows: "off", a programme's name, or "" for nothing.
    std::string Showing() const {
        // Names are appended, not returned at the first match, so two screens active at once would
        // give a string such as offNature and fail the comparison.
        std::string shown;
        if (_tv->OffScreen().Go->ActiveSelf()) shown += "off";
        for (const TVScreen::ProgramInfo& program : _tv->Programs())
            if (program.Go->ActiveSelf()) shown += program.Go->Name();
        return shown;
    }
    engine::AudioSource& Audio() const { return *_tv->GetComponent<engine::AudioSource>(); }

    TVScreen* _tv = nullptr;
    engine::AudioDevice _audio = engine::AudioDevice::OpenLoopback(44100);
};

TEST_F(TVScreenTest, EachCallSwitchesOnWithTheNextProgrammeOrOffAndTheProgrammeBringsItsOwnSound) {
    EXPECT_EQ(Showing(), "off");
    std::vector<std::string> shown;
    std::vector<bool> playing;
    for (int i = 0; i < 6; ++i) {
        _tv->ChangeToNextProgram();
        shown.push_back(Showing());
        playing.push_back(Audio().IsPlaying());
        if (_tv->IsOn()) {
            EXPECT_TRUE(Audio().Loop());
            EXPECT_EQ(Audio().Clip(), _tv->Programs()[_tv->CurrentIndex()].SoundFx->GetClip(0)) << shown.back();
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Nature", "off", "Cooking", "off", "Cartoon", "off"}))
        << "the index moves on before use, so the first programme shown is the second";
    EXPECT_EQ(playing, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(TVScreenTest, ProgrammesDrawOnlyInsideTheGlass) {
    // The set is still off, so the programmes are inactive while their renderers are gathered.
    for (const TVScreen::ProgramInfo& program : _tv->Programs())
        for (const auto& renderer : program.Go->GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_EQ(renderer->Interaction(), engine::MaskInteraction::VisibleInsideMask) << program.Go->Name();
    EXPECT_EQ(_tv->OffScreen().Go->GetComponent<engine::Renderer>()->Interaction(), engine::MaskInteraction::None);
}

TEST_F(TVScreenTest, AProgrammeWithoutSoundShowsSilentlyAndSwitchingOffStopsWhatPlayed) {
    engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/house_designer/world");
    // From here _tv is a second television; the one from SetUp stays in the runtime but is no
    // longer looked at.
    _tv = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/QuietTV"))
              .GetComponent<TVScreen>()
              .Get();
    engine::Runtime::Frame(1.0 / 60.0);
    _tv->ChangeToNextProgram();
    EXPECT_EQ(Showing(), "Loud");
    EXPECT_TRUE(Audio().IsPlaying());
    _tv->ChangeToNextProgram();
    EXPECT_EQ(Showing(), "off");
    // Checked before Quiet comes on, so that the silence is known to come from switching off and
    // not from a programme without sound.
    EXPECT_FALSE(Audio().IsPlaying());
    _tv->ChangeToNextProgram();
    EXPECT_EQ(Showing(), "Quiet");
    EXPECT_FALSE(Audio().IsPlaying());
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner
