/*
 * Shows or hides a red-dot entity by the answer of `ShouldEnable`, which subclasses may replace.
 * The rule is asked at start, when a key is configured and on each badge message received while
 * enabled. Nothing polls it, so code that changes what a rule depends on must send
 * UpdateNotificationBadgeUI.
 */
#include "farm/inventory/NotificationBadgeView.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "farm/inventory/NotificationBadgeHelper.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Inventory {

using JX::Shell::UIMessageCenter;

void NotificationBadgeView::Describe(engine::Type<NotificationBadgeView>& type) {
    type.Base<engine::Component>()
        .Field("_redDot", &NotificationBadgeView::_redDot)
        .Field("MarkedKey", &NotificationBadgeView::MarkedKey)
        .Field("_updateOnStart", &NotificationBadgeView::_updateOnStart);
}

bool NotificationBadgeView::ShouldEnable() {
    return NotificationBadgeHelper::ShouldShowIsNewBadge(MarkedKey);
}

void NotificationBadgeView::UpdateNotificationBadge() {
    const bool on = ShouldEnable();
    if (engine::Entity* dot = _redDot.Get()) dot->SetActive(on);
}

void NotificationBadgeView::ConfigKey(std::string key) {
    // The key is stored before the refresh because the base rule reads `MarkedKey`.
    MarkedKey = std::move(key);
    UpdateNotificationBadge();
}

void NotificationBadgeView::OnEnable() {
    UIMessageCenter::Instance().AddReceiver(UIMessageCenter::UpdateNotificationBadgeUI, this,
                                            &NotificationBadgeView::OnBadgeMessage);
}

// Names the same message, object and method as `OnEnable`, so exactly that registration is taken
// off.
void NotificationBadgeView::OnDisable() {
    UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::UpdateNotificationBadgeUI, this,
                                               &NotificationBadgeView::OnBadgeMessage);
}

void NotificationBadgeView::OnStart() {
    // With the flag off, the dot keeps its authored state until a message or `ConfigKey` arrives.
    if (_updateOnStart) UpdateNotificationBadge();
}

void NotificationBadgeView::OnBadgeMessage() {
    UpdateNotificationBadge();
}

} // namespace MyGame::Inventory

ENGINE_REGISTER(MyGame::Inventory::NotificationBadgeView)
