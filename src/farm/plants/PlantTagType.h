/*
 * Lists the tastes a plant can be tagged with and gives each value its name for reflection.
 */
#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace MyGame::Farm {

/// A plant's taste, as the collection book shows it; each has the text "@UI_CollectionBook_Tag_" + its name.
enum class UICollectionPlantsTagType {
    // The default of both tags in PlantConfig.
    None = 0,
    Bitter = 1,
    Crisp = 2,
    Fibrous = 3,
    Fresh = 4,
    Juicy = 5,
    Pungent = 6,
    Savory = 7,
    Spicy = 8,
    Starchy = 9,
    Sweet = 10,
    Tender = 11,
    Aromatic = 12,
    Nutty = 13,
    Mild = 14,
};
constexpr auto Describe(UICollectionPlantsTagType) {
    using T = UICollectionPlantsTagType;
    using E = engine::EnumName<T>;
    // The array's size is deduced from its rows, so a value added to the enum but not here still
    // compiles and merely has no name.
    return std::array{E{T::None, "None"},         E{T::Bitter, "Bitter"}, E{T::Crisp, "Crisp"},
                      E{T::Fibrous, "Fibrous"},   E{T::Fresh, "Fresh"},   E{T::Juicy, "Juicy"},
                      E{T::Pungent, "Pungent"},   E{T::Savory, "Savory"}, E{T::Spicy, "Spicy"},
                      E{T::Starchy, "Starchy"},   E{T::Sweet, "Sweet"},   E{T::Tender, "Tender"},
                      E{T::Aromatic, "Aromatic"}, E{T::Nutty, "Nutty"},   E{T::Mild, "Mild"}};
}

} // namespace MyGame::Farm
