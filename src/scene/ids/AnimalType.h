#pragma once

#include <ranges>
#include <vector>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// Character types, classified by value range; character rows store the value.
enum class AnimalType : int {
    None = 0,
    // Animal characters 1 to 12, their child forms 41 to 49.
    Cat = 1,
    Dog = 2,
    Rabbit = 3,
    Bear = 4,
    Fox = 5,
    Pig = 6,
    Duck = 7,
    Sheep = 8,
    Cow = 9,
    Horse = 10,
    Chicken = 11,
    Panda = 12,
    CatChild = 41,
    DogChild = 42,
    RabbitChild = 43,
    BearChild = 44,
    FoxChild = 45,
    PigChild = 46,
    DuckChild = 47,
    SheepChild = 48,
    CowChild = 49,
    // Humans are 61-80 ("Human01"-"Human20"), 301-335 ("Human21"-...), 337-495 (..."Human214"); 336 is unused.
    Human01 = 61,
    Human20 = 80,
    Human21 = 301,
    Human55 = 335,
    Human56 = 337,
    Human214 = 495,
    // Human children 81-88 and 501-565, monsters 101-120, babies 801-820; every member has a name (see Describe).
    HumanChild001 = 81,
    HumanChild008 = 88,
    HumanChild009 = 501,
    HumanChild073 = 565,
    Monster01 = 101,
    Monster20 = 120,
    HumanBaby001 = 801,
    HumanBaby020 = 820,
    CustomCharacter01 = 1000,
    CustomCharacter40 = 1039,
};

// Every member with its name, in increasing value; the ranges' inner members are named like their ends.
const std::vector<engine::EnumName<AnimalType>>& Describe(AnimalType);

/// Classifies character types.
struct AnimalTypeHelper {
    static bool IsAnimal(AnimalType type) { return 0 < static_cast<int>(type) && static_cast<int>(type) < 50; }
    static bool IsMonster(AnimalType type) { return 100 < static_cast<int>(type) && static_cast<int>(type) <= 120; }
    static bool IsCustomCharacter(AnimalType type) {
        return 1000 <= static_cast<int>(type) && static_cast<int>(type) < 1040;
    }
    static bool IsFirstCustomCharacter(AnimalType type) { return type == AnimalType::CustomCharacter01; }
    // The name tests read the member name; a value that is no member reads as its number and passes none.
    static bool IsChildCharacter(AnimalType type);
    static bool IsBabyCharacter(AnimalType type);
    static bool IsHuman(AnimalType type);
    // The forty custom characters, 1000 to 1039, in increasing order; each call starts again at the first.
    static auto AllCustomCharacters() {
        return std::views::iota(1000, 1040) | std::views::transform([](int value) { return AnimalType(value); });
    }
};

} // namespace QV::Brel::Core
