/*
 * Supplies one fixed listing order of character types, built on the first call and shared by
 * reference afterwards.
 */
#include "characters/context/AnimalCategoryFilter.h"

namespace QV::Brel::Core {

const std::vector<AnimalType>& AnimalCategoryFilter::AnimalOrder() {
    static const std::vector<AnimalType> order = [] {
        // Position sets the rank, not the size of the number: 83 comes second, ahead of 66.
        const int ids[] = {1,   83,  66,  65,  44,  5,   4,   43,  67,  64,  82,  9,   2,  84, 68,
                           63,  41,  3,   8,   42,  69,  62,  81,  6,   10,  85,  70,  61, 45, 7,
                           101, 106, 102, 107, 103, 108, 104, 105, 109, 110, 111, 112, 113};
        std::vector<AnimalType> types;
        for (int id : ids)
            types.push_back(static_cast<AnimalType>(id));
        return types;
    }();
    return order;
}

} // namespace QV::Brel::Core
