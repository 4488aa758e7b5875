#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MyGame::DailyGift {

class UIDailyFreeGiftNotificationBadge;

/// The super page's daily gift tile: to claim, or claimed until the next 04:00.
class UIDailyFreeGiftButton : public engine::Component {
public:
    static void Describe(engine::Type<UIDailyFreeGiftButton>& type);

    void UpdateVisual();
    void HandleClaim();

private:
    void OnMade() override;
    void OnStart() override;

    engine::Ref<engine::Image> _buttonBg;
    // Sprite paths of the tile's two looks.
    std::string _claimedImage;
    std::string _toClaimImage;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Entity> _claimText;
    engine::Ref<engine::Entity> _hasClaimedText;
    engine::Ref<UIDailyFreeGiftNotificationBadge> _newBadge;
};

} // namespace MyGame::DailyGift
