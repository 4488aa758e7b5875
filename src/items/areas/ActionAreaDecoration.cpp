#include "items/areas/ActionAreaDecoration.h"

#include "engine/core/Runtime.h"
#include "items/areas/ActionAreaAnimalHandSlot.h"
#include "items/equipment/ItemGlasses.h"

namespace QV::Brel::Core {

void ActionAreaDecoration::Describe(engine::Type<ActionAreaDecoration>& type) {
    type.Base<ActionAreaSwap>();
}

void ActionAreaHat::Describe(engine::Type<ActionAreaHat>& type) {
    type.Base<ActionAreaDecoration>();
}

bool ActionAreaHat::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    if (IsBlockedFromHolding(item)) return false;
    return ActionAreaDecoration::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaHat::InitializeIgnoredAreaList() {
    _ignoreList = {AreaTypeOf<ActionAreaSwap>(), AreaTypeOf<ActionAreaGlasses>(), AreaTypeOf<ActionAreaHat>()};
}

void ActionAreaGlasses::Describe(engine::Type<ActionAreaGlasses>& type) {
    type.Base<ActionAreaDecoration>();
}

bool ActionAreaGlasses::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    return ActionAreaDecoration::CanItemTriggerArea(item, ignoreActiveStatus) &&
           dynamic_cast<ItemGlasses*>(&item) != nullptr;
}

void ActionAreaGlasses::OnItemPositioned(ItemDraggable& item) {
    ActionAreaDecoration::OnItemPositioned(item);
    if (engine::Application::IsPlaying()) item.SetCanWrap(false);
}

void ActionAreaGlasses::OnActionInterrupted(ItemDraggable& item) {
    ActionAreaDecoration::OnActionInterrupted(item);
    if (engine::Application::IsPlaying()) item.SetCanWrap(true);
}

void ActionAreaGlasses::InitializeIgnoredAreaList() {
    _ignoreList = {AreaTypeOf<ActionAreaSwap>(), AreaTypeOf<ActionAreaGlasses>()};
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaDecoration)
ENGINE_REGISTER(QV::Brel::Core::ActionAreaHat)
ENGINE_REGISTER(QV::Brel::Core::ActionAreaGlasses)
