#pragma once

#include "items/areas/ActionAreaSwap.h"

namespace QV::Brel::Core {

/// A hanger or hook: a swap slot that hangs an item by its matching pivot at the drop point, smoothly, and tells a
/// hangable item that it hangs.
class ActionAreaClothesHanger : public ActionAreaSwap {
public:
    static void Describe(engine::Type<ActionAreaClothesHanger>& type);

    using ActionArea::Initialize;
    void Initialize() override;
    void OnActionTriggered(ItemDraggable& item) override;
    // A wrapped item stays out.
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
};

} // namespace QV::Brel::Core
