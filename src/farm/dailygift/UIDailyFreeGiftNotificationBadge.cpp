/*
 * Answers the base badge's question of whether to show with the same due check that paints the
 * gift tile, so dot and tile agree.
 */
#include "farm/dailygift/UIDailyFreeGiftNotificationBadge.h"

#include "engine/reflect/Registry.h"
#include "farm/dailygift/DailyFreeGiftHelper.h"

namespace MyGame::DailyGift {

void UIDailyFreeGiftNotificationBadge::Describe(engine::Type<UIDailyFreeGiftNotificationBadge>& type) {
    type.Base<MyGame::Inventory::NotificationBadgeView>();
}

bool UIDailyFreeGiftNotificationBadge::ShouldEnable() {
    return DailyFreeGiftHelper::HasGiftToClaimToday();
}

} // namespace MyGame::DailyGift

ENGINE_REGISTER(MyGame::DailyGift::UIDailyFreeGiftNotificationBadge)
