#pragma once

#include <string_view>

#include "framework/helpers/CoolDown.h"
#include "framework/kernel/SingleBehaviour.h"
#include "scene/app/SavePoint.h"

namespace QV::Brel::Core {

/// Lives for the whole run: saves the game when the application pauses or quits, and announces pauses and
/// back-key presses on the core message centre.
class ApplicationTracker
    : public JX::FromBrel::Utils::SingleBehaviour<ApplicationTracker,
                                                  JX::FromBrel::Utils::NoResourceSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<ApplicationTracker>& type);

    static constexpr std::string_view SaveRefusedMessage = "Saving data but failed, because is loading";

    // The game was started through the starter scene.
    static bool LaunchedFromStart() { return _launchedFromStart; }
    // Set by the start-up step; the scene camera clears it once the first scene has initialised.
    static inline bool IsFirstTimeInThisSession = false;

    void Initialize();
    // Saves unless a scene is loading or the player data has not been read yet; then only logs.
    static void TrySaveGameState(bool toCloud, SavePoint savePoint);

private:
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // Back-key presses closer than this count once.
    JX::Common::CoolDown _coolDown{1.0f};

    static inline bool _launchedFromStart = false;
};

} // namespace QV::Brel::Core
