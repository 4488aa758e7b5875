#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

/// Food: an item that a character eats. Once eaten it leaves the scene, or, when content says so, goes straight
/// back to where it came from.
class ItemConsumable : public ItemDraggable {
public:
    static void Describe(engine::Type<ItemConsumable>& type);

    static constexpr std::string_view ClassName = "ItemConsumable";

    // Every area may have it eaten.
    bool CanConsume(ActionArea& area) const;
    void Consume() { ConsumeItem(*this); }
    // The item and everything attached below it leave their places.
    static void ConsumeItem(ItemDraggable& item);

    // The tint of the eating effect.
    engine::Color FoodColor{0.91f, 0.62f, 0.36f, 1.0f};
    bool ReturnImmediatelyAfterConsumed = false;
};

} // namespace QV::Brel::Core
