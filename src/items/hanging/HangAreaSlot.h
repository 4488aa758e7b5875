#pragma once

#include "items/areas/ActionAreaAttachSlot.h"

namespace QV::Brel::Core {

/// A one-thing hook that takes only things that say where they hang, and hangs them by that point.
class HangAreaSlot : public ActionAreaAttachSlot {
public:
    static void Describe(engine::Type<HangAreaSlot>& type);

    using ActionArea::Initialize;
    void Initialize() override;
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
};

} // namespace QV::Brel::Core
