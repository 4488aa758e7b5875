/*
 * Runs the achievements page and answers, without needing a page, whether a reward waits. The
 * first show builds the rows for the ad achievements and hooks up the claim-all button; that show
 * and later ones then refresh the count and the rows. Progress and claims live in the player
 * record behind AchievementManager, and the claiming itself is left to the rows.
 */
#include "farm/achievements/UIAchievementController.h"

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/reflect/Registry.h"
#include "farm/achievements/AchievementLut.h"
#include "farm/achievements/AchievementManager.h"

namespace MyGame::Achievements {

void UIAchievementController::Describe(engine::Type<UIAchievementController>& type) {
    type.Base<engine::Component>();
    DescribePage(type);
    type.Field("_progressStringEvent", &UIAchievementController::_progressStringEvent)
        .Field("_adAchievementItemTemplate", &UIAchievementController::_adAchievementItemTemplate)
        .Field("_adItemContainer", &UIAchievementController::_adItemContainer)
        .Field("_claimAllButton", &UIAchievementController::_claimAllButton);
}

// The target itself counts as reached: with a target of 5, 4 watched ads give false, and 5 give
// true until that id is claimed.
bool UIAchievementController::HasNew() {
    const int watched = AchievementManager::WatchedRewardAds();
    for (const AchievementConf& conf : AchievementLut::Instance().GetAchievements(AchievementCategory::AdsAchievement))
        if (watched >= conf.TargetProcess && !AchievementManager::HasClaimed(conf.Name)) return true;
    return false;
}

void UIAchievementController::OnShowInternal() {
    UISinglePage::OnShowInternal();
    // Init must run only once, since a second run would add every row again.
    if (!_initialized) {
        Init();
        _initialized = true;
    }
    UpdateVisual();
}

void UIAchievementController::Init() {
    CreateAchievements();
    _claimAllButton->OnClick.Add(this, &UIAchievementController::TryClaimAll);
}

void UIAchievementController::CreateAchievements() {
    for (const AchievementConf& conf :
         AchievementLut::Instance().GetAchievements(AchievementCategory::AdsAchievement)) {
        engine::Entity& row = engine::Instantiate(*_adAchievementItemTemplate, &_adItemContainer->GetEntity());
        engine::Ref<UIAdAchievementItem> item = row.GetComponent<UIAdAchievementItem>();
        // A template without the item component leaves its entity in the container, but gives no
        // row to refresh or claim.
        if (!item) continue;
        item->Config(conf);
        _uiAdAchievementItems.push_back(item);
    }
}

void UIAchievementController::UpdateVisual() {
    if (_progressStringEvent) {
        _progressStringEvent->SetVariable("watched_count", std::to_string(AchievementManager::WatchedRewardAds()));
        _progressStringEvent->Refresh();
    }
    for (const engine::Ref<UIAdAchievementItem>& item : _uiAdAchievementItems)
        if (item) item->UpdateVis();
}

// Rows that aren't complete or are already claimed turn the call away themselves.
void UIAchievementController::TryClaimAll() {
    for (const engine::Ref<UIAdAchievementItem>& item : _uiAdAchievementItems)
        if (item) item->TryClaim();
}

} // namespace MyGame::Achievements

ENGINE_REGISTER(MyGame::Achievements::UIAchievementController)
