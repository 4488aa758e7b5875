/*
 * Decides whether the super page's badge shows, by asking three sources in turn and stopping at
 * the first that has something new.
 */
#include "farm/superpage/SuperPageNotificationBadge.h"

#include "engine/reflect/Registry.h"
#include "farm/achievements/UIAchievementController.h"
#include "farm/dailygift/DailyFreeGiftHelper.h"
#include "shell/data/GeneralDataManager.h"

namespace MyGame::SuperPage {

void SuperPageNotificationBadge::Describe(engine::Type<SuperPageNotificationBadge>& type) {
    type.Base<MyGame::Inventory::NotificationBadgeView>();
}

bool SuperPageNotificationBadge::ShouldEnable() {
    const auto& record = JX::Data::GeneralDataManager::Data;
    // UISuperPageManager clears this flag when the page is shown. Without a record the other two
    // sources still decide.
    if (record && record->UserNotificationData.HasNewInSuperPage) return true;
    if (MyGame::Achievements::UIAchievementController::HasNew()) return true;
    return MyGame::DailyGift::DailyFreeGiftHelper::HasGiftToClaimToday();
}

} // namespace MyGame::SuperPage

ENGINE_REGISTER(MyGame::SuperPage::SuperPageNotificationBadge)
