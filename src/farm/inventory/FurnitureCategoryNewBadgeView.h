#pragma once

#include "farm/inventory/NotificationBadgeView.h"

namespace MyGame::Inventory {

/// The dot on a furniture category's tab: the category was marked new and still holds a new piece.
class FurnitureCategoryNewBadgeView : public NotificationBadgeView {
public:
    static void Describe(engine::Type<FurnitureCategoryNewBadgeView>& type);

    bool ShouldEnable() override;
};

} // namespace MyGame::Inventory
