#pragma once

#include <string_view>

#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core {

/// An attach area that takes drops on its own collider but lays the items inside another one (the mouth of a basket
/// takes them, its bottom holds them).
class ActionAreaAttachRedirect : public ActionAreaAttach {
public:
    static void Describe(engine::Type<ActionAreaAttachRedirect>& type);

    static constexpr std::string_view ClassName = "ActionAreaAttachRedirect";

    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    bool CanItemTriggerHooverArea(ItemDraggable& item) override;
    engine::Vector2 GetItemTargetPositionInArea(ItemDraggable& item,
                                                std::optional<engine::Vector2> desiredPosition) override;

    // Editor-set.
    bool allowWrappedItem = true;
    engine::Ref<engine::Collider2D> redirectArea;
};

} // namespace QV::Brel::Core
