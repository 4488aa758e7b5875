/*
 * Switches a television between an off picture and a list of programmes that share one audio
 * source. ChangeToNextProgram flips the state and hands it to Toggle, which stops what was showing
 * before it starts the next thing. OnStart prepares the programmes' renderers for the screen's
 * mask.
 */
#include "house_designer/world/TVScreen.h"

#include "engine/reflect/Type.h"
#include "engine/render/Renderer.h"
#include "framework/sound/SoundPlayer.h"

namespace QV::Brel::Kivo::HouseDesigner {

void TVScreen::ProgramInfo::Describe(engine::Type<ProgramInfo>& type) {
    type.Field("Go", &ProgramInfo::Go).Field("SoundFx", &ProgramInfo::SoundFx);
}

void TVScreen::Describe(engine::Type<TVScreen>& type) {
    type.Base<engine::Component>()
        .Field("_offScreen", &TVScreen::_offScreen)
        .Field("_programs", &TVScreen::_programs)
        .Field("_audioSource", &TVScreen::_audioSource)
        .Method("ChangeToNextProgram", &TVScreen::ChangeToNextProgram);
}

void TVScreen::ProgramInfo::Play(engine::AudioSource* audioSource) const {
    // Sound and picture are independent: a programme may have either one, both or neither.
    if (SoundFx && audioSource) JX::FromBrel::Sound::SoundPlayer::Play(SoundFx.Shared(), *audioSource);
    if (Go) Go->SetActive(true);
}

void TVScreen::ProgramInfo::Stop(engine::AudioSource* audioSource) const {
    if (audioSource) audioSource->Stop();
    if (Go) Go->SetActive(false);
}

void TVScreen::OnStart() {
    // Programmes are drawn larger than the screen; the screen's mask cuts them to it.
    for (const ProgramInfo& program : _programs) {
        if (!program.Go) continue;
        for (const auto& renderer : program.Go->GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetInteraction(engine::MaskInteraction::VisibleInsideMask);
    }
}

void TVScreen::ChangeToNextProgram() {
    // The state is kept here and not in Toggle, which just acts on the value it is given.
    _isOn = !_isOn;
    Toggle(_isOn);
}

void TVScreen::Toggle(bool on) {
    engine::AudioSource* audioSource = _audioSource.Get();
    if (on) {
        // The off picture is stopped first because Stop silences the shared source; after Play it
        // would cut the new programme's sound.
        _offScreen.Stop(audioSource);
        // A set without programmes stays dark.
        if (_programs.empty()) return;
        // The index moves on before playing and wraps at the end. It starts at 0, so with three
        // programmes the order is 1, 2, 0, and with a single one it stays 0.
        _currentIndex = (_currentIndex + 1) % static_cast<int>(_programs.size());
        _currentPlaying = _currentIndex;
        _programs[*_currentPlaying].Play(audioSource);
    } else {
        // Nothing has played if the set had no programmes, so there may be nothing to stop.
        if (_currentPlaying) _programs[*_currentPlaying].Stop(audioSource);
        _offScreen.Play(audioSource);
    }
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::TVScreen::ProgramInfo)
ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::TVScreen)
