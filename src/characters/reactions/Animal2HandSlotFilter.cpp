/*
 * Decides whether an item may enter a hand: the base filter runs first, then an age mask for
 * characters, then a recursive search through what the item carries, and the first refusal ends
 * it.
 */
#include "characters/reactions/Animal2HandSlotFilter.h"

#include "characters/animal/Animal.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core::Animal2 {

void Animal2HandSlotFilter::Describe(engine::Type<Animal2HandSlotFilter>& type) {
    type.Base<ActionAreaItemDraggableFilter>().Field("_ageType", &Animal2HandSlotFilter::_ageType);
}

bool Animal2HandSlotFilter::IsAccept(ItemDraggable& item, bool ignoreActivateStatus) {
    if (!ActionAreaItemDraggableFilter::IsAccept(item, ignoreActivateStatus)) return false;
    if (auto* animal = dynamic_cast<Animal*>(&item)) {
        const int age = static_cast<int>(animal->Age());
        // An age bit outside the mask refuses: mask 3 with age 4 leaves 4, while the default 15
        // leaves 0 and passes.
        if ((age & ~static_cast<int>(_ageType)) != 0) return false;
    }
    return !ContainsOtherAnimal(item);
}

bool Animal2HandSlotFilter::ContainsOtherAnimal(ItemDraggable& item) {
    // The item itself is not tested, so a character holding no other character passes.
    return item.AnySaveableAreaMatch([](ActionAreaAttach& area) {
        return area.AnyPossessedObject<ItemDraggable>(
            [](ItemDraggable& held) { return dynamic_cast<Animal*>(&held) != nullptr || ContainsOtherAnimal(held); });
    });
}

} // namespace QV::Brel::Core::Animal2

ENGINE_REGISTER(QV::Brel::Core::Animal2::Animal2HandSlotFilter)
