/*
 * Builds the name table of the character types once, then answers the child, baby and human tests
 * by searching a type's name for a word. The numbering therefore matters only while the table is
 * built; afterwards a test depends on spelling alone.
 */
#include "scene/ids/AnimalType.h"

#include <deque>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace QV::Brel::Core {

namespace {

// Moving the table out of BuildTable keeps the deque's strings at their addresses, so the entries'
// pointers stay good.
struct Table {
    // A deque keeps the names in place while members are added, as the entries point into it.
    std::deque<std::string> names;
    std::vector<engine::EnumName<AnimalType>> members;

    void Add(int value, std::string name) {
        // The name must be stored first, because the entry takes its pointer from names.back().
        names.push_back(std::move(name));
        members.push_back({AnimalType(value), names.back().c_str()});
    }
    // Numbered members: first value, count, name prefix, first number, digits.
    void AddRange(int firstValue, int count, std::string_view prefix, int firstNumber, int digits) {
        for (int i = 0; i < count; ++i)
            Add(firstValue + i, fmt::format("{}{:0{}}", prefix, firstNumber + i, digits));
    }
};

Table BuildTable() {
    Table table;
    table.Add(0, "None");
    const char* animals[] = {"Cat",  "Dog",   "Rabbit", "Bear",  "Fox",     "Pig",
                             "Duck", "Sheep", "Cow",    "Horse", "Chicken", "Panda"};
    for (int i = 0; i < 12; ++i)
        table.Add(1 + i, animals[i]);
    // Only the first nine animals, Cat to Cow, have a child form.
    for (int i = 0; i < 9; ++i)
        table.Add(41 + i, std::string(animals[i]) + "Child");
    table.AddRange(61, 20, "Human", 1, 2);
    table.AddRange(81, 8, "HumanChild", 1, 3);
    table.AddRange(101, 20, "Monster", 1, 2);
    table.AddRange(301, 35, "Human", 21, 2);
    // Value 336 is skipped while the numbers run on: 337 is "Human56" and 495 is "Human214", two
    // digits being a minimum width.
    table.AddRange(337, 159, "Human", 56, 2);
    table.AddRange(501, 65, "HumanChild", 9, 3);
    table.AddRange(801, 20, "HumanBaby", 1, 3);
    table.AddRange(1000, 40, "CustomCharacter", 1, 2);
    return table;
}

std::string NameOf(AnimalType type) {
    if (const char* name = engine::EnumToName(type)) return name;
    return std::to_string(static_cast<int>(type));
}

} // namespace

const std::vector<engine::EnumName<AnimalType>>& Describe(AnimalType) {
    static const Table table = BuildTable();
    return table.members;
}

bool AnimalTypeHelper::IsChildCharacter(AnimalType type) {
    return NameOf(type).find("Child") != std::string::npos;
}

bool AnimalTypeHelper::IsBabyCharacter(AnimalType type) {
    return NameOf(type).find("Baby") != std::string::npos;
}

// Children and babies count as human through "Human"; custom characters do through "Character".
bool AnimalTypeHelper::IsHuman(AnimalType type) {
    std::string name = NameOf(type);
    return name.find("Human") != std::string::npos || name.find("Character") != std::string::npos;
}

} // namespace QV::Brel::Core
