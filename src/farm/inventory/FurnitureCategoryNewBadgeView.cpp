/*
 * Shows the dot by asking the badge helper about MarkedKey, which this class does not set itself
 * and which must name the furniture category.
 */
#include "farm/inventory/FurnitureCategoryNewBadgeView.h"

#include "engine/reflect/Type.h"
#include "farm/inventory/NotificationBadgeHelper.h"

namespace MyGame::Inventory {

void FurnitureCategoryNewBadgeView::Describe(engine::Type<FurnitureCategoryNewBadgeView>& type) {
    type.Base<NotificationBadgeView>();
}

bool FurnitureCategoryNewBadgeView::ShouldEnable() {
    return NotificationBadgeHelper::CategoryContainsNewItems(MarkedKey);
}

} // namespace MyGame::Inventory

ENGINE_REGISTER(MyGame::Inventory::FurnitureCategoryNewBadgeView)
