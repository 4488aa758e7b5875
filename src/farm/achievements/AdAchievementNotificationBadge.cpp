/*
 * Answers the badge's question with the controller's static HasNew, so the dot works from the
 * table and player record and needs no achievements page to exist.
 */
#include "farm/achievements/AdAchievementNotificationBadge.h"

#include "engine/reflect/Registry.h"
#include "farm/achievements/UIAchievementController.h"

namespace MyGame::Achievements {

void AdAchievementNotificationBadge::Describe(engine::Type<AdAchievementNotificationBadge>& type) {
    type.Base<MyGame::Inventory::NotificationBadgeView>();
}

bool AdAchievementNotificationBadge::ShouldEnable() {
    return UIAchievementController::HasNew();
}

} // namespace MyGame::Achievements

ENGINE_REGISTER(MyGame::Achievements::AdAchievementNotificationBadge)
