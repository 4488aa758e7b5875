#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "farm/achievements/UIAdAchievementItem.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace MyGame::Achievements {

class UIAchievementController;

/// The achievements page: the watched-ad count, one row per achievement, and a claim-all button. It lies in the
/// scene inactive and builds its rows on its first show.
class UIAchievementController
    : public JX::Shell::UISinglePage<
          UIAchievementController,
          JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIAchievementController>> {
public:
    static void Describe(engine::Type<UIAchievementController>& type);

    static constexpr std::string_view ClassName = "UIAchievementController";

    // Whether some achievement is complete and not claimed.
    static bool HasNew();

    void UpdateVisual();
    void TryClaimAll();
    const std::vector<engine::Ref<UIAdAchievementItem>>& Items() const { return _uiAdAchievementItems; }

protected:
    void OnShowInternal() override;

private:
    void Init();
    void CreateAchievements();

    engine::Ref<engine::LocalizedText> _progressStringEvent;
    engine::Asset<engine::Template> _adAchievementItemTemplate;
    engine::Ref<engine::Transform> _adItemContainer;
    engine::Ref<engine::Button> _claimAllButton;
    std::vector<engine::Ref<UIAdAchievementItem>> _uiAdAchievementItems;
    bool _initialized = false;
};

} // namespace MyGame::Achievements
