#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "items/areas/ActionArea.h"

namespace QV::Brel::Core {

class ItemDrinkable;

/// An area that takes no drops and acts while a drink is dragged over it: a tap fills the cup held under it, and a
/// container's opening takes what a tilted jug pours into it.
class ActionAreaFillItemDrinkable : public ActionArea {
public:
    static void Describe(engine::Type<ActionAreaFillItemDrinkable>& type);

    static constexpr std::string_view ClassName = "ActionAreaFillItemDrinkable";

    void OnItemHovering(ItemDraggable& item) override;
    // Always false; the fallback is not tried.
    bool TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> desiredPosition) override;
    bool DoForceTriggerAction(ItemDraggable* item, std::optional<engine::Vector2> desiredPosition) override;

    ItemDrinkable* DrinkableTarget() const;

    // Editor-set.
    bool _fillItself = false;
    engine::Ref<ItemDrinkable> _ownDrinkable;
    engine::Ref<ItemDraggable> _ownOtherDrinkable;
    engine::Color _liquidColor{0.43f, 0.76f, 0.89f, 1.0f};

private:
    engine::Ref<ItemDrinkable> _drinkableTarget;
};

} // namespace QV::Brel::Core
