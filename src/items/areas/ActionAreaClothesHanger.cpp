/*
 * Sets up a swap slot for hanging: the base steps run first, then the pivot matcher is installed,
 * and a triggered item that has an IHangable is told it hangs.
 */
#include "items/areas/ActionAreaClothesHanger.h"

#include "items/areas/ActionAreaCompMatchPivot.h"
#include "items/draggable/ItemDraggable.h"
#include "items/hanging/IHangable.h"

namespace QV::Brel::Core {

void ActionAreaClothesHanger::Describe(engine::Type<ActionAreaClothesHanger>& type) {
    type.Base<ActionAreaSwap>();
}

void ActionAreaClothesHanger::Initialize() {
    ActionAreaSwap::Initialize();
    // Hung things never bounce.
    isItemTransitionSmooth = true;
    // Comes after the base setup because it overwrites the area's MatchPivotDelegate, and the last
    // writer decides the placement.
    ActionAreaCompMatchPivot::Inject(*this);
}

void ActionAreaClothesHanger::OnActionTriggered(ItemDraggable& item) {
    ActionAreaSwap::OnActionTriggered(item);
    if (auto hangable = item.GetComponent<IHangable>()) hangable->SetHanging();
}

bool ActionAreaClothesHanger::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    if (item.IsWrapped()) return false;
    return ActionAreaSwap::CanItemTriggerArea(item, ignoreActiveStatus);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaClothesHanger)
