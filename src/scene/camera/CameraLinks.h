#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace JX::FromBrel::Utils {
class SortedAction;
}

namespace QV::Brel::Core {

/// What the scene camera asks of the scene root and of the game above the scene layer, which fill it in as they
/// come up. An entry left empty does nothing, and a question it cannot ask is answered no.
struct CameraLinks {
    // The scene root's ordered list that runs once the scene has initialised.
    std::function<JX::FromBrel::Utils::SortedAction*()> SceneInitializedList;
    // Brings a room's saveable object with its children into play, or takes it out.
    std::function<void(engine::Component& roomObject, bool active)> ToggleRoom;
    // The start logo's flag that the first scene after start-up may play the intro slide.
    std::function<bool()> ShouldPlayCamMovingDownAnim;
    std::function<void()> ClearShouldPlayCamMovingDownAnim;
    std::function<void()> PlayStartAnim;
    std::function<void()> ClearIsFirstTimeInThisSession;
    std::function<void(bool on, bool snap)> ToggleMainUIButtons;
    std::function<bool(int guideMessage)> HasCompleteGuide;
    std::function<void(int guideMessage)> ShowGuideDialog;
    // Opens the daily reward pack when forced or when today's is due.
    std::function<void(bool force)> CheckDailyReward;

    static CameraLinks& Current();
};

} // namespace QV::Brel::Core
