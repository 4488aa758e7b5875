#pragma once

#include <string>

#include "shell/buttons/UIButtonIcon.h"

namespace MyGame::Inventory {
class NotificationBadgeView;
}

namespace MyGame::Farm {

/// The settings of one seed slot: its pictures and the plant it holds; a blank plant is an empty slot.
struct SeedButtonSettings : JX::Shell::UIButtonIcon::ButtonSetting {
    static void Describe(engine::Type<SeedButtonSettings>& type);
    std::string SeedInventoryID;
};

/// One slot of the seed bag: a seed's picture with its new badge, or an empty slot that takes no touches.
class UISeedButton : public JX::Shell::UIButtonIcon {
public:
    static void Describe(engine::Type<UISeedButton>& type);

    // The bar's plain configure sets the pictures only; the seed list follows it with the seed's settings.
    void Configure(const ButtonSetting& setting) override;
    // A blank plant hides the picture and takes no touches; the badge watches the plant.
    void Configure(const SeedButtonSettings& setting);
    // Hides the picture while its seed is lifted out, without moving the slot.
    void SetIconVisible(bool on);

private:
    engine::Ref<MyGame::Inventory::NotificationBadgeView> _notificationBadgeView;
};

} // namespace MyGame::Farm
