/*
 * Fills a category button from its settings: the badge, the label, two anchors for its graph, and
 * the pictures handled by the base class. The category's Title ties these together, as it is both
 * the badge's key and the end of the label's key. Badge, label and variables are each optional and
 * skipped when missing.
 */
#include "house_designer/ui/UICategoryButton.h"

#include "engine/core/Transform.h"
#include "engine/graph/Variables.h"
#include "engine/reflect/Type.h"
#include "engine/ui/LocalizedText.h"
#include "farm/inventory/NotificationBadgeView.h"

namespace QV::Brel::Kivo::HouseDesigner {

void CategoryButtonSettings::Describe(engine::Type<CategoryButtonSettings>& type) {
    type.Base<JX::Shell::UIButtonIcon::ButtonSetting>()
        .Field("Title", &CategoryButtonSettings::Title)
        .Field("LeftAnchor", &CategoryButtonSettings::LeftAnchor)
        .Field("RightAnchor", &CategoryButtonSettings::RightAnchor);
}

void UICategoryButton::Describe(engine::Type<UICategoryButton>& type) {
    type.Base<JX::Shell::UIButtonIcon>()
        .Field("_localizeStringEvent", &UICategoryButton::_localizeStringEvent)
        .Field("_notificationBadgeView", &UICategoryButton::_notificationBadgeView)
        .Field("_variables", &UICategoryButton::_variables);
}

void UICategoryButton::Configure(const ButtonSetting& setting) {
    UIButtonIcon::Configure(setting);
}

void UICategoryButton::Configure(const CategoryButtonSettings& setting) {
    if (MyGame::Inventory::NotificationBadgeView* badge = _notificationBadgeView.Get()) badge->ConfigKey(setting.Title);
    // The label key is the prefix followed by the title, so a title of Chairs gives
    // @UI_Home_Category$Chairs.
    if (engine::LocalizedText* label = _localizeStringEvent.Get())
        label->SetKey(std::string(LabelKeyPrefix) + setting.Title);
    if (engine::Variables* variables = _variables.Get()) {
        // These variable names are plain strings, so a graph that reads the anchors must use
        // exactly the same spelling.
        variables->Set("leftAnchor", engine::Value(engine::Ref<engine::Object>(setting.LeftAnchor.Get())));
        variables->Set("rightAnchor", engine::Value(engine::Ref<engine::Object>(setting.RightAnchor.Get())));
    }
    // The call names the base class on purpose: an unqualified Configure(setting) would choose
    // this same overload and recurse without end.
    UIButtonIcon::Configure(setting);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::CategoryButtonSettings)
ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::UICategoryButton)
