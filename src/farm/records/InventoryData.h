#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Type.h"

namespace MyGame::Farm::Data {

/// One owned catalogue item and how many of it. Only the id and the count travel in the JSON form (the cloud
/// copy); the rest is this device's own and stays in the local record.
struct InventoryData {
    static void Describe(engine::Type<InventoryData>& type);

    std::string ID;
    int Cnt = 0;
    // The item's new badge.
    bool IsNew = false;
    // Owned minus placed in the home.
    int AvailableCount = 0;
    // Ticks of the game clock's UTC time.
    std::int64_t LastGetTime = 0;
    std::int64_t LastRemoveFromHomeTime = 0;

    friend bool operator==(const InventoryData&, const InventoryData&) = default;
};

/// One owned seed; three seeds of a plant are three entries.
struct SeedInventoryData {
    static void Describe(engine::Type<SeedInventoryData>& type);

    // Unique per seed, in the 36-character hyphenated form.
    std::string Guid;
    std::string SeedName;
    // Bought in the seed shop, rather than a loose seed from a reward.
    bool IsSeedBag = false;

    friend bool operator==(const SeedInventoryData&, const SeedInventoryData&) = default;
};

} // namespace MyGame::Farm::Data
