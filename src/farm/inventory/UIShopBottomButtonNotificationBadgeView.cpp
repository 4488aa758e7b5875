/*
 * Replaces the base badge's inventory lookup with a rule for shop tabs, while the base class still
 * handles the messages and the dot.
 */
#include "farm/inventory/UIShopBottomButtonNotificationBadgeView.h"

#include "engine/reflect/Type.h"
#include "farm/dailyseed/DailyFreeSeedHelper.h"
#include "shell/guide/tutorial/GuideManager.h"

namespace MyGame::Inventory {

void UIShopBottomButtonNotificationBadgeView::Describe(engine::Type<UIShopBottomButtonNotificationBadgeView>& type) {
    type.Base<NotificationBadgeView>()
        .Field("_isDailySeed", &UIShopBottomButtonNotificationBadgeView::_isDailySeed)
        .Field("_guideType", &UIShopBottomButtonNotificationBadgeView::_guideType);
}

bool UIShopBottomButtonNotificationBadgeView::ShouldEnable() {
    // The daily-seed flag decides first, so `_guideType` has no effect on that tab; `MarkedKey` is
    // not read for either kind.
    if (_isDailySeed) return MyGame::Farm::DailyFreeSeedHelper::HasSeedToClaim();
    return !JX::Shell::GuideManager::HasCompleteGuide(_guideType);
}

} // namespace MyGame::Inventory

ENGINE_REGISTER(MyGame::Inventory::UIShopBottomButtonNotificationBadgeView)
