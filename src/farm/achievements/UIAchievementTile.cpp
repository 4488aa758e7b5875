#include "farm/achievements/UIAchievementTile.h"

#include "engine/reflect/Registry.h"
#include "farm/achievements/UIAchievementController.h"
#include "shell/mainui/MainUI.h"

namespace MyGame::Achievements {

void UIAchievementTile::Describe(engine::Type<UIAchievementTile>& type) {
    type.Field("_detailButton", &UIAchievementTile::_detailButton);
}

void UIAchievementTile::OnMade() {
    _detailButton->OnClick.Add(this, &UIAchievementTile::OnDetailClicked);
}

void UIAchievementTile::OnDetailClicked() {
    // Made once beside the other pages and kept, so its rows are built on the first show only.
    if (engine::Ref<UIAchievementController> page =
            JX::Shell::MainUI::CreatePage<UIAchievementController>(JX::Shell::MainUI::PagesParent()))
        page->Show();
}

} // namespace MyGame::Achievements

ENGINE_REGISTER(MyGame::Achievements::UIAchievementTile)
