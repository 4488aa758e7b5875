#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/items/UIItemUnitView.h"
#include "shell/pages/UISinglePage.h"

namespace MyGame::DailyPack {

class UIDailyRewardManager;

/// The pop-out of today's reward pack; confirming claims it.
class UIDailyRewardManager
    : public JX::Shell::UISinglePage<
          UIDailyRewardManager,
          JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIDailyRewardManager>> {
public:
    static void Describe(engine::Type<UIDailyRewardManager>& type);

    static constexpr std::string_view ClassName = "UIDailyRewardManager";

    // `generateNew` draws a new pack first and stamps the day.
    void DoShow(bool generateNew);
    void Config(const std::vector<JX::Items::ItemPackUnit>& pack);
    void OnConfirmClick();

protected:
    void OnMade() override;

private:
    std::vector<engine::Ref<JX::Items::UIItemUnitView>> _rewardItems;
    engine::Ref<engine::Button> _confirmButton;
};

} // namespace MyGame::DailyPack
