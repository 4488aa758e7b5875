#pragma once

#include "items/areas/ActionAreaItemDraggableFilter.h"
#include "items/avatar/AgeType.h"

namespace QV::Brel::Core::Animal2 {

/// The accept test of a character's hand: the base filter, characters only of the listed ages, and nothing that
/// carries another character anywhere inside it.
class Animal2HandSlotFilter : public ActionAreaItemDraggableFilter {
public:
    static void Describe(engine::Type<Animal2HandSlotFilter>& type);

    bool IsAccept(ItemDraggable& item, bool ignoreActivateStatus) override;
    // Whether an area of the item, or of anything it holds at any depth, holds a character.
    static bool ContainsOtherAnimal(ItemDraggable& item);

    Avatar::AgeType _ageType = static_cast<Avatar::AgeType>(15);
};

} // namespace QV::Brel::Core::Animal2
