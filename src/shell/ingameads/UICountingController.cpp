/*
 * Counts down to a fixed end time on the game clock instead of adding up frame times, so slow
 * frames do not lengthen the wait. StartCounting sets the end and places the content; OnUpdate
 * then runs Tick at each cool-down until the time has passed, which stops the count and grants the
 * watched flag.
 */
#include "shell/ingameads/UICountingController.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/locale/LocalStringExtension.h"

namespace JX::Shell {

void UICountingController::Describe(engine::Type<UICountingController>& type) {
    type.Base<engine::Component>()
        .Field("_closeButton", &UICountingController::_closeButton)
        .Field("_localizeCountingDownText", &UICountingController::_localizeCountingDownText)
        .Field("_contentParent", &UICountingController::_contentParent);
}

void UICountingController::StartCounting(const AdsConfig& config) {
    _finishWatchingDateTime =
        GameTimeManager::UtcNow() + engine::TimeSpan::FromSeconds(config.WatchToGetRewardDuration);
    // Without a parent of its own, the content is placed under this component's entity.
    if (config.AdContent)
        engine::Instantiate(*config.AdContent, _contentParent ? &_contentParent->GetEntity() : &GetEntity());
    // Both flags are set before Tick, which may already end a count of zero seconds.
    _hasWatchedEnoughTime = false;
    _isCountingDown = true;
    // The full time shows at once; the frames refresh it from the next period on.
    Tick();
    _coolDown.ResetToNextCoolDown();
}

// 2.5 seconds show as 2, 3.5 as 4, and -3 as 0.
int UICountingController::ShownSeconds(engine::TimeSpan remaining) {
    // The default rounding mode sends halves to the even neighbour.
    double seconds = std::nearbyint(remaining.TotalSeconds());
    return seconds < 0.0 ? 0 : static_cast<int>(seconds);
}

void UICountingController::OnUpdate() {
    if (_isCountingDown && _coolDown.Tick()) Tick();
}

void UICountingController::Tick() {
    engine::TimeSpan remaining = _finishWatchingDateTime - GameTimeManager::UtcNow();
    if (_localizeCountingDownText)
        LocalStringExtension::SetInt(*_localizeCountingDownText, LeftTimeVariable, ShownSeconds(remaining));
    // Exactly zero left is not yet enough. The label already reads 0 from half a second before the
    // end, so the flag can turn true a little after the player sees 0.
    if (remaining.Ticks() < 0) {
        _isCountingDown = false;
        _hasWatchedEnoughTime = true;
    }
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UICountingController)
