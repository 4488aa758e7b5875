#pragma once

#include "farm/inventory/NotificationBadgeView.h"
#include "shell/guide/tutorial/GuideMessage.h"

namespace MyGame::Inventory {

/// The dot on a shop tab's button: on the daily-seed tab while a free seed waits to be claimed, on the others
/// until the tab's own guide message has been seen.
class UIShopBottomButtonNotificationBadgeView : public NotificationBadgeView {
public:
    static void Describe(engine::Type<UIShopBottomButtonNotificationBadgeView>& type);

    bool ShouldEnable() override;

    // For tools and tests that build a badge without content.
    void SetGuideType(JX::Shell::GuideMessage guideType) { _guideType = guideType; }

private:
    bool _isDailySeed = false;
    JX::Shell::GuideMessage _guideType = JX::Shell::GuideMessage::S01_Welcome;
};

} // namespace MyGame::Inventory
