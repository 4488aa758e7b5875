#pragma once

#include <string>

#include "shell/buttons/UIButtonIcon.h"

namespace MyGame::Inventory {
class NotificationBadgeView;
}

namespace MyGame::Farm::Seeds {

/// The settings of one seed slot: its pictures and the plant it holds; a blank plant is an empty slot.
struct SeedButtonSettings : JX::Shell::UIButtonIcon::ButtonSetting {
    static void Describe(engine::Type<SeedButtonSettings>& type);
    std::string SeedInventoryID;
};

/// One slot of the seed bag: a seed's picture with its new badge, or an empty slot that takes no touches.
class UISeedButton : public JX::Shell::UIButtonIcon {
public:
    static void Describe(engine::Type<UISeedButton>& type);

    void Configure(const ButtonSetting& setting) override;
    // Hides the picture while its seed is lifted out, without moving the slot.
    void SetIconVisible(bool on);

private:
    engine::Ref<MyGame::Inventory::NotificationBadgeView> _notificationBadgeView;
};

} // namespace MyGame::Farm::Seeds
