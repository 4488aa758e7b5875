/*
 * Adds an age test to the base filter, whose size and state tests must pass first.
 */
#include "items/areas/AnimalAgeFilter.h"

#include "items/avatar/IAgeInfo.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

void AnimalAgeFilter::Describe(engine::Type<AnimalAgeFilter>& type) {
    type.Base<ActionAreaItemDraggableFilter>().Field("_ageType", &AnimalAgeFilter::_ageType);
}

bool AnimalAgeFilter::IsAccept(ItemDraggable& itemDraggable, bool ignoreActiveStatus) {
    if (!ActionAreaItemDraggableFilter::IsAccept(itemDraggable, ignoreActiveStatus)) return false;
    auto character = itemDraggable.GetComponent<Avatar::IAgeInfo>();
    // An item without age information is refused.
    if (!character) return false;
    const int age = static_cast<int>(character->Age());
    // With mask 3, age 2 passes (2 & 3 = 2) and age 4 fails (4 & 3 = 0).
    return (age & static_cast<int>(_ageType)) == age;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::AnimalAgeFilter)
