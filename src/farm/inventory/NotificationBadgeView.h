#pragma once

#include <string>

#include "engine/core/Component.h"

namespace MyGame::Inventory {

/// A red dot that shows while its rule holds, re-asked whenever the badges are told to update. The base rule is
/// an inventory row that is still new; other badges override `ShouldEnable`.
class NotificationBadgeView : public engine::Component {
public:
    static void Describe(engine::Type<NotificationBadgeView>& type);

    virtual bool ShouldEnable();
    void UpdateNotificationBadge();
    // For reused list cells: watch another key and show its state at once.
    void ConfigKey(std::string key);

    // For tools and tests that build a badge without content.
    void SetRedDot(engine::Ref<engine::Entity> dot) { _redDot = std::move(dot); }

    // An inventory id, or a catalogue category for the category badge.
    std::string MarkedKey;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    engine::Ref<engine::Entity> _redDot;
    bool _updateOnStart = true;

private:
    void OnBadgeMessage();
};

} // namespace MyGame::Inventory
