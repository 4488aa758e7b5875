/*
 * A row has its references and sprite names filled through reflection, then gets its achievement
 * through Config, and only after that can it show progress or claim.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "farm/achievements/AchievementConf.h"
#include "farm/currency/GetItemEffect.h"
#include "farm/shop/UIShopItemIcon.h"

namespace MyGame::Achievements {

/// One row of the achievements page: progress, state, reward and its claim button.
class UIAdAchievementItem : public engine::Component {
public:
    static void Describe(engine::Type<UIAdAchievementItem>& type);

    // Value of the text's "color" variable once the target is reached: six hex digits with no
    // leading mark.
    static constexpr std::string_view CompleteColor = "519474";
    static constexpr std::string_view InProgressColor = "DE6E34";

    void Config(const AchievementConf& conf);
    bool HasComplete() const;
    bool HasClaimed() const;
    void UpdateVis();
    void TryClaim();

    const std::optional<AchievementConf>& Conf() const { return _config; }

private:
    void OnMade() override;

    // Sprite given to `_stateIcon` when the row is complete; `_inProgressIcon` is used otherwise.
    std::string _completeIcon;
    std::string _inProgressIcon;
    engine::Ref<engine::Image> _stateIcon;
    // Required: used without a null check, unlike the other references.
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::LocalizedText> _localizeString;
    engine::Ref<MyGame::Shop::UIShopItemIcon> _itemIcon;
    engine::Ref<MyGame::Wallet::GetItemEffect> _getItemEffect;
    engine::Ref<engine::Entity> _newBadge;
    // Empty until Config, which stores a copy of the achievement.
    std::optional<AchievementConf> _config;
};

} // namespace MyGame::Achievements
