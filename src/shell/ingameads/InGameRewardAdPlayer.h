#pragma once

#include <functional>

#include "shell/ingameads/UICountingController.h"
#include "shell/pages/UISinglePage.h"

namespace JX::Shell {

/// The in-game reward ad: a page that shows the game's own content with a countdown and, when it is closed, tells
/// its caller whether the player stayed until the countdown ran out.
class InGameRewardAdPlayer
    : public UISinglePage<InGameRewardAdPlayer, FromBrel::Utils::DefaultSingleBehaviourSettings<InGameRewardAdPlayer>> {
public:
    static void Describe(engine::Type<InGameRewardAdPlayer>& type);

    // Shows the page and counts the first content of the table; an empty table throws after the page shows.
    void DoShow(std::function<void(bool)> callback);
    void OnBackButtonClicked() override;

    UICountingController* CountingController() const { return _countingController.Get(); }

private:
    engine::Ref<UICountingController> _countingController;
    std::function<void(bool)> _callback;
};

} // namespace JX::Shell
