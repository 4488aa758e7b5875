#pragma once

#include <string>
#include <string_view>

#include "shell/buttons/UIButtonIcon.h"

namespace engine {
class LocalizedText;
class Transform;
class Variables;
} // namespace engine

namespace MyGame::Inventory {
class NotificationBadgeView;
}

namespace QV::Brel::Kivo::HouseDesigner {

/// The settings of one category button: its pictures, the category, and the bar's edges for its graph.
struct CategoryButtonSettings : JX::Shell::UIButtonIcon::ButtonSetting {
    static void Describe(engine::Type<CategoryButtonSettings>& type);
    std::string Title;
    engine::Ref<engine::Transform> LeftAnchor;
    engine::Ref<engine::Transform> RightAnchor;
};

/// A button of the category bar: the category's icon, its name, and a red dot while it holds new furniture.
class UICategoryButton : public JX::Shell::UIButtonIcon {
public:
    static void Describe(engine::Type<UICategoryButton>& type);

    static constexpr std::string_view StringTable = "GameLocalization";
    static constexpr std::string_view LabelKeyPrefix = "@UI_Home_Category$";

    // The bar's plain configure sets the pictures only; the category bar follows it with the category's settings.
    void Configure(const ButtonSetting& setting) override;
    void Configure(const CategoryButtonSettings& setting);

private:
    engine::Ref<engine::LocalizedText> _localizeStringEvent;
    engine::Ref<MyGame::Inventory::NotificationBadgeView> _notificationBadgeView;
    engine::Ref<engine::Variables> _variables;
};

} // namespace QV::Brel::Kivo::HouseDesigner
