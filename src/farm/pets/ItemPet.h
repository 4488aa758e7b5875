#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Type.h"
#include "items/draggable/ItemDraggable.h"

namespace MyGame::Pets {

/// A pet: a draggable item that the scene never saves, so it comes back fresh on every load.
class ItemPet : public QV::Brel::Core::ItemDraggable {
public:
    static void Describe(engine::Type<ItemPet>& type);

    bool MarkedForSaving() const override { return false; }
};

/// What a pet's row would hold; no table of it exists yet.
struct PetSaveData {
    static void Describe(engine::Type<PetSaveData>& type);

    // The primary key.
    std::string PetId;
    // A date and time in 100 ns ticks.
    std::int64_t LastPlaceTime = 0;
};

} // namespace MyGame::Pets
