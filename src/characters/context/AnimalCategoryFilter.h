#pragma once

#include <vector>

#include "scene/ids/AnimalType.h"

namespace QV::Brel::Core {

/// The order in which characters are listed.
struct AnimalCategoryFilter {
    // Types not in the list have no place in the order.
    static const std::vector<AnimalType>& AnimalOrder();
};

} // namespace QV::Brel::Core
