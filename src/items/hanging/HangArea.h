#pragma once

#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core {

/// A hook or rail that takes only things that say where they hang, and hangs them by that point.
class HangArea : public ActionAreaAttach {
public:
    static void Describe(engine::Type<HangArea>& type);

    using ActionArea::Initialize;
    void Initialize() override;
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
};

} // namespace QV::Brel::Core
