/*
 * Draws one seed slot on top of the plain icon button. The seed settings pass through the base
 * configure for the pictures, then point the badge at the plant and decide from the blank or
 * filled plant name whether the slot shows and reacts.
 */
#include "farm/seeds/UISeedButton.h"

#include "engine/reflect/Type.h"
#include "farm/inventory/NotificationBadgeView.h"

namespace MyGame::Farm {

void SeedButtonSettings::Describe(engine::Type<SeedButtonSettings>& type) {
    type.Base<JX::Shell::UIButtonIcon::ButtonSetting>().Field("SeedInventoryID", &SeedButtonSettings::SeedInventoryID);
}

void UISeedButton::Describe(engine::Type<UISeedButton>& type) {
    type.Base<JX::Shell::UIButtonIcon>().Field("_notificationBadgeView", &UISeedButton::_notificationBadgeView);
}

void UISeedButton::Configure(const ButtonSetting& setting) {
    UIButtonIcon::Configure(setting);
}

void UISeedButton::Configure(const SeedButtonSettings& setting) {
    UIButtonIcon::Configure(setting);
    if (MyGame::Inventory::NotificationBadgeView* badge = _notificationBadgeView.Get())
        badge->ConfigKey(setting.SeedInventoryID);
    // A reused button is set both ways here, so a slot that was empty becomes visible and
    // touchable again once it gets a plant.
    const bool filled = !setting.SeedInventoryID.empty();
    SetIconVisible(filled);
    Interactable = filled;
}

void UISeedButton::SetIconVisible(bool on) {
    // Only the alpha changes, on both images, because either may be the one on show.
    const engine::Color color = on ? engine::Color::White() : engine::Color::White().WithAlpha(0.0f);
    if (engine::Image* image = _selectedImage.Get()) image->SetColor(color);
    if (engine::Image* image = _unselectedImage.Get()) image->SetColor(color);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::SeedButtonSettings)
ENGINE_REGISTER(MyGame::Farm::UISeedButton)
