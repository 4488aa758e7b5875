/*
 * Shows one achievement's state and pays out its reward. Config stores the achievement and draws
 * it; after that UpdateVis redraws from the player record, and TryClaim, called by the row's own
 * button or the page's claim-all, grants the reward and redraws. Completion and claim are worked
 * out afresh on each call, so the row keeps no progress of its own.
 */
#include "farm/achievements/UIAdAchievementItem.h"

#include "engine/reflect/Registry.h"
#include "farm/achievements/AchievementManager.h"
#include "farm/inventory/InventoryManager.h"
#include "shell/audio/GameAudioLut.h"

namespace MyGame::Achievements {

void UIAdAchievementItem::Describe(engine::Type<UIAdAchievementItem>& type) {
    type.Field("_completeIcon", &UIAdAchievementItem::_completeIcon)
        .Field("_inProgressIcon", &UIAdAchievementItem::_inProgressIcon)
        .Field("_stateIcon", &UIAdAchievementItem::_stateIcon)
        .Field("_claimButton", &UIAdAchievementItem::_claimButton)
        .Field("_localizeString", &UIAdAchievementItem::_localizeString)
        .Field("_itemIcon", &UIAdAchievementItem::_itemIcon)
        .Field("_getItemEffect", &UIAdAchievementItem::_getItemEffect)
        .Field("_newBadge", &UIAdAchievementItem::_newBadge);
}

void UIAdAchievementItem::OnMade() {
    _claimButton->OnClick.Add(this, &UIAdAchievementItem::TryClaim);
}

void UIAdAchievementItem::Config(const AchievementConf& conf) {
    _config = conf;
    UpdateVis();
}

// False until Config has run, which also keeps TryClaim from reading an empty `_config`.
bool UIAdAchievementItem::HasComplete() const {
    return _config && AchievementManager::WatchedRewardAds() >= _config->TargetProcess;
}

bool UIAdAchievementItem::HasClaimed() const {
    return _config && AchievementManager::HasClaimed(_config->Name);
}

void UIAdAchievementItem::UpdateVis() {
    if (!_config) return;
    const bool complete = HasComplete();
    const bool claimed = HasClaimed();
    if (_itemIcon) _itemIcon->SetToBeSoldOut(claimed);
    // The button stays active on an incomplete row; TryClaim ignores that press.
    _claimButton->SetInteractable(!claimed);
    if (_newBadge) _newBadge->SetActive(complete && !claimed);
    if (_itemIcon) _itemIcon->Config(_config->Reward.GetIcon());
    if (_stateIcon) _stateIcon->SetSprite(complete ? _completeIcon : _inProgressIcon);
    if (_localizeString) {
        // A complete row shows its target, never a count above it.
        const int watched = complete ? _config->TargetProcess : AchievementManager::WatchedRewardAds();
        // With a target of 5, 3 watched ads give 3 of 5 in InProgressColor, and 7 give 5 of 5 in
        // CompleteColor.
        _localizeString->SetKey(_config->LocalizedString);
        _localizeString->SetVariable("watched_count", std::to_string(watched));
        _localizeString->SetVariable("target_count", std::to_string(_config->TargetProcess));
        _localizeString->SetVariable("color", std::string(complete ? CompleteColor : InProgressColor));
        _localizeString->Refresh();
    }
}

void UIAdAchievementItem::TryClaim() {
    // Once the claim is marked, a second press or a later claim-all stops here, so the reward
    // isn't granted again.
    if (!HasComplete() || HasClaimed()) return;
    JX::Shell::GameAudioLut::Play(JX::Shell::UISound::ConfirmButton);
    if (_getItemEffect) _getItemEffect->Play(_config->Reward.GetIcon());
    // Marked before the grant, so code that checks claims while the items are added finds this one
    // claimed.
    AchievementManager::MarkClaimed(_config->Name, true);
    MyGame::Inventory::InventoryManager::AddPackUnitToInventory(_config->Reward, true);
    UpdateVis();
}

} // namespace MyGame::Achievements

ENGINE_REGISTER(MyGame::Achievements::UIAdAchievementItem)
