#pragma once

#include <string_view>

#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core {

/// An area that never takes a drop and only notices the items that hover over it and that it would otherwise take,
/// such as a character's looking and reaching zones.
class ActionAreaAttachHover : public ActionAreaAttach {
public:
    static void Describe(engine::Type<ActionAreaAttachHover>& type);

    static constexpr std::string_view ClassName = "ActionAreaAttachHover";

    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    bool CanItemTriggerHooverArea(ItemDraggable& item) override;
};

} // namespace QV::Brel::Core
