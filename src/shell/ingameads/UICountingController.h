#pragma once

#include "engine/core/Transform.h"
#include "engine/core/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "framework/helpers/CoolDown.h"
#include "shell/ingameads/InGameAdsLut.h"

namespace JX::Shell {

/// The in-game ad's countdown: shows the seconds left on the validated game clock, refreshed every 0.3 s, and
/// knows when the player has watched long enough for the reward.
class UICountingController : public engine::Component {
public:
    static void Describe(engine::Type<UICountingController>& type);

    static constexpr std::string_view LeftTimeVariable = "left_time";

    // Places the content and starts counting its duration from now.
    void StartCounting(const AdsConfig& config);
    bool HasWatchedEnoughTime() const { return _hasWatchedEnoughTime; }
    bool IsCountingDown() const { return _isCountingDown; }

    // Whole seconds, halves to the even number, never below 0.
    static int ShownSeconds(engine::TimeSpan remaining);
    // One step of the countdown, as each frame runs it once the cool-down lets it through.
    void Tick();

private:
    void OnUpdate() override;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::LocalizedText> _localizeCountingDownText;
    engine::Ref<engine::Transform> _contentParent;
    Common::CoolDown _coolDown{0.3f};
    bool _isCountingDown = false;
    engine::DateTime _finishWatchingDateTime;
    bool _hasWatchedEnoughTime = false;
};

} // namespace JX::Shell
