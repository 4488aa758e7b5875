#pragma once

#include "farm/inventory/NotificationBadgeView.h"

namespace MyGame::SuperPage {

/// The red dot on the way to the super page: a first visit, an achievement to claim or today's free gift.
class SuperPageNotificationBadge : public MyGame::Inventory::NotificationBadgeView {
public:
    static void Describe(engine::Type<SuperPageNotificationBadge>& type);

    bool ShouldEnable() override;
};

} // namespace MyGame::SuperPage
