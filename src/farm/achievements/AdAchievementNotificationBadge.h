#pragma once

#include "farm/inventory/NotificationBadgeView.h"

namespace MyGame::Achievements {

/// The achievements tile's red dot: on while a completed achievement waits to be claimed.
class AdAchievementNotificationBadge : public MyGame::Inventory::NotificationBadgeView {
public:
    static void Describe(engine::Type<AdAchievementNotificationBadge>& type);

    bool ShouldEnable() override;
};

} // namespace MyGame::Achievements
