/*
 * Shows the ad page, starts the countdown on the table's first entry and, when the back button
 * closes the page, reports whether the player watched long enough. The callback given to DoShow is
 * held until then.
 */
#include "shell/ingameads/InGameRewardAdPlayer.h"

#include "engine/reflect/Type.h"
#include "framework/kernel/Lg.h"

namespace JX::Shell {

void InGameRewardAdPlayer::Describe(engine::Type<InGameRewardAdPlayer>& type) {
    DescribePage(type);
    type.Field("_countingController", &InGameRewardAdPlayer::_countingController);
}

void InGameRewardAdPlayer::DoShow(std::function<void(bool)> callback) {
    OnShowInternal();
    // A page built without its countdown has nothing to count: closing it then earns nothing.
    if (!_countingController) {
        FromBrel::Utils::Lg::LogError("InGameRewardAdPlayer has no counting controller", this);
        // Kept even without a countdown, so the caller still hears of the closing, with false.
        _callback = std::move(callback);
        return;
    }
    _countingController->StartCounting(InGameAdsLut::Instance().AdsConfig.at(0));
    _callback = std::move(callback);
}

void InGameRewardAdPlayer::OnBackButtonClicked() {
    // The base class handles the button first, so the caller's callback runs after that.
    UISinglePage::OnBackButtonClicked();
    if (_callback) _callback(_countingController && _countingController->HasWatchedEnoughTime());
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::InGameRewardAdPlayer)
