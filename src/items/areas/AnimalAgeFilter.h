#pragma once

#include <string_view>

#include "items/areas/ActionAreaItemDraggableFilter.h"
#include "items/avatar/AgeType.h"

namespace QV::Brel::Core {

/// An item filter that lets only characters of the listed ages through.
class AnimalAgeFilter : public ActionAreaItemDraggableFilter {
public:
    static void Describe(engine::Type<AnimalAgeFilter>& type);

    static constexpr std::string_view ClassName = "AnimalAgeFilter";

    bool IsAccept(ItemDraggable& itemDraggable, bool ignoreActiveStatus) override;

    // Editor-set bits.
    Avatar::AgeType _ageType{};
};

} // namespace QV::Brel::Core
