#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace MyGame::Inventory {

/// The "x3" beside an owned item's icon: how many pieces are still free to place.
class InventoryCountView : public engine::Component {
public:
    static void Describe(engine::Type<InventoryCountView>& type);

    void UpdateInventoryCount(std::string_view inventoryID);

    engine::Event<int> OnCountChanged;

private:
    engine::Ref<engine::Text> _countText;
};

} // namespace MyGame::Inventory
