#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "framework/sound/SoundInfo.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// A television's screen: off it shows its off picture, on it plays one programme after another, each with its
/// own sound, drawn only inside the screen's mask.
class TVScreen : public engine::Component {
public:
    static void Describe(engine::Type<TVScreen>& type);

    static constexpr std::string_view ClassName = "TVScreen";

    /// What the screen shows and plays for one programme, or while off.
    struct ProgramInfo {
        static void Describe(engine::Type<ProgramInfo>& type);
        engine::Ref<engine::Entity> Go;
        engine::Asset<JX::FromBrel::Sound::SoundInfo> SoundFx;

        void Play(engine::AudioSource* audioSource) const;
        void Stop(engine::AudioSource* audioSource) const;
    };

    // Switches on with the next programme, or off; what graphs call on a tap.
    void ChangeToNextProgram();
    void Toggle(bool on);

    bool IsOn() const { return _isOn; }
    int CurrentIndex() const { return _currentIndex; }
    const std::vector<ProgramInfo>& Programs() const { return _programs; }
    const ProgramInfo& OffScreen() const { return _offScreen; }

protected:
    void OnStart() override;

private:
    ProgramInfo _offScreen;
    std::vector<ProgramInfo> _programs;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isOn = false;
    int _currentIndex = 0;
    // An index into the programmes, none before the first switch-on.
    std::optional<int> _currentPlaying;
};

} // namespace QV::Brel::Kivo::HouseDesigner
