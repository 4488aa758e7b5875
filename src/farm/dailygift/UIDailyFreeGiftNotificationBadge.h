#pragma once

#include "farm/inventory/NotificationBadgeView.h"

namespace MyGame::DailyGift {

/// The daily gift tile's red dot: on while today's gift waits.
class UIDailyFreeGiftNotificationBadge : public MyGame::Inventory::NotificationBadgeView {
public:
    static void Describe(engine::Type<UIDailyFreeGiftNotificationBadge>& type);

    bool ShouldEnable() override;
};

} // namespace MyGame::DailyGift
